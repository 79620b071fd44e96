/*
 * Works out, for each bike and paint rank, the names of the body, tyre and glass materials and the
 * two colors of the paint's button. SetupBikeTextureConverter computes them once into two maps
 * under the same key, made of paint_, the bike id and the rank, and the getters only look keys up.
 * The tables go by bike number, which is the bike's position in the list of ids counted from 1, so
 * _bikeList has to be filled first and its order matters.
 */
#include <map>
#include <span>

#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"

namespace KQ {
namespace {

/// These have paints, but no catalogue row yet.
constexpr std::array UnlistedBikes{"bike_35_hoverbike", "bike_36_hoverbike"};

/// The materials of a run of bike numbers: the prefix and a word for each paint.
struct MaterialRow {
    // Both ends are included. The ranges of one table do not overlap, and MaterialName takes the
    // first that fits. Numbers may be left out: bikes 22 to 27 have no glass row.
    int firstBike, lastBike;
    const char* prefix;
    // Indexed by paint rank. If PaintsPerBike grows, each row needs more words, because entries
    // left out are null pointers, which MaterialName must not append to a string.
    std::array<const char*, GameDatas::PaintsPerBike> words;
};

struct ButtonColors {
    std::uint32_t main, second;
};

// clang-format off
constexpr MaterialRow Tyres[]{
    {1,  3,  "Tyre_cross_01_", {"black", "metal",  "white", "metal",  "black",     "hitech", "gold"}},
    {4,  4,  "Tyre_road_01_",  {"black", "white",  "black", "white",  "grey",      "hitech", "gold"}},
    {5,  5,  "Tyre_road_01_",  {"white", "black",  "grey",  "black",  "grey",      "hitech", "gold"}},
    {6,  6,  "Tyre_road_01_",  {"grey",  "green",  "grey",  "white",  "black",     "hitech", "gold"}},
    {7,  11, "Tyre_cross_01_", {"black", "metal",  "white", "metal",  "black",     "hitech", "gold"}},
    {12, 13, "Tyre_road_01_",  {"green", "orange", "black", "white",  "grey",      "hitech", "gold"}},
    {14, 16, "Tyre_road_01_",  {"green", "orange", "black", "white",  "camo_blue", "hitech", "gold"}},
    {17, 17, "Tyre_road_01_",  {"grey",  "grey",   "white", "black",  "camo_blue", "hitech", "gold"}},
    {18, 18, "Tyre_road_01_",  {"black", "black",  "white", "orange", "camo_blue", "hitech", "gold"}},
    {19, 19, "Tyre_road_01_",  {"grey",  "orange", "black", "white",  "camo_blue", "hitech", "gold"}},
    {20, 20, "Tyre_road_01_",  {"green", "black",  "white", "black",  "camo_blue", "hitech", "gold"}},
    {21, 21, "Tyre_road_01_",  {"grey",  "orange", "black", "white",  "camo_blue", "hitech", "gold"}},
    {22, 26, "Tyre_road_01_",  {"green", "orange", "black", "white",  "grey",      "hitech", "gold"}},
    {27, 27, "Tyre_road_01_",  {"green", "orange", "black", "white",  "grey",      "gold",   "gold"}},
};

constexpr MaterialRow Glass[]{
    {17, 17, "_Glass_", {"grey", "blue", "blue", "blue", "blue",  "black", "gold"}},
    {18, 21, "_Glass_", {"grey", "blue", "blue", "blue", "black", "black", "gold"}},
    {28, 36, "_Glass_", {"blue", "blue", "blue", "blue", "blue",  "blue",  "blue"}},
};

constexpr ButtonColors StandardColors[GameDatas::PaintsPerBike]{
    {0x74FF34, 0xFFFFFF},
    {0xFFB728, 0xFFFFFF},
    {0x3192FF, 0xFFFFFF},
    {0xFF4E2F, 0xFFFFFF},
    {0xFFFFFF, 0xFFFFFF},
    {0xFFFFFF, 0x990000},
    {0x232323, 0xDAB74E},
};

/// By bike number: the bikes whose first five paints are their own.
const std::map<int, std::vector<ButtonColors>> OwnColors{
    {1,  {{0xFFB728,0xFFFFFF}, {0xFEFE11,0xF50B0A}, {0x00FF00,0xFFFFFF}, {0x000000,0xFFFFFF}, {0x457638,0xC3CB9C}}},
    {2,  {{0x002A62,0x858585}, {0xB00000,0x858585}, {0x242424,0x8C9093}, {0x9A41FF,0x8C9093}, {0x457638,0xC3CB9C}}},
    {3,  {{0x04DAD0,0x073F39}, {0xFECB07,0x3D3D3D}, {0xB5F30F,0x3D3D3D}, {0x043DFA,0x3D3D3D}, {0x457638,0xC3CB9C}}},
    {4,  {{0xFD0101,0xFFFFFF}, {0x00348B,0xFFFFFF}, {0x008B58,0x484848}, {0xF6A60E,0x0A1743}, {0x384B59,0x7A94A0}}},
    {5,  {{0x2551FF,0xFFFFFF}, {0xBC0000,0xFFFFFF}, {0xA745BC,0xFFFFFF}, {0x251722,0xED1B2F}, {0x384B59,0x7A94A0}}},
    {6,  {{0x3270FE,0xFFFFFF}, {0x14D700,0xFFFFFF}, {0xFF8400,0xFFFFFF}, {0xB30000,0x75B1B1}, {0x82ACC3,0x1E2936}}},
    {8,  {{0xD800E5,0xFFFFFF}, {0x0A2487,0xFFFFFF}, {0xFF9000,0xFFFFFF}, {0xE5FA00,0x0D2785}, {0x7E7F64,0x222222}}},
    {10, {{0x3A4C56,0x58D7E6}, {0x364525,0xF48B29}, {0x482A28,0x00FFA8}, {0x282828,0xF46D41}, {0x464B4E,0xC0D1DA}}},
    {11, {{0xE0500A,0x8F9194}, {0xB052DB,0x8F9194}, {0x00CFB9,0x8F9194}, {0xFF0000,0xD7D7D7}, {0xB0B4A2,0x55553A}}},
    {12, {{0x24BFFF,0xAAAAAA}, {0xFF8B70,0xAAAAAA}, {0x9CFF70,0xAAAAAA}, {0xFFFFFF,0xD30000}, {0x86AFC5,0x26506B}}},
    {13, {{0xFF2A00,0x2E3438}, {0xCB3DB2,0x2E3438}, {0x2EC2CB,0x2E3438}, {0xFF0000,0x000000}, {0x48492E,0xAFB4A2}}},
};

/// By bike number and paint rank.
const std::map<std::pair<int, int>, ButtonColors> SingleColors{
    {{7, 4},  {0x7E7F64, 0x222222}},
    {{9, 4},  {0x7E7F64, 0x222222}},
    {{35, 5}, {0x8E8E8E, 0xFFFFFF}},
    {{35, 6}, {0xFFFFFF, 0x990000}},
    {{36, 0}, {0x232323, 0xDAB74E}},
};
// clang-format on

/// Empty for a bike that no row covers.
std::string MaterialName(std::span<const MaterialRow> rows, int bike, int rank) {
    for (const MaterialRow& row : rows) {
        // Joins prefix and word: bike 4 at rank 1 matches the row from 4 to 4 and gives
        // Tyre_road_01_white.
        if (row.firstBike <= bike && bike <= row.lastBike) return std::string(row.prefix) + row.words[rank];
    }
    return {};
}

// The most specific table wins: first an entry for this bike and rank, then the bike's own list,
// then the standard color of the rank. Bike 7 at rank 4 is found in SingleColors. Bike 1 has five
// colors of its own, so rank 4 gives 0x457638 as main, while rank 5 falls through to the standard
// 0xFFFFFF.
ButtonColors ColorsOf(int bike, int rank) {
    if (SingleColors.contains({bike, rank})) return SingleColors.at({bike, rank});
    const bool own = OwnColors.contains(bike) && rank < std::ssize(OwnColors.at(bike));
    return own ? OwnColors.at(bike)[rank] : StandardColors[rank];
}

}  // namespace

void GameDatas::SetupBikeTextureConverter() {
    std::vector<std::string> ids = KeysOf(_bikeList);
    // Appended after the catalogue's bikes, these two take the next numbers. They get 35 and 36,
    // their numbers in Glass and SingleColors, only while _bikeList holds 34 bikes.
    ids.insert(ids.end(), UnlistedBikes.begin(), UnlistedBikes.end());
    for (int bike = 1; bike <= std::ssize(ids); ++bike) {
        for (int rank = 0; rank < PaintsPerBike; ++rank) {
            // For bike_35_hoverbike at rank 0 the body is bike_35_hoverbike_0 and the key
            // paint_bike_35_hoverbike_0. GetBikeColorButtons builds its key in the same form, so
            // the two must change together.
            const std::string body = fmt::format("{}_{}", ids[bike - 1], rank);
            const ButtonColors colors = ColorsOf(bike, rank);
            _bikeTextureConverter["paint_" + body] = {body, MaterialName(Tyres, bike, rank),
                                                      MaterialName(Glass, bike, rank)};
            _bikeColorButtons["paint_" + body] = {engine::Rgb(colors.main), engine::Rgb(colors.second)};
        }
    }
}

const GameDatas::PaintMaterials& GameDatas::GetupBikeTextureConverter(const std::string& matId) const {
    return Lookup(_bikeTextureConverter, matId, "paint");
}

const GameDatas::PaintColors& GameDatas::GetPaintColors(const std::string& matId) const {
    return Lookup(_bikeColorButtons, matId, "paint");
}

// The rank must lie from 0 to PaintsPerBike - 1 and the current bike must be among those the setup
// numbered, or there is no entry under the key built here.
const GameDatas::PaintColors& GameDatas::GetBikeColorButtons(int rank) const {
    return GetPaintColors(fmt::format("paint_{}_{}", GameSession::Instance().GetCurrentBikeId(), rank));
}

}  // namespace KQ
