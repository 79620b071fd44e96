/*
 * Paints the map's land by calculation and lays it out as a row of tiles with captions. ProvinceAt
 * and HeightAt define the terrain, a Survey samples it on a coarse grid for one tile, and InkAt
 * turns height and slope into the colour of a pixel. RegisterChart ties DrawTile to the paths that
 * AddChart uses as sprites, so both must go through TilePath.
 */
#include "content/screens/basecamp/Chart.h"

#include <algorithm>
#include <cmath>

#include "content/screens/kit/Kit.h"
#include "engine/geometry/Noise.h"
#include "engine/scene/Resources.h"

namespace content::basecamp {

using namespace engine;
using namespace theme;

namespace {

// The land. Places are in canvas units from the middle of the west edge; the sea lies at height 0, peaks at about 1.

struct Province {
    float x;
    // The mean height before noise and swells. Below 0 the province is mostly sea.
    float level;
    // How strongly the noise lifts and lowers the ground around that level.
    float roughness;
    Color tint;
};

/// From beyond the west edge to beyond the east edge; each blends into the next.
constexpr Province Provinces[] = {
    {-200, 0.30f, 0.30f, Rgb(0x3a5470)},  {480, 0.22f, 0.12f, Rgb(0x2c4e78)},   {1000, 0.20f, 0.14f, Rgb(0x2c4e78)},
    {1300, 0.36f, 0.40f, Rgb(0x215f5e)},  {1680, 0.42f, 0.50f, Rgb(0x2a6068)},  {1860, -0.16f, 0.35f, Rgb(0x2a6068)},
    {1980, -0.16f, 0.35f, Rgb(0x7a6444)}, {2130, 0.22f, 0.20f, Rgb(0x7a6444)},  {2560, 0.50f, 0.60f, Rgb(0x7c5340)},
    {3100, 0.30f, 0.25f, Rgb(0x746046)},  {3600, 0.50f, 0.55f, Rgb(0x5c5160)},  {4230, 0.26f, 0.22f, Rgb(0x3f4a6e)},
    {4420, -0.20f, 0.35f, Rgb(0x3f4a6e)}, {4540, -0.22f, 0.45f, Rgb(0x86aac4)}, {4720, -0.26f, 0.45f, Rgb(0x86aac4)},
    {4830, -0.40f, 0.30f, Rgb(0x215f5e)}, {5400, -0.40f, 0.30f, Rgb(0x215f5e)},
};

/// A hill, or a hollow.
struct Swell {
    Vec2 at;
    // The distance along each axis at which the effect has dropped to about 0.37 of its height.
    Vec2 reach;
    // Added to the ground at the centre. A negative value digs a hollow, which fills with sea
    // where the sum falls below 0.
    float height;
};

constexpr Swell Swells[] = {
    {{1020, -270}, {260, 150}, -0.75f},  // the harbour
    {{60, -280}, {300, 120}, -0.7f},    {{1600, 190}, {200, 130}, 0.6f},
    {{2250, -290}, {240, 110}, -0.6f},  {{3300, 190}, {120, 90}, -0.9f},  // the reservoir
    {{3680, -170}, {170, 110}, 0.4f},   {{4230, -270}, {200, 110}, -0.6f},
    {{4620, 140}, {150, 190}, 0.55f},   {{4980, 20}, {130, 130}, 0.8f},  // the agency's island
};

// Blends the two provinces on either side of x, which must be at least -200 and less than 5400, or
// there is no neighbour on one side. At x = 740, halfway between the entries at 480 and 1000, t is
// 0.5, the level 0.21 and the roughness 0.13.
Province ProvinceAt(float x) {
    const Province* east = std::ranges::find_if(Provinces, [x](const Province& province) { return province.x > x; });
    const Province& west = *(east - 1);
    const float t = glm::smoothstep(west.x, east->x, x);
    return {x, Lerp(west.level, east->level, t), Lerp(west.roughness, east->roughness, t),
            west.tint + (east->tint - west.tint) * t};
}

float HeightAt(Vec2 place) {
    constexpr float HillSpacing = 230;
    // The shift in x varies with y, so that the borders between provinces wander instead of
    // running straight north to south.
    const Province province = ProvinceAt(place.x + 70 * Noise(place.y / 110));
    float height = province.level + province.roughness * FractalNoise({place / HillSpacing, 0.4f}, 4);
    for (const Swell& swell : Swells) {
        const Vec2 away = (place - swell.at) / swell.reach;
        height += swell.height * std::exp(-glm::dot(away, away));
    }
    return height;
}

// The ink.

constexpr float TileWidth = 320;
// 5120 / 320 = 16. The width of the chart has to stay a whole multiple of the tile's, or its east
// end is cut off.
constexpr int TileCount = static_cast<int>(ChartSize.x / TileWidth);
constexpr float PixelsPerUnit = 1.5f;
constexpr float SurveyStep = 4;  ///< canvas units between the heights that are worked out

/// The heights of one tile, cheap to ask for at every pixel.
class Survey {
public:
    // The grid starts one step south-west of the tile, because Slope looks 2 units beyond the
    // place it is asked about. TileWidth is a multiple of SurveyStep, so neighbouring tiles sample
    // the same points and their contours meet at the seam.
    explicit Survey(float west) : _origin(Vec2(west, -ChartSize.y / 2) - SurveyStep) {
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column)
                _heights.push_back(HeightAt(_origin + SurveyStep * Vec2(column, row)));
        }
    }

