// Halls, tunnels and caves. The camera rides inside; one that strays out sees through the near wall and the ceiling.
#include <algorithm>

#include "content/levels/settings/dressing/Dressing.h"
#include "content/levels/settings/dressing/Quilt.h"
#include "engine/geometry/Noise.h"

namespace content {
using namespace engine;

namespace {

constexpr float NearWall = -17;  ///< depth; behind the widest camera
constexpr float BayLength = 4;   ///< metres
constexpr float DadoHeight = 1.6f;

/// Up the back wall, across the ceiling and down the near wall.
using Arch = std::array<Vec3, 11>;
// Indices into an Arch: 0 is the foot of the back wall, 1 the top of the dado, 4 and 9 the two
// ends of the ceiling, 10 the foot of the near wall. ArchAt, AddBay and AddFront all depend on
// this order.
constexpr size_t DadoTop = 1, BackTop = 4, NearTop = 9;

Arch ArchAt(const Site& site, const Room& room, float x) {
    const Route& route = site.route;
    const float back = route.farEdge(x) + room.depth, near = route.nearEdge(x) + NearWall;
    const float top = route.top(x) + room.headroom;
    const float bottom = route.track.HeightRange(x - 40, x + 40).x - route.AreaAt(x).terrain.back - 12;
    // Capped at the ceiling, so that the points up the wall stay in order where headroom is small.
    const float dado = std::min(route.Lowest(x - BayLength, x + BayLength) + DadoHeight, top);
    // In a rough room the ceiling starts 2.5 m short of the back wall, which bevels the corner.
    const float haunch = room.roughness > 0 ? 2.5f : 0;

    Arch arch{
        {{x, bottom, back}, {x, dado, back}, {x, Lerp(dado, top, 0.35f), back}, {x, Lerp(dado, top, 0.7f), back}}};
    for (size_t i = BackTop; i <= NearTop; ++i) {
        // Six points at even shares of 0, 0.2 and so on to 1, from the back to the near wall.
        arch[i] = {x, top, Lerp(back - haunch, near, static_cast<float>(i - BackTop) / (NearTop - BackTop))};
    }
    arch.back() = {x, bottom, near};
    if (room.roughness > 0) {
        // The x part is multiplied by zero, so the arch stays in its plane and the front built on
        // it is flat.
        for (Vec3& point : arch) point += NoiseVector(point / 3.1f) * Vec3(0, room.roughness, room.roughness);
    }
    return arch;
}

// Joins two arches with one quad per strip, wound so that it is seen from inside the room.
void AddBay(Quilt& quilt, const Room& room, const Arch& left, const Arch& right) {
    // The strip decides before the point does. Point 4 is therefore darkened only as the upper end
    // of the wall, not as the start of the ceiling.
    const auto colorAt = [&](size_t strip, size_t point) {
        if (strip < DadoTop) return room.dado;
        if (strip >= BackTop && strip < NearTop) return room.ceiling;
        return room.wall.Shaded(point == BackTop ? 0.7f : 1);
    };
    for (size_t i = 0; i + 1 < left.size(); ++i) {
        // One tone per strip and bay: 0.95 to 1.02 in a smooth room, up to 1.11 in a rough one.
        const float tone = 0.95f + (room.roughness > 0 ? 0.16f : 0.07f) * Speckle(left[i].x, static_cast<float>(i));
        const Color a = colorAt(i, i).Shaded(tone), b = colorAt(i, i + 1).Shaded(tone);
        quilt.Face({left[i], left[i + 1], right[i + 1], right[i]}, {a, b, b, a}, Quilt::Grainy);
    }
}

/// The wall round the mouth, from the arch outwards. `way` is 1 at the entrance and -1 at the exit.
void AddFront(Quilt& quilt, const Site& site, const Room& room, const Arch& arch, float way) {
    const bool isRock = room.roughness > 0;
    const float x = arch.front().x;
    // Uses the highest track within 60 m either way, so the front also rises above a track that
    // climbs near the mouth.
    const float approach = site.route.track.HeightRange(x - 60, x + 60).y + room.headroom;
    const float roof = std::max(arch[BackTop].y, approach) + (isRock ? 12 : 5);
    const float wing = isRock ? 45 : 22;

    // Moves point `i` outwards by `share` metres; dividing by the distance makes it a fraction, so
    // 4 m towards a rim 20 m away is 0.2.
    const auto rim = [&](size_t i, float share) {
        Vec3 outer = arch[i];
        if (i >= BackTop && i <= NearTop) outer.y = roof + (isRock ? 7 * Speckle(x, outer.z) : 0);
        // On rock the far wing narrows upwards, from 45 m at the foot to 9 m at point 4, which
        // gives a sloping flank.
        if (i <= BackTop) outer.z += wing * (isRock ? 1 - 0.2f * i : 1);
        if (i >= NearTop) outer.z -= wing;
        return Lerp(arch[i], outer, share / glm::distance(arch[i], outer));
    };
    // A frame, then courses of wall.
    constexpr std::array Rings{0.f, 0.9f, 4.f, 1000.f};
    for (size_t ring = 0; ring + 1 < Rings.size(); ++ring) {
        for (size_t i = 0; i + 1 < arch.size(); ++i) {
            Quilt::Corners corners{rim(i, Rings[ring]), rim(i, Rings[ring + 1]), rim(i + 1, Rings[ring + 1]),
                                   rim(i + 1, Rings[ring])};
            // The exit is looked at from the other side, so its winding has to be turned round.
            if (way < 0) std::ranges::reverse(corners);
            const Color color =
                ring == 0
                    ? room.dado
                    : room.wall.Shaded(0.9f + (isRock ? 0.25f : 0.06f) * Speckle(arch[i].z + arch[i].y, Rings[ring]));
            quilt.Face(corners, {color, Quilt::Grainy});
        }
    }
    if (isRock) return;

    const Palette& palette = site.setting.palette;
    // Lifts the bars 0.2 m off the wall, towards -x at the entrance and +x at the exit.
    const Vec3 out{-0.2f * way, 0, 0};
    const Vec3 farCorner = rim(BackTop, Rings.back()) + out, nearCorner = rim(NearTop, Rings.back()) + out;
    quilt.Bar(nearCorner, farCorner, {0.8f, 1}, palette.concrete);
    const float firstRib = arch.front().z + 2;
    for (int rib = 0; firstRib + rib * 5.f < farCorner.z + 1; ++rib) {
        const float z = firstRib + rib * 5.f;
        quilt.Bar(Vec3(x, arch.front().y, z) + out, Vec3(x, roof, z) + out, {0.8f, 0.6f}, room.wall.Shaded(0.8f));
    }
    for (int lamp = 0; nearCorner.z + 3 + lamp * 2.5f < farCorner.z - 3; ++lamp) {
        const float z = nearCorner.z + 3 + lamp * 2.5f;
        quilt.Bar(Vec3(x, roof - 3.2f, z), Vec3(x, roof - 1.4f, z), {1.6f, 0.2f}, Rgb(0x35495c));
    }
}

// The leg's area must have a room, which AddRooms checks.
void AddRoom(Quilt& quilt, const Site& site, const Route::Leg& leg) {
    const Room& room = *leg.area->room;
    // Bays are stretched to fill the leg: 50 m gives 12 bays of about 4.17 m. A leg shorter than
    // one bay still gets one.
    const int bays = std::max(1, static_cast<int>((leg.toX - leg.fromX) / BayLength));
    Arch left = ArchAt(site, room, leg.fromX);
    AddFront(quilt, site, room, left, 1);
    for (int bay = 1; bay <= bays; ++bay) {
        const Arch right = ArchAt(site, room, Lerp(leg.fromX, leg.toX, static_cast<float>(bay) / bays));
        AddBay(quilt, room, left, right);
        // Reusing the arch makes neighbouring bays share their edge exactly.
        left = right;
    }
    AddFront(quilt, site, room, left, -1);
}

}  // namespace

void AddRooms(const Site& site) {
    Quilt quilt(site.scenery, site.Horizon());
    for (const Route::Leg& leg : site.route.legs) {
        if (leg.area->room) AddRoom(quilt, site, leg);
    }
    // Until this call the faces are only held in the quilt.
    quilt.Flush();
}

}  // namespace content
