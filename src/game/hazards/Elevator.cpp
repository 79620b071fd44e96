/*
 * Boarding sets _triggered and a delayed StartElevator; the end of its move calls ElevatorEnds.
 * ResetGame can come at any stage, so it undoes the delay, the move, the sounds and the shown
 * parts alike.
 */
#include "game/hazards/Elevator.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void Elevator::Start() {
    Race().Record_Elevator(*this);
}

void Elevator::OnBikeEnter(Collider&) {
    if (_triggered) return;
    Invoke("StartElevator", &Elevator::StartElevator, _delayBeforeStart);
    // Set at boarding, not at departure, so that entering again during the delay cannot queue a
    // second start.
    _triggered = true;
    Show(_safetyBars, true);
}

void Elevator::StartElevator() {
    tween::MoveBody(*_plateformRb, _endPosition->Position(), _travelTime).SetEase(_ease).OnComplete([this] {
        ElevatorEnds();
    });
    Show(_triggerReset, true);
    Play(_start);
    FadeIn(_loop);
}

void Elevator::ElevatorEnds() {
    Stop(_loop);
    Play(_end);
    Show(_safetyBars, false);
}

void Elevator::ResetGame() {
    CancelInvoke(&Elevator::StartElevator);
    tween::Kill(*_plateformRb);
    _plateformRb->Halt();
    _triggered = false;
    for (const auto& sound : {_start, _end, _loop}) Stop(sound);
    _plateform->SetPosition(_startPosition->Position());
    Show(_triggerReset, false);
    Show(_safetyBars, false);
}

}  // namespace KQ
