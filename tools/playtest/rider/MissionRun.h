#pragma once

#include <functional>
#include <string>

#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/rider/Rider.h"

namespace playtest {

struct RideStyle {
    bool throttleOnly = false;        ///< and gives up at the first crash
    bool crashAtCheckpoints = false;  ///< falls off on purpose after each one, to go on from the respawn
    bool trace = false;               ///< logs place, speed and pitch four times a second
    float shotInterval = 6;           ///< seconds
};

/// Plays the mission that is loaded as a person would, from its brief to its results.
class MissionRun {
public:
    explicit MissionRun(Session& session, const RideStyle& style = {});

    /// Presses the start button, and waits for "go".
    void Start();
    /// Rides one frame, and deals with whatever popup is up.
    void Step();
    /// False if `done` did not come true within so many seconds.
    bool RideUntil(const std::function<bool()>& done, float seconds);
    /// Start to results. Returns whether the mission was won.
    bool Play();

    /// The keys of `playtest ride`.
    Line Result() const;
    int Crashes() const { return _crashes; }

    /// Has the last word on every intent, if set.
    std::function<void(const Situation&, Intent&)> steer;

private:
    void Ride(const Situation& now);
    bool FallsOffOnPurpose(const Situation& now);
    void Respawn();
    void Watch(const Situation& now, const Intent& intent);
    void Shot(const std::string& moment);
    bool HasGivenUp() const;

    Session& _session;
    RideStyle _style;
    Rider _rider;
    std::vector<std::unique_ptr<Skill>> _skills;
    std::string _mission;

    int _crashes = 0;
    int _accidents = 0;  ///< crashes that were not on purpose
    bool _isFallingOff = false;
    float _lastFallX = 0;  ///< of the checkpoint after which it last fell off on purpose
    float _farthestX = 0;
    double _lastProgress = 0;  ///< when it last got on, or waited on purpose
    double _nextShot = 0;
    double _nextTrace = 0;
    int _shots = 0;
    double _simStart;
    double _wallStart;
};

/// Whether a result is the clean run that a mission is made for: three stars, no crash, and 70 to 92 % of the
/// target time.
bool IsClean(const Line& result);

/// Lets the player own and choose a vehicle, as a saved game would have it. Call it before the mission is loaded.
void GiveBike(const std::string& id);

/// Seconds on the wall clock.
double WallClock();

}  // namespace playtest
