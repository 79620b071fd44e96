/*
 * Builds a piece of track with each of the level-design tools and rides it, to show that what they
 * make can be played. Workshop starts the editor mission, finds the tools in the scene and
 * describes each as a Tool; a Visitor then presses its buttons, rides its work in up to three
 * attempts and prints the figures. The visits share one running mission, so their order matters:
 * the chunks come last because they are ridden to the finish. The result is true only if each tool
 * made something and was ridden far enough.
 */
#include "app/FirstScene.h"
#include "engine/geometry/TrackSurfaces.h"
#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/tracktools/MapEditor.h"
#include "game/tracktools/MapEditorBlockBuilder.h"
#include "game/tracktools/MapEditorV2.h"
#include "game/tracktools/MapWaveTerrainCreator.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {
using namespace engine;

namespace {

constexpr float LeastMetres = 100;  ///< of each tool's work, for the tool to count as ridden
constexpr int Attempts = 3;
constexpr float SecondsAnAttempt = 50;  ///< a tank lasts a little longer

/// What one tool made, and how to ride it.
struct Tool {
    std::string name;
    std::vector<std::string> buttons;  ///< pressed in turn, with a moment between
    std::string ride;                  ///< the button that puts the bike at its beginning
    // This and the functions below are asked during the visit, after the buttons have been
    // pressed; when the list of tools is written there is nothing to measure yet.
    std::function<int()> pieces;
    std::function<float()> from;              ///< the x at which its work begins
    std::function<float()> length;            ///< metres along x that there are to ride
    std::function<bool(const Vec3&)> isOnIt;  ///< whether the bike is on this tool's work
    // Tools that do not set this report an empty name for each crash.
    std::function<std::string(float x)> pieceAt = [](float) { return std::string(); };
};

class Visitor {
public:
    // This first run knows nothing of the style and serves only Start(). Visit puts a new one in
    // its place before it rides, and that one gets the style.
    Visitor(Session& session, const RideStyle& style)
        : _session(session), _player(session.player), _style(style), _run(std::make_unique<MissionRun>(session)) {}

    bool Visit(const Tool& tool) {
        ShowBoard(true);
        for (const std::string& button : tool.buttons) {
            _player.Tap(button);
            _player.Wait(0.3f);
        }
        _player.Wait(1.5f);  // the slot passes come after
        _session.Shot(tool.name + "-made");
        _run = std::make_unique<MissionRun>(_session, _style);  // a rider who knows the level objects just made
        const int pieces = tool.pieces();
        float farthest = 0;
        int crashes = 0;
        std::vector<std::string> crashedOn;
        // The best distance is kept across attempts, not their sum. The last 5 metres are not
        // asked for: work of 200 metres is done at 195.
        for (int attempt = 0; attempt < Attempts && farthest < tool.length() - 5; ++attempt) {
            if (Player::CanPress("Start")) _run->Start();  // an empty tank starts the mission again
            ShowBoard(true);
            _player.Tap(tool.ride);
            // The ride button may be pressed while the bike still lies crashed, so wait until
            // there is a bike and the crash is over.
            if (!_player.WaitUntil([] { return LookAtBike() && !KQ::Race()._uiManager->IsBikeCrashed(); }, 10))
                Fail("{}: the bike never came to the beginning", tool.name);
            ShowBoard(false);
            // Metres count from whichever lies further along: if the bike is put down at x = 3 and
            // the work begins at 5, they count from 5, so the run-up earns nothing.
            const float startX = std::max(LookAtBike()->position.x, tool.from());
            double nextShot = Time::Now() + 3;
            // More than a test: the ride polls it, and each call also measures the distance and
            // takes a picture when one is due, the first after 3 seconds and then 6 seconds after
            // the last. It holds references to this attempt's variables, so it must not outlive
            // the attempt.
            const auto done = [&] {
                const std::optional<Situation> now = LookAtBike();
                // Distance off the tool's own work is ignored, so a bike that fell onto something
                // else gains nothing by riding on.
                if (now && tool.isOnIt(now->position)) farthest = std::max(farthest, now->position.x - startX);
                if (Time::Now() > nextShot) {
                    nextShot = Time::Now() + 6;
                    _session.Shot(fmt::format("{}-{:.0f}m", tool.name, farthest));
                }
                return KQ::Race()._uiManager->IsBikeCrashed() || KQ::Race()._uiManager->IsVictory() ||
                       farthest >= tool.length() - 5;
            };
            _run->RideUntil(done, SecondsAnAttempt);
            // The ride may stop in the middle of a press, and a button still held would carry over
            // into the taps below.
            _player.ReleaseAll();
            if (KQ::Race()._uiManager->IsBikeCrashed()) {
                ++crashes;
                // Ask for the place before the respawn, which may move the bike away from the
                // piece it crashed on.
                if (const std::optional<Situation> now = LookAtBike())
                    crashedOn.push_back(tool.pieceAt(now->position.x));
                _session.Shot(tool.name + "-crash");
                _player.Wait(1);
                // Once the respawns are used up the video is the way on, so it is taken when it is
                // offered.
                _player.Tap(Player::CanPress("WatchVideo") ? "WatchVideo" : "Respawn");
                _player.WaitUntil([] { return !KQ::Race()._uiManager->IsBikeCrashed(); }, 20);
                // Without the Accelerate button the mission is not being ridden, so it has to be
                // started again before the next attempt.
                if (!Player::CanPress("Accelerate")) _run->Start();
            }
            // A won mission leaves nothing to ride, so any attempts that remain are dropped.
            if (KQ::Race()._uiManager->IsVictory()) break;
        }
        Print({{"tool", tool.name},
               {"pieces", pieces},
               {"metresRidden", Rounded(farthest, 0)},
               {"length", Rounded(tool.length(), 0)},
               {"crashes", crashes},
               {"crashedOn", crashedOn},
               {"won", KQ::Race()._uiManager->IsVictory()}});
        // Crashes and an unreached end are printed but do not fail the tool: 120 metres out of 300
        // after three crashes still count.
        return pieces > 0 && farthest >= LeastMetres;
    }

