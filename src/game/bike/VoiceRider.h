/*
 * Plays a random shout from the set that fits the moment, through the audio source paired with
 * that set. Start makes the voice known to the race, through which other code reaches it.
 */
#pragma once

#include "engine/audio/AudioSource.h"

namespace KQ {

/// The rider's shouts.
class VoiceRider : public engine::Component {
public:
    engine::ClipSet _excitementShouts, _effortShouts, _dieShouts, _hurtShouts;
    engine::Ref<engine::AudioSource> _excitementShoutsAs, _effortShoutsAs, _dieShoutsAs, _hurtShoutsAs;

    void Playexcitement() { _excitementShoutsAs->PlayRandom(_excitementShouts); }
    void PlayEffort() { _effortShoutsAs->PlayRandom(_effortShouts); }
    void PlayDie() { _dieShoutsAs->PlayRandom(_dieShouts); }
    void PlayHurt() { _hurtShoutsAs->PlayRandom(_hurtShouts); }

private:
    void Start() override;
};

}  // namespace KQ
