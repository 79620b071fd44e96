#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace KQ {

/// What every generation of a vehicle's sound is made of. Speeds are m/s.
class EngineSound : public engine::Component {
public:
    using Source = engine::Ref<engine::AudioSource>;

    Source _engine_idle, _engine_upGround, _engine_upAir, _engine_max, _ruptureRpmAs;
    Source _engine_downLong;  ///< holds rising revs, and is played backwards
    Source _engine_downShort;
    Source _crackBones, _landing, _boost;
    engine::ClipSet _boosts;

    std::vector<Source> _gears;  ///< for an engine with one source a gear
    int _gearMax = 4;

protected:
    void StopEngine() {
        for (const Source& source : {_engine_idle, _engine_upGround, _engine_upAir, _engine_max, _ruptureRpmAs,
                                     _engine_downLong, _engine_downShort}) {
            source->Stop();
        }
    }

    /// The gears share the range of speeds evenly.
    float GearChangeVelocity(int gear) const { return _velocityMax * static_cast<float>(gear) / (_gearMax + 1); }

    float _velocityMax = 32;
    int _currentGear = 0;
};

}  // namespace KQ
