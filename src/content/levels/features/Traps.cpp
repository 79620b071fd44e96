// What crushes, cuts, bursts or bars the way.
#include "content/templates/Traps.h"

#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/templates/Floors.h"
#include "content/templates/Obstacles.h"
#include "engine/ui/TargetIndicator.h"
#include "game/bike/GroundZones.h"
#include "game/decor/Breakables.h"
#include "game/decor/DoorSystem.h"
#include "game/hazards/MovingTrap.h"
#include "game/hazards/TrapCrasherPilone.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

// Bounds for each "lead" read here; the defaults differ: 100 for crushers, 60 for a sweeping trap,
// 50 for a rockfall and 32 for a door.
constexpr Limits Lead{5, 200};
constexpr Limits Seconds{0.1f, 20};

// One approach and one sequence serve the whole row, while each crusher gets its own child object
// and start delay. With the default spacing of 11 and stagger of 0.55, the third is placed 22
// ahead of the first and starts 1.1 later.
void Crushers(Level& level, const MapNode& node, Object& object) {
    // The index is cast straight to Trap, so the two names must stand in the order of its first
    // two values.
    const auto look = static_cast<Trap>(node.Choice("look", std::array{"pillar", "press"}, 0));
    const int row = node.Integer("row", {1, 12}, 1);
    const float spacing = node.Number("spacing", {3, 60}, 11);
    const float stagger = node.Number("stagger", {0, 5}, 0.55f);
    const float delay = node.Number("delay", {0, 10}, 0);
    // The length passed is from the first crusher to the last: 33 for four at 11 apart, and 0 for
    // one alone.
    auto& sequence =
        AddApproach(object, node.Number("lead", Lead, 100), spacing * (row - 1)).Add<TrapCrasherPiloneSequence>();
    for (int i = 0; i < row; ++i) {
        Object& place = object.CreateChild("Crusher").SetPosition(level.GroundAhead(object, spacing * i));
        TrapCrasherPilone& crusher = AddCrusher(place, look);
        crusher._startDelay = delay + stagger * i;
        // The fallback is the crusher's present value, so a map without "open" changes nothing.
        crusher._stayUpTime = node.Number("open", Seconds, crusher._stayUpTime);
        sequence._traps.emplace_back(crusher);
        level.ClearAround(place.Position(), {-2.5f, 0}, {2.5f, 5});
    }
}

void SweepingTrap(Level& level, const MapNode& node, Object& object) {
    // The index counts on from Trap::Saw, so the names must keep the enum's order: "ram" is 2 past
    // Saw.
    const int look = int(Trap::Saw) + node.Choice("look", std::array{"saw", "spikes", "ram", "laser"});
    MovingTrap& trap = AddSweepingTrap(AddApproach(object, node.Number("lead", Lead, 60)), static_cast<Trap>(look));
    trap._travelTime = node.Number("seconds", Seconds, trap._travelTime);
    StopOncePassed(object, trap);
    level.ClearAround(object.Position(), {-2.5f, 0}, {2.5f, 9});
}

void Rockfall(Level&, const MapNode& node, Object& object) {
    AddRockfall(AddApproach(object, node.Number("lead", Lead, 50)))._travelTime = node.Number("seconds", Seconds, 1.5f);
}

void Obstacle(Level& level, const MapNode& node, Object& object) {
    object.SetEulerAngles({0, 0, level.track.SlopeAt(object.Position().x)});
    BrokenElementsMaster& obstacle =
        AddBreakable(object, static_cast<Breakable>(node.Choice("look", BreakableNames, 0)));
    obstacle._damage = node.Number("damage", {0, 100}, 1);
    if (obstacle._damage == 0) obstacle._targetIndicator->_onScreenSprite.clear();
    // Without "drag" no slowing component is added; a drag of 0 still adds one.
    if (!node.Has("drag")) return;
    auto& drag = object.Add<BoxesSlowDownBike>();
    drag._hardDrag = node.Number("drag", {0, 30});
    drag._timeToNormal = 0.4f;
}

void Barrel(Level&, const MapNode&, Object& object) {
    AddBarrel(object);
}

void Doorway(Level& level, const MapNode& node, Object& object) {
    DoorSystem& door = AddDoor(object, static_cast<Door>(node.Choice("look", DoorNames, 0)));
    door._openTime = node.Number("seconds", Seconds, 1);
    // A locked door neither opens by itself nor gets an approach, so its "lead" is not read.
    door._autoOpenWhenFacing = !node.Flag("locked");
    if (door._autoOpenWhenFacing) AddApproach(object, node.Number("lead", Lead, 32));
    level.ClearAround(object.Position(), {-1.5f, 0}, {1.5f, 5});
}

}  // namespace

// The functions share one signature, which is why Barrel takes a level and a node that it leaves
// unnamed.
void AddTraps(Vocabulary& words) {
    words.features.insert({{"crusher", Crushers},
                           {"trap", SweepingTrap},
                           {"rockfall", Rockfall},
                           {"breakable", Obstacle},
                           {"barrel", Barrel},
                           {"door", Doorway}});
}

}  // namespace content
