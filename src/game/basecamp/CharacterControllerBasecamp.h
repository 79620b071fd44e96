#pragma once

#include "engine/scene/Object.h"
#include "game/bike/OutfitWearer.h"

namespace KQ {

/// The mannequin on the outfit screen's stand.
class CharacterControllerBasecamp : public OutfitWearer {
private:
    void Start() override { CheckHelmet(); }
    /// Tweens run later in the frame, so the mannequin's drop onto the stand still shows.
    void Update() override { Owner().SetLocalPosition(engine::Vec3(0)); }
};

}  // namespace KQ
