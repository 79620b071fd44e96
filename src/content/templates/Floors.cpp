/*
 * Assembles the floors and barriers that move, fall, tip or swallow a bike, each from meshes,
 * colliders, sounds and the component that drives it. The builders hang their parts on the object
 * they are given and store references to them in that component's fields, so parts are made before
 * they are assigned. Decks have their riding surface at local height 0. AddElevator and
 * AddMovingFloor share the deck, towers and runway of AddGuidedDeck and differ in what moves the
 * deck.
 */
#include "content/templates/Floors.h"

#include <algorithm>

#include "content/levels/Volumes.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Spectacles.h"
#include "content/templates/Traps.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/bike/GroundZones.h"
#include "game/decor/DoorSystem.h"
#include "game/decor/RotationObject.h"
#include "game/hazards/BasculeDecors.h"
#include "game/hazards/Elevator.h"
#include "game/hazards/Floors.h"
#include "game/hazards/MovingTrap.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

constexpr float Play = 0.06f;  ///< metres by which a deck is shorter than its gap, so that it does not jam
// For upright faces that a bike may press against, so that friction gives its wheels no grip to
// climb them.
constexpr PhysicMaterial Slippery{.friction = 0};
/// In the order of Make.
constexpr std::array BreakSounds{"Sounds/BreakMetal", "Sounds/BreakWood", "Sounds/BreakStone"};

// The box is lowered by half its depth, which puts its top exactly at the deck's origin. A length
// of 6 gives a box 5.94 long.
Object& MakeRideable(Object& deck, float length) {
    return AddGround(deck, {length - Play, DeckDepth, DeckWidth}, -AxisY * DeckDepth / 2.f);
}

// Builds the deck at its starting place, with its origin in the middle of the gap. `by` is the
// whole travel and only decides how far the towers and the runway reach.
Object& AddGuidedDeck(Object& object, const FloorOptions& options, Vec3 by) {
    const float middle = options.length / 2;
    Object& deck =
        MakeRideable(AddMovingPart(object, DeckMesh(options.make, options.length), AxisX * middle), options.length);
    AddMesh(deck.CreateChild("Railing"), RailingMesh(options.make, options.length));
    // The tower covers the deck's lowest and highest positions. With a pit of 3, a rise of 5 runs
    // from -3 to 9.5, and a descent of 4 runs from -7 to 4.5.
    const MeshPtr tower = TowerMesh(options.make, std::min(by.y, 0.f) - options.pit, std::max(by.y, 0.f) + 4.5f);
    // One tower stands 1.1 inside each end of the stretch the deck covers: a length of 6 moved by
    // 10 puts them at 1.1 and 14.9.
    for (const float x : {1.1f, options.length + by.x - 1.1f}) AddMesh(object.CreateChild("Tower", AxisX * x), tower);
    if (by.x > 0) AddMesh(object.CreateChild("Runway"), RunwayMesh(options.make, options.length + by.x));
    return deck;
}

/// Bars at both ends keep the bike aboard from when it is on until the deck has arrived.
Object& AddSafetyBars(Object& deck, float length) {
    // Inactive from the start, or the bars would shut the bike out of the waiting deck.
    Object& bars = deck.CreateChild("Safety bars").SetActive(false);
    for (const float side : {-1, 1}) {
        Object& bar = bars.CreateChild("Bar", AxisX * side * (length / 2 - 0.25f));
        AddMesh(bar, SafetyBarMesh());
        // Five high and centred at 2.5, so the box stands on the deck. For a deck of 6 the bars
        // are at -2.75 and 2.75.
        bar.Add<BoxCollider>(Vec3(0.3f, 5, DeckWidth), ColliderOptions{.center = AxisY * 2.5f, .material = Slippery});
    }
    return bars;
}

}  // namespace

