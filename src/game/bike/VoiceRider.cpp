/*
 * Registers the voice with the race, for Motorcycle_Controller to call.
 */
#include "game/bike/VoiceRider.h"

#include "game/run/SingletonRace.h"

namespace KQ {

void VoiceRider::Start() {
    Race()._voiceRider = this;
}

}  // namespace KQ
