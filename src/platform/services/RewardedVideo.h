#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace platform {

class RewardedVideo {
public:
    using OnComplete = std::function<void(bool watchedToTheEnd)>;

    virtual ~RewardedVideo() = default;

    virtual void Init() = 0;
    virtual bool IsReady() const = 0;
    /// Calls `done` once, on the main thread; at once, with false, if no video is ready.
    virtual void Show(OnComplete done) = 0;
};

/// The countdown of one showing of the game's own reel. It runs on unscaled time, and ends by destroying its object.
class VideoReel : public engine::Component {
public:
    static constexpr float Length = 5;  ///< seconds

    RewardedVideo::OnComplete _onComplete;

    float SecondsLeft() const { return _secondsLeft; }
    /// The close button: the video counts as not watched.
    void Close() { Finish(false); }

private:
    void Update() override;
    void Finish(bool watchedToTheEnd);

    float _secondsLeft = Length;
};

/// Plays the game's own reel in the place of an advertisement.
class LocalRewardedVideo : public RewardedVideo {
public:
    /// The template that draws the reel, with a VideoReel on its root. No video is ready unless it is registered.
    static constexpr const char* ScreenTemplate = "Services/VideoReel";

    void Init() override { _initialised = true; }
    bool IsReady() const override;
    void Show(OnComplete done) override;

private:
    bool _initialised = false;
    engine::Ref<VideoReel> _playing;
};

}  // namespace platform
