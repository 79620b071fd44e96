/*
 * Moves the respawn point on as the bike passes posts and snapshots its fuel and ammunition there.
 * A CheckpointBorne latches itself green, then hands its position to the shared CheckpointManager,
 * whose getters give the amounts back. At the first spawn point they answer None, whatever was
 * stored.
 */
#include "game/run/Checkpoints.h"

#include "engine/audio/AudioSource.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/PlayerWeapon.h"
#include "game/decor/Alarms.h"
#include "game/hazards/DangerousWave.h"
#include "game/run/SingletonRace.h"
#include "game/run/TimerRace.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {
using namespace engine;

void CheckpointManager::SetupLastCheckpointPosition(Object& t) {
    _lastCheckpoint = t;
    _timerRace->RecordCheckpointTime();
    // Without a bike or weapon the earlier amount stays.
    if (const auto bike = Race()._motorcycle_Controller) _lastBikeFuelAmount = bike->GetFuelStock();
    if (const auto weapon = Race()._playerWeapon) _lastCharacterBulletAmount = weapon->GetAmmoStockFromCheckpoint();
}

bool CheckpointManager::IsCheckpointIsFirstSpaw() const {
    // The first spawn is known by its position, not by identity, hence the small tolerance. A
    // checkpoint must have been set before this is called.
    return glm::distance(_lastCheckpoint->Position(), _firtsSpawnCheckpoint) < 1e-5f;
}

float CheckpointManager::GetLastBikeFuelAmount() {
    if (IsCheckpointIsFirstSpaw()) _lastBikeFuelAmount = None;
    return _lastBikeFuelAmount;
}

int CheckpointManager::GetLastCharacterBulletAmount() {
    if (IsCheckpointIsFirstSpaw()) _lastCharacterBulletAmount = None;
    return _lastCharacterBulletAmount;
}

void CheckpointManager::ResetGame() {
    _lastBikeFuelAmount = None;
    _lastCharacterBulletAmount = None;
}

void CheckpointBorne::OnBikeEnter(Collider&) {
    // A crashed bike leaves the post red and unlatched, so it can still be passed later.
    if (_passed || Motorcycle_Controller::crashed) return;
    SetPassed(true);
    CheckpointManager::Instance().SetupLastCheckpointPosition(*_checkpointPosition);
    if (const auto overlays = Race()._UiManagerOnCanvas) overlays->ShowCheckpoint();
    _as->Play();
    if (_dangerousWave) _dangerousWave->StartWave(_dangerousWavePosition);
    if (_baseAlarm) _baseAlarm->StartAlarm();
}

void CheckpointBorne::SetPassed(bool passed) {
    _greenLight->SetActive(passed);
    _redLight->SetActive(!passed);
    _passed = passed;
}

}  // namespace KQ
