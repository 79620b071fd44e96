/*
 * Fills the lookup of wheel physics values with one friction and one bounciness number for each
 * pairing of a wheel category and a ground. The numbers sit in two constant tables with a row per
 * category, and a single pass over both flattens them into text keys. Nothing is computed on the
 * way: the tables hold the final values. An entry is found again only by the same key text, so the
 * words in the tables bind as much as the numbers.
 */
#include "game/catalogue/GameDatas.h"

namespace KQ {
namespace {

// The order here sets the columns of both tables, and each word goes into the keys exactly as
// spelled, "mudd" included. A new ground needs a number at the same place in each row: a row left
// short would still compile and end in zeros.
constexpr std::array Grounds{"soil", "mudd",  "sand", "asphalt", "concrete", "snow",
                             "ice",  "water", "lava", "metal",   "wood"};

struct WheelRow {
    const char* category;
    // Indexed as Grounds is: in the enduro friction row, 19.4 stands at index 9, which is "metal".
    std::array<float, Grounds.size()> byGround;
};

// clang-format off
constexpr WheelRow Friction[]{
  //                soil mudd sand asphalt concrete snow ice water lava metal wood
    {"cross",       {20, 15,  12,  12,     11,      13,  10, 0,    15,  19,   11}},
    {"enduro",      {15, 10,  15,  14,     13,      14,  9,  0,    10,  19.4, 13}},
    {"trial",       {15, 9,   9,   18,     19,      12,  9,  0,    9,   20,   19}},
    {"superMotard", {14, 9,   11,  18,     19,      16,  8,  0,    9,   19.8, 19}},
    {"speed",       {14, 9,   8,   20,     16,      10,  5,  0,    9,   19.2, 16}},
    {"roadster",    {10, 9,   8,   20,     16,      10,  5,  0,    9,   19.2, 16}},
    {"chopper",     {10, 9,   6,   20,     16,      10,  6,  0,    9,   19.2, 16}},
    {"sfWheel",     {20, 15,  12,  12,     11,      13,  10, 0,    15,  19.4, 11}},
    {"snowmobile",  {2,  2,   2,   2,      0,       20,  20, 0,    2,   0,    0}},
    {"jetSki",      {2,  2,   2,   2,      0,       0,   0,  20,   2,   0,    0}},
    {"atv",         {16, 17,  14,  14,     13,      16,  14, 0,    17,  19.8, 13}},
    {"hovercraft",  {14, 14,  14,  14,     14,      14,  14, 10,   14,  0.7,  0.7}},
    {"hoverbike",   {14, 14,  14,  14,     14,      14,  14, 10,   14,  14,   14}},
};
// clang-format on

// clang-format off
constexpr WheelRow Bounciness[]{
  //                soil  mudd sand asphalt concrete snow ice  water lava metal wood
    {"cross",       {0,   0,   0,   0,      0,       0,   0,   0,    0,   0,    0}},
    {"enduro",      {0,   0,   0,   0,      0,       0,   0,   0,    0,   0.35, 0.4}},
    {"trial",       {0,   0,   0,   0,      0,       0,   0,   0,    0,   0,    0}},
    {"superMotard", {0.2, 0.1, 0.2, 0.1,    0.1,     0,   0.1, 0,    0.1, 0.15, 0.2}},
    {"speed",       {0.3, 0.3, 0.1, 0.2,    0.2,     0.1, 0.2, 0,    0.3, 0.25, 0.3}},
    {"roadster",    {0.3, 0.3, 0.1, 0.2,    0.2,     0.1, 0.2, 0,    0.3, 0.25, 0.3}},
    {"chopper",     {0.4, 0.4, 0.1, 0.2,    0.2,     0.1, 0.2, 0,    0.4, 0.25, 0.3}},
    {"sfWheel",     {0.1, 0,   0.1, 0.3,    0.3,     0.1, 0.3, 0,    0,   0.35, 0.4}},
    {"snowmobile",  {0,   0,   0,   0,      0,       0,   0,   0,    0,   0,    0}},
    {"jetSki",      {0,   0,   0,   0,      0,       0,   0,   0.3,  0,   0,    0}},
    {"atv",         {0.3, 0.2, 0.1, 0.3,    0.3,     0.1, 0.3, 0,    0.2, 0.3,  0.3}},
    {"hovercraft",  {0.3, 0.3, 0.3, 0.3,    0.3,     0.3, 0.3, 0.3,  0.3, 0.3,  0.3}},
    {"hoverbike",   {0.3, 0.3, 0.3, 0.3,    0.3,     0.3, 0.3, 0.3,  0.3, 0.3,  0.3}},
};
// clang-format on

}  // namespace

void GameDatas::SetupPhysicMaterials() {
    // Spreads one row over 11 entries. The row does not say which property it holds, so the caller
    // has to name it.
    const auto add = [this](const WheelRow& row, const char* property) {
        for (size_t ground = 0; ground < Grounds.size(); ++ground) {
            // The cross row at ground 0 of the friction table gives "wheel_cross_soil_friction"
            // with the value 20.
            const std::string key = fmt::format("wheel_{}_{}_{}", row.category, Grounds[ground], property);
            _physicMaterialByBikeTypeAndGround[key] = row.byGround[ground];
        }
    };
    // Each table has 13 rows, so each loop writes 143 entries. The property word keeps the two
    // sets apart; without it the second loop would overwrite the first.
    for (const WheelRow& row : Friction) add(row, "friction");
    for (const WheelRow& row : Bounciness) add(row, "bounciness");
}

}  // namespace KQ
