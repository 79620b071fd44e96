#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry/Color.h"
#include "game/catalogue/Records.h"
#include "game/core/Singleton.h"
#include "game/core/StoredRecords.h"
#include "game/core/Table.h"

namespace KQ {

/// The catalogue of all content. The order of a table is the order of its menu.
/// An id that is not in its table throws, except in GetMissionDatas.
class GameDatas : public Singleton<GameDatas> {
public:
    using PaintMaterials = std::array<std::string, 3>;  ///< body, tyres, glass; the last two may be empty
    using PaintColors = std::array<engine::Color, 2>;   ///< main, second

    static constexpr int PaintsPerBike = 7;
    /// What browsing returns instead of an id.
    static constexpr const char* Outbound = "outbound";
    static constexpr const char* Invisible = "invisible";

    /// Builds the tables; only the first call does anything.
    void Init();
    /// Puts the suits of the player's gender in use.
    void SetupSuits();

    // Records

    const Bike& GetBikeDatas(const std::string& id) const;
    const Weapon& GetWeaponDatas(const std::string& id) const;
    /// Of the player's gender only.
    const Suit& GetSuitDatas(const std::string& id) const;
    /// Null for an unknown id.
    const Mission* GetMissionDatas(const std::string& id) const;
    const Mission& GetMission(const std::string& id) const;
    const ShopPack& GetShopPackDatas(const std::string& id) const;
    const ProjectileDatas& GetProjectileDatas(const std::string& id) const;
    const BackpackContent& GetBackpacksContent(int level) const;
    const HelmetData& GetHelmetsDatas(int level) const;
    /// By "wheel_" + category + "_" + ground + "_friction" or "_bounciness".
    float GetPhysicMaterialWheel(const std::string& key) const;
    const std::string& GetTutorialIllustrationAndStory(const std::string& id) const;
    bool HasTutorialIllustration(const std::string& id) const { return _tutorialIllustrationAndStory.contains(id); }
    bool HasLeaderBoard(const std::string& missionId) const;
    const std::string& GetLeaderBoardFromMissionId(const std::string& missionId) const;
    engine::Color GetButtonBikeColorByCategory(const std::string& category) const;

    // Whole tables

    /// Known before Init, for registering templates.
    static std::vector<std::string> BikeIds();
    static std::vector<std::string> WeaponIds();
    const Table<Bike>& GetBikeList() const { return _bikeList; }
    const Table<Weapon>& GetWeaponList() const { return _weaponList; }
    const Table<Suit>& GetSuitList() const { return *_suitList; }
    const Table<Device>& GetDeviceList() const { return _deviceList; }
    const Table<Mission>& GetMissionList() const { return _missionList; }
    const Table<ShopPack>& GetShopPackList() const { return _shopPackList; }
    const Table<BikeUpgrade>& GetBikeUpgradeList() const { return _upgradeList; }
    const Table<WeaponUpgrade>& GetWeaponUpgradeList() const { return _upgradeWeaponList; }
    const Table<PaintMaterials>& GetPaintList() const { return _bikeTextureConverter; }
    const Table<float>& GetPhysicMaterialList() const { return _physicMaterialByBikeTypeAndGround; }

    const std::string& GetFirstBikeForNewPlayer() const;
    const std::string& GetFirstWeaponForNewPlayer() const;
    const std::string& GetFirstSuitForNewPlayer() const;
    const std::string& GetFirstDeviceForNewPlayer() const;

    // The values at which the menus' bars are full

    float GetMaxSpeed() const { return 1200; }
    float GetMaxBoost() const { return 80; }
    float GetMaxFuel() const { return 3000; }
    float GetMaxTilt() const { return 1500; }
    float GetMaxHp() const { return 100; }
    float GetMaxSpeedMax_suit() const { return 10; }
    float GetMaxAccel_suit() const { return 10; }
    float GetMaxHpMax_suit() const { return 10; }
    float GetMaxFireRate() const { return 5; }
    float GetMaxMaxAmmo() const { return 40; }
    float GetMaxReloadTime() const { return 5; }
    float GetMaxDamage() const { return 10; }
    float GetMaxRange() const { return 100; }

    // Browsing: GameDatasMenus.cpp

    /// Moves the player's selected rank by `way`, +1 or -1, and returns the id there; `selected` is the rank tried.
    /// Beyond either end it returns Outbound and nothing moves. On a hidden rank it moves, and returns Invisible.
    std::string GetNextBike(int way, int& selected);
    std::string GetNextWeapon(int way, int& selected);
    /// Never Invisible.
    std::string GetNextSuit(int way, int& selected);
    void SetInvisibleBike(int rank) { _unvisibleBikes.insert(rank); }
    void SetInvisibleWeapon(int rank) { _unvisibleWeapons.insert(rank); }
    void SetInvisibleSuit(int rank) { _unvisibleSuits.insert(rank); }
    void ResetInvisibleBike() { _unvisibleBikes.clear(); }
    void ResetInvisibleWeapon() { _unvisibleWeapons.clear(); }
    void ResetInvisibleSuit() { _unvisibleSuits.clear(); }

    // Prices and pickups, by the monetisation model in force: GameDatasPrices.cpp

