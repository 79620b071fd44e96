/*
 * Adds the names of the bike and weapon parts and a description of each part at each level, in the
 * language of the table. AddUpgradeTexts walks the two part tables, first for the names and then
 * once a level. The type of the part selects the Describe overload, and both overloads start with
 * the same Header. The [TAG] marks stay in the finished text as places for the values.
 */
#include <fmt/core.h>

#include "game/text/TextTable.h"

namespace KQ {
namespace {

// Sizes both arrays of level names and bounds the loop in AddUpgradeTexts. If it grows, both
// arrays need new names, or their last entries hold null pointers that Header would format.
constexpr int Levels = 5;

struct Stat {
    Wording label;
    const char* sign = "+";  ///< empty for what an upgrade lowers, whose value brings its own
};

// The id is the stem of the keys: "frame" gives "ui_part_frame" for the name and "frame_1" to
// "frame_5" for the levels.
struct BikePart {
    const char* id;
    Wording name;
    // The position of a stat numbers its mark, so reordering the stats of a part changes which
    // value belongs to which label.
    std::array<Stat, 3> stats;
};

// With a single stat the mark needs no number, unlike those of a bike part.
struct WeaponPart {
    const char* id;
    Wording name;
    Wording stat;
};

// clang-format off
constexpr Stat TiltGround{{"Tilt Ground", "Bascule au sol", "Inclinación en suelo", "Inclinação no solo"}};
constexpr Stat TiltAir{{"Tilt Air", "Bascule en l'air", "Inclinación en aire", "Inclinação no ar"}};
constexpr Stat Hp{{"Hp", "PV", "PV", "PV"}};
constexpr Stat TopSpeed{{"Top speed", "Vitesse max", "Velocidad máx.", "Velocidade máx."}};
constexpr Stat Acceleration{{"Acceleration", "Accélération", "Aceleración", "Aceleração"}};
constexpr Stat FuelMax{{"Fuel Max", "Carburant max", "Combustible máx.", "Combustível máx."}};
constexpr Stat FuelUse{{"Fuel consumption", "Consommation", "Consumo", "Consumo"}, ""};
constexpr Stat BoostAcceleration{{"Acceleration Boost", "Accélération du boost", "Aceleración del turbo", "Aceleração do turbo"}};
constexpr Stat BoostSpeed{{"Top speed Boost", "Vitesse du boost", "Velocidad del turbo", "Velocidade do turbo"}};
constexpr Stat BoostStock{{"Boost quantity", "Réserve de boost", "Reserva de turbo", "Reserva de turbo"}};
constexpr Stat BoostUse{{"Boost consumption", "Conso. du boost", "Consumo de turbo", "Consumo de turbo"}, ""};

constexpr BikePart BikeParts[] = {
    {"frame", {"Frame", "Cadre", "Chasis", "Chassi"}, {TiltGround, TiltAir, Hp}},
    {"engine", {"Engine", "Moteur", "Motor", "Motor"}, {TopSpeed, Acceleration, FuelUse}},
    {"wheel", {"Wheel", "Roue", "Rueda", "Roda"}, {TopSpeed, Acceleration, Hp}},
    {"fuelTank", {"Fuel tank", "Réservoir", "Depósito", "Tanque"}, {FuelMax, FuelUse, Hp}},
    {"suspension", {"Suspension", "Suspension", "Suspensión", "Suspensão"}, {Acceleration, TiltGround, TiltAir}},
    {"nitro", {"Nitro"}, {BoostAcceleration, BoostSpeed, BoostStock}},
    {"carenage", {"Fairing", "Carénage", "Carenado", "Carenagem"}, {TopSpeed, Acceleration, BoostUse}},
};
// Indexed by level - 1.
constexpr Wording BikeLevels[Levels] = {{"GT"}, {"Pro"}, {"Racing"}, {"Hi Tech"}, {"Top Secret"}};

// The prefix in the ids keeps these keys apart from those of the bike: both tables have a frame,
// but "wu_frame_1" does not collide with "frame_1".
constexpr WeaponPart WeaponParts[] = {
    {"wu_frame", {"Frame", "Carcasse", "Armazón", "Armação"}, {"Fire rate", "Cadence de tir", "Cadencia", "Cadência"}},
    {"wu_scope", {"Scope", "Lunette", "Mira", "Mira"}, {"Range", "Portée", "Alcance", "Alcance"}},
    {"wu_bulletType", {"Bullet", "Balle", "Bala", "Bala"}, {"Damage", "Dégâts", "Daño", "Dano"}},
    {"wu_mag", {"Mag", "Chargeur", "Cargador", "Carregador"}, {"Ammo Max", "Munitions max", "Munición máx.", "Munição máx."}},
    {"wu_mecanism", {"Mecanism", "Mécanisme", "Mecanismo", "Mecanismo"}, {"Reload Time", "Rechargement", "Recarga", "Recarga"}},
};
constexpr Wording WeaponLevels[Levels] = {
    {"Police", "Police", "Policial", "Policial"},
    {"Pro"},
    {"Military", "Militaire", "Militar", "Militar"},
    {"Expert", "Expert", "Élite", "Elite"},
    {"Top Secret"},
};
// clang-format on

std::string Header(const Wording& part, const Wording& levelName, int level, Language language) {
    constexpr Wording Level{"Level", "Niveau", "Nivel", "Nível"};
    return fmt::format("<align=left><#ffffff><b>{} {}</b></color> <size=20><#abfff2>{} {}</color></size>",
                       part[language], levelName[language], Level[language], level);
}

// The level must be from 1 to Levels, since level - 1 indexes the names without a check.
std::string Describe(const BikePart& part, int level, Language language) {
    // Header leaves its align tag open, so it is closed here before the stat lines set their own
    // alignment.
    std::string text = Header(part.name, BikeLevels[level - 1], level, language) + "</align><br>";
    for (size_t i = 0; i < part.stats.size(); ++i) {
        // The zero line height keeps the next break on the same line, so the value stands at the
        // right of its label; 1em then restores the spacing. The third stat of the engine has an
        // empty sign and reads "[TAG2]%", while its first reads "+[TAG0]%".
        text += fmt::format(
            "<br><align=left><size=16>{}</size><line-height=0>"
            "<br><align=right><#128200>{}[TAG{}]%</color><line-height=1em>",
            part.stats[i].label[language], part.stats[i].sign, i);
    }
    return text;
}

std::string Describe(const WeaponPart& part, int level, Language language) {
    return fmt::format("{}<br><br><align=center><size=16>{}</size> <#128200>+[TAG]%</color></align>",
                       Header(part.name, WeaponLevels[level - 1], level, language), part.stat[language]);
}

}  // namespace

void AddUpgradeTexts(TextTable& table) {
    // Generic because the two part types share no base, only the members id and name.
    const auto addName = [&](const auto& part) {
        // Add calls the function at once and does not keep it, so capturing the part by reference
        // is enough.
        table.Add(fmt::format("ui_part_{}", part.id),
                  [&](Language language) { return std::string(part.name[language]); });
    };
    for (const BikePart& part : BikeParts) addName(part);
    for (const WeaponPart& part : WeaponParts) addName(part);

    // Counts from 1 because the number appears both in the key and in the text shown.
    for (int level = 1; level <= Levels; ++level) {
        const auto add = [&](const auto& part) {
            table.Add(fmt::format("{}_{}", part.id, level),
                      [&](Language language) { return Describe(part, level, language); });
        };
        for (const BikePart& part : BikeParts) add(part);
        for (const WeaponPart& part : WeaponParts) add(part);
        table.Add(fmt::format("paint_{}", level), [](Language) { return ""; });
    }
}

}  // namespace KQ
