#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/templates/track/TrackElements.h"
#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"

namespace engine {
class Object;
}

/// What the shape rules of the track elements are built from.
namespace content::track {

constexpr float PitDepth = 9;  ///< metres from a gap's lower edge to the bottom that catches the wreck

struct Look {
    engine::Color side;
    engine::Color top;
};
constexpr Look Earth{engine::Rgb(0x7d5f3f), engine::Rgb(0xa88455)};
constexpr Look Clay{engine::Rgb(0x8e5a3a), engine::Rgb(0xc08a5c)};
constexpr Look Rock{engine::Rgb(0x6f6a64), engine::Rgb(0x9b958c)};
constexpr Look Steel{engine::Rgb(0x4a535f), engine::Rgb(0x9aa5b1)};

/// Height over the distance from an element's entry.
using Profile = std::function<float(float x)>;

/// Lays an element's roads, gaps and objects from its entry along +x.
class ElementBuilder {
public:
    ElementBuilder(engine::Object& root, std::string name);

    /// A solid road from the cursor, `length` long, whose height above the cursor follows `profile`.
    void Road(float length, const Profile& profile, const Look& look,
              engine::Vec2 depths = {-ElementHalfWidth, ElementHalfWidth});
    void Flat(float length, const Look& look);

    /// An empty space over a pit; the far edge is `rise` above the near one.
    void Gap(float length, float rise = 0);

    void Step(float rise) { _cursor.y += rise; }
    engine::Object& Here(std::string name);
    engine::Vec2 Cursor() const { return _cursor; }
    void Finish();
    engine::Object& Root() { return _root; }

    /// A solid under a line of points, reaching `Footing` below its lowest, or `thickness` below each point if given;
    /// it is drawn and ridden.
    void AddSolid(const std::vector<engine::Vec2>& top, const Look& look, engine::Vec2 depths, float thickness = 0);

private:
    engine::Object& _root;
    std::string _name;
    engine::Vec2 _cursor{0};
    int _parts = 0;
};

}  // namespace content::track