    /// `kind` is "bike", "bikeUpgrade", "weapon", "weaponUpgrade" or "suit".
    float GetCoinPriceInsteadOfVideo(const std::string& kind) const;
    /// What the player really pays: a price in videos becomes the coin price of the kind.
    Price GetPriceToPay(const PriceColumns& item, const std::string& kind) const;

    int Get_terrainResourceSynchMonetisation_coin() const;       ///< of a one-time coin pickup
    int Get_terrainResourceSynchMonetisation_coin_perm() const;  ///< of a repeatable one
    int Get_terrainResourceSynchMonetisation_gem() const;

    // Texts, in the player's language: GameDatasTexts.cpp

    /// The amount and the resource's icon, as rich text; so are the next five.
    std::string GetPriceText(const Price& price) const;
    std::string GetBikePrice(const std::string& id) const;
    std::string GetWeaponPrice(const std::string& id) const;
    std::string GetSuitPrice(const std::string& id) const;
    std::string GetBikeUpgradePrice(const std::string& upgradeId) const;
    std::string GetWeaponUpgradePrice(const std::string& upgradeId) const;

    /// Of the chosen mission.
    std::string GetMainObjectiveNameSuccessByMission() const;
    std::string GetMainObjectiveNameStatusByMission() const;

    // Upgrades: GameDatasBikeUpgrades.cpp, GameDatasWeaponUpgrades.cpp

    const BikeUpgrade& GetBikeUpgrade(const std::string& id) const;
    const WeaponUpgrade& GetWeaponUpgrade(const std::string& id) const;
    /// The row's percentages that are not 0: three for a bike part, one for a weapon part.
    std::vector<float> GetValuesFromUpgrade(const std::string& upgradeId) const;
    std::vector<float> GetValuesFromWeaponUpgrade(const std::string& upgradeId) const;

    // Paints: GameDatasPaints.cpp

    /// By "paint_" + bike id + "_" + paint rank.
    const PaintMaterials& GetupBikeTextureConverter(const std::string& matId) const;
    const PaintColors& GetPaintColors(const std::string& matId) const;
    /// Of the selected bike.
    const PaintColors& GetBikeColorButtons(int rank) const;
    /// Entry k - 1 is the sum of upgrade levels that unlocks paint k.
    std::array<int, PaintsPerBike> GetBikeLevelGrantPaint() const { return {5, 10, 15, 21, 29, 35, 350}; }

    // The player's selection

    float GetCurrentBikeMass() const;
    float GetCurrentWeaponMass() const;
    float GetCurrentSuitMass() const;
    float GetCurrentHelmetMass() const;
    float GetCurrentBackpackMass() const;

    // Missions: GameDatasMissions.cpp

    const std::string& GetMissionMapByMissionId(const std::string& id) const { return GetMission(id).m_mapId; }
    int GetMissionPositionByMissionId(const std::string& id) const { return GetMission(id).m_position; }
    bool GetMissionNeedAmmo(const std::string& id) const { return GetMission(id).m_needAmmo; }
    /// A mission that needs ammunition needs more bullets than this.
    int GetAmmoMinimumForMissionWithWeapon() const { return 20; }

    /// Whether a ride of the mission can have taken so many seconds: more than a tenth of its target time, which would
    /// take ten times the speed that the target asks for, and at most a day. A stored time that cannot counts as
    /// absent.
    bool IsPossibleRaceTime(const std::string& missionId, float seconds) const;
    /// With a best time of 0 if none is stored.
    BestRaceReplay GetBestRaceReplay(const std::string& raceId) const;
    void RecordBestRaceReplay(const std::string& raceId, float time, int replayDatas);

private:
    void SetupProjectiles();
    void SetupMissions();
    void SetupBikes();
    void SetupBikesUpgrades();
    void SetupShopPacks();
    void SetupWeapons();
    void SetupWeaponsUpgrades();
    void SetupSuitLists();
    void SetupDevices();
    void SetupBikeTextureConverter();
    void SetupPhysicMaterials();
    void SetupTutorialIllustrationAndStory();
    void SetupLeaderboard_gameServices();

    bool _inited = false;
    Table<ProjectileDatas> _projectileDatasList;
    Table<Mission> _missionList;
    Table<Bike> _bikeList;
    Table<BikeUpgrade> _upgradeList;
    Table<ShopPack> _shopPackList;
    Table<Weapon> _weaponList;
    Table<WeaponUpgrade> _upgradeWeaponList;
    Table<Suit> _suitList_male;
    Table<Suit> _suitList_female;
    const Table<Suit>* _suitList = &_suitList_male;
    Table<Device> _deviceList;
    Table<PaintMaterials> _bikeTextureConverter;
    Table<PaintColors> _bikeColorButtons;
    Table<float> _physicMaterialByBikeTypeAndGround;
    Table<std::string> _tutorialIllustrationAndStory;
    Table<std::string> _leaderboard_gameServices_ids;

    std::set<int> _unvisibleBikes;  ///< ranks, as the next two
    std::set<int> _unvisibleWeapons;
    std::set<int> _unvisibleSuits;
};

}  // namespace KQ
