#pragma once

#include "engine/scene/Component.h"

namespace KQ {

class UiManagerOnCanvas;

/// Measures the frame rate of a run, over scaled time.
class AverageFpsDuringGame : public engine::Component {
public:
    engine::Ref<UiManagerOnCanvas> _uiManagerOnCanvas;

    void StartCount();
    /// Prints the result.
    void StopCount();

private:
    void Update() override;

    long _startFrameAt = 0;
    float _totalDeltaTime = 0;  ///< seconds
    bool _activated = false;
};

}  // namespace KQ
