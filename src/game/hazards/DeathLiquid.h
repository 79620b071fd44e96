#pragma once

#include <array>

#include "game/run/BikeZone.h"

namespace KQ {

/// Floods the screen when the bike falls in. Another volume has to crash it.
class DeathLiquid : public BikeZone<> {
public:
    enum class LiquidDeathType { water, acide, lava, concrete };
    static constexpr std::array Names{"water", "acide", "lava", "concrete"};

    LiquidDeathType _liquidDeathType = LiquidDeathType::acide;

private:
    void OnBikeEnter(engine::Collider& bike) override;
};

}  // namespace KQ