Elevator& AddElevator(Object& object, const FloorOptions& options, Vec3 by) {
    Object& deck = AddGuidedDeck(object, options, by);
    // It begins a bike's length in, so that the bike is wholly aboard when the bars close.
    constexpr float Aboard = 2.8f;
    // The bay hangs on the object and not on the deck, so it stays at the start. A length of 8
    // gives a box of 5.2 that covers 2.8 to 8.
    Object& bay = AddVolume(object.CreateChild("Bay", AxisX * Aboard), {options.length - Aboard, 3, 4},
                            {(options.length - Aboard) / 2, 1.5f, 0});
    auto& arrester = bay.Add<BoxesSlowDownBike>();
    arrester._hardDrag = 22;
    arrester._timeToNormal = 0.7f;
    // This volume is a child of the deck and so travels with it, unlike the bay.
    AddVolume(deck.CreateChild("No dust"), {options.length, 3, 4}, AxisY * 1.5f).Add<ElevatorDustWheelEnabler>();

    auto& lift = bay.Add<Elevator>();
    lift._plateform = deck;
    lift._plateformRb = deck.Get<Rigidbody>();
    // Both marks belong to the object, not to the deck, or they would move along with what they
    // are meant to guide.
    lift._startPosition = object.CreateChild("Start", deck.LocalPosition());
    lift._endPosition = object.CreateChild("End", deck.LocalPosition() + by);
    lift._ease = Ease::InOutSine;
    lift._delayBeforeStart = 0.6f;
    lift._safetyBars = AddSafetyBars(deck, options.length);
    lift._start = AddSound(deck, "Sounds/Door");
    lift._loop = AddSound(deck, "Sounds/LiftMotor");
    lift._end = AddSound(deck, "Sounds/Thud");
    // Covers the approach from -11 to -1, just before the deck's near end, and is inactive to
    // begin with.
    lift._triggerReset = AddVolume(object.CreateChild("Call", {-6, 1, 0}), {10, 2, 4}).SetActive(false);
    lift._triggerReset->Add<ElevatorTriggerReset>()._elevator = lift;
    return lift;
}

MovingTrap& AddMovingFloor(Object& object, const FloorOptions& options, Vec3 by) {
    Object& deck = AddGuidedDeck(object, options, by);
    MovingTrap& floor = AddToAndFro(object, deck, by);
    floor._ease = Ease::InOutQuint;  // it lingers at both ends
    floor._loop = AddSound(deck, "Sounds/LiftMotor");
    return floor;
}

// `fromX` is the slab's near edge, while the part's origin is its middle: from 4 with a length of
// 2 puts it at 5.
FallingPathDalle& AddFallingSlab(Object& object, const FloorOptions& options, float fromX) {
    Object& part = object.CreateChild("Slab", AxisX * (fromX + options.length / 2));
    AddMesh(MakeRideable(part, options.length), SlabMesh(options.make, options.length));
    AddBikeVolume(part.CreateChild("Tread"), {options.length, 0.2f, 2});
    auto& slab = part.Add<FallingPathDalle>();
    // Kinematic and without gravity, so the slab hangs in place until something changes that.
    slab._rb = part.Add<Rigidbody>(BodyOptions{.mass = 150, .isKinematic = true, .useGravity = false});
    slab._alertAs = AddSound(part, "Sounds/Creak", {.volume = 0.6f});
    // BreakSounds is indexed by make, so a make added without a sound of its own throws here
    // instead of reading past the end.
    slab._fallAs = AddSound(part, BreakSounds.at(int(options.make)), {.volume = 0.7f});
    slab._falls = {slab._fallAs->_clip};
    return slab;
}

void AddSeesaw(Object& object, const FloorOptions& options, float tilt) {
    const Vec3 pivot = AxisX * options.length / 2.f;
    AddMesh(object.CreateChild("Trestle", pivot), TrestleMesh(options.make, options.pit));
    // The gap allowance comes off here and again inside MakeRideable, so a length of 6 has a
    // collider of 5.88 under a mesh built for 6.
    Object& plank = MakeRideable(object.CreateChild("Plank", pivot), options.length - Play);
    AddMesh(plank, DeckMesh(options.make, options.length));
    auto& balance = object.Add<EquilibrumPath>();
    balance._pathObject = plank;
    // A little heavier on the near side, on which it rests.
    balance._rb = plank.Add<Rigidbody>(
        BodyOptions{.mass = 120, .centerOfMass = Vec3(-0.25f, 0, 0), .angularDrag = 1, .frozen = Freeze::OffPlane});
    // The pose it is built in is the upper limit, so the plank can only swing one way, by `tilt`.
    plank.Add<HingeJoint>(HingeOptions{.turn = {.lower = -tilt, .upper = 0}});
}

