#pragma once

#include "engine/anim/Ease.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace KQ {

class RaceCameraDirector;

/// Frames the ride anew when the bike enters, once in each life, and may switch to or from a fixed camera.
class TriggersCam : public BikeZone<Resettable> {
public:
    enum class CamConcerned { MAIN_CAM, GROUP_CAM };
    // clang-format off
    enum class LookDirection {
        Manual,
        TopLeft,    TopMiddle,    TopRight,
        MiddleLeft, MiddleMiddle, MiddleRight,
        BottomLeft, BottomMiddle, BottomRight,
    };
    // clang-format on
    enum class DistanceCam { Manual, VeryClose, Close, Medium, Far, VeryFar };

    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    CamConcerned _camConcerned = CamConcerned::MAIN_CAM;

    engine::Vec3 _followOffset{0};  ///< worked out from the next four unless they are Manual
    LookDirection _lookDirection = LookDirection::Manual;
    float _directionAmplifierRate_x = 1;
    float _directionAmplifierRate_y = 1;
    DistanceCam _distanceCam = DistanceCam::Manual;

    float _screenX = 0.3f;
    float _screenY = 0.5f;
    float _tweeningTime = 0;  ///< seconds
    engine::Ease _easing = engine::Ease::OutQuad;

    bool _swapFixedCam = false;
    bool _deswapFixedCam = false;
    engine::Ref<engine::Object> _fixCam;
    bool _lookAtBike = false;

    void SetupCam();
    void SwapToFixedCam();
    void DeSwapFromFixedCam();
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    bool _triggered = false;
};

}  // namespace KQ
