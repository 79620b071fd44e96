#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/levels/MapNode.h"
#include "content/levels/MissionRig.h"
#include "content/levels/Track.h"

namespace engine {
class Light;
class Scenery;
}  // namespace engine

namespace content {

/// A level while it is being built from its map: what the builder of each piece and feature may use.
class Level {
public:
    Level(MissionRig rig, engine::Scenery& scenery, std::string setting)
        : rig(rig), scenery(scenery), setting(std::move(setting)) {}

    const MissionRig rig;
    engine::Scenery& scenery;
    const std::string setting;
    Track track;  ///< whole by the time features are built

    /// Runs `link` once every piece and feature exists. It is where one looks up another.
    void Later(std::function<void()> link) { _links.push_back(std::move(link)); }
    void RunLinks();

    /// Names `object` after, and makes it known by, the node's "id", if it has one.
    void Name(const MapNode& node, engine::Object& object);

    /// The `T` on or below the piece or feature whose id stands under `key`. Use it in Later.
    template <class T>
    T& Find(const MapNode& node, const std::string& key) const {
        return Find<T>(node, key, node.Text(key));
    }
    /// The same for one id of a list.
    template <class T>
    T& Find(const MapNode& node, const std::string& key, const std::string& id) const {
        const engine::Ref<T> found = FindObject(node, key, id).template GetInChildren<T>(engine::Include::Inactive);
        if (!found) node.Refuse(key, "the id of something with a " + engine::TypeName(typeid(T)));
        return *found;
    }
    engine::Object& FindObject(const MapNode& node, const std::string& key, const std::string& id) const;

    /// The point of the riding line so many metres after `object`, or before it.
    engine::Vec3 GroundAhead(const engine::Object& object, float metres) const;

    /// Keeps the setting's own scenery out of a box from above, for something that needs the room or the view.
    struct Clearing {
        engine::Vec2 min;  ///< x and z
        engine::Vec2 max;
    };
    std::vector<Clearing> clearings;
    /// The corners are given from `place`.
    void ClearAround(engine::Vec3 place, engine::Vec2 min, engine::Vec2 max) {
        clearings.push_back({engine::Vec2(place.x, place.z) + min, engine::Vec2(place.x, place.z) + max});
    }

    /// What needs the main light, which comes last, with the setting.
    std::vector<std::function<void(engine::Light&)>> withSun;

    /// A prop that the map asks for. It is set down with the scenery, once there is land for it to stand on.
    struct Landmark {
        std::string name;
        int variant = 0;
        engine::Vec3 position{0};
        bool isGrounded = true;  ///< its height is that of whatever lies below
        float turn = 0;
        float scale = 1;
    };
    std::vector<Landmark> landmarks;

    /// Where each framing of the main camera begins; it holds until the next.
    struct Framing {
        engine::Vec3 offset = MissionRig::UsualOffset;
        engine::Vec2 screen = MissionRig::UsualScreen;
        float seconds = 1.5f;
    };
    std::map<float, Framing> framings;

private:
    std::map<std::string, engine::Ref<engine::Object>> _named;
    std::vector<std::function<void()>> _links;
};

/// The words of the map format, each with the function that builds it.
struct Vocabulary {
    /// `object` is new, named after the word, upright, and asleep until the level is whole.
    using Build = std::function<void(Level& level, const MapNode& node, engine::Object& object)>;

    /// Pieces lay track. Their object stands where they begin.
    std::map<std::string, Build> pieces;
    /// Features stand on it. Their object is where the map says, by default on the riding line.
    std::map<std::string, Build> features;
};

const Vocabulary& MapVocabulary();

/// Metres of a piece, which is the value of its word.
float LengthOf(const MapNode& piece);

}  // namespace content
