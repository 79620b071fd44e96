#pragma once

#include <array>
#include <string>
#include <string_view>

/// The rows of the catalogue. `m_ref` is always the row's id. The menus list an item once the player's furthest mission
/// position reaches its `m_missionDisplay`. Masses are in kilograms.
namespace KQ {

struct Price {
    float amount = 0;
    std::string resource;  ///< "coin", "gem", "key" or "video"

    bool operator==(const Price&) const = default;
};

/// Three alternative prices, of which the monetisation model picks one.
struct PriceColumns {
    float m_priceAmount_a = 0;
    std::string m_priceResource_a;
    float m_priceAmount_b = 0;
    std::string m_priceResource_b;
    float m_priceAmount_c = 0;
    std::string m_priceResource_c;

    /// Any model other than "a" and "b" takes column c.
    Price PriceIn(std::string_view model) const;
    void SetPrices(const Price& a, const Price& b, const Price& c);
};

/// The values themselves in a Bike; percentages of them in an upgrade.
struct DrivingStats {
    float m_speedMax = 0;
    float m_accel = 0;
    float m_tiltGround = 0;  ///< lean torque
    float m_tiltAir = 0;
    float m_fuelStockMax = 0;
    float m_fuelSpendPerSec = 0;
    float m_boostAccel = 0;     ///< a factor
    float m_boostSpeedMax = 0;  ///< a factor
    float m_boostStockMax = 0;
    float m_boostSpendPerSec = 0;
    float m_hpMax = 0;

    /// Every field, in order.
    static constexpr std::array Fields{
        &DrivingStats::m_speedMax,         &DrivingStats::m_accel,         &DrivingStats::m_tiltGround,
        &DrivingStats::m_tiltAir,          &DrivingStats::m_fuelStockMax,  &DrivingStats::m_fuelSpendPerSec,
        &DrivingStats::m_boostAccel,       &DrivingStats::m_boostSpeedMax, &DrivingStats::m_boostStockMax,
        &DrivingStats::m_boostSpendPerSec, &DrivingStats::m_hpMax};
};

/// The values themselves in a Weapon; percentages of them in an upgrade.
struct WeaponStats {
    float m_fireRate = 0;    ///< seconds between two shots
    float m_maxAmmo = 0;     ///< the magazine
    float m_reloadTime = 0;  ///< seconds
    float m_damage = 0;
    float m_range = 0;

    /// Every field, in order.
    static constexpr std::array Fields{&WeaponStats::m_fireRate, &WeaponStats::m_maxAmmo, &WeaponStats::m_reloadTime,
                                       &WeaponStats::m_damage, &WeaponStats::m_range};
};

/// Each of `stats` with its percentage added.
template <class Stats>
Stats Raised(Stats stats, const Stats& percentages) {
    for (const auto field : Stats::Fields) stats.*field += stats.*field * percentages.*field / 100;
    return stats;
}

struct Bike : DrivingStats, PriceColumns {
    std::string m_ref;
    int m_missionDisplay = 0;
    std::string m_category;
    float m_mass = 0;
    float m_antiBound = 0;
    float m_suspension_front_spring = 0;
    float m_suspension_front_damp = 0;
    float m_suspension_rear_spring = 0;
    float m_suspension_rear_damp = 0;
    std::array<float, 5> m_suspension_setting{};  ///< the factor of each setting on the four values above
};

struct Weapon : WeaponStats, PriceColumns {
    std::string m_ref;
    int m_missionDisplay = 0;
    std::string m_category;
    float m_ammoStock = 0;
    float m_mass = 0;
};

struct Suit : PriceColumns {
    std::string m_ref;
    float m_speedMax = 0;  ///< percentage points, as the next two
    float m_accel = 0;
    float m_hpMax = 0;
    bool m_airSupply = false;
    bool m_antiAtomic = false;
    bool m_antiBiohazard = false;
    bool m_spatial = false;
    int m_gender = 0;  ///< 1 in every row: it is the list a suit stands in that tells
    int m_missionDisplay = 0;
    float m_mass = 0;
};

struct Device : PriceColumns {
    std::string m_ref;
    std::string m_category;
    float m_installTime = 0;
    float m_installDistance = 0;
    float m_damage = 0;
};

struct Mission {
    std::string m_ref;
    int m_position = 0;  ///< in the campaign; a bonus mission has that of the mission it branches from
    std::string m_illustration1;
    std::string m_illustration2;
    bool m_showPlayButton = true;  ///< without it the mission only opens its brief
    int m_chapter = 0;
    std::string m_missionBriefId;
    std::string m_missionBriefId_victory;
    std::string m_nextMissionUnlock;  ///< ids joined by '+'
    bool m_bonus = false;
    int m_difficulty = 0;
    std::string m_groundType;
    int m_gemReward = 1;
    int m_coinReward = 18;
    int m_keyReward = 3;
    std::string m_mapId;         ///< the name of its scene
    int m_objectiveTimeMax = 0;  ///< the target time, in seconds
    std::string m_mainObjective;
    int m_mainObjectiveAmount = 0;
    std::string m_mainObjective_name;  ///< the text key of the objective's target, if it has one
    int m_crashMaxForStar = 0;
    std::string m_recommendedBike;  ///< a category
    bool m_needAmmo = false;

