/*
 * Starts sound, particles and camera shake together on the bike's entry, skipping the shake at a
 * distance of -1.
 */
#include "game/decor/EffectTriggers.h"

#include "engine/render/ParticleSystem.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/run/SingletonRace.h"

namespace KQ {

void TriggerFx::OnBikeEnter(engine::Collider&) {
    Play(_as);
    if (_ps) _ps->Play();
    if (_camShakeDist != NoShake) Race()._raceCameraDirector->ExplosionShake(_camShakeDist);
}

}  // namespace KQ
