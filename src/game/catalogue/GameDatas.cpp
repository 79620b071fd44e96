/*
 * Fills the catalogue once and answers lookups from it. Init builds the tables in a set order and
 * hands the bike, weapon and suit ids to GameSession as rank orders. Record getters then go
 * through Lookup, which fails on an unknown id, while GetMissionDatas returns null instead. The
 * mass getters join the two sides: the selection comes from GameSession, the record from the
 * tables.
 */
#include "game/catalogue/GameDatas.h"

#include "game/core/GameSession.h"

namespace KQ {
namespace {

// The first row of a table is the new player's default, so reordering a table changes what such a
// player gets. The empty check comes before front() is reached.
template <class Record>
const std::string& FirstId(const Table<Record>& table) {
    if (table.empty()) engine::Fail("the catalogue is empty: call GameDatas::Init first");
    return table.front().first;
}

}  // namespace

void GameDatas::Init() {
    if (_inited) return;
    // Set before the work, so that a call to Init from inside a setup step returns at once.
    _inited = true;
    // The order matters: SetupBikesUpgrades walks the finished bike list, and SetupSuits reads the
    // lists that SetupSuitLists fills. Each KeysOf must likewise come after its table is complete.
    SetupProjectiles();
    SetupMissions();
    SetupBikes();
    GameSession::Instance().SetupBikeListByRankOrder(KeysOf(_bikeList));
    SetupBikesUpgrades();
    SetupShopPacks();
    SetupWeapons();
    GameSession::Instance().SetupWeaponListByRankOrder(KeysOf(_weaponList));
    SetupWeaponsUpgrades();
    SetupSuitLists();
    SetupSuits();
    SetupDevices();
    SetupBikeTextureConverter();
    SetupPhysicMaterials();
    SetupTutorialIllustrationAndStory();
    SetupLeaderboard_gameServices();
}

void GameDatas::SetupSuits() {
    GameSession& session = GameSession::Instance();
    // Gender 0 takes the female list, any other value the male one. Only the pointer moves, so the
    // suit getters follow at once, and the session needs the new rank order with it.
    _suitList = session.GetGender() == 0 ? &_suitList_female : &_suitList_male;
    session.SetupSuitListByRankOrder(KeysOf(*_suitList));
}

const Bike& GameDatas::GetBikeDatas(const std::string& id) const {
    return Lookup(_bikeList, id, "bike");
}

const Weapon& GameDatas::GetWeaponDatas(const std::string& id) const {
    return Lookup(_weaponList, id, "weapon");
}

const Suit& GameDatas::GetSuitDatas(const std::string& id) const {
    return Lookup(*_suitList, id, "suit of the player's gender");
}

const Mission& GameDatas::GetMission(const std::string& id) const {
    return Lookup(_missionList, id, "mission");
}

const ShopPack& GameDatas::GetShopPackDatas(const std::string& id) const {
    return Lookup(_shopPackList, id, "shop pack");
}

const ProjectileDatas& GameDatas::GetProjectileDatas(const std::string& id) const {
    return Lookup(_projectileDatasList, id, "projectile");
}

float GameDatas::GetPhysicMaterialWheel(const std::string& key) const {
    return Lookup(_physicMaterialByBikeTypeAndGround, key, "wheel value");
}

const std::string& GameDatas::GetTutorialIllustrationAndStory(const std::string& id) const {
    return Lookup(_tutorialIllustrationAndStory, id, "racing tutorial");
}

const std::string& GameDatas::GetLeaderBoardFromMissionId(const std::string& missionId) const {
    return Lookup(_leaderboard_gameServices_ids, missionId, "leaderboard of the mission");
}

const Mission* GameDatas::GetMissionDatas(const std::string& id) const {
    // The pointer leads into the table, which keeps ownership of the mission.
    return _missionList.contains(id) ? &_missionList.at(id) : nullptr;
}

bool GameDatas::HasLeaderBoard(const std::string& missionId) const {
    return _leaderboard_gameServices_ids.contains(missionId);
}

const std::string& GameDatas::GetFirstBikeForNewPlayer() const {
    return FirstId(_bikeList);
}

const std::string& GameDatas::GetFirstWeaponForNewPlayer() const {
    return FirstId(_weaponList);
}

const std::string& GameDatas::GetFirstSuitForNewPlayer() const {
    return FirstId(*_suitList);
}

const std::string& GameDatas::GetFirstDeviceForNewPlayer() const {
    return FirstId(_deviceList);
}

float GameDatas::GetCurrentBikeMass() const {
    return GetBikeDatas(GameSession::Instance().GetCurrentBikeId()).m_mass;
}

float GameDatas::GetCurrentWeaponMass() const {
    return GetWeaponDatas(GameSession::Instance().GetCurrentWeaponId()).m_mass;
}

float GameDatas::GetCurrentSuitMass() const {
    return GetSuitDatas(GameSession::Instance().GetCurrentSuitId()).m_mass;
}

float GameDatas::GetCurrentHelmetMass() const {
    return GetHelmetsDatas(GameSession::Instance().GetHelmetStatus()).m_mass;
}

float GameDatas::GetCurrentBackpackMass() const {
    return GetBackpacksContent(GameSession::Instance().GetBackpackStatus()).m_mass;
}

}  // namespace KQ
