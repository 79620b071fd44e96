/*
 * Builds a test track for one setting, photographs it from fixed viewpoints and reports how long
 * the dressing took and how heavy the pictures were to draw. LayArea and LayGrounds lay the track
 * and, along the way, note the stops at which to take a picture. Scenery then dresses the finished
 * track and moves one still bike and one camera from stop to stop. The layout comes before the
 * session, so an unknown area fails before anything is drawn.
 */
#include <chrono>

#include "content/levels/MissionRig.h"
#include "content/levels/Track.h"
#include "content/levels/settings/Settings.h"
#include "content/models/vehicles/VehicleModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "game/core/Startup.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Session.h"

namespace playtest {
using namespace engine;
using content::Ground;
using content::Support;
using content::Track;

namespace {

/// A camera, from the bike's rider.
struct Lens {
    // Added to the bike's position without being turned by the slope, so the view keeps its angle
    // on a hill.
    Vec3 offset;
    Vec3 turn;
    float fieldOfView = 62;
};
constexpr Lens Usual{content::MissionRig::UsualOffset, {8, 35, 0}};
constexpr Lens Wide{{-2, 4, -13}, {10, 32, 0}};
constexpr Lens Crash{{0, 4, -5.3f}, {36, 0, 0}};
constexpr Lens LookingBack{{18, 1.4f, -8}, {3, -66, 0}, 45};

struct Stop {
    std::string name;
    // Distance along the whole track, not within the area.
    float x;
    Lens lens;
};

// Appends one area to the end of the track, with eight stops. A stop is placed relative to the
// track's end at that moment, so it has to be noted before the piece it shows is laid.
void LayArea(Track& track, const content::LaneStyle& usual, std::vector<Stop>& stops) {
    const auto stop = [&](const char* name, float ahead, Lens lens) {
        // Counting from 10 keeps the numbers at two digits, so file names sort in track order: the
        // first area has 10 to 17, the second starts at 18.
        stops.push_back({fmt::format("{}-{}-{}", stops.size() + 10, usual.area, name), track.EndX() + ahead, lens});
    };
    const auto change = [&](Ground ground, Support support) {
        // On water only the ramp replaces the usual style; deck and block leave the lane as it is.
        if (usual.ground != Ground::water || support == Support::Ramp) track.style = {ground, support, usual.area};
    };
    track.style = usual;
    // The negative distance puts this stop 30 before the area begins, so that the approach to it
    // is in the picture.
    stop("entry", -30, Usual);
    stop("usual", 50, Usual);
    stop("back", 110, LookingBack);
    track.LayFlat(150);
    stop("hills", 12, Usual);
    track.LayCurve(35, 3, 0);
    track.LayCurve(35, -3, 0);
    track.LayFlat(20);
    change(Ground::wood, Support::Ramp);
    stop("jump", 4, Wide);
    track.LayCurve(10, 2, 0.35f);
    track.style = usual;
    if (usual.ground == Ground::water)
        track.Step(-2);
    else
        track.LayGap(14, -1, 8);
    stop("crash", 2, Crash);
    track.LayCurve(40, usual.ground == Ground::water ? 0 : -1, 0);
    change(Ground::metal, Support::Deck);
    stop("deck", 25, Wide);
    track.LayCurve(50, usual.ground == Ground::water ? 0 : 7, 0);
    change(Ground::concrete, Support::Block);
    stop("block", 16, Usual);
    track.LayFlat(30);
    if (usual.ground != Ground::water) track.LayGap(8, -1, 12);
    track.LayFlat(30);
    track.style = usual;
    // Takes back whatever height the pieces above have added up to, so the next area starts level:
    // from a height of 5 this curve goes down by 5.
    track.LayCurve(60, -track.Cursor().y, 0);
    track.LayFlat(80);
}

void LayGrounds(Track& track, std::vector<Stop>& stops) {
    // The index runs alongside the names, so PhysicNames has to keep the order of the Ground
    // values.
    for (size_t ground = 0; const char* name : KQ::TriggerChangeGroundPhysic::PhysicNames) {
        track.style.ground = static_cast<Ground>(ground++);
        stops.push_back({name, track.EndX() + 8, Usual});
        track.LayFlat(40);
    }
}

}  // namespace

bool Scenery(const Options& options, const Arguments& arguments) {
    const std::string setting = arguments.Text("setting");
    Track track;
    std::vector<Stop> stops;
    if (arguments.Has("--grounds")) LayGrounds(track, stops);
    for (const char* area : content::AreaNames(setting)) {
        // With --grounds no area is laid at all. Without --area the fallback is the area's own
        // name, so every area matches.
        if (arguments.Has("--grounds") || arguments.Text("--area", area) != area) continue;
        LayArea(track, content::UsualLane(setting, area), stops);
    }
    if (stops.empty()) Fail("the setting \"{}\" has no area \"{}\"", setting, arguments.Text("--area"));

    Session session(options, Session::Drawing::EveryFrame);
    KQ::EnsureGameStarted();
    const auto start = std::chrono::steady_clock::now();
    // Dressing needs the complete track, and the clock covers this call alone.
    content::DressTrack(setting, track, Object::Create("Setting"));
    const std::chrono::duration<double> dressing = std::chrono::steady_clock::now() - start;

    Object& bike = Object::Create("Bike");
    content::DressStillVehicle("bike_1_cross", bike);
    Camera& camera = Object::Create("Camera").Add<Camera>();
    Renderer::Statistics most;
    for (const Stop& stop : stops) {
        constexpr Vec3 Rider{0, 0.9f, 0};
        bike.SetPosition(track.PointAt(stop.x)).SetRotation(Euler(0, 0, track.SlopeAt(stop.x)));
        camera.Owner().SetPosition(bike.Position() + Rider + stop.lens.offset).SetRotation(Euler(stop.lens.turn));
        camera._fieldOfView = stop.lens.fieldOfView;
        session.Step();
        session.Shot(setting + "-" + stop.name);
        const Renderer::Statistics drawn = Renderer::Current()->GetStatistics();
        // The two maxima are kept apart, so they may come from different stops.
        most.triangles = std::max(most.triangles, drawn.triangles);
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
    }
    if (!options.shots.empty())
        SavePng(*content::SettingPicture(setting), options.shots + "/" + setting + "-picture.png");
    Print({{"setting", setting},
           {"metres", Rounded(track.EndX(), 0)},
           {"dressSeconds", Rounded(dressing.count(), 3)},
           {"mostTriangles", most.triangles},
           {"mostDrawCalls", most.drawCalls}});
    return true;
}

}  // namespace playtest
