#pragma once

#include <array>

#include "engine/anim/Tween.h"

namespace engine {
class TargetGroup;
class VirtualCamera;
}  // namespace engine

namespace KQ {

class UiManager;

/// Directs a mission's cameras: which one films, how wide it sees, and how it shakes.
class RaceCameraDirector : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> _mainCam;
    engine::Ref<engine::VirtualCamera> _finalLineCam;
    engine::Ref<engine::VirtualCamera> _groupCam;   ///< frames the rider together with pursuers
    engine::Ref<engine::TargetGroup> _targetGroup;  ///< with room for the player and every pursuer
    engine::Ref<engine::Object> _camRespawn;        ///< films for a moment, to cut to a new vehicle
    engine::Ref<engine::Object> _emptyTarget;       ///< where the crash view stands
    engine::Ref<UiManager> _uiManager;

    float _normalFOW = 65;  ///< degrees of view
    float _accelFOW = 60;
    float _boostFOW = 50;
    std::array<int, 5> _farClipPlane{200, 400, 600, 750, 900};  ///< metres, by graphics quality
    engine::Vec3 _crashCamPosition{0, 4, -5.29f};
    float _maxShakeExplosion = 13;

    void SetupPlayerBike(engine::Object& playerFocusPoint);
    void ChangeFarClipPlane();
    void ResetGame();

    void AccelOn(bool boost);
    void AccelOff();
    void BoostOff();

    void ShakeCamFromDamage();
    void ShakeCamFromJump();
    void ShakeCamFromBoostStop() { _boosting = false; }
    void ExplosionShake(float distImpact);

    /// Stays where the rider fell, and watches `target`.
    void CrashPlayer(engine::Object& target);
    void ZoomOnThis(engine::Object& t);
    void ActivateFinalLineCam();

    void ActivateGroup(engine::Object& player, engine::Object& t);
    void DesactivateGroup();
    void RemoveEnemyFromGroup();

    void SwapToFixedCam(engine::Object& camFixGo, bool lookAtBike);
    void DeSwapFromFixedCam(engine::Object& camFixGo);
    void NewCamSetup_main(engine::Vec3 followOffset, engine::Vec2 screen, float time, engine::Ease ease);
    void NewCamSetup_group(engine::Vec3 followOffset, float time, engine::Ease ease);

private:
    void Start() override;
    void Reac();
    void DesactiveCamGroup();
    void DesactiveCamMain();
    void StartChangeFOW(float v, float time);
    void Shake(float strength, float seconds);
    void ShakeCamera(float v);

    engine::Tween tweenerFOW;
    engine::Tween tweenerShake;
    bool _boosting = false;
    bool _shakeJumpFree = true;
    bool _groupActivated = false;
    int _followers = 0;
};

}  // namespace KQ
