#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Graphic;
class Label;
}  // namespace engine

namespace KQ {

class UiManager;

/// The notices drawn over a mission's display. Each has its own timer, and leaves the others alone.
class UiManagerOnCanvas : public engine::Component {
public:
    using Part = engine::Ref<engine::Object>;
    using Text = engine::Ref<engine::Label>;
    using Sound = engine::Ref<engine::AudioSource>;

    engine::Ref<UiManager> _uiManager;

    // The banner
    Part _topMessaging;
    engine::Ref<engine::Graphic> _topMessagingBg;
    Text _topMessagingTf;
    engine::Ref<engine::CanvasGroup> _topMessagingCG;
    engine::Color _blue = engine::Rgb(0x00e7ff, 210 / 255.f);
    engine::Color _blueDark = engine::Rgb(0x00363c);
    engine::Vec2 _topMessagingPosition{0, -90};
    engine::Vec2 _topMessagingPositionEnd{0, 37};

    // The toast of pickups and checkpoints
    Part _checkPoint;
    Text _checkPointTf;
    Part _specialPickupImg;
    Sound _specialPickupAs;
    engine::Vec2 _checkpointPositionStart{0, -200};
    engine::Vec2 _checkpointPositionEnd{0, -126};

    // The empty tank
    Text _outOfFuelTf;
    Part _jerrycanHolder;
    Text _jerrycanAmountTf, _jerrycanMessageTf;
    Sound _jerrycanUseAs;
    int _maxOutOfFuelTime = 5;  ///< seconds

    // The rocket alert
    Part _dangerZoneRPGClip;
    Text _dangerZoneRPGTf1, _dangerZoneRPGTf2;  ///< caption, countdown
    engine::Ref<engine::CanvasGroup> _dangerZoneRPGCG;

    // Floods: each fills the screen
    Part _liquidDeath_water, _liquidDeath_acide, _liquidDeath_lava, _liquidDeath_concrete;
    Sound _bubbles;
    Part _splashFx;  ///< in the world; may be unset

    // On the results
    Part _missionUnlocked, _missionLocked;
    Text _missionUnlockedTf, _missionLockedTf;
    Part _x2_coin, _x2_gem, _x2_key;

    Text _reloadingTf;
    Text _averageFpsDuringGame;
    std::vector<Part> _buttonsBuildSafe;  ///< what only developers should see

    void ResetGame();
    void OpenMissionUnlockedIcon(bool open);
    void PrintAverageFpsDuringGame(const std::string& v);
    void BuildSafe();

    // Messages: UiManagerOnCanvasMessages.cpp

    /// Shows `t` on the banner for three seconds.
    void TopMessaging(const std::string& t);
    /// The toast of a pickup; amounts of one resource add up while it stays.
    void ShowCheckpoint(const std::string& id, float qt, bool special);
    /// The toast of a checkpoint.
    void ShowCheckpoint();
    void RemoveCheckpointTf();
    void PlaySpecialPickup(const std::string& id);

    // Dangers: UiManagerOnCanvasDangers.cpp

    /// Counts down to the mission's failure.
    void StartOutOfFuel();
    void StopOutOfFuel();
    void InitJerrycan();
    void PressJerrycanUse();
    void DangerZoneRPGClip_activate(float alertTime);
    /// Does nothing while any rocket zone is still on alert.
    void DangerZoneRPGClip_desactivate();
    /// `liquidType` is "water", "acide", "lava" or "concrete".
    void PlayLiquidDeath(const std::string& liquidType, engine::Vec3 collisionPoint);
    void RemoveLiquidDeath();

private:
    void Start() override;
    void CheckX2Icons();

    void TopMessagingExit();
    void HideTopMessaging() { _topMessaging->SetActive(false); }
    void PopToast(float scale);
    void ShowToast(const std::string& text);

    void CountingOutOfFuelBeforeGameOver();
    /// The key of the text that says why no jerrycan can be used, or null if one can.
    const char* JerrycanRefusal() const;
    void CountDownAlertTime();
    void HideRocketAlert();
    engine::Object& Flood(const std::string& liquidType) const;
    void UpdateLiquidFlood(engine::Vec2 topOffset);
    void DoSplash(engine::Vec3 point);

    int _currentOutOfFuelTime = 0;
    int _jerricanUsedInMission = 0;  ///< since the last reset
    float _alertTime = 0;            ///< seconds
    Part _liquidActivated;

    float _checkpointCountResource = 1;
    std::string _checkpointLastResource;
};

}  // namespace KQ
