/*
 * Slides a platform between two markers once the bike enters the zone. StartMoving leaves the
 * motion to a tween, ElevatorEnds runs when that completes, and ResetGame returns the trap to its
 * start even in the middle of a ride.
 */
#include "game/hazards/MovingTrap.h"

#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

void MovingTrap::Start() {
    Race().Record_MovingTrap(*this);
}

void MovingTrap::OnBikeEnter(Collider&) {
    if (_triggered) return;
    StartMoving();
    _triggered = true;
    Race()._uiManager->TopMessaging(Tr("trapDetected"));
}

void MovingTrap::StartMoving() {
    // With _loopMove the tween has no end, so ElevatorEnds is not called and the sound lasts until
    // ResetGame.
    tween::Move(*_plateform, _endPosition->Position(), _travelTime)
        .SetEase(_ease)
        .InPhysicsStep()
        .Loops(_loopMove ? Tween::Forever : 1, _loopType)
        .OnComplete([this] { ElevatorEnds(); });
    FadeIn(_loop);
    Show(_shownWhileMoving, true);
}

void MovingTrap::ElevatorEnds() {
    Stop(_loop);
    Show(_shownWhileMoving, false);
    ShowAndPlay(_endFx);
}

void MovingTrap::ResetGame() {
    _triggered = false;
    Stop(_loop);
    Show(_shownWhileMoving, false);
    Hide(_endFx);
    // The tween goes first, or its next step would carry the platform off again.
    tween::Kill(*_plateform);
    _plateform->SetPosition(_startPosition->Position());
}

}  // namespace KQ
