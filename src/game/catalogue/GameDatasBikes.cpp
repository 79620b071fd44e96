/*
 * Holds the bikes' figures as two constant tables and joins them into the catalogue. SetupBikes
 * first adds a bike for each driving row, then finds it again by id to fill in chassis, category
 * and prices. The order of DrivingRows therefore becomes the order of the bike list, on which the
 * ranks, the new player's first bike and the upgrade factors depend. The last piece of an id gives
 * the category, which also selects the button colour.
 */
#include "engine/scene/Strings.h"
#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"

namespace KQ {
namespace {

// The stats are filled by position, so the columns must keep the member order of DrivingStats.
// These are absolute values, whereas an upgrade uses the same struct for percentages. Many rows
// are scaled from the first bike of their category: bike_5_superMotard has 380 * 1.03 = 391.4 for
// speed and 13 * 0.97 = 12.61 for fuel per second. They are written out, though, so changing one
// row does not carry over to the others.
struct DrivingRow {
    const char* id;
    DrivingStats stats;
};

// clang-format off
constexpr DrivingRow DrivingRows[]{
  //                       speed   accel   tilt    in air  fuel    per s  boost  speed   stock  per s  hp
    {"bike_1_cross",       {350,   50,     570,    190,    800,    15,    1.5,   1.1,    52,    6,     10}},
    {"bike_2_cross",       {350.2, 34.093, 587.1,  195.7,  803.4,  14.55, 1.545, 1.133,  53.56, 5.82,  15.45}},
    {"bike_3_cross",       {360.4, 35.086, 604.2,  201.4,  826.8,  14.1,  1.59,  1.166,  55.12, 5.64,  15.9}},
    {"bike_4_superMotard", {380,   32.2,   510,    180,    990,    13,    0.9,   1.06,   61,    8,     25}},
    {"bike_5_superMotard", {391.4, 33.166, 525.3,  185.4,  1019.7, 12.61, 0.927, 1.0918, 62.83, 7.76,  25.75}},
    {"bike_6_superMotard", {402.8, 34.132, 540.6,  190.8,  1049.4, 12.22, 0.954, 1.1236, 64.66, 7.52,  26.5}},
    {"bike_7_enduro",      {370,   32.2,   540,    180,    1060,   11,    0.8,   1.07,   58,    6.5,   19}},
    {"bike_8_enduro",      {381.1, 33.166, 556.2,  185.4,  1091.8, 10.67, 0.824, 1.1021, 59.74, 6.305, 19.57}},
    {"bike_9_enduro",      {392.2, 34.132, 572.4,  190.8,  1123.6, 10.34, 0.848, 1.1342, 61.48, 6.11,  20.14}},
    {"bike_10_sfWheel",    {360,   33.1,   570,    190,    920,    14,    1,     1.08,   55,    7,     17}},
    {"bike_11_sfWheel",    {370.8, 34.093, 587.1,  195.7,  947.6,  13.58, 1.03,  1.1124, 56.65, 6.79,  17.51}},
    {"bike_12_trial",      {340,   34,     600,    200,    710,    16,    1.4,   1.09,   49,    8.5,   13}},
    {"bike_13_trial",      {360.4, 36.04,  636,    212,    752.6,  15.04, 1.484, 1.1554, 51.94, 7.99,  13.78}},
    {"bike_14_roadster",   {390,   33.1,   495,    160,    1130,   10,    1.2,   1.04,   70,    7.5,   27}},
    {"bike_15_roadster",   {401.7, 34.093, 509.85, 164.8,  1163.9, 9.7,   1.236, 1.0712, 72.1,  7.275, 27.81}},
    {"bike_16_roadster",   {413.4, 35.086, 524.7,  169.6,  1197.8, 9.4,   1.272, 1.1024, 74.2,  7.05,  28.62}},
    {"bike_17_speed",      {400,   31.3,   510,    170,    1200,   17,    1.3,   1.05,   67,    5,     23}},
    {"bike_18_speed",      {412,   32.239, 525.3,  175.1,  1236,   16.49, 1.339, 1.0815, 69.01, 4.85,  23.69}},
    {"bike_19_speed",      {424,   33.178, 540.6,  180.2,  1272,   15.98, 1.378, 1.113,  71.02, 4.7,   24.38}},
    {"bike_20_speed",      {436,   34.117, 555.9,  185.3,  1308,   15.47, 1.417, 1.1445, 73.03, 4.55,  25.07}},
    {"bike_21_speed",      {448,   35.056, 571.2,  190.4,  1344,   14.96, 1.456, 1.176,  75.04, 4.4,   25.76}},
    {"bike_22_atv",        {350,   31.3,   525,    175,    920,    12,    1.1,   1.11,   64,    5.5,   21}},
    {"bike_23_atv",        {360.5, 32.239, 540.75, 180.25, 947.6,  11.64, 1.133, 1.1433, 65.92, 5.335, 21.63}},
    {"bike_24_atv",        {371,   33.178, 556.5,  185.5,  975.2,  11.28, 1.166, 1.1766, 67.84, 5.17,  22.26}},
    {"bike_25_atv",        {381.5, 34.117, 572.25, 190.75, 1002.8, 10.92, 1.199, 1.2099, 69.76, 5.005, 22.89}},
    {"bike_26_atv",        {392,   35.056, 588,    196,    1030.4, 10.56, 1.232, 1.2432, 71.68, 4.84,  23.52}},
    {"bike_27_atv",        {402.5, 35.995, 603.75, 201.25, 1058,   10.2,  1.265, 1.2765, 73.6,  4.675, 24.15}},
    {"bike_28_jetSki",     {350,   32.2,   510,    170,    990,    15,    1.1,   1.07,   55,    7.5,   17}},
    {"bike_29_jetSki",     {360.5, 33.166, 525.3,  175.1,  1019.7, 14.55, 1.133, 1.1021, 56.65, 7.275, 17.51}},
    {"bike_30_jetSki",     {371,   34.132, 540.6,  180.2,  1049.4, 14.1,  1.166, 1.1342, 58.3,  7.05,  18.02}},
    {"bike_31_snowmobile", {350,   34,     510,    170,    990,    15,    1.1,   1.07,   55,    7.5,   17}},
    {"bike_32_snowmobile", {360.5, 35.02,  525.3,  175.1,  1019.7, 14.55, 1.133, 1.1021, 56.65, 7.275, 17.51}},
    {"bike_33_snowmobile", {371,   36.04,  540.6,  180.2,  1049.4, 14.1,  1.166, 1.1342, 58.3,  7.05,  18.02}},
    {"bike_34_hoverbike",  {380,   32.2,   510,    170,    850,    15,    1.4,   1.1,    58,    7.5,   17}},
};
// clang-format on

using SuspensionFactors = decltype(Bike::m_suspension_setting);
// Each range has five values in rising order with 1 in the middle. Here they step by 0.1, in
// Medium by 0.2 and in Wide by 0.25, so Wide reaches from half to one and a half.
constexpr SuspensionFactors Narrow{0.8, 0.9, 1, 1.1, 1.2};
constexpr SuspensionFactors Medium{0.6, 0.8, 1, 1.2, 1.4};
constexpr SuspensionFactors Wide{0.5, 0.75, 1, 1.25, 1.5};

// What a bike needs beyond its driving stats. The rows are matched to DrivingRows by id, so their
// order has no effect, but a bike left out here would keep the default category, mass and prices.
struct ChassisRow {
    const char* id;
    // Copied unchanged into m_missionDisplay. Never takes the place of a number for the bikes that
    // have none, and no two bikes here share a number.
    int menu;
    // The spring value is for the front only, since the rear is derived from it; the damper value
    // serves both ends.
    float mass, antiBounce, frontSpring, damper;
    SuspensionFactors settings;
    // Three alternative prices for the same bike, in the order that SetPrices takes them. Unlike
    // the upgrade columns, these hold only coins and gems, never a video.
    Price a, b, c;
};

// clang-format off
const ChassisRow ChassisRows[]{
  //                       menu   mass   bounce spring damper range   a           b           c
    {"bike_1_cross",       0,     120,   120,   12000, 340,   Narrow, Coins(99),  Coins(360), Coins(500)},
    {"bike_2_cross",       8,     116.4, 130,   12360, 350.2, Medium, Coins(200), Coins(565), Gems(25)},
    {"bike_3_cross",       Never, 112.8, 140,   12720, 360.4, Wide,   Gems(30),   Gems(30),   Gems(40)},
    {"bike_4_superMotard", 1,     140,   120,   12500, 350,   Narrow, Coins(120), Coins(368), Coins(650)},
    {"bike_5_superMotard", 12,    135.8, 130,   12875, 360.5, Medium, Coins(127), Gems(35),   Gems(25)},
    {"bike_6_superMotard", Never, 131.6, 140,   13250, 371,   Wide,   Gems(42),   Gems(48),   Gems(47)},
    {"bike_7_enduro",      6,     130,   120,   11500, 330,   Narrow, Coins(135), Coins(462), Coins(910)},
    {"bike_8_enduro",      15,    126.1, 130,   11845, 339.9, Medium, Coins(280), Gems(37),   Gems(34)},
    {"bike_9_enduro",      Never, 122.2, 140,   12190, 349.8, Wide,   Gems(47),   Gems(52),   Gems(77)},
    {"bike_10_sfWheel",    Never, 110,   150,   11000, 320,   Wide,   Coins(177), Coins(569), Coins(950)},
    {"bike_11_sfWheel",    Never, 106.7, 160,   11330, 329.6, Wide,   Coins(200), Gems(57),   Gems(65)},
    {"bike_12_trial",      4,     100,   150,   10500, 310,   Medium, Coins(150), Coins(535), Coins(970)},
    {"bike_13_trial",      10,    94,    160,   10815, 319.3, Wide,   Coins(199), Gems(60),   Gems(62)},
    {"bike_14_roadster",   Never, 160,   110,   13500, 370,   Narrow, Coins(210), Coins(423), Coins(890)},
    {"bike_15_roadster",   Never, 155.2, 120,   13905, 381.1, Medium, Coins(320), Coins(510), Gems(35)},
    {"bike_16_roadster",   Never, 150.4, 130,   14310, 392.2, Wide,   Gems(60),   Gems(45),   Gems(84)},
    {"bike_17_speed",      Never, 150,   100,   13000, 360,   Narrow, Coins(199), Coins(475), Coins(1150)},
    {"bike_18_speed",      Never, 145.5, 110,   13390, 370.8, Narrow, Coins(340), Coins(596), Gems(27)},
    {"bike_19_speed",      Never, 141,   120,   13780, 381.6, Medium, Coins(410), Gems(47),   Gems(41)},
    {"bike_20_speed",      Never, 136.5, 130,   14170, 392.4, Medium, Coins(495), Gems(65),   Gems(60)},
    {"bike_21_speed",      Never, 132,   140,   14560, 403.2, Wide,   Gems(76),   Gems(80),   Gems(97)},
    {"bike_22_atv",        7,     170,   110,   13500, 370,   Narrow, Coins(280), Coins(557), Coins(1100)},
    {"bike_23_atv",        11,    164.9, 110,   13905, 381.1, Narrow, Coins(299), Coins(637), Gems(25)},
    {"bike_24_atv",        Never, 159.8, 120,   14310, 392.2, Medium, Coins(325), Gems(29),   Gems(38)},
    {"bike_25_atv",        Never, 154.7, 130,   14715, 403.3, Medium, Coins(367), Gems(38),   Gems(49)},
    {"bike_26_atv",        Never, 149.6, 140,   15120, 414.4, Wide,   Coins(485), Gems(45),   Gems(67)},
    {"bike_27_atv",        Never, 144.5, 150,   15525, 425.5, Wide,   Gems(97),   Gems(65),   Gems(95)},
    {"bike_28_jetSki",     Never, 150,   130,   10500, 310,   Narrow, Coins(301), Coins(399), Coins(990)},
    {"bike_29_jetSki",     Never, 145.5, 140,   10815, 319.3, Medium, Coins(483), Coins(577), Gems(35)},
    {"bike_30_jetSki",     Never, 141,   150,   11130, 328.6, Wide,   Gems(120),  Gems(80),   Gems(54)},
    {"bike_31_snowmobile", 14,    150,   130,   12500, 350,   Narrow, Coins(300), Coins(420), Coins(890)},
    {"bike_32_snowmobile", Never, 145.5, 140,   12875, 360.5, Medium, Coins(499), Coins(547), Gems(27)},
    {"bike_33_snowmobile", Never, 141,   150,   13250, 371,   Wide,   Gems(137),  Gems(67),   Gems(45)},
    {"bike_34_hoverbike",  Never, 140,   170,   12500, 350,   Wide,   Gems(141),  Gems(120),  Gems(96)},
};
// clang-format on

}  // namespace

// Reads the constexpr rows and not _bikeList, so it needs neither an instance nor Init. The ids
// come in the same order in which SetupBikes adds the bikes.
std::vector<std::string> GameDatas::BikeIds() {
    std::vector<std::string> ids;
    for (const DrivingRow& row : DrivingRows) ids.emplace_back(row.id);
    return ids;
}

void GameDatas::SetupBikes() {
    // The cast limits the assignment to the DrivingStats base of the new bike, leaving its other
    // members as they were. This pass must finish first, because the next loop looks the bikes up
    // by id.
    for (const DrivingRow& row : DrivingRows) static_cast<DrivingStats&>(AddRow(_bikeList, row.id)) = row.stats;
    for (const ChassisRow& row : ChassisRows) {
        Bike& bike = _bikeList.at(row.id);
        bike.m_missionDisplay = row.menu;
        // "bike_10_sfWheel" splits into "bike", "10" and "sfWheel", and the last piece becomes the
        // category. A category can therefore hold no underscore, and a new one needs an entry in
        // BonusTenths and in the button colours.
        bike.m_category = engine::Split(row.id, '_').back();
        bike.m_mass = row.mass;
        bike.m_antiBound = row.antiBounce;
        bike.m_suspension_front_spring = row.frontSpring;
        // The rear spring is half the front one: 12000 in front gives 6000 behind for
        // bike_1_cross. Changing a row's spring thus moves both ends and keeps their ratio.
        bike.m_suspension_rear_spring = row.frontSpring / 2;
        // Front and rear get the same damping, 340 each for bike_1_cross, although their springs
        // differ.
        bike.m_suspension_front_damp = bike.m_suspension_rear_damp = row.damper;
        bike.m_suspension_setting = row.settings;
        // Stores all three prices; the choice among them is left to the time when a price is asked
        // for.
        bike.SetPrices(row.a, row.b, row.c);
    }
}

engine::Color GameDatas::GetButtonBikeColorByCategory(const std::string& category) const {
    // Built on the first call and kept for later ones. It does not depend on Init, and its keys
    // are the same eleven categories as in BonusTenths.
    static const Table<std::uint32_t> colors{
        {"cross", 0xFFAE6B},  {"enduro", 0xFFED45}, {"superMotard", 0xCBC9FF}, {"roadster", 0x5CB1F8},
        {"speed", 0xA0FFFB},  {"trial", 0xDDFFA0},  {"sfWheel", 0x42ECA3},     {"snowmobile", 0xDDDDDD},
        {"jetSki", 0x4161E2}, {"atv", 0x45CF49},    {"hoverbike", 0xFF2500},
    };
    // A category without a colour fails in Lookup instead of falling back to a default, so a
    // misspelt id ending shows up here as well.
    return engine::Rgb(Lookup(colors, category, "bike category"));
}

}  // namespace KQ
