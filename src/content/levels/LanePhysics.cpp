#include "content/levels/LanePhysics.h"

#include <algorithm>
#include <utility>

#include "content/levels/Volumes.h"
#include "engine/geometry/Piece.h"
#include "engine/physics/Collider.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/camera/TriggersCam.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

using Sfx = TriggerChangeGroundPhysic::GroundTypesSfx;
using Edge = std::vector<Stretch::Point>;

struct GroundFeel {
    Sfx sound;
    Color dust;
    Color paleDust;
    int dustRate;  ///< particles a second
};

// clang-format off
/// In the order of Ground.
constexpr std::array<GroundFeel, 11> Feels{{
    {Sfx::metalPlate, Rgb(0x9aa0a8, 0.15f), Rgb(0xc8ccd2, 0.15f), 10},
    {Sfx::soil,       Rgb(0x8a6a45, 0.55f), Rgb(0xc4a273, 0.45f), 60},
    {Sfx::mudd,       Rgb(0x3d2c1c, 0.80f), Rgb(0x5f472c, 0.70f), 60},
    {Sfx::sand,       Rgb(0xd6b070, 0.60f), Rgb(0xf0d8a4, 0.50f), 80},
    {Sfx::asphalt,    Rgb(0x8c8c90, 0.20f), Rgb(0xbcbcc0, 0.15f), 18},
    {Sfx::concrete,   Rgb(0xa8a49c, 0.28f), Rgb(0xd2cec6, 0.22f), 26},
    {Sfx::snow,       Rgb(0xe4eefa, 0.75f), Rgb(0xffffff, 0.65f), 80},
    {Sfx::ice,        Rgb(0xbfe4ff, 0.40f), Rgb(0xffffff, 0.35f), 24},
    {Sfx::water,      Rgb(0xa9dcf0, 0.70f), Rgb(0xffffff, 0.70f), 90},
    {Sfx::lava,       Rgb(0x2a2020, 0.60f), Rgb(0xff7a20, 0.60f), 45},
    {Sfx::wood,       Rgb(0xa88455, 0.25f), Rgb(0xd2b486, 0.20f), 18},
}};
// clang-format on

/// Beyond the lane's edges, so that a rider thrown sideways does not fall through the land.
constexpr float Shoulder = 5;  // metres

void AddStrip(Piece& solid, const Edge& edge, float shoulder) {
    std::uint32_t near = 0;
    for (size_t i = 0; i < edge.size(); ++i) {
        const std::uint32_t before = std::exchange(near, solid.AddPoint({edge[i].at, edge[i].near - shoulder}));
        solid.AddPoint({edge[i].at, edge[i].far + shoulder});
        if (i > 0) solid.AddFace({before, before + 1, near + 1, near}, White);
    }
}

Stretch::Point AtHeight(Stretch::Point point, float y) {
    point.at.y = y;
    return point;
}

/// All round a deck's side: top, far end, underside, near end.
Edge DeckEdge(const Stretch& deck) {
    Edge edge = deck.points;
    for (size_t i = deck.points.size(); i-- > 0;) {
        edge.push_back(deck.points[i]);
        edge.back().at -= deck.NormalAt(i) * Stretch::DeckThickness;
    }
    edge.push_back(deck.points.front());
    return edge;
}

/// The top of a solid stretch, and its two ends down to where its neighbours begin.
Edge SolidEdge(const Stretch& stretch, const Track& track) {
    constexpr float Beside = 0.01f;
    const auto foot = [&track](const Stretch::Point& end, float x) {
        const Stretch& neighbour = track.StretchAt(x);
        return AtHeight(end, neighbour.isGap ? neighbour.floor : track.PointAt(x).y);
    };
    constexpr float SmallestStep = 0.05f;
    Edge edge = stretch.points;
    const Stretch::Point before = foot(edge.front(), stretch.StartX() - Beside);
    const Stretch::Point after = foot(edge.back(), stretch.EndX() + Beside);
    if (before.at.y < edge.front().at.y - SmallestStep) edge.insert(edge.begin(), before);
    if (after.at.y < edge.back().at.y - SmallestStep) edge.push_back(after);
    return edge;
}

void AddSolid(Object& root, const Piece& solid) {
    auto mesh = std::make_shared<Mesh>();
    solid.AppendTo(*mesh);
    if (!mesh->vertices.empty()) AddGround(root.CreateChild("Ground"), mesh);
}

