/*
 * Lets the bike collect an item once per reset. Awake settles the amount and the identity and then
 * calls ResetGame, which also serves every later reset. Entering the zone gives the item either to
 * the player's resources or straight to the bike, then lets it fly up and hides it. One-time items
 * are remembered in the game session, which ResetGame asks before showing them again.
 */
#include "game/run/PickupItem.h"

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/catalogue/GameDatas.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/GameSession.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float FlightTime = 0.7f;  // seconds

}  // namespace

void PickupItem::Awake() {
    _originalPosition = Owner().Position();
    // Relies on the order of ItemType: coin, key and gem come first and are resources; everything
    // after gem goes to the bike, whatever the flag says.
    _toRecord = _toRecord && _type <= ItemType::gem;
    _unicId = Scenes().CurrentScene() + "_" + _specialId;
    SetupAmount();
    ResetGame();
}

void PickupItem::SetupAmount() {
    const GameDatas& catalogue = GameDatas::Instance();
    if (_type == ItemType::coin) {
        _qt = _oneTake ? catalogue.Get_terrainResourceSynchMonetisation_coin()
                       : catalogue.Get_terrainResourceSynchMonetisation_coin_perm();
    } else if (_type == ItemType::gem && _oneTake) {
        _qt = catalogue.Get_terrainResourceSynchMonetisation_gem();
    }
    const bool isCounted = _type == ItemType::coin || _type == ItemType::gem || _type == ItemType::bullet;
    // Small amounts go unlabelled: 3 coins show no number, 4 do.
    _canvas->SetActive(isCounted && _qt > 3);
    _tf->_text = std::to_string(_qt);
}

void PickupItem::ResetGame() {
    // A reset during the flight would otherwise be undone when the pending Hide arrives.
    CancelInvoke(&PickupItem::Hide);
    tween::Kill(Owner());
    tween::Kill(*_spiningGo);
    // Has to follow the kills above, so that a taken item is left hidden with no tween running.
    if (_oneTake && GameSession::Instance().IsExistUnicIdObject(_unicId)) return Hide();
    if (_autoRotate) RotateMe();
    _collected = false;
    Owner().SetPosition(_originalPosition).SetActive(true);
}

void PickupItem::OnBikeEnter(Collider&) {
    // The item stays active during its flight, so the bike could touch it again.
    if (_collected) return;
    _collected = true;
    tween::Kill(*_spiningGo);
    RecordItem();
    FlyItem();
    Race()._UiManagerOnCanvas->ShowCheckpoint(TypeName(), _qt, _special);
    _as->Play();
}

void PickupItem::RecordItem() {
    _toRecord ? GiveToPlayer() : GiveToBike();
    if (_oneTake) GameSession::Instance().RecordUnicIdObject(_unicId);
}

void PickupItem::GiveToPlayer() {
    GameSession::Instance().RecordPickupItem(TypeName(), _qt);
    if (_type == ItemType::key) Race()._scoreAndReward->RecordCollectedKeys(_qt);
    if (_type == ItemType::coin) Race()._scoreAndReward->RecordCollectedCoins(_qt);
}

// A part of the bike that isn't there is skipped, and its item is then used up without effect.
void PickupItem::GiveToBike() const {
    const SingletonRace& race = Race();
    if (_type == ItemType::bullet && race._playerWeapon) race._playerWeapon->AddAmmoStock(_qt);
    if (_type == ItemType::repair && race._bikeHitManager) race._bikeHitManager->AddHp(_qt);
    if (_type == ItemType::fuel && race._motorcycle_Controller) race._motorcycle_Controller->AddFuel(_qt);
    if (_type == ItemType::nitro && race._motorcycle_Controller) race._motorcycle_Controller->AddNitro(_qt);
}

void PickupItem::FlyItem() {
    tween::MoveLocalY(Owner(), Owner().Position().y + 10, FlightTime);
    Invoke("Hide", &PickupItem::Hide, FlightTime);
}

void PickupItem::Hide() {
    Owner().SetActive(false);
}

void PickupItem::RotateMe() {
    tween::Spin(*_spiningGo, {0, 360, 0}, 5).SetEase(Ease::Linear).Loops(Tween::Forever);
}

}  // namespace KQ
