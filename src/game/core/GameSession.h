#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/ItemCollection.h"
#include "game/core/Singleton.h"
#include "game/core/StoredRecords.h"

namespace KQ {

/// An item screen of the basecamp, as far as the player's state needs to know it.
class ItemMenu : public engine::Component {
public:
    /// The masses have changed.
    virtual void UpdateMassTf() = 0;
};

/// The player's state for the whole run. Every change is saved at once. A name or id that does not exist throws.
class GameSession : public Singleton<GameSession> {
public:
    static constexpr std::array<int, 5> FrameRates{24, 30, 40, 50, 60};
    static constexpr int QualityRanks = 5;
    static constexpr int GradeRanks = 18;

    // Start-up and counters: GameSession.cpp

    /// Needs the catalogue. Only the first call counts a visit and loads.
    void Init();
    bool IsInit() const { return _isInit; }
    void AddNewPlay();
    /// As stored: before Init, the number of earlier start-ups.
    int GetPlayerVisit() const;
    int GetPlayerPlay() const;
    bool IsFirstPlayFirstSession() const { return _sessionPlayer._visit <= 1 && _sessionPlayer._plays <= 0; }

    void BikeCrashed(bool crashed) { _bikeCrashed = crashed; }
    bool IsBikeCrashed() const { return _bikeCrashed; }

    // Resources and one-time things: GameSessionResources.cpp

    /// Of "coin", "gem", "key", "fuel", "repair", "nitro", "bullet" or "jerrycan".
    float GetPlayerResource(const std::string& resourceType) const;
    void AddResource(const std::string& resourceType, float qt);
    /// Never leaves less than 0.
    void SpendResource(const std::string& resourceType, float resourceAmount);
    /// Coins, gems and keys count twice.
    void RecordPickupItem(const std::string& resourceType, float qt);

    void RecordUnicIdObject(const std::string& id);
    bool IsExistUnicIdObject(const std::string& id) const { return _unicIdOwnedList.contains(id); }
    void AddEventToPoped(const std::string& eventId);
    bool IsEventIdInPopedList(const std::string& eventId) const { return _eventAlreadyPoped.contains(eventId); }

    // Preferences: GameSessionPreferences.cpp

    int GetRecordedQualitySetting() const { return _recordedQualitySetting; }
    /// Also applies it.
    void SetRecordedQualitySetting(int v);
    /// An index into FrameRates.
    int GetRecordedFpsSetting() const { return _recordedFpsSetting; }
    /// Also applies it.
    void SetRecordedFpsSetting(int v);

    bool GetOpenedRateGamePopup() const { return _openedRateGamePopup; }
    void SetOpenedRateGamePopup();
    bool GetBikeColorPermanency() const;
    void SetBikeColorPermanency(bool permanent);

    // The rider and the masses: GameSessionRider.cpp

    /// 1 for male, 0 for female. After a change, call GameDatas::SetupSuits and select a suit of the new list.
    int GetGender() const;
    void ChangeGender();
    int GetHelmetStatus() const { return _helmetStatus; }      ///< 0..2
    int GetBackpackStatus() const { return _backpackStatus; }  ///< 0..2
    int GetSkinColorId() const { return _actualSkinColor; }    ///< 0..3
    void HelmetChange();
    void BackpackChange();
    void ChangeSkinColor();
    int GetCurrentBulletCarriedStockByPack() const;

    void SetBasecampBikesManager(engine::Ref<ItemMenu> menu) { _basecampBikesManager = menu; }
    void SetBasecampWeaponsManager(engine::Ref<ItemMenu> menu) { _basecampWeaponsManager = menu; }
    void SetBasecampSuitsManager(engine::Ref<ItemMenu> menu) { _basecampSuitsManager = menu; }

    /// Weighs the selection and tells the menus. Does nothing while no bike menu is registered.
    void UpdateAllMass();
    /// Weighs the selection, menus or not.
    void WeighSelection();
    void UpdateBikeMass();
    void UpdateWeaponMass();
    void UpdateSuitMass();
    void UpdateHelmetMass();
    void UpdateBackpackMass();
    void UpdateTotalMass();
    float GetTotalMass() const { return _totalMass; }  ///< kilograms, as all masses
    float GetBikeMass() const { return _bikeMass; }
    float GetRiderEquipedMass() const { return _riderEquipedMass; }

