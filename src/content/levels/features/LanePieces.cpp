// The pieces that only shape the lane.
#include <algorithm>
#include <cmath>

#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "engine/geometry/Noise.h"
#include "engine/geometry/Outline.h"
#include "game/run/RunZones.h"

namespace content {
using namespace engine;

namespace {

constexpr Limits Rise{-150, 150};
constexpr Limits Angle{-70, 70};

float GradientOf(float degrees) {
    return std::tan(glm::radians(degrees));
}

/// 0 at both ends of a piece and 1 in between, so that what is multiplied by it joins its neighbours smoothly.
float Faded(float x, float length, float over) {
    return glm::smoothstep(0.f, over, x) * glm::smoothstep(0.f, over, length - x);
}

void Flat(Level& level, const MapNode& node, Object&) {
    level.track.LayFlat(LengthOf(node));
}

void Slope(Level& level, const MapNode& node, Object&) {
    level.track.LayCurve(LengthOf(node), node.Number("rise", Rise), GradientOf(node.Number("angle", Angle, 0)));
}

/// Bends evenly from the present angle to a given one.
void Bend(Level& level, const MapNode& node, Object&) {
    const float length = LengthOf(node);
    const float gradient = GradientOf(node.Number("angle", Angle));
    level.track.LayCurve(length, length * (level.track.Gradient() + gradient) / 2, gradient);
}

void Straight(Level& level, const MapNode& node, Object&) {
    const float gradient = node.Has("angle") ? GradientOf(node.Number("angle", Angle)) : level.track.Gradient();
    level.track.Lay(LengthOf(node), [gradient](float x) { return gradient * x; });
}

/// Bends up and ends in a straight lip, which lets the bike leave without a spin.
void Kicker(Level& level, const MapNode& node, Object&) {
    const float length = LengthOf(node);
    const float curve = length - std::min(length / 3, 4.f);
    const float from = level.track.Gradient();
    const float to = GradientOf(node.Number("angle", Angle));
    level.track.Lay(length, [=](float x) {
        const float bent = std::min(x, curve);
        return from * bent + (to - from) * bent * bent / (2 * curve) + to * (x - bent);
    });
}

/// Starts downhill, runs straight for half its length and levels out.
void Landing(Level& level, const MapNode& node, Object&) {
    const float half = LengthOf(node) / 2;
    const float gradient = node.Number("rise", Rise) / (1.5f * half);
    level.track.Lay(2 * half, [=](float x) {
        const float bent = std::max(x - half, 0.f);
        return gradient * (x - bent * bent / (2 * half));
    });
}

void Hills(Level& level, const MapNode& node, Object&) {
    const float length = LengthOf(node);
    const float height = node.Number("height", {-30, 30});
    const float rise = node.Number("rise", Rise, 0);
    const int count = node.Integer("count", {1, 60}, 1);
    level.track.Lay(length, [=](float x) {
        return height * (1 - std::cos(2 * Pi * count * x / length)) / 2 + rise * glm::smoothstep(0.f, length, x);
    });
}

void Rough(Level& level, const MapNode& node, Object& object) {
    const float length = LengthOf(node);
    const float height = node.Number("height", {0, 10}, 0.3f);
    const float size = node.Number("size", {1, 100}, 9);
    const float rise = node.Number("rise", Rise, 0);
    level.track.Lay(length, [=, start = object.Position().x](float x) {
        return height * Noise((start + x) / size) * Faded(x, length, size / 2) + rise * glm::smoothstep(0.f, length, x);
    });
}

void Step(Level& level, const MapNode& node, Object&) {
    level.track.Step(node.Number("step", {-60, 3}));
}

void Gap(Level& level, const MapNode& node, Object& object) {
    const float length = LengthOf(node);
    const Stretch& gap = level.track.LayGap(length, node.Number("rise", Rise, 0), node.Number("pit", {3, 120}, 8));
    if (!node.Has("tip")) return;
    // Just above the pit's own deadly volume, so that the tip comes first.
    const float top = std::min(gap.points.front().at.y, gap.points.back().at.y) - 2 - object.Position().y;
    AddVolume(object, {length, 1, 30}, {length / 2, top - 0.5f, 0}).Add<KQ::CrashBikeWithTips>()._tipsId =
        node.TextKey("tip");
}

void AddLaneChange(Object& object, float z, float seconds) {
    auto& jump = object.Add<KQ::DepthJump>();
    jump._depthZToGo = z;
    jump._transitionDuration = seconds;
}

/// A flat stretch as wide as two lanes, on which the bike crosses from one to the other.
void Shift(Level& level, const MapNode& node, Object& object) {
    const float shift = node.Number("by", {-15, 15});
    Stretch& stretch = level.track.LayFlat(node.Number("shift", {30, 500}));
    for (Stretch::Point& point : stretch.points) (shift > 0 ? point.far : point.near) += shift;
    level.track.Step(0, shift);
    AddLaneChange(AddGate(object), stretch.line + shift, 1);
}

/// A loop in the plane would stand in its own way, so it comes down one lane over.
void Loop(Level& level, const MapNode& node, Object& object) {
    const float radius = node.Number("loop", {4, 14});
    const float shift = node.Flag("towardsCamera") ? -3.4f : 3.4f;
    const Vec3 center = level.track.Cursor() + Vec3(radius + 4, radius, 0);
    for (Stretch::Point& point : level.track.LayFlat(2 * radius + 8).points)
        (shift > 0 ? point.far : point.near) += shift;
    level.track.Step(0, shift);

    constexpr int Steps = 96;
    constexpr float HalfWidth = 1.2f;
    Stretch ring{.style = {Ground::metal, Support::Deck, level.track.style.area}, .line = center.z + shift};
    for (int i = 0; i <= Steps; ++i) {
        // The leading edge crosses early and the other late, which leaves the upper half wide enough for both lanes.
        const float turn = static_cast<float>(i) / Steps;
        const float leading = shift * glm::smoothstep(0.16f, 0.3f, turn);
        const float trailing = shift * glm::smoothstep(0.7f, 0.84f, turn);
        ring.points.push_back({Vec2(center) + radius * Direction(360 * turn - 90),
                               center.z + std::min(leading, trailing) - HalfWidth,
                               center.z + std::max(leading, trailing) + HalfWidth});
    }
    level.track.AddAside(std::move(ring));

    Object& crossing = object.CreateChild("Crossing").SetPosition(center + Vec3(radius / 2, radius * 0.6f, 0));
    AddLaneChange(AddVolume(crossing, {radius, 1, 12}), center.z + shift, radius / 16);
}

/// A straight upper path that begins where it stands.
void Platform(Level& level, const MapNode& node, Object& object) {
    Track deck;
    deck.style = level.track.StretchAt(object.Position().x).style;
    deck.style.support = Support::Deck;
    deck.style.width = LaneStyle().width;
    deck.style.ground = static_cast<Ground>(node.Choice("ground", KQ::TriggerChangeGroundPhysic::PhysicNames, 0));
    const float length = node.Number("length", {1, 300});
    const float rise = node.Number("rise", Rise, 0);

    Stretch stretch = deck.Lay(length, [=](float x) { return rise * x / length; });
    const Vec3 origin = object.Position();
    stretch.line = origin.z;
    for (Stretch::Point& point : stretch.points) point = {point.at + Vec2(origin), origin.z - 1.3f, origin.z + 1.9f};
    level.track.AddAside(std::move(stretch));
}

}  // namespace

void AddLanePieces(Vocabulary& words) {
    words.pieces.insert({{"flat", Flat},
                         {"slope", Slope},
                         {"bend", Bend},
                         {"straight", Straight},
                         {"kicker", Kicker},
                         {"landing", Landing},
                         {"hills", Hills},
                         {"rough", Rough},
                         {"step", Step},
                         {"gap", Gap},
                         {"shift", Shift},
                         {"loop", Loop}});
    words.features["platform"] = Platform;
}

}  // namespace content
