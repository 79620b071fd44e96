/*
 * Builds the names and descriptions of vehicles, weapons, suits and devices from constant tables.
 * Weapon titles, suits and devices are finished rows that are passed on, while vehicle titles and
 * the descriptions with pros and cons are put together by VehicleTitle and Describe, which hold
 * the layout in one place. AddItemTexts makes those keys from a prefix and the id or category in
 * the table, so these strings are part of the lookup key and not just labels. The lambdas receive
 * the language and pick the matching wording from each part.
 */
#include <fmt/core.h>

#include "game/text/TextTable.h"

namespace KQ {
namespace {

// One vehicle with the two lines of its title. The description is not here: it belongs to the
// whole class and is kept in VehicleClasses.
struct Vehicle {
    // Becomes the key behind "title_", so "bike_4_superMotard" is found as
    // "title_bike_4_superMotard". In each row the part after the number is also the category of a
    // row in VehicleClasses; nothing here checks that the two agree.
    const char* id;
    Wording model;
    // The capitals on the second line of the title. They are separate from the name in the class's
    // Appraisal, so a new translation of a class has to be made in both places.
    Wording classWord;
};

// A heading with a strong and a weak side, the form that vehicle and weapon classes share so that
// Describe can lay out both. The pros and cons are bare sentences: the words in front of them and
// the colours come from Describe.
struct Appraisal {
    Wording name;
    Wording pros;
    Wording cons;
};

// One description for all vehicles of a category, reached by the category and not by the id of a
// vehicle.
struct VehicleClass {
    // Ends the key "class_bike_", with its capitals: "jetSki" gives "class_bike_jetSki", and
    // "jetski" would not be found.
    const char* category;
    Appraisal appraisal;
};

// One appraisal that is repeated under a key for each model of the category, unlike VehicleClass,
// which gets a single key.
struct WeaponClass {
    const char* category;
    // How many models get a description, numbered from 1 up to and including this number. It has
    // to match the number of titles the category has in WeaponTitles, and no code compares them.
    int models;
    Appraisal appraisal;
};

// clang-format off
constexpr Vehicle Vehicles[] = {
    {"bike_1_cross", {"CR Onda 125cc"}, {"DIRTBIKE", "MOTOCROSS", "MOTOCROSS", "DIRTBIKE"}},
    {"bike_2_cross", {"YT 250cc Yamaho"}, {"DIRTBIKE"}},
    {"bike_3_cross", {"KX 450cc Kawakasi"}, {"DIRTBIKE"}},
    {"bike_4_superMotard", {"RS 350cc Onda"}, {"SUPERMOTO", "SUPERMOTARD", "SUPERMOTO", "SUPERMOTO"}},
    {"bike_5_superMotard", {"YZS 450cc Yamaho"}, {"SUPERMOTO", "SUPERMOTARD", "SUPERMOTO", "SUPERMOTO"}},
    {"bike_6_superMotard", {"KXS 550cc Kawakasi"}, {"SUPERMOTO", "SUPERMOTARD", "SUPERMOTO", "SUPERMOTO"}},
    {"bike_7_enduro", {"Husqvarn T450"}, {"ENDURO"}},
    {"bike_8_enduro", {"YZE 500cc Yamaho"}, {"ENDURO"}},
    {"bike_9_enduro", {"KXE 650cc Kawakasi"}, {"ENDURO"}},
    {"bike_10_sfWheel", {"MarsX E-Bike 350Pw"}, {"E-DIRTBIKE"}},
    {"bike_11_sfWheel", {"XRR Stark Motor 450Pw"}, {"E-DIRTBIKE"}},
    {"bike_12_trial", {"Delta Gaz Gaz 250cc"}, {"TRIAL"}},
    {"bike_13_trial", {"Montosa 300cc 4s"}, {"TRIAL"}},
    {"bike_14_roadster", {"Harlay Street 850cc"}, {"ROADSTER"}},
    {"bike_15_roadster", {"Yahamo TRACER 1200cc"}, {"ROADSTER"}},
    {"bike_16_roadster", {"Harlay Sport 1400cc"}, {"ROADSTER"}},
    {"bike_17_speed", {"RC Aprila 250cc"}, {"SPEED", "VITESSE", "VELOCIDAD", "VELOCIDADE"}},
    {"bike_18_speed", {"GBR Homda 600cc"}, {"SPEED", "VITESSE", "VELOCIDAD", "VELOCIDADE"}},
    {"bike_19_speed", {"GRX Sukuzi 750cc"}, {"SPEED", "VITESSE", "VELOCIDAD", "VELOCIDADE"}},
    {"bike_20_speed", {"ZRX Kawakasi 1000cc"}, {"SPEED", "VITESSE", "VELOCIDAD", "VELOCIDADE"}},
    {"bike_21_speed", {"Monster Ducata 1100cc"}, {"SPEED", "VITESSE", "VELOCIDAD", "VELOCIDADE"}},
    {"bike_22_atv", {"XR Vulcan Tiger 125cc"}, {"ATV", "QUAD", "ATV", "ATV"}},
    {"bike_23_atv", {"Maverik Kan-Arm 250cc"}, {"ATV", "QUAD", "ATV", "ATV"}},
    {"bike_24_atv", {"4X Trax Onda 450cc"}, {"ATV", "QUAD", "ATV", "ATV"}},
    {"bike_25_atv", {"TRX Kawakasi 600cc"}, {"ATV", "QUAD", "ATV", "ATV"}},
    {"bike_26_atv", {"MXU Kimko 750cc"}, {"ATV", "QUAD", "ATV", "ATV"}},
    {"bike_27_atv", {"RX Pro Sukuzi 750cc"}, {"ATV", "QUAD", "ATV", "ATV"}},
    {"bike_28_jetSki", {"Xtra Kawakasi 900cc"}, {"JETSKI"}},
    {"bike_29_jetSki", {"Wavy Yamaho 1200cc"}, {"JETSKI"}},
    {"bike_30_jetSki", {"SXT Kawakasi 1800cc"}, {"JETSKI"}},
    {"bike_31_snowmobile", {"Polar Kawakasi 650cc"}, {"SNOWMOBILE"}},
    {"bike_32_snowmobile", {"Arctic Slidoo 850cc"}, {"SNOWMOBILE"}},
    {"bike_33_snowmobile", {"Freerider Slidoo 1000cc"}, {"SNOWMOBILE"}},
    {"bike_34_hoverbike", {"Stark Motor XR 1", "Stark Motor Gen1", "Stark Motor Gen1", "Stark Motor Gen1"}, {"HOVERBIKE"}},
    {"bike_35_hoverbike", {"Stark Motor XR 2", "Stark Motor Gen2", "Stark Motor Gen2", "Stark Motor Gen2"}, {"HOVERBIKE"}},
    {"bike_36_hoverbike", {"Stark Motor XR 3", "Stark Motor Gen3", "Stark Motor Gen3", "Stark Motor Gen3"}, {"HOVERBIKE"}},
};

// Eleven categories, one for each ending used by the ids in Vehicles. A vehicle of a new category
// needs a row here too, or asking for the text of its class throws.
constexpr VehicleClass VehicleClasses[] = {
    {"cross", {{"Dirtbike", "Motocross", "Dirtbike", "Dirtbike"},
        {"Excellent off-road performance, lightweight, agile.", "Excellente en tout-terrain, légère, agile.", "Excelente fuera del asfalto, ligera, ágil.", "Excelente fora de estrada, leve, ágil."},
        {"Limited for on-road use, less comfortable for longer rides.", "Limitée sur route, peu confortable sur longs trajets.", "Limitada en carretera, incómoda en trayectos largos.", "Limitada no asfalto, desconfortável em trajetos longos."}}},
    {"superMotard", {{"SuperMoto", "SuperMotard", "SuperMoto", "SuperMoto"},
        {"Quick on asphalt, sturdy, good range.", "Vive sur l'asphalte, robuste, bonne autonomie.", "Rápida en asfalto, robusta, buena autonomía.", "Rápida no asfalto, robusta, boa autonomia."},
        {"Less grip on loose ground, modest boost.", "Accroche mal sur sol meuble, boost modeste.", "Poco agarre en terreno suelto, turbo modesto.", "Pouca aderência em solo solto, turbo modesto."}}},
    {"enduro", {{"Enduro"},
        {"Long range, frugal, at home on any ground.", "Grande autonomie, sobre, à l'aise partout.", "Gran autonomía, bajo consumo, cómoda en todo terreno.", "Grande autonomia, econômica, à vontade em qualquer solo."},
        {"Heavier than a dirtbike, gentle boost.", "Plus lourde qu'une motocross, boost discret.", "Más pesada que una dirtbike, turbo suave.", "Mais pesada que uma dirtbike, turbo suave."}}},
    {"sfWheel", {{"E-Dirtbike"},
        {"Light, quiet, nimble in the air.", "Légère, silencieuse, maniable en l'air.", "Ligera, silenciosa, manejable en el aire.", "Leve, silenciosa, ágil no ar."},
        {"Little protection, average top speed.", "Peu protégée, vitesse de pointe moyenne.", "Poca protección, velocidad punta discreta.", "Pouca proteção, velocidade máxima mediana."}}},
    {"trial", {{"Trial"},
        {"Featherweight, superb balance, climbs anything.", "Poids plume, équilibre parfait, grimpe partout.", "Peso pluma, gran equilibrio, lo sube todo.", "Peso-pena, ótimo equilíbrio, sobe qualquer coisa."},
        {"Slow, fragile, tiny tank.", "Lente, fragile, tout petit réservoir.", "Lenta, frágil, depósito diminuto.", "Lenta, frágil, tanque minúsculo."}}},
    {"roadster", {{"Roadster"},
        {"Very tough, fast, huge range.", "Très solide, rapide, énorme autonomie.", "Muy resistente, rápida, enorme autonomía.", "Muito resistente, rápida, enorme autonomia."},
        {"Heavy, slow to turn in the air.", "Lourde, lente à pivoter en l'air.", "Pesada, lenta al girar en el aire.", "Pesada, lenta para girar no ar."}}},
    {"speed", {{"Speed", "Vitesse", "Velocidad", "Velocidade"},
        {"Highest top speed, long-lasting boost.", "Vitesse de pointe inégalée, boost durable.", "La mayor velocidad punta, turbo duradero.", "A maior velocidade máxima, turbo duradouro."},
        {"Thirsty, ill at ease off the road.", "Gourmande, mal à l'aise hors du bitume.", "Consume mucho, torpe fuera del asfalto.", "Bebe muito, desajeitada fora do asfalto."}}},
    {"atv", {{"ATV", "Quad", "ATV", "ATV"},
        {"Stable, rugged, strong boost.", "Stable, robuste, boost puissant.", "Estable, resistente, turbo potente.", "Estável, resistente, turbo potente."},
        {"Very heavy, slow off the mark.", "Très lourd, lent au démarrage.", "Muy pesado, lento en la salida.", "Muito pesado, lento na arrancada."}}},
    {"jetSki", {{"Jetski"},
        {"Rules the water, rides out the waves.", "Roi sur l'eau, se joue des vagues.", "Domina el agua, corta las olas.", "Domina a água, corta as ondas."},
        {"For aquatic missions only.", "Réservé aux missions aquatiques.", "Solo para misiones acuáticas.", "Só para missões aquáticas."}}},
    {"snowmobile", {{"Snowmobile", "Motoneige", "Motonieve", "Motoneve"},
        {"Bites into snow and ice, brisk acceleration.", "Mord la neige et la glace, accélère fort.", "Se agarra a la nieve y al hielo, acelera con brío.", "Agarra na neve e no gelo, acelera forte."},
        {"Heavy, barred from most missions.", "Lourde, exclue de la plupart des missions.", "Pesada, excluida de casi todas las misiones.", "Pesada, vetada na maioria das missões."}}},
    {"hoverbike", {{"Hoverbike", "Hoverbike", "Aeromoto", "Hoverbike"},
        {"Fast, soft landings, fierce boost.", "Rapide, réceptions en douceur, boost fulgurant.", "Rápida, aterrizajes suaves, turbo feroz.", "Rápida, pousos suaves, turbo feroz."},
        {"Short range, lightly armored prototype.", "Faible autonomie, prototype peu blindé.", "Poca autonomía, prototipo con poco blindaje.", "Pouca autonomia, protótipo com pouca blindagem."}}},
};

// The keys are written out in full and number the models of each category from 1 without gaps, as
// the loop over WeaponClasses does for the descriptions. Only keys have to differ: "rifle_1" and
// "rifle_3" share a title.
constexpr TextRow WeaponTitles[] = {
    {"title_weapon_pistol_1", {"Walther P99"}},
    {"title_weapon_pistol_2", {"SIG Sauer P320"}},
    {"title_weapon_pistol_3", {"Glock 17"}},
    {"title_weapon_pistol_4", {"Ruger Redhawk 45"}},
    {"title_weapon_pistol_5", {"CZ 75"}},
    {"title_weapon_pistol_6", {"Beretta 92FS"}},
    {"title_weapon_pistol_7", {"Colt 44 Magnum"}},
    {"title_weapon_pistol_8", {"Blaster X"}},
    {"title_weapon_submachine_1", {"Uzi v2"}},
    {"title_weapon_submachine_2", {"Beretta PM12"}},
    {"title_weapon_submachine_3", {"Brugger & Thomet MP9 SC"}},
    {"title_weapon_submachine_4", {"SAF SC"}},
    {"title_weapon_submachine_5", {"MP7 SC"}},
    {"title_weapon_submachine_6", {"Bushmaster ACR"}},
    {"title_weapon_submachine_7", {"AK-74"}},
    {"title_weapon_rifle_1", {"M16A4"}},
    {"title_weapon_rifle_2", {"AK-74"}},
    {"title_weapon_rifle_3", {"M16A4"}},
    {"title_weapon_rifle_4", {"AK-12 Combat"}},
    {"title_weapon_rifle_5", {"MP5SD6 Silent"}},
    {"title_weapon_rifle_6", {"ASM-DT"}},
    {"title_weapon_rifle_7", {"QBZ-95"}},
    {"title_weapon_rifle_8", {"HK416"}},
    {"title_weapon_rifle_9", {"SCAR SC"}},
    {"title_weapon_shotgun_1", {"MCS BREACHING"}},
    {"title_weapon_shotgun_2", {"Remington 880"}},
    {"title_weapon_shotgun_3", {"Remington Double SX"}},
    {"title_weapon_shotgun_4", {"SABR Police"}},
    {"title_weapon_shotgun_5", {"SX10 SC"}},
    {"title_weapon_launcher_1", {"GL40"}},
    {"title_weapon_launcher_2", {"M79"}},
    {"title_weapon_launcher_3", {"RGP40"}},
};

// The counts 8, 7, 9, 5 and 3 add up to the 32 rows of WeaponTitles. A new model therefore takes
// two changes: a title under the next number, and a count raised by one. With only the title its
// description is missing; with only the count its title is, and GetText throws for the missing
// one.
constexpr WeaponClass WeaponClasses[] = {
    {"pistol", 8, {{"Pistol", "Pistolet", "Pistola", "Pistola"},
        {"Lightweight, Precision, Versatile.", "Léger, précis, polyvalent.", "Ligera, precisa, versátil.", "Leve, precisa, versátil."},
        {"Limited Firepower, Range, Rate of Fire.", "Puissance, portée et cadence limitées.", "Potencia, alcance y cadencia limitados.", "Potência, alcance e cadência limitados."}}},
    {"submachine", 7, {{"Submachine", "Mitraillette", "Subfusil", "Submetralhadora"},
        {"High Rate of Fire, Mobility, Recoil Control.", "Cadence élevée, mobilité, recul maîtrisé.", "Alta cadencia, movilidad, control del retroceso.", "Alta cadência, mobilidade, controle do recuo."},
        {"Damage Output, Range, Ammunition Consumption.", "Dégâts, portée, consommation de munitions.", "Daño, alcance, consumo de munición.", "Dano, alcance, consumo de munição."}}},
    {"rifle", 9, {{"Automatic Rifle", "Fusil automatique", "Rifle automático", "Rifle automático"},
        {"Versatile, Firepower, Accuracy.", "Polyvalence, puissance de feu, précision.", "Versatilidad, potencia de fuego, precisión.", "Versatilidade, poder de fogo, precisão."},
        {"Weight, Recoil, Ammo Consumption.", "Poids, recul, consommation de munitions.", "Peso, retroceso, consumo de munición.", "Peso, recuo, consumo de munição."}}},
    {"shotgun", 5, {{"Shotgun", "Fusil à pompe", "Escopeta", "Espingarda"},
        {"High Damage, Spread, Stopping Power.", "Gros dégâts, dispersion, puissance d'arrêt.", "Gran daño, dispersión, poder de parada.", "Dano alto, dispersão, poder de parada."},
        {"Range, Reload Time, Fire Rate.", "Portée, rechargement, cadence de tir.", "Alcance, recarga, cadencia de tiro.", "Alcance, recarga, cadência de tiro."}}},
    {"launcher", 3, {{"Grenade Launcher", "Lance-grenades", "Lanzagranadas", "Lança-granadas"},
        {"Area Damage, Versatile Ammunition, Terrain Control.", "Dégâts de zone, munitions variées, contrôle du terrain.", "Daño de área, munición versátil, control del terreno.", "Dano em área, munição versátil, controle do terreno."},
        {"Limited Ammo, Reload Time, Precision.", "Munitions limitées, rechargement, précision.", "Munición limitada, recarga, precisión.", "Munição limitada, recarga, precisão."}}},
};

/// Each stands for two keys, ending in "_m" and "_f".
constexpr TextRow Suits[] = {
    {"title_1a_civil_mecano", {"Mechanic’s outfit", "Tenue de mécano", "Ropa de mecánico", "Roupa de mecânico"}},
    {"title_1b_civil_adventure", {"Adventurer’s outfit", "Tenue d'aventurier", "Ropa de aventurero", "Roupa de aventureiro"}},
    {"title_1c_civil_everydayLeather", {"Leather jacket", "Veste en cuir", "Chaqueta de cuero", "Jaqueta de couro"}},
    {"title_1d_civil_riderCross", {"Motocross gear", "Tenue de mototcross", "Ropa de motocross", "Roupa de motocross"}},
    {"title_1e_civil_riderSpeed", {"Motorcycle suit", "Combinaison de moto", "Mono de moto", "Macacão de moto"}},
    {"title_1f_civil_everyday1", {"City clothes", "Vêtements de ville", "Ropa de ciudad", "Roupas de cidade"}},
    {"detail_1a_civil_mecano", {"Protects from minor impacts.", "Protège des petits chocs.", "Protege de pequeños golpes.", "Protege contra pequenos impactos."}},
    {"detail_1b_civil_adventure", {"Ideal for adventures.", "Idéal pour partir à l'aventure.", "Ideal para ir de aventura.", "Ideal para aventuras."}},
    {"detail_1c_civil_everydayLeather", {"Protects during small slips.", "Protège lors de petits glissades.", "Protege durante pequeñas deslizamientos.", "Protege durante pequenos deslizamentos."}},
    {"detail_1d_civil_riderCross", {"Protects in case of a heavy fall.", "Protège en cas de chute lourde.", "Protege en caso de caídas fuertes.", "Protege em caso de quedas fortes."}},
    {"detail_1e_civil_riderSpeed", {"Protects during major slips.", "Protège lors de grosses glissades.", "Protege durante grandes deslizamientos.", "Protege durante grandes escorregões."}},
    {"detail_1f_civil_everyday1", {"Minimum protection.", "Protection minimum.", "Protección mínima.", "Proteção mínima."}},
};

// The numbers have two digits, so "title_device_1" would not find "title_device_01". Each device
// needs a title and a detail row. These rows give one wording instead of four.
constexpr TextRow Devices[] = {
    {"title_device_01", {"Scanner Brings"}},
    {"title_device_02", {"Hack module HRC"}},
    {"title_device_03", {"C4 device"}},
    {"detail_device_01", {"Scan any enemy communication center."}},
    {"detail_device_02", {"Hack any control system."}},
    {"detail_device_03", {"Huge explosive to explode enemy structures."}},
};
// clang-format on

std::string VehicleTitle(const Vehicle& vehicle, Language language) {
    // The model stands in large bold type over the class word in yellow. Both arguments have the
    // same type, so swapping them would still compile and only show on screen. For "bike_17_speed"
    // in French the second line reads "VITESSE".
    return fmt::format(
        "<font=spyagency3_2cond SDF><size=24><b>{}</b></size></font><br><size=20><#ffcc00>{}</color></size>",
        vehicle.model[language], vehicle.classWord[language]);
}

/// `gap` stands between the pros and the cons.
std::string Describe(const Appraisal& appraisal, std::string_view gap, Language language) {
    // The two headings are kept here and get no key, since they are only shown inside a
    // description. The capital sets them apart from the fields of Appraisal, which hold the
    // sentences after them.
    constexpr Wording Pros{"Pros", "Atouts", "Ventajas", "Prós"};
    constexpr Wording Cons{"Cons", "Défauts", "Desventajas", "Contras"};
    // The six places are filled by position: name, heading, pros, gap, heading, cons. For the
    // English rifle that is "Automatic Rifle", then "Pros" with "Versatile, Firepower, Accuracy.",
    // the gap, and "Cons" with its sentence. The wordings go in as arguments and not as part of
    // the format, so a brace in a translation would be printed as it is. The gap is also just text
    // and has to bring its own line break, or the cons would follow on the same line.
    return fmt::format(
        "<size=24><#ffcc00><b>{}</b></color></size><br><b>{}</b> <#cccccc>{}</color>{}<b>{}</b> <#cccccc>{}</color>",
        appraisal.name[language], Pros[language], appraisal.pros[language], gap, Cons[language],
        appraisal.cons[language]);
}

}  // namespace

// Gives 141 keys in all: 36 vehicle titles, 11 vehicle classes, 32 weapon titles, 32 weapon
// descriptions, 24 for suits and 6 for devices. No step reads what an earlier one added, so the
// order matters only if a key were given twice, when Lang keeps the first.
void AddItemTexts(TextTable& table) {
    for (const Vehicle& vehicle : Vehicles) {
        // The title is made by a function of the language because its layout is the same for each
        // vehicle and only the two wordings change.
        table.Add(fmt::format("title_{}", vehicle.id),
                  [&](Language language) { return VehicleTitle(vehicle, language); });
    }
    for (const VehicleClass& kind : VehicleClasses) {
        // Two line breaks leave an empty line between pros and cons; the weapons below use one and
        // stay closer together.
        table.Add(fmt::format("class_bike_{}", kind.category),
                  [&](Language language) { return Describe(kind.appraisal, "<br><br>", language); });
    }
    // These titles go in as written, without the font, size and colour that VehicleTitle puts
    // around a vehicle's name.
    table.Add(WeaponTitles);
    for (const WeaponClass& kind : WeaponClasses) {
        // Starts at 1 and includes the last number, to meet the numbering of the titles:
        // "launcher" with 3 models gives "detail_weapon_launcher_1" to "detail_weapon_launcher_3".
        for (int model = 1; model <= kind.models; ++model) {
            // Each model gets its own key with the same text, so whoever shows a weapon can ask by
            // model without knowing that the appraisal belongs to the category.
            table.Add(fmt::format("detail_weapon_{}_{}", kind.category, model),
                      [&](Language language) { return Describe(kind.appraisal, "<br>", language); });
        }
    }
    // The same rows go in twice, so both forms of a suit always share their wording.
    // "title_1a_civil_mecano" is found only with an ending, as "title_1a_civil_mecano_m" or
    // "title_1a_civil_mecano_f". A text that differs between the two would need rows outside this
    // array.
    table.Add(Suits, "_m");
    table.Add(Suits, "_f");
    table.Add(Devices);
}

}  // namespace KQ
