#pragma once

#include "engine/audio/AudioSource.h"

namespace KQ {

/// The pooled effect of a hit on an enemy.
class BulletImpact : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _as;
    engine::ClipSet _impacts;

private:
    void OnEnable() override;
    void Update() override { GoGround(); }
    void GoGround();
    void AddToPool();
};

}  // namespace KQ