    // Interpolates between the four surrounding samples. There is no range check: the place must
    // lie on the tile or within the margin around it.
    float Height(Vec2 place) const {
        const Vec2 cell = (place - _origin) / SurveyStep;
        const Vec2 share = glm::fract(cell);
        const float* corner = &_heights[static_cast<int>(cell.y) * Columns + static_cast<int>(cell.x)];
        return Lerp(Lerp(corner[0], corner[1], share.x), Lerp(corner[Columns], corner[Columns + 1], share.x), share.y);
    }
    /// Height per canvas unit.
    Vec2 Slope(Vec2 place) const {
        // The samples lie half a step to either side, so they are one SurveyStep apart, which is
        // the divisor below.
        constexpr Vec2 East{SurveyStep / 2, 0}, North{0, SurveyStep / 2};
        return Vec2(Height(place + East) - Height(place - East), Height(place + North) - Height(place - North)) /
               SurveyStep;
    }

private:
    // 80 steps across the tile, one sample to close the last step and one more step of margin on
    // both sides: 83 samples.
    static constexpr int Columns = static_cast<int>(TileWidth / SurveyStep) + 3;
    static constexpr int Rows = static_cast<int>(ChartSize.y / SurveyStep) + 3;

    Vec2 _origin;
    std::vector<float> _heights;
};

// Clamps the cover, so callers may pass a plain ramp that runs below 0 or above 1.
Color Over(Color below, Color ink, float cover) {
    return below + (ink - below) * Clamp01(cover);
}

/// How much of a pixel a line covers that runs `distance` away.
float Line(float distance, float width) {
    return Clamp01((width / 2 - std::abs(distance)) * PixelsPerUnit + 0.5f);
}

/// From the nearest multiple of `step`.
float Offset(float value, float step) {
    // Signed, from -step / 2 to step / 2: with a step of 124, 130 gives 6 and 120 gives -4.
    return value - step * std::floor(value / step + 0.5f);
}

/// 0..1, the same for the whole of a cell.
float Lot(Vec2 cell) {
    // The large factor leaves a fraction that looks random from cell to cell but is the same in
    // every run, so tiles agree about a cell that crosses their seam.
    return glm::fract(std::sin(glm::dot(glm::floor(cell), Vec2(12.9898f, 78.233f))) * 437.585f);
}

/// 1 at the centre, 0 at the rim of an ellipse and beyond.
float Within(Vec2 place, Vec2 centre, Vec2 reach) {
    const Vec2 away = (place - centre) / reach;
    return std::max(0.f, 1 - glm::dot(away, away));
}

