#pragma once

#include <chrono>

namespace platform {

/// Starts frames at even intervals.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that it stands for: exactly one interval while the
    /// game keeps up, so that the system's timing noise does not reach the motion on screen.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
};

}  // namespace platform
