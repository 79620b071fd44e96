// What a player would have learnt of a map: see hints/README.md.

#include "content/levels/MapNode.h"
#include "engine/scene/AssetFiles.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "playtest/rider/Skill.h"

namespace playtest {
using namespace engine;

namespace {

// What to do between two x positions of the map; without a speed, the hint sets no limit.
struct Hint {
    float fromX;
    float toX;
    std::optional<float> speed;
    bool boost;
    bool wheelie;
    bool flip;
};

Hint ReadHint(const content::MapNode& node) {
    const Ref<Object> landmark = FindByName(node.Text("at"), Include::Inactive);
    if (!landmark) node.Refuse("at", "the id of a piece or feature of the map");
    constexpr content::Limits Metres{-2000, 2000};
    // Both ends are relative to the landmark: with it at x 120, a `from` of -10 and a `to` of 30
    // cover 110 to 150.
    const Hint hint{
        .fromX = landmark->Position().x + node.Number("from", Metres, 0),
        .toX = landmark->Position().x + node.Number("to", Metres),
        .speed = node.Has("speed") ? std::optional(node.Number("speed", {1, 60})) : std::nullopt,
        .boost = node.Flag("boost"),
        .wheelie = node.Flag("wheelie"),
        .flip = node.Flag("flip"),
    };
    // Has to follow the last read, or a valid key would count as unread.
    node.RefuseUnreadKeys();
    return hint;
}

class Hints final : public Skill {
public:
    Hints() {
        const std::string file = "hints/" + Scenes().CurrentScene() + ".json";
        const std::optional<std::string> text = platform::ReadFile(ProgramFolder() + file);
        // A map without a hints file leaves the list empty, and the skill then changes nothing.
        if (!text) return;
        for (const content::MapNode& node : content::MapNode::Parse(file, *text).Nodes("hints")) {
            _hints.push_back(ReadHint(node));
        }
    }

    void Consider(const Situation& now, Intent& intent) override {
        const float x = now.position.x;
        for (const Hint& hint : _hints) {
            if (x < hint.fromX || x > hint.toX) continue;
            // This overwrites the speed, so a limit set earlier in the frame would be lost;
            // LearnSkills() puts this skill first.
            if (hint.boost) intent.speed = hint.speed.value_or(BoostedCruise);
            intent.boost |= hint.boost;
            intent.wheelie |= hint.wheelie;
            intent.flip |= hint.flip;
        }
        // A second pass, so that no boost above can undo a limit. It also looks ahead: a limit of
        // 10 m/s that begins in 20 m allows about 24.9 m/s now.
        for (const Hint& hint : _hints) {
            if (hint.speed && x <= hint.toX) intent.SlowTo(*hint.speed, hint.fromX - x);
        }
    }

private:
    static constexpr float BoostedCruise = 28;  // m/s

    std::vector<Hint> _hints;
};

}  // namespace

std::unique_ptr<Skill> FollowHints() {
    return std::make_unique<Hints>();
}

}  // namespace playtest
