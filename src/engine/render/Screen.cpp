/*
 * Keeps the picture's settings in one system record that the getters read and the setters write;
 * no window or GPU is touched here. The size of the scene is not stored but worked out on each
 * call from the screen's size and the upscaler mode, so it follows a change of either at once.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <array>

#include "engine/scene/World.h"

namespace engine::Screen {
namespace {

struct Settings : System {
    PixelSize size{1280, 720};
    int refreshRate = 60;
    int targetFrameRate = 0;
    int qualityLevel = 3;
    UpscalerMode upscaler = UpscalerMode::Performance;
};

Settings& Current() {
    return GetSystem<Settings>();
}

// The floors can exceed a small screen: 400 lines at UltraPerformance give 480, which SceneSize
// cuts back to 400.
int SceneLines(int screenLines) {
    switch (Upscaler()) {
        case UpscalerMode::UltraPerformance: return std::max(screenLines / 2, 480);
        case UpscalerMode::Performance: return std::max(screenLines * 2 / 3, 720);
        case UpscalerMode::Native: break;
    }
    return screenLines;
}

}  // namespace

PixelSize Size() {
    return Current().size;
}

void SetSize(PixelSize size) {
    // At least 1 each way, as Aspect and SceneSize divide by the height.
    Current().size = glm::max(size, 1);
}

float Aspect() {
    return static_cast<float>(Size().x) / Size().y;
}

int RefreshRate() {
    return Current().refreshRate;
}

void SetRefreshRate(int hertz) {
    Current().refreshRate = hertz;
}

int TargetFrameRate() {
    return Current().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = std::max(framesPerSecond, 0);
}

int QualityLevel() {
    return Current().qualityLevel;
}

void SetQualityLevel(int level) {
    Current().qualityLevel = std::clamp(level, 0, BestQuality);
}

UpscalerMode Upscaler() {
    return Current().upscaler;
}

void SetUpscaler(UpscalerMode mode) {
    Current().upscaler = mode;
}

void OnSetQuality(int quality) {
    using enum UpscalerMode;
    // One entry for each rank, so it must grow with BestQuality. The stored quality level is left
    // as it is.
    constexpr std::array UpscalerQualityByRank{UltraPerformance, UltraPerformance, Performance, Performance, Native};
    SetUpscaler(UpscalerQualityByRank[std::clamp(quality, 0, BestQuality)]);
}

PixelSize SceneSize() {
    const PixelSize screen = Size();
    const int lines = std::min(SceneLines(screen.y), screen.y);
    // Multiplied before dividing, to keep whole-number precision: 1920 by 1080 at Performance has
    // 720 lines, and 1920 * 720 / 1080 = 1280 columns.
    return {std::max(screen.x * lines / screen.y, 1), lines};
}

}  // namespace engine::Screen
