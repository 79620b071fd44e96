#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/geometry/Color.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

namespace KQ {

/// The first checkpoint. It needs an AudioSource on its object.
class Checkpoint : public engine::Component {
public:
    std::string bikeTemplate;
    std::string tagToCheck = "Player";
    engine::Color activatedColor{0, 1, 0, 1};
    engine::Ref<engine::MeshRenderer> objectToChangeColor;

    /// A new bike at the last checkpoint passed, with the score it had there.
    static engine::Object& Reset();

private:
    void Start() override { moto = bikeTemplate; }
    void OnTriggerEnter(engine::Collider& other) override;

    static inline engine::Ref<engine::Object> lastPoint;
    static inline std::string moto;
    static inline int scoreAtLastPoint = 0;
};

/// Readies the labels "win text" and "crash text" of its scene, and three sounds.
class BodyTrigger : public engine::Component {
public:
    engine::ClipPtr bonesCrackSound, hitSound, oohCrowdSound;
    engine::Color winTextColor, crashTextColor;

private:
    void Start() override;
};

}  // namespace KQ
