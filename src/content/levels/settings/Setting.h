#pragma once

#include <optional>
#include <vector>

#include "content/levels/Track.h"
#include "content/models/props/Props.h"
#include "engine/render/Environment.h"
#include "engine/render/ParticleSystem.h"

/// How a setting is described. Each has a file in places/ and a line in Settings.cpp; `playtest scenery NAME` shows it.
/// A depth is metres behind the lane's far edge or, if negative, in front of its near edge.
namespace content {

/// Specks in the air round the camera.
struct Weather {
    int count = 0;  ///< in a room of 40 by 18 by 40 metres
    engine::ParticleLook look = engine::ParticleLook::Soft;
    engine::Vec3 wind{0};  ///< metres a second
    float size = 0.1f;     ///< metres across
    engine::Color color;
    float glow = 0;

    bool operator==(const Weather&) const = default;
};

namespace weather {
inline constexpr Weather Snow{900, engine::ParticleLook::Soft, {-1.2f, -1.6f, 0}, 0.15f, engine::White};
inline constexpr Weather Rain{900, engine::ParticleLook::Spark, {-3, -18, 0}, 0.025f, engine::Rgb(0xd0e0f0, 0.55f)};
inline constexpr Weather Sand{700, engine::ParticleLook::Spark, {-16, -0.6f, -2}, 0.04f, engine::Rgb(0xf0d09a, 0.6f)};
inline constexpr Weather Motes{260, engine::ParticleLook::Soft, {0.3f, 0.1f, 0}, 0.09f, engine::Rgb(0xffe0a0, 0.6f), 1};
inline constexpr Weather Embers{240, engine::ParticleLook::Soft, {-0.5f, 1.4f, 0}, 0.11f, engine::Rgb(0xff8030), 1};
}  // namespace weather

struct Climate {
    engine::Atmosphere air;  ///< nothing is drawn beyond the setting's furthest `fogEnd`, so keep that under 400 m
    engine::Sunlight sun;
    Weather weather;
};

/// One silhouette all round the horizon.
struct Skyline {
    enum Shape { Hills, Peaks, Mesas, Forest, Towers, Works };

    Shape shape = Hills;
    float height = 6;     ///< degrees
    engine::Color color;  ///< of its top; its foot melts into the haze
};

/// A sheet at one height, which fills whatever land is lower.
struct Water {
    float below = 3;  ///< metres under the lowest lane of its area and of the level areas next to that
    engine::Color color = engine::Rgb(0x2f7f9f);
    engine::Color glow = engine::Black;  ///< for lava or acid
};

/// The land. Its floor follows the dips of the lane; `front` and `back` lower it on either side.
struct Terrain {
    engine::Color ground = engine::Rgb(0x7f9450);
    engine::Color patches = engine::Rgb(0x9a9a58);  ///< mingles with `ground`
    engine::Color rock = engine::Rgb(0x96795a);     ///< steep slopes, the lane's cut side and pits
    engine::Color trail = engine::Rgb(0xb08d5e);    ///< a lane of soil

    float cut = 0.9f;    ///< metres of sheer side towards the camera, if the floor is that low
    float front = 1.3f;  ///< metres
    float back = 0;
    bool isLevel = false;  ///< the floor keeps one height, however the lane climbs; water implies it
    bool isBuilt = false;  ///< its sheer sides are masonry, not strata

    float paved = 0;  ///< metres of pavement on both sides of the lane
    engine::Color paving = engine::Rgb(0xb5b0a6);

    float bumps = 0.35f;   ///< metres high, everywhere
    float hills = 12;      ///< metres high, behind the lane
    float hillsFrom = 18;  ///< the depth at which they begin
    float hillsOver = 70;  ///< and the metres over which they reach their height: few make a cliff
    float hillSize = 90;   ///< metres from one to the next

    std::optional<Water> water;
};

/// What a lane with the support "block" is the top of.
struct Blocks {
    /// A building is of concrete and glass; mud brick is a row of village houses.
    enum Kind { Masonry, Containers, Building, MudBrick };

    static constexpr float RoofDepth = 9;  ///< metres that a building reaches behind the lane

    Kind kind = Masonry;
    std::optional<engine::Color> color;  ///< if not the palette's concrete, or for a building its wall

    /// Whether the lane runs along the front of a flat roof.
    bool HasRoof() const { return kind == Building || kind == MudBrick; }
};

/// Walls and a ceiling round lane and camera, with a front at each end that opens to the sky.
struct Room {
    float depth = 7;     ///< of the back wall
    float headroom = 9;  ///< above the highest lane nearby; under 7 the high cameras are in the ceiling
    engine::Color wall;
    engine::Color dado;  ///< the wall's lowest part
    engine::Color ceiling;
    float roughness = 0;  ///< metres by which rock bulges; 0 is built
};

/// What a prop stands on. Where there is no such thing, it is left out.
enum class On {
    Land,     ///< dry land
    Water,    ///< water deep enough
    Lane,     ///< the lane itself: a depth of 0 is its far edge
    Roof,     ///< a block that is a building, behind the lane
    Wall,     ///< the back wall of a room, at the lane's height; depth is ignored
    Ceiling,  ///< hanging in a room
};

/// Props strewn by chance. None overlaps what came before it, and none in front of the lane rises above it.
struct Band {
    std::vector<const char*> props;  ///< name one twice to see it twice as often
    engine::Vec2 depth{1, 5};        ///< between which the side nearest to the lane lies
    float every = 10;                ///< metres on average; 0 is shoulder to shoulder
    engine::Vec2 scale{0.85f, 1.2f};
    float turn = 180;  ///< degrees to either side
    On on = On::Land;
    engine::Color tint;
};

/// One prop at even distances.
struct Row {
    const char* prop;
    float depth = 1;  ///< of its origin
    float every = 4;  ///< metres
    On on = On::Land;
    bool joined = false;  ///< each leans with the slope to meet the next: fences, pipes
    float share = 1;      ///< of the way; it is missing from the rest, in long stretches
    float turn = 0;
    float scale = 1;
};

struct Area {
    const char* name;
    Ground ground = Ground::soil;  ///< with `support`, the lane that it is shown with; a map chooses its own
    Support support = Support::Bank;
    Terrain terrain;
    Blocks blocks;
    std::optional<Room> room;
    std::optional<Climate> climate;  ///< if not the setting's
    std::vector<Row> rows;           ///< placed first
    std::vector<Band> bands;         ///< in this order, so large things first
};

struct Setting {
    Palette palette;
    Climate climate;
    std::vector<Skyline> skylines;  ///< the furthest first
    std::vector<Area> areas;

    const Climate& ClimateOf(const Area& area) const { return area.climate ? *area.climate : climate; }
};

}  // namespace content
