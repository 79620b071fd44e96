#pragma once

#include "engine/geometry/Color.h"
#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class Light;
}

namespace KQ {

/// A siren, turning lamps and a main light that throbs.
class BaseAlarm : public Resettable {
public:
    engine::Ref<engine::AudioSource> _alarmAs;
    engine::Ref<engine::Light> _mainLight;
    engine::Color _alarmColor;
    float _colorChangeFrequency = 1;  ///< seconds from one colour to the other
    ObjectList _rotatingLights;

    void StartAlarm();
    void StopAlarm();
    void ResetGame() override { StopAlarm(); }
    bool IsAlarmActive() const { return _alarmActive; }

private:
    void Start() override;
    void RestoreLights(bool turning);

    engine::Color _originalMainLightColor;
    bool _alarmActive = false;
};

class BaseAlarmTrigger : public BikeZone<> {
public:
    enum class BaseAlarmTo { Start, Stop };

    BaseAlarmTo _baseAlarmTo = BaseAlarmTo::Start;
    engine::Ref<BaseAlarm> _baseAlarm;

private:
    void OnBikeEnter(engine::Collider&) override;
};

/// A vehicle's beacons, blue and red by turns.
class Gyrophare : public engine::Component {
public:
    engine::Ref<engine::Object> _blueSupports, _redSupports;

    void StartGyro();
    void StopGyro();
    void ChangeColor();

private:
    void Start() override { StopGyro(); }

    bool _pastColor = false;
};

/// A lamp that turns from blue to red when a pursuer sets off.
class LightAlert : public Resettable {
public:
    engine::Ref<engine::Object> _red, _blue;
    bool _winkRedLight = false;

    void StartAlert();
    void LoopAlert();
    void ResetGame() override;

private:
    void Start() override;
};

/// Dims or brightens the main light as the bike passes.
class TriggerLightChanger : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Light> _mainlight;
    float _intensity = 1;
    bool _resetGameIntensity = false;

    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    float _originalIntensity = 1;
};

}  // namespace KQ
