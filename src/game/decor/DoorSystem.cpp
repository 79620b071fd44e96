/*
 * Moves shutters between places paired by index, sliding them open over time but setting them
 * closed at once.
 */
#include "game/decor/DoorSystem.h"

#include "engine/anim/Tween.h"
#include "game/run/MainObjectiveObject.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void DoorSystem::Start() {
    CloseDoor();
    Race().Record_DoorSystem(*this);
}

void DoorSystem::OnBikeEnter(Collider&) {
    if (_autoOpenWhenFacing) OpenDoor();
}

void DoorSystem::OpenDoor() {
    for (size_t i = 0; i < _volets.size(); ++i) tween::Move(*_volets[i], _openStates.at(i)->Position(), _openTime);
    Play(_doorAs);
}

void DoorSystem::CloseDoor() {
    for (size_t i = 0; i < _volets.size(); ++i) {
        // A shutter still sliding would otherwise be carried on to its open place.
        tween::Kill(*_volets[i]);
        _volets[i]->SetPosition(_closeStates.at(i)->Position());
    }
}

void DoorSystem::ResetGame() {
    // Without a linked objective, the door closes at every reset.
    if (!_mainObjectiveObjectLinked || !_mainObjectiveObjectLinked->SuccessComplete()) CloseDoor();
}

}  // namespace KQ