void AddHole(Object& object, Hole look, float length) {
    AddMesh(object.CreateChild("False floor"), HoleMesh(look, length))._castsShadow = false;
    if (look == Hole::Sand) {
        // Raised by 0.02 to keep it clear of the floor plane.
        Object& whirl = object.CreateChild("Whirl", {length / 2, 0.02f, 0});
        AddMesh(whirl, WhirlMesh())._castsShadow = false;
        whirl.Add<RotationObject>()._rotation = {0, 60, 0};
    }
    // The lid's box is 1 high and centred at -0.5, so its top is level with the ground.
    Object& lid = object.CreateChild("Lid", {length / 2, -0.5f, 0}).SetTag(tags::KillAttraction);
    auto& hole = lid.Add<HoleAttraction>();
    hole._thisBoxCollider = lid.Add<BoxCollider>(Vec3(length, 1, 4.4f));
    hole._fallingAs = AddSound(lid, look == Hole::Ice ? "Sounds/Water" : "Sounds/Rumble");
}

// The span turns about `foot` and reaches from there towards negative x. At -88 degrees it stands
// almost upright, and it comes down to `slope`.
BasculeDecors& AddTippingSpan(Object& object, Span look, Vec3 foot, float length, float slope) {
    auto& decor = object.Add<BasculeDecors>();
    decor._fallOriginal = {0, 0, -88};
    decor._fallEnd = {0, 0, slope};
    Object& span = AddMovingPart(object, SpanMesh(look, length), foot).SetLocalEulerAngles(decor._fallOriginal);
    AddGround(span, {length, DeckDepth, 2}, {-length / 2, -DeckDepth / 2, 0});
    decor._rb = span.Get<Rigidbody>();
    decor._ease = Ease::InQuad;
    // The dust and the crash come from a point 1 short of the far tip in its fallen pose: a length
    // of 10 with a slope of 0 puts it 9 before the foot.
    Object& impact = object.CreateChild("Impact", foot + Euler(decor._fallEnd) * Vec3(1 - length, 0, 0));
    decor._ps = AddDustBurst(impact, {4, 0, 3});
    // The tree is tested first and sounds of wood. The comparison after it depends on the order of
    // Span: those up to Crane sound of metal, those beyond it of stone.
    decor._as = AddSound(impact, look == Span::Tree    ? BreakSounds[1]
                                 : look <= Span::Crane ? BreakSounds[0]
                                                       : BreakSounds[2]);
    return decor;
}

DoorSystem& AddDoor(Object& object, Door look) {
    AddMesh(object.CreateChild("Frame"), DoorFrameMesh(look));
    Object& shutter = AddMovingPart(object, ShutterMesh(look));
    // Taller than it looks, so that nothing jumps it.
    constexpr float Barred = 40;
    // The box starts at the shutter's foot and reaches up to 40, so lifting the shutter by
    // DoorHeight clears just that much below it.
    shutter.Add<BoxCollider>(Vec3(0.5f, Barred, 4.2f),
                             ColliderOptions{.center = AxisY * Barred / 2.f, .material = Slippery});
    auto& door = object.Add<DoorSystem>();
    // The three lists hold one entry each, for the same shutter: the part, its closed place and
    // its open place.
    door._volets = {shutter};
    door._closeStates = {object.CreateChild("Closed")};
    door._openStates = {object.CreateChild("Open", AxisY * DoorHeight)};
    door._doorAs = AddSound(object, "Sounds/Door");
    return door;
}

}  // namespace content