Color WithStreets(Color ground, Vec2 place) {
    const float density = Within(place, {740, 0}, {480, 330}) + Within(place, {3130, -60}, {110, 110}) +
                          Within(place, {4130, 10}, {190, 170});
    if (density <= 0) return ground;
    constexpr Vec2 Block{17, 11};
    // Turned by about 20 degrees, so the streets don't run parallel to the survey grid.
    const Vec2 street{glm::dot(place, Vec2(0.94f, 0.34f)), glm::dot(place, Vec2(-0.34f, 0.94f))};
    const float lot = Lot(street / Block);
    // Thins the town out towards its rim: at a density of 0.2 about 30% of the blocks are built,
    // from 0.67 upwards all of them.
    if (lot > 1.5f * density) return ground;
    // Narrow streets surround each block; wider ones follow every fifth block one way and every
    // sixth the other. Roads keep the colour of the ground, since the blocks are inked with 1 -
    // road.
    const float road = std::max({Line(Offset(street.x, Block.x), 3), Line(Offset(street.y, Block.y), 3),
                                 Line(Offset(street.x, 5 * Block.x), 7), Line(Offset(street.y, 6 * Block.y), 7)});
    const bool isLit = lot < 0.06f;
    return Over(ground, isLit ? Amber : Cyan, (1 - road) * (isLit ? 0.5f : 0.06f + 0.2f * glm::fract(9 * lot)));
}

Color WithPines(Color ground, Vec2 place) {
    constexpr float Spacing = 14;
    const float density = Within(place, {1420, -40}, {330, 330}) + Within(place, {4980, 60}, {120, 130});
    if (density <= 0) return ground;
    // Each row is shifted by half a cell against the one below, so the trees don't stand in
    // columns.
    const Vec2 cell = Vec2(place.x + Spacing / 2 * std::floor(place.y / Spacing), place.y) / Spacing;
    if (Lot(cell) > 0.8f * density) return ground;
    const Vec2 local = (glm::fract(cell) - Vec2(0.5f, 0.1f)) * Spacing;
    // The width shrinks from 8 at the foot to nothing 10 units up, which makes a triangle. The
    // last factor hides what lies below the foot.
    return Over(ground, Green, 0.3f * Line(local.x, 8 - 0.8f * local.y) * Clamp01(local.y));
}

Color WithDunes(Color ground, Vec2 place, float height) {
    const float density = Within(place, {2230, 20}, {260, 330});
    if (density <= 0) return ground;
    // A sawtooth that repeats every 20 units. The sine bends the crests, and the height makes them
    // follow the relief.
    const float wave = glm::fract((place.x + 0.6f * place.y + 9 * std::sin(place.y / 13) + 160 * height) / 20);
    // The squared wave brightens slowly towards the crest, then fades within the last twelfth to
    // avoid a jagged edge.
    return Over(ground, Gold, 0.2f * density * wave * wave * Clamp01(12 * (1 - wave)));
}

Color InkAt(Vec2 place, const Survey& survey, Color tint) {
    constexpr float ContourStep = 0.07f;
    constexpr float GridStep = 124;
    constexpr float SnowLine = 0.8f;
    const float height = survey.Height(place);
    const Vec2 slope = survey.Slope(place);
    // The small addition prevents a division by zero on level ground.
    const float steepness = glm::length(slope) + 1e-6f;
    // Dividing by the steepness turns a difference in height into a distance on the chart, so
    // contours are equally thin on cliffs and plains. A difference of 0.01 on a slope of 0.02 per
    // unit is 0.5 units away.
    const float contour = Line(Offset(height, ContourStep) / steepness, 0.9f);

    Color ink;
    if (height < 0) {
        // The shallows are lightest: the lighter blue has full cover at the shore, half at a depth
        // of 0.1 and 6% at 0.4.
        ink = Over(Rgb(0x050f20), Rgb(0x0d3a60), std::exp(7 * height));
        ink = Over(ink, Cyan, 0.2f * contour * std::exp(4 * height));
    } else {
        // Light falls from the north-west: ground that rises to the east or drops to the north is
        // brighter.
        const float sunlight = std::clamp(1 + 45 * (slope.x - slope.y), 0.55f, 1.5f);
        // Snow sets in at a height of 0.8 and is complete at about 1.13. Below the snow line the
        // cover is negative, which Over takes as none.
        ink = Over(tint, Rgb(0xaac8dc), 3 * (height - SnowLine)).Shaded((0.55f + 0.35f * height) * sunlight);
        ink = WithDunes(WithPines(WithStreets(ink, place), place), place, height);
        ink = Over(ink, Ink, 0.13f * contour);
    }
    // The shoreline, where the height is 0. It comes after both branches so that it is drawn on
    // the land and the water alike.
    ink = Over(ink, Cyan, 0.75f * Line(height / steepness, 1.6f));

    const Vec2 grid{Offset(place.x, GridStep), Offset(place.y, GridStep)};
    const bool isCross = std::max(std::abs(grid.x), std::abs(grid.y)) < 6;
    ink = Over(ink, Cyan, (isCross ? 0.6f : 0.1f) * std::max(Line(grid.x, 1), Line(grid.y, 1)));
    // Darkens the north and south edges, starting 70% of the way out from the middle.
    return Over(ink, Night, 0.55f * glm::smoothstep(0.7f, 1.05f, std::abs(place.y) / (ChartSize.y / 2)));
}