    // Owned items and selections: GameSessionItems.cpp

    /// For code that treats the three kinds alike.
    ItemCollection& Bikes() { return _bikes; }
    ItemCollection& Weapons() { return _weapons; }
    ItemCollection& Suits() { return _suits; }

    void AddBikeToOwnedList(const std::string& id) { _bikes.Own(id); }
    bool CheckBikeIsOwned(const std::string& id) const { return _bikes.IsOwned(id); }
    bool CheckBikeIsOwnedById(int rank) const { return _bikes.IsOwnedByRank(rank); }
    const std::string& GetBikeIdByRank(int rank) const { return _bikes.IdByRank(rank); }
    void SetCurrentBikeId(const std::string& id) { _bikes.SelectId(id); }
    const std::string& GetCurrentBikeId() const { return _bikes.SelectedId(); }
    void SetCurrentBikeRankOrder(int rank) { _bikes.SelectRank(rank); }
    int GetCurrentBikeRankByRankOrder() const { return _bikes.SelectedRank(); }
    const std::string& GetCurrentBikeIdByRankOrder() { return _bikes.RestoreRank(); }
    void SetupBikeListByRankOrder(std::vector<std::string> ids) { _bikes.SetOrder(std::move(ids)); }

    void AddWeaponToOwnedList(const std::string& id) { _weapons.Own(id); }
    bool CheckWeaponIsOwned(const std::string& id) const { return _weapons.IsOwned(id); }
    bool CheckWeaponIsOwnedById(int rank) const { return _weapons.IsOwnedByRank(rank); }
    const std::string& GetWeaponIdByRank(int rank) const { return _weapons.IdByRank(rank); }
    void SetCurrentWeaponId(const std::string& id) { _weapons.SelectId(id); }
    const std::string& GetCurrentWeaponId() const { return _weapons.SelectedId(); }
    void SetCurrentWeaponRankOrder(int rank) { _weapons.SelectRank(rank); }
    int GetCurrentWeaponRankByRankOrder() const { return _weapons.SelectedRank(); }
    const std::string& GetCurrentWeaponIdByRankOrder() { return _weapons.RestoreRank(); }
    void SetupWeaponListByRankOrder(std::vector<std::string> ids) { _weapons.SetOrder(std::move(ids)); }

    void AddSuitToOwnedList(const std::string& id) { _suits.Own(id); }
    bool CheckSuitIsOwned(const std::string& id) const { return _suits.IsOwned(id); }
    bool CheckSuitIsOwnedById(int rank) const { return _suits.IsOwnedByRank(rank); }
    const std::string& GetSuitIdByRank(int rank) const { return _suits.IdByRank(rank); }
    void SetCurrentSuitId(const std::string& id) { _suits.SelectId(id); }
    const std::string& GetCurrentSuitId() const { return _suits.SelectedId(); }
    void SetCurrentSuitRankOrder(int rank) { _suits.SelectRank(rank); }
    int GetCurrentSuitRankByRankOrder() const { return _suits.SelectedRank(); }
    const std::string& GetCurrentSuitIdByRankOrder() { return _suits.RestoreRank(); }
    void SetupSuitListByRankOrder(std::vector<std::string> ids) { _suits.SetOrder(std::move(ids)); }

    void AddDeviceToOwnedList(const std::string& id) { _devices.Own(id); }
    bool CheckDeviceIsOwned(const std::string& id) const { return _devices.IsOwned(id); }
    /// Restores the owned devices, or grants the first if none are stored.
    void SetupOwnedDevices();
    /// Grants the two civil suits, and selects the one of the player's gender until the suit menu has stored a rank.
    void InitFirstSuit();

    // Upgrade levels: GameSessionItems.cpp

    /// Installs the level of an upgrade row, and gives back that level and its part.
    void AddBikeUpgradeToOwnedList(const std::string& upgradeId, int& level, std::string& upgradeType);
    void AddWeaponUpgradeToOwnedList(const std::string& upgradeId, int& level, std::string& upgradeType);
    /// 0..5, of a part of any item.
    int GetUpgradeLevel(const std::string& itemId, const std::string& part) const;
    /// The sum of the selected bike's levels, paint aside.
    int GetCurrentBikeUpgradesAmount() const;

    // Missions and grades: GameSessionMissions.cpp

