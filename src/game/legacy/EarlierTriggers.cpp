/*
 * Saves the last checkpoint and its score in static members, from which Reset spawns a new bike,
 * and prepares the labels and sounds of the rider's body. Reset needs a checkpoint to have been
 * passed, as lastPoint is unset until then.
 */
#include "game/legacy/EarlierTriggers.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "game/bike/Motorcycle_Controller.h"

namespace KQ {
using namespace engine;

void Checkpoint::OnTriggerEnter(Collider& other) {
    // Touching the current checkpoint again does nothing, so the score saved there stays that of
    // the first touch.
    if (lastPoint == &Owner() || !other.HasTag(tagToCheck)) return;
    lastPoint = Owner();
    objectToChangeColor->OwnMaterial()->color = activatedColor;
    Owner().Get<AudioSource>()->Play();
    scoreAtLastPoint = Motorcycle_Controller::score;
}

Object& Checkpoint::Reset() {
    Motorcycle_Controller::score = scoreAtLastPoint;
    return Instantiate(moto, {.position = lastPoint->Position()});
}

void BodyTrigger::Start() {
    for (const auto& [name, color] : {std::pair{"win text", winTextColor}, std::pair{"crash text", crashTextColor}}) {
        Label& label = *FindByName(name)->Get<Label>();
        label.SetEnabled(false);
        label._color = color;
    }
    // The body sits on its parent, and without this the two colliders could push each other apart.
    Physics::IgnoreCollision(*Owner().Get<Collider>(), *Owner().Parent()->Get<Collider>());
    for (const ClipPtr& clip : {bonesCrackSound, hitSound, oohCrowdSound}) {
        auto& source = Owner().Add<AudioSource>();
        source._clip = clip;
        source._spatial = true;
    }
}

}  // namespace KQ
