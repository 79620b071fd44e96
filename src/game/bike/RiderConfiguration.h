#pragma once

#include "engine/scene/Component.h"

namespace KQ {

class CharacterIk;
class RiderCharacter;

/// Tells the spawner where things are on a rider. The rider faces +z, and its origin goes on top of the seat.
class RiderConfiguration : public engine::Component {
public:
    engine::Ref<engine::Object> _leanBack;
    engine::Ref<engine::Object> _leanFront;
    engine::Ref<engine::Object> _leanReception;
    engine::Ref<CharacterIk> _characterIk;
    engine::Ref<RiderCharacter> _riderCharacter;

    engine::Ref<engine::Object> Get_leanBack() const { return _leanBack; }
    engine::Ref<engine::Object> Get_leanFront() const { return _leanFront; }
    engine::Ref<engine::Object> Get_leanReception() const { return _leanReception; }
    engine::Ref<CharacterIk> GetCharacterIk() const { return _characterIk; }
    engine::Ref<RiderCharacter> GetRiderCharacter() const { return _riderCharacter; }
};

}  // namespace KQ
