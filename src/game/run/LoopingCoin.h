#pragma once

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace KQ {

/// A coin of the pool "LoopingCoin", which rises from the bike after a flip.
class LoopingCoin : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _as;

    void Setup(float delay, engine::Object& bike);

private:
    void Appear();
    void Hide();

    engine::Ref<engine::Object> _bike;
};

}  // namespace KQ
