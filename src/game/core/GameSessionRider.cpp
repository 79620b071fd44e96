/*
 * Keeps the rider's looks and works out what rider and bike weigh together. Each outfit choice is
 * a number that steps round a fixed range and is saved at every step. A change of helmet or
 * backpack also refreshes its mass and then the total, which is built from the masses held in the
 * session.
 */
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {
namespace {

/// One of the things that the outfit screen cycles through.
struct Choice {
    // The name of the stored record, followed by the number of options and the option used when
    // nothing valid is stored.
    const char* identifier;
    int count;
    int first;

    // Valid values run from 0 to count - 1, so a stored 3 for a choice of three is reported and
    // gives way to `first`.
    int Stored() const { return SaveAndLoad::Instance().LoadInRange(identifier, 0, count - 1).value_or(first); }

    int SaveNext(int current) const {
        // The remainder leads from the last option back to the first: with three options, 1 is
        // followed by 2, and 2 by 0.
        const int next = (current + 1) % count;
        SaveAndLoad::Instance().Save(identifier, next);
        return next;
    }
};

constexpr Choice Gender{"gender", 2, 1};
constexpr Choice Helmet{"helmetStatus", 3, 1};
constexpr Choice Backpack{"backpackStatus", 3, 0};
constexpr Choice SkinColor{"skinColor", 4, 0};

constexpr const char* TotalMass = "totalMass";
constexpr float RiderMass = 70;
constexpr float UnweighedTotalMass = 90;

}  // namespace

void GameSession::LoadRider() {
    _helmetStatus = Helmet.Stored();
    _backpackStatus = Backpack.Stored();
    _actualSkinColor = SkinColor.Stored();
    // Only the total is restored here, not the masses it is made of. Those come from
    // WeighSelection or the single updates below.
    _totalMass = SaveAndLoad::Instance().TryLoad<float>(TotalMass).value_or(UnweighedTotalMass);
    if (_totalMass <= 0) {
        SaveAndLoad::Instance().ReportIgnored(TotalMass, "the mass is not positive");
        _totalMass = UnweighedTotalMass;
    }
}

int GameSession::GetGender() const {
    // Gender has no member in the session; it is read from the store each time, so ChangeGender
    // only has to save the next value.
    return Gender.Stored();
}

void GameSession::ChangeGender() {
    Gender.SaveNext(GetGender());
}

void GameSession::HelmetChange() {
    _helmetStatus = Helmet.SaveNext(_helmetStatus);
    UpdateHelmetMass();
}

void GameSession::BackpackChange() {
    _backpackStatus = Backpack.SaveNext(_backpackStatus);
    UpdateBackpackMass();
}

void GameSession::ChangeSkinColor() {
    _actualSkinColor = SkinColor.SaveNext(_actualSkinColor);
}

int GameSession::GetCurrentBulletCarriedStockByPack() const {
    return GameDatas::Instance().GetBackpacksContent(_backpackStatus).m_ammo;
}

void GameSession::UpdateAllMass() {
    // Without the bikes menu nothing is weighed at all. The other two menus may be absent, and the
    // loop skips those.
    if (!_basecampBikesManager) return;
    // Comes before the loop so that the totals are up to date when the menus are told to refresh.
    WeighSelection();
    for (const auto& menu : {_basecampBikesManager, _basecampWeaponsManager, _basecampSuitsManager}) {
        if (menu) menu->UpdateMassTf();
    }
}

// Fetches all five masses before adding them up once. The single updates below refresh one part
// and rely on the others still being current.
void GameSession::WeighSelection() {
    const GameDatas& catalogue = GameDatas::Instance();
    _bikeMass = catalogue.GetCurrentBikeMass();
    _weaponMass = catalogue.GetCurrentWeaponMass();
    _suitMass = catalogue.GetCurrentSuitMass();
    _helmetMass = catalogue.GetCurrentHelmetMass();
    _backpackMass = catalogue.GetCurrentBackpackMass();
    UpdateTotalMass();
}

void GameSession::UpdateBikeMass() {
    _bikeMass = GameDatas::Instance().GetCurrentBikeMass();
    UpdateTotalMass();
}

void GameSession::UpdateWeaponMass() {
    _weaponMass = GameDatas::Instance().GetCurrentWeaponMass();
    UpdateTotalMass();
}

void GameSession::UpdateSuitMass() {
    _suitMass = GameDatas::Instance().GetCurrentSuitMass();
    UpdateTotalMass();
}

void GameSession::UpdateHelmetMass() {
    _helmetMass = GameDatas::Instance().GetCurrentHelmetMass();
    UpdateTotalMass();
}

void GameSession::UpdateBackpackMass() {
    _backpackMass = GameDatas::Instance().GetCurrentBackpackMass();
    UpdateTotalMass();
}

void GameSession::UpdateTotalMass() {
    // With a weapon of 4, a suit of 3, a helmet of 1 and a backpack of 2, the equipped rider
    // weighs 70 + 10 = 80. A bike of 15 then makes the total 95.
    _riderEquipedMass = RiderMass + _weaponMass + _suitMass + _helmetMass + _backpackMass;
    _totalMass = _bikeMass + _riderEquipedMass;
    // The menus weigh after every press, and mostly find the same.
    SaveAndLoad& store = SaveAndLoad::Instance();
    if (store.TryLoad<float>(TotalMass) != _totalMass) store.Save(TotalMass, _totalMass);
}

}  // namespace KQ
