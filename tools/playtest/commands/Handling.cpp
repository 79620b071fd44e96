/*
 * Measures how each bike speeds up, brakes, wheelies and flips, and holds the figures against
 * limits. A bike gets a session and a track of its own, on which one Trial rides three tests.
 * Their order matters: the sprint needs the start from rest, and the flip the cliff that comes
 * after the straight. The tests add their figures to one line, from which the verdict is read.
 */
#include "content/models/vehicles/Chassis.h"
#include "engine/scene/Time.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"
#include "playtest/rider/TestTrack.h"

namespace playtest {
using namespace engine;

namespace {

/// A long straight on the vehicle's own ground, and then a cliff to flip from.
std::string ProvingGround(const std::string& category) {
    const char* ground = category == "jetSki" ? "water" : category == "snowmobile" ? "snow" : "asphalt";
    // The doubled braces come out of the formatting as single ones, and only the ground is filled
    // in.
    return fmt::format(R"({{"flat": 500, "ground": "{}"}}, {{"flat": 100}}, {{"step": -60}}, {{"flat": 200}})", ground);
}

class Trial {
public:
    // Starts the run at once, so the track has to be loaded before a Trial is made.
    explicit Trial(Session& session) : _session(session), _player(session.player), _run(session) { _run.Start(); }

    /// Full throttle from rest, and then the brake.
    void Sprint(Line& line) {
        const double start = Time::Now();
        double secondsTo15 = 0;
        float topSpeed = 0;
        int airborneSteps = 0;
        _player.Hold("Accelerate");
        StepWhile([&](const Situation& now) {
            // Overwritten in every step below 15, so it ends as the last moment the bike was
            // slower than that. A bike that never gets there shows about the full 8 seconds.
            if (now.speed < 15) secondsTo15 = Time::Now() - start;
            topSpeed = std::max(topSpeed, now.speed);
            // Either wheel off the ground counts; the straight is flat, so even one such step
            // fails the bike.
            if (!now.bike.IsOnGround() || !now.bike.IsFrontWheelOnGround()) ++airborneSteps;
            return Time::Now() < start + 8;
        });

        const float brakingFrom = LookAtBike()->position.x;
        _player.Release("Accelerate");
        _player.Hold("Brake");
        StepWhile([](const Situation& now) { return now.speed > 0.1f; });
        _player.ReleaseAll();
        line["topSpeed"] = Rounded(topSpeed);
        line["secondsTo15"] = Rounded(secondsTo15);
        line["stopMetres"] = Rounded(LookAtBike()->position.x - brakingFrom);
        line["airborneStepsOnFlat"] = airborneSteps;
    }

    /// The longest time with the front wheel up, in six seconds of tapping.
    void Wheelie(Line& line) {
        const double start = Time::Now();
        double lastDown = start;
        double longest = 0;
        _run.steer = [&](const Situation& now, Intent& intent) {
            intent.wheelie = true;
            // While the wheel is down the difference is 0. Down last at 2 s and still up at 5.5 s,
            // it gives 3.5 s.
            if (now.bike.IsFrontWheelOnGround()) lastDown = Time::Now();
            longest = std::max(longest, Time::Now() - lastDown);
        };
        _run.RideUntil([&] { return Time::Now() > start + 6; }, 7);
        // The steering refers to locals of this method, and Flip rides with the same run, so it
        // must be gone before either goes on.
        _run.steer = {};
        line["wheelieSeconds"] = Rounded(longest);
    }

    void Flip(Line& line) {
        // The straight lies level, so half a unit below zero means that the bike has left the
        // cliff.
        _run.RideUntil([] { return LookAtBike()->position.y < -0.5f; }, 30);
        _player.ReleaseAll();
        _player.Hold("LeanBack");
        const double start = Time::Now();
        const float firstPitch = LookAtBike()->pitch;
        float pitch = firstPitch;
        StepWhile([&](const Situation& now) {
            // Adds up the small turns between steps, so passing from 350 to 10 degrees adds 20 and
            // the sum can reach a full turn.
            pitch += DeltaAngle(pitch, now.pitch);
            return pitch < firstPitch + 360;
        });
        line["flipSeconds"] = Rounded(Time::Now() - start);
    }

    bool IsUnhurt() const { return _run.Crashes() == 0 && !KQ::Motorcycle_Controller::crashed; }

private:
    void StepWhile(const std::function<bool(const Situation&)>& goesOn) {
        // A test whose goal is never reached ends after 15 seconds of game time; a flip that takes
        // this long then fails its limit.
        const double deadline = Time::Now() + 15;
        while (goesOn(*LookAtBike()) && Time::Now() < deadline) _session.Step();
    }

    Session& _session;
    Player& _player;
    MissionRun _run;
};

bool Handles(const Options& options, const std::string& id) {
    Session session(options);
    // The bike must be given before its data is read, as the data is that of the current bike and
    // decides the ground.
    GiveBike(id);
    const KQ::Bike bike = KQ::CurrentBikeDatas::Instance().GetCurrentBikeDatas();
    LoadTestTrack(ProvingGround(bike.m_category));

    Line line{{"bike", id}};
    Trial trial(session);
    trial.Sprint(line);
    trial.Wheelie(line);
    trial.Flip(line);
    Print(line);

    const double wheelSpeed = bike.m_speedMax / 5 * content::chassis::WheelRadius;
    // Judges the rounded figures, just as they were printed. For a wheel speed of 20, the top
    // speed has to lie between 19 and 21.
    return trial.IsUnhurt() && line["airborneStepsOnFlat"] == 0 &&
           std::abs(line["topSpeed"].get<double>() / wheelSpeed - 1) < 0.05 && line["flipSeconds"] >= 1 &&
           line["flipSeconds"] <= 2 && line["wheelieSeconds"] >= 3;
}

}  // namespace

bool Handling(const Options& options, const Arguments&) {
    bool allHandle = true;
    // This form of "and" always calls Handles, so the bikes after a failing one are still ridden
    // and get their lines.
    for (const std::string& id : KQ::GameDatas::BikeIds()) allHandle &= Handles(options, id);
    return allHandle;
}

}  // namespace playtest