    /// The buttons that make nothing to ride: each must run without an error.
    void PressTheRest() {
        ShowBoard(true);
        for (const char* button : {"Check weights", "Check any weights", "Free slots", "Refill slots", "Fill slots",
                                   "Extend spline", "Clear blocks", "Test point"}) {
            _player.Tap(button);
            _player.Wait(0.3f);
        }
        // Taps only if one of the buttons has left the board closed.
        ShowBoard(true);
    }

    void Start() { _run->Start(); }

private:
    void ShowBoard(bool shown) {
        // The Track button can be pressed only while the board is open, which tells its state. The
        // toggle is tapped only when that differs from what is wanted, so asking twice does not
        // undo the first.
        if (Player::CanPress("Track") != shown) _player.Tap("Board toggle");
    }

    Session& _session;
    Player& _player;
    RideStyle _style;
    std::unique_ptr<MissionRun> _run;
};

bool Near(float value, float to, float within) {
    return std::abs(value - to) <= within;
}

}  // namespace

bool Workshop(const Options& options, const Arguments& arguments) {
    Session session(options);
    app::StartMission("editor");
    Visitor workshop(session, {.trace = arguments.Has("--trace")});
    workshop.Start();

    // The lambdas below copy these references, so they can look the tools up again and again
    // during the visits.
    const Ref<MapEditor> editor = FindOfType<MapEditor>();
    const Ref<KQ_MAPEDITOR::MapEditorBlockBuilder> blocks = FindOfType<KQ_MAPEDITOR::MapEditorBlockBuilder>();
    const Ref<SplineRoad> road = FindOfType<SplineRoad>();
    const Ref<KQ::MapWaveTerrainCreator> terrain = FindOfType<KQ::MapWaveTerrainCreator>();
    const Ref<BezierTerrain> land = FindOfType<BezierTerrain>();
    if (!editor || !blocks || !road || !terrain || !land) Fail("the level-design scene lacks one of its tools");

    // The isOnIt tests tell the tools' work apart by where it lies. Blocks need z from -1 to 1 and
    // y from -100 to 20, the spline z from 1 to 3 above y = 0, the terrain the z of its own land,
    // and the chunks any z below y = -200.
    const std::vector<Tool> tools{
        {.name = "blocks",
         .buttons = {"Blocks"},
         .ride = "Ride blocks",
         .pieces = [blocks] { return static_cast<int>(blocks->_terrainHolder->ChildCount()); },
         .from = [blocks] { return blocks->_terrainHolder->Child(0).Child(0).Position().x; },
         .length = [blocks] { return blocks->CurrentMapLength(); },
         .isOnIt = [](const Vec3& at) { return Near(at.z, 0, 1) && Near(at.y, -40, 60); }},
        {.name = "spline",
         .buttons = {"Spline"},
         .ride = "Ride spline",
         .pieces = [road] { return static_cast<int>(road->CurveCount()); },
         .from = [road] { return road->_points.front().x; },
         .length = [road] { return road->_points.back().x - road->_points.front().x; },
         .isOnIt = [](const Vec3& at) { return Near(at.z, 2, 1) && at.y > 0; }},
        {.name = "terrain",
         .buttons = {"Terrain profile", "Terrain"},
         .ride = "Ride terrain",
         .pieces = [terrain] { return terrain->TotalNumberOfPoint(); },
         .from = [terrain] { return terrain->Points().front().x; },
         .length = [terrain] { return terrain->Points().back().x - terrain->Points().front().x; },
         .isOnIt = [land](const Vec3& at) { return Near(at.z, land->Owner().Position().z, 1); }},
        {.name = "chunks",
         .buttons = {"Track", "Fix floors"},
         .ride = "Ride track",
         .pieces = [editor] { return static_cast<int>(editor->_mapEditorHolder->ChildCount()); },
         .from = [editor] { return editor->_startMapPoint->Position().x; },
         .length = [editor] { return editor->CurrentAttachPoint().x - editor->_startMapPoint->Position().x; },
         .isOnIt = [](const Vec3& at) { return at.y < -200; },
         .pieceAt =
             [editor](float x) {
                 // The first element that spans x wins. The end is stretched by 4 metres: an
                 // element from 10 to 30 still answers for a crash at 33, while 35 belongs to the
                 // next one or to a gap.
                 for (const Ref<Object>& element : editor->_mapEditorHolder->Children()) {
                     if (element->Child(0).Position().x <= x && x <= element->Child(1).Position().x + 4)
                         return element->Name();
                 }
                 return std::string("gap");
             }},
    };
    bool reached = true;
    for (const Tool& tool : tools) {
        if (tool.name == "chunks") workshop.PressTheRest();  // the last is ridden to its finish
        // Each tool is visited even after an earlier one has failed, so the printed report is
        // complete.
        reached &= workshop.Visit(tool);
    }
    return reached;
}

}  // namespace playtest
