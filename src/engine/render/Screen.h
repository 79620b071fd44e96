#pragma once

#include "engine/geometry/Math.h"

namespace engine {

using PixelSize = glm::ivec2;

enum class UpscalerMode {
    UltraPerformance,  ///< the scene is drawn at half the screen's height, but at least 480 lines
    Performance,       ///< two thirds, but at least 720
    Native,
};

/// The screen and how well it is drawn. All of it can be read and set when there is no screen, too.
namespace Screen {

inline constexpr int BestQuality = 4;

/// 1280 by 720 until a window says otherwise.
PixelSize Size();
void SetSize(PixelSize size);
float Aspect();

/// Hertz.
int RefreshRate();
void SetRefreshRate(int hertz);
/// Frames a second; 0 is as many as the screen shows.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

int QualityLevel();
/// Clamped to 0..BestQuality. Decides shadows, lamps, surface detail and the number of particles.
void SetQualityLevel(int level);

UpscalerMode Upscaler();
void SetUpscaler(UpscalerMode mode);
/// Sets the upscaler mode that goes with a quality rank of 0..BestQuality.
void OnSetQuality(int quality);
/// The size at which the scene is drawn before it is upscaled.
PixelSize SceneSize();

}  // namespace Screen
}  // namespace engine
