#include "platform/FramePacer.h"

#include <thread>
#include <utility>

namespace platform {

float FramePacer::AwaitFrame(int framesPerSecond) {
    const Clock::duration interval = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    const Clock::time_point due = _lastFrame + interval;
    std::this_thread::sleep_until(due);

    // A little lateness is made up by the next frame; after more the beat starts anew.
    const Clock::time_point now = Clock::now();
    const Clock::time_point frame = now - due < interval / 4 ? due : now;
    return std::chrono::duration<float>(frame - std::exchange(_lastFrame, frame)).count();
}

}  // namespace platform
