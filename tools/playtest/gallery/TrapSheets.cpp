/*
 * Lists the traps, floors and objectives of a level for three contact sheets. Most kinds come in
 * several looks, and AddEach turns an array of names into one exhibit per look by handing the
 * place in the array to the function that builds the object. Kinds with a single look are pushed
 * by hand.
 */
#include "content/templates/Floors.h"
#include "content/templates/Obstacles.h"
#include "content/templates/Spectacles.h"
#include "content/templates/Stations.h"
#include "content/templates/Traps.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {
using namespace content;
using namespace engine;

namespace {

constexpr float DownTheTrack = 40;  ///< a yaw like the mission camera's

/// One exhibit for each name; `build` gets its place in the list as a `Look`.
template <class Look>
void AddEach(std::vector<Exhibit>& exhibits, const std::string& kind, std::span<const char* const> names,
             std::function<void(Object&, Look)> build, ModelShot shot = {.yaw = DownTheTrack}) {
    // The index is cast to Look, so the names must stand in the order of its values. They are
    // copied into the captions, so the array may be a temporary, but the builder is copied too and
    // must hold nothing that dies with the caller.
    for (size_t i = 0; i < names.size(); ++i) {
        exhibits.push_back(
            {kind + ", " + names[i], [=](Object& object) { build(object, static_cast<Look>(i)); }, shot});
    }
}

/// Leaves out the footings, which are underground in a level.
constexpr ModelShot AboveGround(float zoom, float shift) {
    // The zoom enlarges the picture and the shift moves it, and the two are tuned together for
    // each kind.
    return {.yaw = DownTheTrack, .zoom = zoom, .shift = {0, shift}};
}

}  // namespace

std::vector<Exhibit> TrapExhibits() {
    std::vector<Exhibit> exhibits;
    AddEach<Trap>(exhibits, "crusher", std::array{"pillar", "press"}, AddCrusher, AboveGround(1.5f, 0.17f));
    // These names start in the middle of the enum, so the index is counted from Trap::Saw: "ram"
    // has index 2 and becomes Saw + 2.
    AddEach<int>(
        exhibits, "trap", std::array{"saw", "spikes", "ram", "laser"},
        [](Object& object, int i) { AddSweepingTrap(object, static_cast<Trap>(int(Trap::Saw) + i)); },
        AboveGround(1.3f, 0.12f));
    AddEach<Door>(exhibits, "door", DoorNames, AddDoor, AboveGround(1.8f, 0.22f));
    AddEach<Breakable>(exhibits, "breakable", BreakableNames, AddBreakable);
    exhibits.push_back({"barrel", AddBarrel});
    // A shot given here replaces the default as a whole, so the holes do not keep the DownTheTrack
    // yaw.
    AddEach<Hole>(exhibits, "hole", HoleNames, [](Object& object, Hole look) { AddHole(object, look, 7); },
                  {.pitch = 35});
    return exhibits;
}

std::vector<Exhibit> FloorExhibits() {
    std::vector<Exhibit> exhibits;
    // The lambdas here give each floor fixed measurements, so that within a kind only the make
    // differs from picture to picture.
    AddEach<Make>(exhibits, "lift", MakeNames, [](Object& object, Make make) {
        AddElevator(object, {make, 10, 1}, AxisY);
    });
    AddEach<Make>(exhibits, "seesaw", MakeNames, [](Object& object, Make make) {
        AddSeesaw(object, {make, 10, 4}, 14);
    });
    AddEach<Make>(exhibits, "slab", MakeNames,
                  [](Object& object, Make make) {
                      AddFallingSlab(object, {make, 4});
                  },
                  {.pitch = 25});
    AddEach<Span>(exhibits, "bridge", SpanNames,
                  [](Object& object, Span look) { AddTippingSpan(object, look, Vec3(0), 12); });
    exhibits.push_back({"drop plane", AddDropPlane, {.yaw = -20, .zoom = 1.3f}});
    // The beacon is made active by hand, since there is no game around it to raise the alarm.
    exhibits.push_back(
        {"alarm beacon", [](Object& post) { AddBeacon(post).SetActive(true); }, AboveGround(2.5f, 0.33f)});
    AddEach<int>(exhibits, "wave", WaveNames, AddWave, {.yaw = -60});
    // Look is named outright because it cannot be deduced from a lambda; the auto parameter then
    // takes on that type.
    AddEach<KQ::DeathLiquid::LiquidDeathType>(exhibits, "liquid", LiquidNames,
                                              [](Object& object, auto kind) {
                                                  AddLiquid(object, kind, 10, {-5, 5});
                                              },
                                              {.pitch = 40, .zoom = 2.4f, .shift = {0, 0.38f}});
    return exhibits;
}

std::vector<Exhibit> ObjectiveExhibits() {
    std::vector<Exhibit> exhibits;
    // The shift has a sideways part as well, unlike that of AboveGround.
    AddEach<StationLook>(exhibits, "station", StationNames, AddStation,
                         {.yaw = 15, .zoom = 2.3f, .shift = {0.15f, 0.34f}});
    exhibits.push_back({"extreme jump", AddJumpRing, {.yaw = DownTheTrack}});
    return exhibits;
}

}  // namespace playtest