/// The bottom catches the wreck. Whoever falls far enough to be unable to ride out has crashed.
void AddPit(Object& root, const Stretch& gap) {
    const float length = gap.EndX() - gap.StartX();
    const float lowerEdge = std::min(gap.points.front().at.y, gap.points.back().at.y);
    const float height = std::max(lowerEdge - 2 - gap.floor, 2.f);
    Object& pit = root.CreateChild("Pit", {gap.StartX() + length / 2, gap.floor, gap.line});
    pit.CreateChild("Bottom").Add<BoxCollider>(Vec3(length, 2, 30), ColliderOptions{.center = -AxisY});
    AddVolume(pit, {length, height, 30}, {0, height / 2, 0}).SetTag(tags::KillZone);
}

/// One collider from gap to gap, since a wheel takes each new one for a landing.
void AddSolids(const Track& track, Object& root) {
    Piece solid;
    for (const Stretch& stretch : track.Stretches()) {
        if (stretch.isGap) {
            AddSolid(root, std::exchange(solid, {}));
            AddPit(root, stretch);
        } else if (stretch.style.support == Support::Deck) {
            AddStrip(solid, DeckEdge(stretch), 0);
        } else {
            AddStrip(solid, SolidEdge(stretch, track), stretch.style.support == Support::Bank ? Shoulder : 0);
        }
    }
    AddSolid(root, solid);

    for (const Stretch& aside : track.Asides()) {
        Piece deck;
        AddStrip(deck, DeckEdge(aside), 0);
        AddSolid(root, deck);
    }
}

/// Whatever gets beneath everything has crashed, and comes to rest.
void AddSafetyNet(const Track& track, Object& root) {
    constexpr float Span = 40;    // metres of each mesh of the net
    constexpr float Margin = 20;  // by which it looks to either side, and runs past the ends
    const float start = track.StartX() - Margin;
    for (int mesh = 0; start + mesh * Span < track.EndX() + Margin; ++mesh) {
        const float x = start + mesh * Span;
        const float lowest = track.HeightRange(x - Margin, x + Span + Margin).x;
        Object& net = root.CreateChild("Net", {x + Span / 2, lowest - 12, 0});
        net.CreateChild("Bottom").Add<BoxCollider>(Vec3(Span, 2, 100));
        AddVolume(net, {Span, 8, 100}, {0, 4, 0}).SetTag(tags::KillZone);
    }
}

/// A zone covers all of its run, so that a bike which respawns anywhere in it enters it.
Object& AddRun(Object& root, const char* name, const Track& track, float fromX, float toX) {
    constexpr float BikeLength = 1.5f;  // left between runs, so that the bike is never in two
    const Vec2 heights = track.HeightRange(fromX, toX);
    const float length = std::max(toX - fromX - BikeLength, 0.2f);
    Object& run = root.CreateChild(name, {fromX + length / 2, (heights.x + heights.y) / 2, 0});
    return AddBikeVolume(run, {length, heights.y - heights.x + 200, 200});
}

void AddGroundZone(Object& zone, Ground ground) {
    const GroundFeel& feel = Feels[static_cast<size_t>(ground)];
    auto& grip = zone.Add<TriggerChangeGroundPhysic>();
    grip._groundTypePhysic = ground;
    grip._groundTypeSfx = feel.sound;
    auto& dust = zone.Add<DustChangerZone>();
    dust._color1 = feel.dust;
    dust._color2 = feel.paleDust;
    dust._rateOverTime = feel.dustRate;
}

void AddGroundZones(const Track& track, Object& root) {
    const std::vector<Stretch>& stretches = track.Stretches();
    for (auto first = stretches.begin(); first != stretches.end();) {
        const Ground ground = first->style.ground;
        const auto end =
            std::find_if(first, stretches.end(), [=](const Stretch& s) { return s.style.ground != ground; });
        AddGroundZone(AddRun(root, "Ground zone", track, first->StartX(), std::prev(end)->EndX()), ground);
        first = end;
    }
}

void AddCameraZones(const Level& level, Object& root) {
    std::map<float, Level::Framing> framings = level.framings;
    framings.try_emplace(level.track.StartX());
    for (auto next = framings.begin(); next != framings.end();) {
        const auto& [fromX, framing] = *next++;
        const float toX = next == framings.end() ? level.track.EndX() : next->first;
        auto& zone = AddRun(root, "Camera zone", level.track, fromX, std::max(fromX, toX)).Add<TriggersCam>();
        zone._raceCameraDirector = level.rig.cameras;
        zone._followOffset = framing.offset;
        zone._screenX = framing.screen.x;
        zone._screenY = framing.screen.y;
        zone._tweeningTime = framing.seconds;
        zone._easing = Ease::InOutSine;
    }
}

}  // namespace

void AddLanePhysics(const Level& level, Object& root) {
    AddSolids(level.track, root);
    AddSafetyNet(level.track, root);
    AddGroundZones(level.track, root);
    AddCameraZones(level, root);
}

}  // namespace content
