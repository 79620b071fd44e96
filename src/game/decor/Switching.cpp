/*
 * Activates objects, sounds and effects through their references, testing each for null before
 * use; the list form of Show tests element by element.
 */
#include "game/decor/Switching.h"

#include "engine/anim/Tween.h"
#include "engine/render/ParticleSystem.h"

namespace KQ {
using namespace engine;

void Show(const Ref<Object>& object, bool show) {
    if (object) object->SetActive(show);
}

void Show(const ObjectList& objects, bool show) {
    for (const Ref<Object>& object : objects) Show(object, show);
}

void Play(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

void Stop(const Ref<AudioSource>& sound) {
    if (sound) sound->Stop();
}

void FadeIn(const Ref<AudioSource>& sound) {
    if (!sound) return;
    // An earlier fade would otherwise keep writing _volume against the new one.
    tween::Kill(*sound);
    sound->_volume = 0;
    tween::Field(*sound, &AudioSource::_volume, 1, 1);
    sound->Play();
}

void ShowAndPlay(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    // Hide leaves the owner inactive, so it is activated before the effect plays.
    effect->Owner().SetActive(true);
    effect->Play();
}

void Hide(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Owner().SetActive(false);
}

}  // namespace KQ
