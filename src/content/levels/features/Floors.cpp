// Gaps with something in them that moves, gives way or drowns.
#include "content/templates/Floors.h"

#include <cmath>

#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/templates/Spectacles.h"
#include "content/templates/Traps.h"
#include "engine/render/Scenery.h"
#include "game/hazards/BasculeDecors.h"
#include "game/hazards/Elevator.h"
#include "game/hazards/Floors.h"
#include "game/hazards/MovingTrap.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

constexpr Limits Lead{5, 200};
// Starts above zero, so no travel time, delay or fall time from the map can be 0.
constexpr Limits Seconds{0.1f, 60};
// Negative values put the far bank below the near one.
constexpr Limits Rise{-60, 60};
constexpr Limits Pit{3, 120};
// The near and far z of a liquid.
constexpr Vec2 PoolDepths{-6, 13};
// Wider than a pool on both sides, for liquid that is not held in a gap.
constexpr Vec2 LakeDepths{-14, 45};

// `usual` applies when the map gives no `look`. MakeNames must keep the order of Make, since the
// index is cast.
FloorOptions ReadFloor(const MapNode& node, float length, Make usual) {
    return {static_cast<Make>(node.Choice("look", MakeNames, int(usual))), length, node.Number("pit", Pit, 8)};
}

DeathLiquid::LiquidDeathType ReadLiquid(const MapNode& node, const std::string& key) {
    return static_cast<DeathLiquid::LiquidDeathType>(node.Choice(key, LiquidNames));
}

/// A gap, with the liquid named under `key` in it if there is one.
void LayPit(Level& level, const MapNode& node, Object& object, Vec2 span, float depth,
            const std::string& key = "over") {
    constexpr float Freeboard = 1.8f;  // above the pit's own deadly volume, so that the splash comes first
    level.track.LayGap(span.x, span.y, depth);
    if (!node.Has(key)) return;
    // The surface is measured from the lower of the two banks, so it cannot stand above either. A
    // rise of -3 puts it at -4.8, and a rise of 2 at -1.8.
    AddLiquid(object.CreateChild("Pool", AxisY * (std::min(span.y, 0.f) - Freeboard)), ReadLiquid(node, key), span.x,
              PoolDepths);
}

// LayPit takes a missing liquid to mean a dry gap, so the word is read once beforehand and the
// result dropped.
void Pool(Level& level, const MapNode& node, Object& object) {
    ReadLiquid(node, "of");  // which it must have
    LayPit(level, node, object, {LengthOf(node), node.Number("rise", Rise, 0)}, node.Number("pit", Pit, 5), "of");
}

// Lays no gap: the surface goes exactly where the feature is placed.
void Liquid(Level&, const MapNode& node, Object& object) {
    AddLiquid(object, ReadLiquid(node, "of"), node.Number("length", {1, 600}), LakeDepths);
}

// The far bank is laid at the height the floor travels to, so the two meet. The usual time grows
// with the distance whichever way it goes: a rise of 10 or -10 gives 3.5 s.
void Lift(Level& level, const MapNode& node, Object& object) {
    const FloorOptions floor = ReadFloor(node, node.Number("lift", {9, 30}), Make::Steel);
    const float rise = node.Number("rise", Rise);
    LayPit(level, node, object, {floor.length, rise}, floor.pit);
    AddElevator(object, floor, AxisY * rise)._travelTime = node.Number("seconds", Seconds, 1.5f + std::abs(rise) / 5);
}

// The floor is 10 m long and travels the rest of the gap, so that it ends against the far bank. A
// gap of 50 gives 40 m of travel in 7.25 s. The minimum of 14 leaves at least 4 m to cross.
void Ferry(Level& level, const MapNode& node, Object& object) {
    const FloorOptions floor = ReadFloor(node, 10, Make::Steel);
    const float length = node.Number("ferry", {14, 120});
    LayPit(level, node, object, {length, 0}, floor.pit);
    AddElevator(object, floor, AxisX * (length - floor.length))._travelTime =
        node.Number("seconds", Seconds, 1 + length / 8);
}

// The floor fills the whole gap and moves up or down by `by`, which is 5 m down unless the map
// says otherwise. The trigger reaches from `lead` metres before the gap to its far edge.
void MovingFloor(Level& level, const MapNode& node, Object& object) {
    const FloorOptions floor = ReadFloor(node, node.Number("movingFloor", {4, 30}), Make::Steel);
    LayPit(level, node, object, {floor.length, 0}, floor.pit);
    AddApproach(object, node.Number("lead", Lead, 60), floor.length);
    MovingTrap& moving = AddMovingFloor(object, floor, AxisY * node.Number("by", {-30, 30}, -5));
    moving._travelTime = node.Number("seconds", Seconds, 2.6f);
    StopOncePassed(object, moving, floor.length);
}

