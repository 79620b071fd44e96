#include "game/bike/VoiceRider.h"

namespace KQ {

void VoiceRider::Start() {}

}  // namespace KQ
