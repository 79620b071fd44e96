// Fuel, boost, and the coins that flips pay.
#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Time.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/core/GameSession.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/LoopingCoin.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {
using namespace engine;

namespace {

/// Whether a turn from one pitch to the next, the short way round, touches the band of 210° to 220°. A quick flip or a
/// slow frame can step over so narrow a band between two frames, and the flip must count all the same.
bool PassesUpsideDown(float from, float to) {
    const float start = DeltaAngle(215, from);
    const float end = start + DeltaAngle(from, to);
    return std::min(start, end) < 5 && std::max(start, end) > -5;
}

}  // namespace

void Motorcycle_Controller::SpendFuel() {
    // Mends a tank that a press on empty took below zero, so that a jerrycan filled it short.
    _fuelStock = std::max(_fuelStock - Time::Delta() * _finalBike.m_fuelSpendPerSec, 0.f);
    ShowFuel();
    if (_fuelStock <= 0) IsOutOfFuel();
}

void Motorcycle_Controller::SpendBoost() {
    // Mends a stock that a press on empty took below zero, so that a nitro pickup filled it short.
    _boostStock = std::max(_boostStock - Time::Delta() * _finalBike.m_boostSpendPerSec, 0.f);
    ShowBoost();
    if (_boostStock > 0) return;
    _boost = accelerate = false;
    _boostParticle->SetActive(false);
    _motorBikeEngineSfx->StopBoost();  // mends a roar that went on, while the button was held, after the boost
    EndBoostEffects();
}

void Motorcycle_Controller::IsOutOfFuel() {
    accelerate = false;
    _boostParticle->SetActive(false);
    _motorBikeEngineSfx->PlayOutFuel();
    _uiManager->StartOutOfFuel();
    _outOfFuel = true;
    Race()._UiManagerOnCanvas->InitJerrycan();
}

void Motorcycle_Controller::AddFuel(float v) {
    _fuelStock = std::min(_fuelStock + v * _finalBike.m_fuelStockMax, _finalBike.m_fuelStockMax);
    ShowFuel();
    if (_outOfFuel) {
        _uiManager->StopOutOfFuel();
        _outOfFuel = false;
        _motorBikeEngineSfx->StopOutOfFuel();
    }
    _uiManager->UpdateFuelBarreFx();
}

void Motorcycle_Controller::AddNitro(float v) {
    _boostStock = std::min(_boostStock + v, _finalBike.m_boostStockMax);
    ShowBoost();
}

void Motorcycle_Controller::ShowFuel() {
    _uiManager->UpdateFuelBarre(_fuelStock / _finalBike.m_fuelStockMax);
}

void Motorcycle_Controller::ShowBoost() {
    _uiManager->UpdateBoostBarre(_boostStock / _finalBike.m_boostStockMax);
}

void Motorcycle_Controller::CheckFlip() {
    const float pitch = body->Owner().EulerAngles().z;
    flip = flip || PassesUpsideDown(_lastPitch, pitch);
    _lastPitch = pitch;
    if (!flip || (pitch >= 30 && pitch <= 320)) return;
    flip = false;
    FlipReward();
}

void Motorcycle_Controller::FlipReward() {
    ++_flipNumber;
    for (int i = 0; i < _flipNumber; ++i) {
        Pools::Take("LoopingCoin", body->Owner().Position()).Get<LoopingCoin>()->Setup(i * 0.2f, body->Owner());
    }
    GameSession::Instance().RecordPickupItem("coin", _flipNumber);
    _scoreAndReward->RecordStunt();
}

}  // namespace KQ
