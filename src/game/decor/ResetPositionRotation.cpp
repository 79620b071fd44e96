#include "game/decor/ResetPositionRotation.h"

#include "engine/physics/Rigidbody.h"
#include "game/run/SingletonRace.h"

namespace KQ {

void ResetPositionRotation::Start() {
    _pose = Owner().LocalPose();
    _recorded = true;
    if (_autoRecordToSingletonrace) Race().Record_ResetPositionRotation(*this);
}

void ResetPositionRotation::ResetGame() {
    if (!_recorded) return;  // a part that was never shown has not moved
    if (_rb) {
        _rb->Halt();
        _rb->SetAngularDrag(0);
    }
    Owner().SetLocalPose(_pose);
}

}  // namespace KQ