    // The categories allowed.
    bool m_cross = false;
    bool m_enduro = false;
    bool m_superMotard = false;
    bool m_trial = false;
    bool m_speed = false;
    bool m_roadster = false;
    bool m_sfWheel = false;
    bool m_snowmobile = false;
    bool m_jetski = false;
    bool m_atv = false;
    bool m_hoverbike = false;
};

struct BikeCategory {
    const char* name;
    bool Mission::*allowed;
};

inline constexpr std::array<BikeCategory, 11> BikeCategories{{
    {"cross", &Mission::m_cross},
    {"enduro", &Mission::m_enduro},
    {"trial", &Mission::m_trial},
    {"superMotard", &Mission::m_superMotard},
    {"speed", &Mission::m_speed},
    {"roadster", &Mission::m_roadster},
    {"sfWheel", &Mission::m_sfWheel},
    {"snowmobile", &Mission::m_snowmobile},
    {"jetSki", &Mission::m_jetski},
    {"atv", &Mission::m_atv},
    {"hoverbike", &Mission::m_hoverbike},
}};

struct ShopPack {
    std::string m_ref;
    std::string m_category;
    std::string m_resourceAmount;        ///< joined by ';', one for each of m_resourceId
    std::string m_resourceAmountString;  ///< as the tile shows it
    bool m_resourceAmountToPrint = true;
    std::string m_resourceId;  ///< resource names or item ids, joined by ';'
    float m_price = 0;
    bool m_consumable = false;
    std::string m_currency;
    std::string m_gainFree;  ///< the saving in percent; "0" shows no badge
};

inline constexpr int MaxUpgradeLevel = 5;
/// The parts that change stats. Bikes also have rows for "paint", which changes none.
inline constexpr std::array BikeUpgradeParts{"frame", "engine", "wheel", "fuelTank", "suspension", "nitro", "carenage"};
inline constexpr std::array WeaponUpgradeParts{"wu_frame", "wu_scope", "wu_bulletType", "wu_mag", "wu_mecanism"};

/// The id of an upgrade row, such as "upgrade_bike_1_cross_frame_1".
std::string UpgradeId(std::string_view itemId, std::string_view part, int level);

/// The whole bonus of a part at one level, not a step from the level below.
struct BikeUpgrade : DrivingStats, PriceColumns {
    std::string m_ref;
    std::string m_bikeRef;
    std::string m_category;  ///< the part
    float m_level = 0;
};

struct WeaponUpgrade : WeaponStats, PriceColumns {
    std::string m_ref;
    std::string m_weaponRef;
    std::string m_category;  ///< the part
    float m_level = 0;
    float m_mass = 0;
};

struct ProjectileDatas {
    std::string m_ref;
    float m_flightSpeed = 0;
    float m_heightMultiplier = 0;
    float m_damage = 0;
};

struct BackpackContent {
    int m_ammo = 0;        ///< carried into a mission
    float m_jerrycan = 0;  ///< the fraction of a tank that one jerrycan refills
    float m_mass = 0;
};

struct HelmetData {
    float m_additionalHp = 1;  ///< a factor
    float m_mass = 0;
};

}  // namespace KQ
