#include "game/camera/TriggersCam.h"

#include "game/camera/RaceCameraDirector.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void TriggersCam::Start() {
    if (_lookDirection != LookDirection::Manual) {
        // The camera stands opposite the way it is to look.
        const int cell = static_cast<int>(_lookDirection) - 1;
        const Vec2 side(1 - cell % 3, cell / 3 - 1);
        _followOffset = {side.x * _directionAmplifierRate_x, side.y * _directionAmplifierRate_y, 4};
    }
    if (_distanceCam != DistanceCam::Manual) _followOffset.z = -2.f * static_cast<int>(_distanceCam);
    Race().Record_TriggersCam(*this);
}

void TriggersCam::OnBikeEnter(Collider&) {
    if (_triggered) return;
    if (_swapFixedCam) {
        SwapToFixedCam();
    } else if (_deswapFixedCam) {
        DeSwapFromFixedCam();
    }
    _triggered = true;
    SetupCam();
}

void TriggersCam::SetupCam() {
    if (_camConcerned == CamConcerned::GROUP_CAM) {
        _raceCameraDirector->NewCamSetup_group(_followOffset, _tweeningTime, _easing);
    } else {
        _raceCameraDirector->NewCamSetup_main(_followOffset, {_screenX, _screenY}, _tweeningTime, _easing);
    }
}

void TriggersCam::SwapToFixedCam() {
    _raceCameraDirector->SwapToFixedCam(*_fixCam, _lookAtBike);
}

void TriggersCam::DeSwapFromFixedCam() {
    _raceCameraDirector->DeSwapFromFixedCam(*_fixCam);
}

void TriggersCam::ResetGame() {
    _triggered = false;
    // After a crash in its view, a fixed camera that stayed on could not take over again.
    if (_swapFixedCam) _fixCam->SetActive(false);
}

}  // namespace KQ