TexturePtr DrawTile(int tile) {
    const float west = static_cast<float>(tile) * TileWidth;
    const Survey survey(west);
    auto picture = std::make_shared<Texture>();
    picture->width = static_cast<int>(TileWidth * PixelsPerUnit);
    picture->height = static_cast<int>(ChartSize.y * PixelsPerUnit);
    // Sets alpha to opaque as well; the loop below writes just the three colours.
    picture->pixels.assign(4 * picture->width * picture->height, 255);
    for (int column = 0; column < picture->width; ++column) {
        const float x = west + (column + 0.5f) / PixelsPerUnit;
        const Color tint = ProvinceAt(x).tint;
        for (int row = 0; row < picture->height; ++row) {
            // Row 0 is the north edge, while y grows northwards, hence the subtraction. The half
            // steps aim at the pixel's centre.
            const Color ink = InkAt({x, ChartSize.y / 2 - (row + 0.5f) / PixelsPerUnit}, survey, tint);
            std::uint8_t* pixel = &picture->pixels[4 * (row * picture->width + column)];
            for (const float channel : {ink.r, ink.g, ink.b})
                *pixel++ = static_cast<std::uint8_t>(255 * Clamp01(channel));
        }
    }
    return picture;
}

std::string TilePath(int tile) {
    return fmt::format("Ui/Images/Chart/{}", tile);
}

// The lettering.

struct Caption {
    float x;
    const char* textKey;
    const char* placeKey;
};

constexpr Caption Captions[] = {{Margin, "ui_chapter1", "ui_theCity"},
                                {2040, "ui_chapter2", "ui_theDesert"},
                                {4440, "ui_chapter3", "ui_thePackIce"},
                                {4860, "ui_agency", "ui_provingGround"}};

void AddCaption(Object& holder, const Caption& caption) {
    Object& block =
        Group(holder, {.name = "Caption", .anchor = TopLeft, .at = {caption.x, -Margin}, .size = {252, 56}});
    Picture(block, {.name = "Rule", .anchor = LeftEdge, .size = {3, 0}, .color = Amber});
    Text(block, {.anchor = TopEdge,
                 .at = {Gap, 0},
                 .size = {-Padding, 20},
                 .textKey = caption.textKey,
                 .style = Tag,
                 .align = Align::Left,
                 .color = Amber,
                 .shadow = true});
    Text(block, {.anchor = BottomEdge,
                 .at = {Gap, 0},
                 .size = {-Padding, 36},
                 .textKey = caption.placeKey,
                 .style = Title,
                 .fontSize = 28,
                 .align = Align::Left,
                 .shadow = true});
}

}  // namespace

void AddChart(Object& holder) {
    for (int tile = 0; tile < TileCount; ++tile) {
        Picture(holder, {.name = "Tile",
                         .anchor = LeftEdge,
                         .at = {static_cast<float>(tile) * TileWidth, 0},
                         .size = {TileWidth, 0},
                         .sprite = TilePath(tile),
                         .scaling = Image::Scaling::Stretch});
    }
    // After the tiles, so that the lettering lies on top of the land.
    for (const Caption& caption : Captions) AddCaption(holder, caption);
}

void RegisterChart() {
    for (int tile = 0; tile < TileCount; ++tile)
        Resources<const Texture>::Register(TilePath(tile), [tile] { return DrawTile(tile); });
}

}  // namespace content::basecamp
