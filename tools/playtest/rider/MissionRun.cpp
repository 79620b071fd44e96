/*
 * Rides a loaded mission frame by frame and sums up how it went. Play() gets past the start, then
 * RideUntil() repeats Step() until the goal is met, time runs out or the ride is given up. A step
 * either respawns after a crash or gathers an intent from the skills, lets `steer` change it and
 * hands it to the rider. Progress and crash counts, kept across steps, decide when to give up.
 */
#include "playtest/rider/MissionRun.h"

#include <chrono>
#include <utility>

#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/Checkpoints.h"
#include "game/run/PickupItem.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace playtest {
using namespace engine;
using KQ::Race;

namespace {

constexpr int MostAccidents = 6;
constexpr float Patience = 20;  ///< seconds without getting on

const KQ::Mission& CurrentMission() {
    return KQ::GameDatas::Instance().GetMission(KQ::GameSession::Instance().GetActualMissionId());
}

/// The one-time pickups that are still on the track.
std::vector<std::string> SecretsLeft() {
    std::vector<std::string> ids;
    for (const Ref<KQ::PickupItem>& pickup : FindAllOfType<KQ::PickupItem>()) {
        if (pickup->_oneTake && !pickup->IsCollected()) ids.push_back(pickup->_specialId);
    }
    return ids;
}

}  // namespace

double WallClock() {
    // A steady clock, so a change of the system's time cannot distort a measured span; only
    // differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void GiveBike(const std::string& id) {
    KQ::EnsureGameStarted();
    KQ::GameSession::Instance().AddBikeToOwnedList(KQ::GameDatas::Instance().GetBikeDatas(id).m_ref);
    KQ::GameSession::Instance().SetCurrentBikeId(id);
    KQ::CurrentBikeDatas::Instance().EquipSelection();
}

// Construct it once the mission is loaded: the skills read the hints of the current scene and look
// for its turrets as they are made.
MissionRun::MissionRun(Session& session, const RideStyle& style)
    : _session(session),
      _style(style),
      _rider(session.player),
      _skills(LearnSkills()),
      _mission(CurrentMission().m_ref),
      _simStart(Time::UnscaledNow()),
      _wallStart(WallClock()) {}

void MissionRun::Start() {
    Player& player = _session.player;
    player.Wait(1);
    Shot("brief");
    // A brief, or a message that progress is not being saved, may lie over the start button.
    while (!Player::CanPress("Start")) {
        const char* close = Player::CanPress("Message/Ok") ? "Message/Ok" : "CloseBrief";
        // With neither closing button to press, it stops clearing the screen and goes for the
        // start button anyway.
        if (!Player::CanPress(close)) break;
        player.Tap(close);
    }
    player.Tap("Start");
    player.Wait(1.2f);
    Shot("start");
    if (!player.WaitFor("Accelerate")) Fail("the countdown never ended");
    _lastProgress = Time::Now();
    // The first shot comes after half an interval, so at 3 seconds by default, and the later ones
    // a full interval apart.
    _nextShot = Time::Now() + _style.shotInterval / 2;
    // Counts the checkpoint it starts from as already used, so the first fall on purpose waits for
    // one farther on.
    _lastFallX = KQ::CheckpointManager::Instance().GetLastCheckpointPosition()->Position().x;
}

void MissionRun::Step() {
    Player& player = _session.player;
    if (Time::Scale() == 0 && Player::CanPress("CloseTutorial")) {
        Shot("lesson");
        player.Tap("CloseTutorial");
    }
    if (Race()._uiManager->IsBikeCrashed()) {
        Respawn();
    } else if (const std::optional<Situation> now = LookAtBike(); now && !Race()._uiManager->IsVictory()) {
        if (now->bike.GetFuelStock() <= 0 && Player::CanPress("Jerrycan")) player.Tap("Jerrycan");
        Ride(*now);
    }
    // Runs even when there is no bike to look at or the race is won, so that the game still moves
    // on.
    _session.Step();
}

void MissionRun::Ride(const Situation& now) {
    Intent intent;
    for (const auto& skill : _skills) skill->Consider(now, intent);
    if (steer) steer(now, intent);
    // Needs the finished intent, because waiting on purpose counts as getting on. It also runs
    // when only the throttle is used.
    Watch(now, intent);

    if (_style.throttleOnly) {
        _session.player.Hold("Accelerate");
    } else if (!FallsOffOnPurpose(now)) {
        _rider.Act(now, intent);
    }
}

/// Stops after a new checkpoint, and leans back until it goes over.
bool MissionRun::FallsOffOnPurpose(const Situation& now) {
    const float checkpointX = KQ::CheckpointManager::Instance().GetLastCheckpointPosition()->Position().x;
    if (_style.crashAtCheckpoints && checkpointX > _lastFallX) {
        _lastFallX = checkpointX;
        _isFallingOff = true;
        _session.player.ReleaseAll();
    }
    if (!_isFallingOff) return false;
    // Brakes down to 4 m/s first, then swaps the brake for leaning back. The state lasts until
    // Respawn() clears it, and meanwhile the rider gets no say over the buttons.
    const bool isSlow = now.speed < 4;
    _session.player.Hold("Brake", !isSlow);
    _session.player.Hold("LeanBack", isSlow);
    return true;
}

