/*
 * Shows a pooled coin over the bike: Setup hides it for the delay, Appear starts its rise, and
 * Hide gives it back to the pool.
 */
#include "game/run/LoopingCoin.h"

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Pools.h"

namespace KQ {
using namespace engine;

void LoopingCoin::Setup(float delay, Object& bike) {
    _bike = bike;
    Owner().SetActive(false);
    Invoke("Appear", &LoopingCoin::Appear, delay);
}

void LoopingCoin::Appear() {
    // With the bike gone, the coin still has to return to the pool.
    if (!_bike) return Hide();
    Owner().SetPosition(_bike->Position()).SetActive(true);
    tween::MoveLocalY(Owner(), _bike->Position().y + 10, 0.6f);
    _as->Play();
    Invoke("Hide", &LoopingCoin::Hide, 0.7f);
}

void LoopingCoin::Hide() {
    Pools::Release(Owner());
}

}  // namespace KQ
