/*
 * Runs a pillar through a cycle of rise, wait, fall and wait, in which the end of a tween or a
 * delayed Invoke starts the next phase. _isActive keeps a second touch from starting a second
 * cycle on the same pillar, and StopTrap breaks the chain wherever it stands.
 */
#include "game/hazards/TrapCrasherPilone.h"

#include "engine/anim/Tween.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float FirstBounce = 1 / 2.75f;  ///< the share of an out-bounce move after which it first arrives

}  // namespace

void TrapCrasherPilone::Start() {
    Race().Record_TrapCrasherPilone(*this);
}

void TrapCrasherPilone::StartTrap() {
    if (_isActive) return;
    _isActive = true;
    Invoke("Seq_up", &TrapCrasherPilone::Seq_up, _startDelay);
}

void TrapCrasherPilone::StopTrap() {
    // Both kinds of link are cut, as a pending Invoke or a running tween would otherwise carry the
    // cycle on after the reset.
    CancelInvoke();
    tween::Kill(*_pilone);
    _isActive = false;
    _pilone->SetPosition(_downPosition->Position());
}

void TrapCrasherPilone::Seq_up() {
    tween::Move(*_pilone, _upPosition->Position(), _upTime).SetEase(Ease::OutCubic).OnComplete([this] {
        Seq_waitUp();
    });
    PlayUpAs();
}

void TrapCrasherPilone::Seq_waitUp() {
    Invoke("Seq_down", &TrapCrasherPilone::Seq_down, _stayUpTime);
}

void TrapCrasherPilone::Seq_down() {
    tween::Move(*_pilone, _downPosition->Position(), _downTime).SetEase(Ease::OutBounce).OnComplete([this] {
        Seq_waitDown();
    });
    PlayDownAs();
    // The thud belongs to the first contact, not to the end of the bounce: a _downTime of 1 puts
    // it at about 0.36 s.
    Invoke("PlayTouchGroundAs", &TrapCrasherPilone::PlayTouchGroundAs, _downTime * FirstBounce);
}

void TrapCrasherPilone::Seq_waitDown() {
    Invoke("Seq_up", &TrapCrasherPilone::Seq_up, _stayDownTime);
}

void TrapCrasherPilone::PlayTouchGroundAs() {
    Play(_touchGround);
    ShowAndPlay(_touchGroundFx);
}

void TrapCrasherPiloneSequence::StartSequence() {
    for (const auto& trap : _traps) trap->StartTrap();
}

}  // namespace KQ