    /// Makes a mission the chosen one: its id, map, position and allowed categories.
    void ChooseMission(const std::string& missionId);
    void SetActualMissionId(const std::string& missionId) { _actualMission = missionId; }
    const std::string& GetActualMissionId() const { return _actualMission; }
    void SetActualMissionMapId(const std::string& missionId);
    const std::string& GetActualMapId() const { return _actualMissionMap; }
    int GetCurrentMissionPosition() const { return _currentMissionPosition; }
    void SetSelectedMissionBikeCategoriesGrants();
    bool GetSelectedMissionBikeCategoriesGrants(const std::string& category) const;
    bool GetCurrentMissionNeedAmmo() const;

    void AddMissionsOpen(const std::string& missionId);
    bool IsMissionOpen(const std::string& missionId) const { return _missionsOpenList.contains(missionId); }
    const std::string& GetLastMissionOpened() const { return _lastMissionOpened; }
    void InitMissionProgressionLastPosition();
    /// Raises the furthest position reached to that of the chosen mission.
    void SetMissionProgressionLastPosition();
    int GetMissionProgressionLastPosition() const { return _missionProgressionLastPosition; }

    /// Merges with an earlier win, keeping the better of each field.
    void AddMissionsWon(const MissionsWon& missionWon);
    bool IsMissionWon(const std::string& missionId) const { return _missionsWonList.contains(missionId); }
    /// The record itself: a change to it is saved by the next AddMissionsWon.
    MissionsWon& GetMissionWon(const std::string& missionId);

    void SetLetterNoteByMission(const std::string& missionRef, const MissionNote& note);
    bool NoteByMissionExist(const std::string& missionRef) const { return _missionsNotes.contains(missionRef); }
    const MissionNote& GetLetterNoteByMission(const std::string& missionRef) const;
    std::string GetNoteLetterByRank(int rank) const;
    /// RRGGBB, without a "#".
    std::string GetNoteLetterColorByRank(int rank) const;
    /// The letter and colour of the mean grade; "null" twice while there is none.
    std::array<std::string, 2> GetAgentRanking() const;

private:
    static constexpr const char* FirstMission = "1_0";
    static constexpr const char* FirstMaleSuit = "1a_civil_mecano_m";
    static constexpr const char* FirstFemaleSuit = "1a_civil_mecano_f";

    void LoadResources();
    void LoadPreferences();
    void SaveFirstPreferences();
    void LoadRider();
    void LoadItems();
    void GrantFirstItems();
    void LoadMissions();
    void SetResource(const std::string& resourceType, float amount);
    void SaveMissionOpenList();
    void SaveMissionsWonList();

    bool _isInit = false;
    SessionPlayer _sessionPlayer;
    bool _bikeCrashed = false;

    Table<float> _resources{{"coin", 0},   {"gem", 0},   {"key", 0},    {"fuel", 0},
                            {"repair", 0}, {"nitro", 0}, {"bullet", 0}, {"jerrycan", 0}};
    Table<bool> _unicIdOwnedList;    ///< one-time pickups already taken
    Table<bool> _eventAlreadyPoped;  ///< story events already shown

    int _recordedQualitySetting = 2;
    int _recordedFpsSetting = 1;
    bool _openedRateGamePopup = false;

    int _helmetStatus = 0;
    int _backpackStatus = 0;
    int _actualSkinColor = 0;
    engine::Ref<ItemMenu> _basecampBikesManager;
    engine::Ref<ItemMenu> _basecampWeaponsManager;
    engine::Ref<ItemMenu> _basecampSuitsManager;
    float _totalMass = 0;
    float _bikeMass = 0;
    float _riderEquipedMass = 0;
    float _weaponMass = 0;
    float _suitMass = 0;
    float _helmetMass = 0;
    float _backpackMass = 0;

    ItemCollection _bikes{"Bike"};
    ItemCollection _weapons{"Weapon"};
    ItemCollection _suits{"Suit", FirstMaleSuit};
    ItemCollection _devices{"Device"};

    std::string _actualMission = FirstMission;
    std::string _actualMissionMap = "0";
    int _currentMissionPosition = 0;
    int _missionProgressionLastPosition = 0;
    std::string _lastMissionOpened = FirstMission;
    Table<bool> _missionsOpenList;
    Table<MissionsWon> _missionsWonList;
    Table<bool> _currentMissionBikeCategoriesGrants;
    Table<MissionNote> _missionsNotes;
};

}  // namespace KQ
