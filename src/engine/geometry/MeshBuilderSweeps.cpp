/*
 * Sweeps cross-sections along a path and hands the resulting rings to Skin. Tube settles its path,
 * takes a frame for each path point and draws a circle in it; Capsule and Coil only prepare a
 * Tube. Loft first fills in sections between the given ones, then draws their outlines in the same
 * kind of frame. Beam needs no rings of its own, as it stretches a Box between two points.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Spline.h"

/// The shapes that are made along a path.
namespace engine {
namespace {

using Path = std::vector<Vec3>;

/// The axes of a cross-section.
struct Frame {
    // The three axes have unit length and stand at right angles. `along` follows the path, an
    // outline's x goes to `width` and its y to `height`.
    Vec3 along;
    Vec3 width;
    Vec3 height;

    /// Width as near to z as it can be, and height upwards, or else forwards.
    static Frame Facing(Vec3 direction) {
        const Vec3 along = Normalized(direction, AxisX);
        // Near the z axis, z would leave almost nothing once its part along the path is taken
        // away, so x stands in.
        const Vec3 across = std::abs(along.z) > 0.9f ? AxisX : AxisZ;
        const Vec3 width = glm::normalize(across - along * glm::dot(across, along));
        const Vec3 height = glm::cross(width, along);
        // The small share of x decides where the path is upright: for +y the cross product gives
        // -x, which is flipped to +x. A flip changes the handedness of the axes, which Skin and
        // Transform make up for by turning the faces.
        return {along, width, height.y + 0.1f * height.x < 0 ? -height : height};
    }

    /// Turned no more than it must be, so that a sweep does not twist.
    Frame TurnedTo(Vec3 direction) const {
        const Quat turn = FromToRotation(along, direction);
        return {turn * along, turn * width, turn * height};
    }

    Path Ring(Vec3 center, const Outline& outline, Vec2 scale) const {
        Path ring;
        for (const Vec2 point : outline)
            ring.push_back(center + width * point.x * scale.x + height * point.y * scale.y);
        return ring;
    }
};

std::vector<Frame> FramesAlong(const Path& path) {
    std::vector<Frame> frames;
    for (size_t i = 0; i < path.size(); ++i) {
        // An end point stands in for its missing neighbour. Between the ends the two unit vectors
        // weigh the same, however long the stretches are, so the ring lies halfway between their
        // directions.
        const Vec3 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        const Vec3 direction = Normalized(path[i] - before) + Normalized(after - path[i]);
        frames.push_back(i == 0 ? Frame::Facing(direction) : frames.back().TurnedTo(direction));
    }
    return frames;
}

Path Curved(const Path& points, int steps) {
    const Spline spline = Spline::CatmullRom(points);
    Path path;
    for (int i = 0; i <= spline.SegmentCount() * steps; ++i) {
        path.push_back(spline.PointAtParameter(static_cast<float>(i) / steps));
    }
    return path;
}

Path WithRoundedCorners(const Path& points, float reach, int steps) {
    Path path{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 corner = points[i];
        const auto towards = [&](Vec3 other) {
            // At most 45% of a stretch goes to either end, so the curves of two corners cannot
            // meet: on a stretch 1 long, a reach of 0.6 becomes 0.45.
            return MoveTowards(corner, other, std::min(reach, 0.45f * glm::distance(corner, other)));
        };
        const Vec3 start = towards(points[i - 1]), end = towards(points[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve, pulled towards the corner: halfway it is a quarter `start`, half
            // `corner` and a quarter `end`.
            path.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    path.push_back(points.back());
    return path;
}

Path PathOf(const shapes::Tube& tube) {
    Path points{tube.from};
    points.insert(points.end(), tube.via.begin(), tube.via.end());
    points.push_back(tube.to);
    // A step count of 1 keeps the points exactly as given, which Coil relies on for its wire.
    if (tube.via.empty() || tube.steps <= 1) return points;
    return tube.bend > 0 ? WithRoundedCorners(points, tube.bend, tube.steps) : Curved(points, tube.steps);
}

/// For each point, the share of the path's length that lies before it.
std::vector<float> SharesAlong(const Path& path) {
    std::vector<float> shares{0};
    for (size_t i = 1; i < path.size(); ++i) shares.push_back(shares.back() + glm::distance(path[i - 1], path[i]));
    const float length = shares.back();
    for (float& share : shares) share = InverseLerp(0, length, share);
    return shares;
}

/// The rings of a round end, from its rim outwards. `bulge` leads from the rim's centre to the tip.
std::vector<Path> Dome(const Frame& frame, Vec3 center, Vec3 bulge, const Outline& circle) {
    const int steps = std::max(static_cast<int>(circle.size()) / 4, 2);
    std::vector<Path> rings;
    // Step 0 would repeat the rim, which the caller already has. With 12 sides the rings lie at
    // 30, 60 and 90 degrees, and the last shrinks to the tip, where Skin joins its points into
    // one.
    for (int step = 1; step <= steps; ++step) {
        const Vec2 slope = Direction(90.f * step / steps);
        rings.push_back(frame.Ring(center + bulge * slope.y, circle, Vec2(glm::length(bulge) * slope.x)));
    }
    return rings;
}

Vec3 MainAxis(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    return size.x >= size.y && size.x >= size.z ? AxisX : size.y >= size.z ? AxisY : AxisZ;
}

/// A section's outline at size 1 by 1.
Outline OutlineOf(const shapes::Loft& loft, const shapes::Section& section) {
    Outline outline = loft.outline;
    for (int side = 0; loft.outline.empty() && side < loft.sides; ++side) {
        // Half a side round, so that there are faces on top and at the flanks, and corners to make a rectangle of.
        const Vec2 round = Direction(90 + 360 * (side + 0.5f) / loft.sides);
        // Dividing by the larger coordinate pushes the point out to a square: with 4 sides the
        // first lies at 135 degrees and lands on (-1, 1).
        const Vec2 boxed = round / std::max(std::abs(round.x), std::abs(round.y));
        outline.push_back(glm::mix(round, boxed, section.square) / 2.f);
    }
    // On an outline 1 high, y runs from -0.5 to 0.5, so a taper of 0.4 leaves 0.6 of the width at
    // the top and all of it at the bottom, and -0.4 does the reverse.
    for (Vec2& point : outline) point.x *= 1 - std::abs(section.taper) / 2 - section.taper * point.y;
    return outline;
}

/// The loft's sections with `steps` - 1 more between each two.
std::vector<shapes::Section> Subdivided(const shapes::Loft& loft) {
    const std::vector<shapes::Section>& given = loft.sections;
    const int last = static_cast<int>(given.size()) - 1;
    std::vector<shapes::Section> sections;
    for (int i = 0; i < last; ++i) {
        const shapes::Section &before = given[std::max(i - 1, 0)], &from = given[i];
        const shapes::Section &to = given[i + 1], &after = given[std::min(i + 2, last)];
        // Each handle takes the slope between its section's neighbours, in proportion to this stretch's length.
        const float length = glm::distance(from.at, to.at);
        // With even spacing the share is a half, and the handle a sixth of the difference between
        // `before` and `to`. The first section is its own `before`, so its share is 1 and its
        // handle a third of the stretch.
        const float out = InverseLerp(0, length + glm::distance(before.at, from.at), length) / 3;
        const float in = InverseLerp(0, length + glm::distance(to.at, after.at), length) / 3;
        for (int step = 0; step < loft.steps; ++step) {
            const float t = static_cast<float>(step) / loft.steps;
            const auto curve = [&](auto field) {
                return CubicBezier(from.*field, from.*field + (to.*field - before.*field) * out,
                                   to.*field - (after.*field - from.*field) * in, to.*field, t);
            };
            // The curve may swing below 0 between two small sizes, hence the limit. The stretch
            // takes its material from the section where it starts.
            sections.push_back({curve(&shapes::Section::at), glm::max(curve(&shapes::Section::size), 0.f),
                                glm::mix(from.square, to.square, t), glm::mix(from.taper, to.taper, t), from.material});
        }
    }
    sections.push_back(given.back());
    return sections;
}

}  // namespace

Piece& MeshBuilder::Tube(const shapes::Tube& tube) {
    const Path path = PathOf(tube);
    const std::vector<Frame> frames = FramesAlong(path);
    const std::vector<float> shares = SharesAlong(path);
    const Outline circle = Circle(1, tube.sides);
    const float endRadius = tube.endRadius.value_or(tube.radius);

    std::vector<Path> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        // The radius follows length rather than point count, so points crowded into a bend do not
        // speed up the taper.
        rings.push_back(frames[i].Ring(path[i], circle, Vec2(glm::mix(tube.radius, endRadius, shares[i]))));
    }
    if (tube.ends == shapes::Ends::Round) {
        const auto first = Dome(frames.front(), tube.from, frames.front().along * -tube.radius, circle);
        const auto last = Dome(frames.back(), tube.to, frames.back().along * endRadius, circle);
        // Dome runs from rim to tip, but the skin must start at the tip, so the first end goes in
        // backwards.
        rings.insert(rings.begin(), first.rbegin(), first.rend());
        rings.insert(rings.end(), last.begin(), last.end());
    }
    return Skin({.rings = std::move(rings), .material = tube.material, .capped = tube.ends != shapes::Ends::Open})
        .Smooth(75);
}

Piece& MeshBuilder::Capsule(shapes::Tube tube) {
    tube.ends = shapes::Ends::Round;
    return Tube(tube);
}

Piece& MeshBuilder::Beam(const shapes::Beam& beam) {
    const Frame frame = Frame::Facing(beam.to - beam.from);
    // The box's y becomes the way from `from` to `to`, so its taper, which works at the top,
    // shapes the `to` end.
    const Mat4 place(Vec4(frame.width, 0), Vec4(frame.along, 0), Vec4(frame.height, 0),
                     Vec4((beam.from + beam.to) / 2.f, 1));
    return Box({.size = {beam.size.x, glm::distance(beam.from, beam.to), beam.size.y},
                .bevel = beam.bevel,
                .taper = beam.endSize ? *beam.endSize / beam.size : Vec2(1),
                .material = beam.material})
        .Transform(place);
}

Piece& MeshBuilder::Coil(const shapes::Coil& coil) {
    constexpr int StepsPerTurn = 7;
    const Frame frame = Frame::Facing(coil.to - coil.from);
    const int steps = coil.turns * StepsPerTurn;
    const auto pointAt = [&](int step) {
        const Vec2 round = Direction(360.f * step / StepsPerTurn) * coil.radius;
        const Vec3 center = glm::mix(coil.from, coil.to, static_cast<float>(step) / steps);
        return center + frame.width * round.x + frame.height * round.y;
    };
    shapes::Tube wire{.from = pointAt(0),
                      .to = pointAt(steps),
                      .radius = coil.wire,
                      .material = coil.material,
                      .sides = 4,
                      .steps = 1};
    for (int step = 1; step < steps; ++step) wire.via.push_back(pointAt(step));
    // The wire's four sides meet at 90 degrees, so 110 shades smoothly across their edges.
    return Tube(wire).Smooth(110);
}

Piece& MeshBuilder::Loft(const shapes::Loft& loft) {
    if (loft.sections.size() < 2) throw std::invalid_argument("a loft needs at least two sections");
    const std::vector<shapes::Section> sections = Subdivided(loft);
    Path path;
    for (const shapes::Section& section : sections) path.push_back(section.at);
    // Without `follow` one frame serves all sections, so they stay parallel even where the path
    // bends.
    const std::vector<Frame> frames =
        loft.follow ? FramesAlong(path) : std::vector(path.size(), Frame::Facing(MainAxis(path.back() - path.front())));

    shapes::Skin skin;
    for (size_t i = 0; i < sections.size(); ++i) {
        skin.rings.push_back(frames[i].Ring(path[i], OutlineOf(loft, sections[i]), sections[i].size));
        skin.bands.push_back(sections[i].material.value_or(loft.material));
    }
    return Skin(skin).Smooth(loft.outline.empty() ? 78 : 35);
}

}  // namespace engine
