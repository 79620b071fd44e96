/*
 * Averages the frame rate between StartCount and StopCount by dividing the difference of two frame
 * counter readings by the delta times that Update has summed, so that 1800 frames over 30 seconds
 * print 60.
 */
#include "game/run/AverageFpsDuringGame.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {

using namespace engine;

void AverageFpsDuringGame::StartCount() {
    _startFrameAt = Time::FrameCount();
    _totalDeltaTime = 0;
    _activated = true;
    _uiManagerOnCanvas->PrintAverageFpsDuringGame("Started");
}

void AverageFpsDuringGame::Update() {
    // Frames before StartCount or after StopCount add no time.
    if (_activated) _totalDeltaTime += Time::Delta();
}

void AverageFpsDuringGame::StopCount() {
    _activated = false;
    const long frames = Time::FrameCount() - _startFrameAt;
    _uiManagerOnCanvas->PrintAverageFpsDuringGame(fmt::format("{} frames<br>{:g} sec<br>{:g} av. fps", frames,
                                                              _totalDeltaTime,
                                                              static_cast<float>(frames) / _totalDeltaTime));
}

}  // namespace KQ