// The count is rounded up and the length shared out evenly, so the slabs fill the gap exactly and
// none is longer than 4 m. A length of 10 gives 3 slabs of 3.33 m.
void Slabs(Level& level, const MapNode& node, Object& object) {
    const float length = node.Number("slabs", {3, 150});
    const int count = static_cast<int>(std::ceil(length / 4));
    const FloorOptions floor = ReadFloor(node, length / count, Make::Timber);
    LayPit(level, node, object, {length, 0}, floor.pit);
    for (int i = 0; i < count; ++i)
        AddFallingSlab(object, floor, floor.length * i)._delayFall = node.Number("delay", Seconds, 0.45f);
}

void Seesaw(Level& level, const MapNode& node, Object& object) {
    const FloorOptions floor = ReadFloor(node, node.Number("seesaw", {6, 30}), Make::Timber);
    const float tilt = node.Number("tilt", {2, 35}, 14);
    // How far one end dips below the middle at full tilt: 12 m at 14 degrees gives 6 * sin 14,
    // about 1.45. The far bank lies that much lower by default, and the pit given to the seesaw is
    // that much deeper.
    const float drop = floor.length / 2 * std::sin(glm::radians(tilt));
    LayPit(level, node, object, {floor.length, node.Number("rise", Rise, -drop)}, floor.pit);
    AddSeesaw(object, {floor.make, floor.length, floor.pit + drop}, tilt);
}

// The step comes before the gap, so the gap is level and starts at the lower height; the hole's
// object is moved by the same `rise` to match. The range allows only a step down or none.
void FalseFloor(Level& level, const MapNode& node, Object& object) {
    const float length = node.Number("hole", {4, 40});
    const float rise = node.Number("rise", {-20, 0}, 0);
    level.track.Step(rise);
    level.track.LayGap(length, 0, 6);
    AddHole(object.CreateChild("Hole", AxisY * rise), static_cast<Hole>(node.Choice("look", HoleNames, 0)), length);
}

// AddApproach returns the object it was given, so the trigger and the span share one object. With
// no length, the trigger ends at the object's place, and the fall is set off on the way there.
void Tip(const MapNode& node, Object& object, Vec3 foot, float length, float slope) {
    const auto look = static_cast<Span>(node.Choice("look", SpanNames));
    BasculeDecors& decor =
        AddTippingSpan(AddApproach(object, node.Number("lead", Lead, 50)), look, foot, length, slope);
    // One value sets both, so the effect is delayed by just as long as the fall takes.
    decor._fallTime = decor._fallTimeFxDelay = node.Number("seconds", Seconds, 1.5f);
}

// The foot is at the far bank, and the span is as long as the slope rather than the gap: 20 m
// across and 5 m up gives 20.6 m at 14 degrees.
void Bridge(Level& level, const MapNode& node, Object& object) {
    const Vec2 span{node.Number("bridge", {6, 45}), node.Number("rise", {-10, 10}, 0)};
    LayPit(level, node, object, span, node.Number("pit", Pit, 8));
    Tip(node, object, {span, 0}, glm::length(span), glm::degrees(std::atan2(span.y, span.x)));
}

// The foot lies `height` metres past the feature's place, so a 12 m piece has its pivot at 12 and
// the length to reach back to 0.
void Topple(Level& level, const MapNode& node, Object& object) {
    constexpr float Beside = 4.6f, Thickness = 2.2f;
    const float height = node.Number("height", {4, 45}, 12);
    // Its pivot is on the side that ends up on top, so it stands on a plinth of its own thickness.
    Tip(node, object, {height, Thickness, Beside}, height, 0);
    level.scenery.Add(
        {.mesh = PlinthMesh(), .position = object.Position() + Vec3(height - Thickness / 2, Thickness, Beside)});
    level.ClearAround(object.Position(), {-1, 2}, {height + 2, Beside + 3});
}

}  // namespace

// The pieces each lay a gap in the track and put something in it.
void AddFloors(Vocabulary& words) {
    words.pieces.insert({{"pool", Pool},
                         {"lift", Lift},
                         {"ferry", Ferry},
                         {"movingFloor", MovingFloor},
                         {"slabs", Slabs},
                         {"seesaw", Seesaw},
                         {"hole", FalseFloor},
                         {"bridge", Bridge}});
    // These two leave the track as it is, so they can be placed along any stretch.
    words.features.insert({{"liquid", Liquid}, {"topple", Topple}});
}

}  // namespace content