void MissionRun::Respawn() {
    ++_crashes;
    // Reads and clears the flag in one go. A fall on purpose adds to the crashes in the result,
    // but not to the accidents that end the ride.
    if (!std::exchange(_isFallingOff, false)) {
        ++_accidents;
        const Situation end = *LookAtBike();
        Log::Warning("{}: crashed at x {:.1f}, y {:.1f}, pitch {:.0f}", _mission, end.position.x, end.position.y,
                     end.pitch);
    }
    Player& player = _session.player;
    player.ReleaseAll();
    player.Wait(1);
    Shot("crash");
    // Leaves the crash screen as it is; RideUntil() asks the same question next and stops.
    if (HasGivenUp()) return;

    player.Tap(Player::CanPress("WatchVideo") ? "WatchVideo" : "Respawn");
    if (!player.WaitUntil([] { return !Race()._uiManager->IsBikeCrashed(); }, 10)) Fail("the respawn never came");
    // The bike comes back behind the place it had reached. If it fell at x 450 and returned to
    // 300, the next 150 metres would otherwise not count as progress, and patience could run out.
    _farthestX = 0;
    _lastProgress = Time::Now();
    // An empty tank starts the mission again.
    if (!Player::CanPress("Accelerate")) Start();
}

void MissionRun::Watch(const Situation& now, const Intent& intent) {
    // The margin of one metre keeps rocking on the spot from passing for progress: after 100, x
    // 100.8 does not count but 101.5 does.
    if (now.position.x > _farthestX + 1 || intent.isWaiting) {
        _farthestX = now.position.x;
        _lastProgress = Time::Now();
    }
    if (Time::Now() >= _nextShot) {
        _nextShot = Time::Now() + _style.shotInterval;
        Shot(fmt::format("x{:.0f}", now.position.x));
    }
    if (_style.trace && Time::Now() >= _nextTrace) {
        _nextTrace = Time::Now() + 0.25;
        Log::Warning("x {:7.1f}  y {:6.1f}  speed {:5.1f} of {:4.1f}  pitch {:4.0f}  fuel {:3.0f}  {}", now.position.x,
                     now.position.y, now.speed, intent.speed, now.pitch, now.bike.GetFuelStock(),
                     now.isAirborne ? "air" : "");
    }
}

// Gives up at the sixth accident, or the first with throttle only, or after more than 20 seconds
// without progress.
bool MissionRun::HasGivenUp() const {
    return _accidents >= (_style.throttleOnly ? 1 : MostAccidents) || Time::Now() - _lastProgress > Patience;
}

bool MissionRun::RideUntil(const std::function<bool()>& done, float seconds) {
    // Unscaled time, unlike the clock for progress, so the limit does not depend on the game's
    // time scale.
    const double deadline = Time::UnscaledNow() + seconds;
    _lastProgress = Time::Now();  // the caller may have waited, or respawned
    _farthestX = 0;
    while (!done() && !HasGivenUp() && Time::UnscaledNow() < deadline) Step();
    // Asked again, so that a goal reached in the very last frame still counts.
    return done();
}

bool MissionRun::Play() {
    Start();
    const bool won =
        RideUntil([] { return Race()._uiManager->IsVictory(); }, 4.f * CurrentMission().m_objectiveTimeMax + 200);
    _session.player.ReleaseAll();
    if (!won) {
        Log::Warning("{}: gave up at x {:.1f}", _mission, LookAtBike()->position.x);
        Shot("given-up");
        return false;
    }
    _session.player.Wait(2.3f);
    Shot("finish");
    _session.player.Wait(12);
    Shot("results");
    return true;
}

void MissionRun::Shot(const std::string& moment) {
    // The running number starts at 00 and keeps the names distinct and in order, even when a
    // moment such as "crash" comes up again.
    _session.Shot(fmt::format("{}-{:02}-{}", _mission, _shots++, moment));
}

// Most values come from the live race and scene, so call it before the mission is unloaded.
// `metres` is the length from start to finish, not the distance ridden, and both durations count
// from construction.
Line MissionRun::Result() const {
    const KQ::ScoreAndReward& results = *Race()._scoreAndReward;
    return {{"mission", _mission},
            {"won", Race()._uiManager->IsVictory()},
            {"time", Rounded(results.GetFinalRaceTime())},
            {"targetTime", CurrentMission().m_objectiveTimeMax},
            {"stars", results.GetStarWons()},
            {"crashes", _crashes},
            {"objective", results.GetMainObjectiveSuccess()},
            {"metres", std::lround(Race()._uiManager->_finalRacePosition->Position().x -
                                   Race()._uiManager->_startRacePosition->Position().x)},
            {"checkpoints", FindAllOfType<KQ::CheckpointBorne>().size()},
            {"secretsLeft", SecretsLeft()},
            {"ghostSamples", FindOfType<KQ::ZorvReplay_manager>()->GhostSamples()},
            {"simSeconds", Rounded(Time::UnscaledNow() - _simStart)},
            {"wallSeconds", Rounded(WallClock() - _wallStart)}};
}

bool IsClean(const Line& result) {
    constexpr double QuickestShare = 0.7;  ///< of the target time
    constexpr double SlowestShare = 0.92;
    // With a target of 60 seconds, times from 42 to 55.2 pass; a ride of 40 seconds fails for
    // being too quick, just as one of 58 fails for being too slow.
    const double share = result["time"].get<double>() / result["targetTime"].get<double>();
    return result["stars"] == 3 && result["crashes"] == 0 && share >= QuickestShare && share <= SlowestShare;
}

}  // namespace playtest
