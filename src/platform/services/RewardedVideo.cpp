/*
 * Show creates the reel's screen and gives it the callback; the reel counts down and reports how
 * it ended.
 */
#include "platform/services/RewardedVideo.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace platform {

using namespace engine;

void VideoReel::Update() {
    // Clamping makes the end exactly 0, so the comparison below holds.
    _secondsLeft = std::max(0.f, _secondsLeft - Time::UnscaledDelta());
    if (_secondsLeft == 0) Finish(true);
}

void VideoReel::Finish(bool watchedToTheEnd) {
    // Closing the reel in the frame in which it ends must not report twice.
    if (Owner().IsDoomed()) return;
    Owner().Destroy();
    if (_onComplete) _onComplete(watchedToTheEnd);
}

bool LocalRewardedVideo::IsReady() const {
    return _initialised && !_playing && HasTemplate(ScreenTemplate);
}

void LocalRewardedVideo::Show(OnComplete done) {
    if (!IsReady()) return done(false);
    Object& screen = Instantiate(ScreenTemplate);
    screen.KeepAcrossScenes();
    _playing = screen.Get<VideoReel>();
    _playing->_onComplete = std::move(done);
}

}  // namespace platform
