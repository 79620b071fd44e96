#include "content/templates/track/TrackElements.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "content/levels/Volumes.h"
#include "content/models/traps/FloorModels.h"
#include "content/models/traps/Joinery.h"
#include "content/templates/Floors.h"
#include "content/templates/track/ElementBuilder.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/hazards/BasculeDecors.h"
#include "game/hazards/Floors.h"
#include "game/run/RunZones.h"
#include "game/tracktools/MapEditor.h"

namespace content {
using namespace engine;
using namespace track;

namespace {

/// How big an element is, from the word that ends its name: 0 the gentlest to 4 the largest.
int LevelOfWord(const std::string& word) {
    static const std::map<std::string, int> levels{{"verySoft", 0}, {"veryLow", 0},  {"soft", 1},
                                                   {"low", 1},      {"medium", 2},   {"hard", 3},
                                                   {"high", 3},     {"veryHard", 4}, {"veryHigh", 4}};
    const auto found = levels.find(word);
    if (found == levels.end()) Fail("a track element's name ends in \"{}\", which gives no size", word);
    return found->second;
}

std::vector<std::string> Split(const std::string& name) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = name.find('_', from)) != std::string::npos; from = at + 1)
        parts.push_back(name.substr(from, at - from));
    parts.push_back(name.substr(from));
    return parts;
}

float SmoothStep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Shape rules, one a family. `level` is 0 for the gentlest form and 4 for the largest.

void Ramp(ElementBuilder& element, float length, int level) {
    // A table: a kick up, a flat top, and a long landing back down.
    const float height = (0.8f + 0.6f * level) * (0.6f + 0.4f * length / 100);
    element.Road(
        length,
        [=](float x) {
            const float t = x / length;
            return height * (t < 0.5f ? SmoothStep(t / 0.3f) : 1 - SmoothStep((t - 0.5f) / 0.5f));
        },
        Clay);
}

void Waves(ElementBuilder& element, float length, int count, float height, const Look& look) {
    const float run = 4;  // flat at both ends, so that the bike meets each element level
    const float wave = (length - 2 * run) / count;
    const float amplitude = std::copysign(std::min(std::abs(height), 0.14f * wave), height);
    element.Road(
        length,
        [=](float x) {
            if (x < run || x > length - run) return 0.f;
            const float s = std::sin(3.14159265f * (x - run) / wave);
            return amplitude * s * s;
        },
        look);
}

void Slope(ElementBuilder& element, float length, int level, bool curved, float sign) {
    const float rise = sign * length * (0.05f + 0.04f * level);
    element.Road(
        length,
        [=](float x) {
            const float t = x / length;
            if (!curved) return rise * SmoothStep(t);
            constexpr float Tau = 6.2831853f;
            return rise * (t - std::sin(Tau * t) / Tau);  // steepest in the middle, level at both ends
        },
        sign > 0 ? Rock : Earth);
}

void Trough(ElementBuilder& element, float length, int level) {
    const float depth = (1.5f + 1.4f * level) * (0.5f + 0.5f * length / 100);
    element.Road(
        length,
        [=](float x) {
            const float u = 2 * x / length - 1;
            return -depth * (1 - u * u) * (1 - u * u);
        },
        Earth);
}

void Platform(ElementBuilder& element, float length) {
    const float height = 1.6f, climb = std::min(8.f, length * 0.25f);
    element.Road(
        length, [=](float x) { return height * (SmoothStep(x / climb) - SmoothStep((x - (length - climb)) / climb)); },
        Steel);
}

void DoubleRamp(ElementBuilder& element, float length, int level) {
    const float height = 0.6f + 0.45f * level;
    element.Road(
        length,
        [=](float x) {
            const float half = length / 2, t = std::fmod(x, half) / half;
            return height * (t < 0.4f ? SmoothStep(t / 0.3f) : 1 - SmoothStep((t - 0.4f) / 0.6f));
        },
        Clay);
}

/// Platforms with gaps between them; the letter gives the pattern of heights, the weight the gaps.
void JumpChain(ElementBuilder& element, char letter, float length, const std::string& weight) {
    const float gap = weight == "light" ? 1.6f : weight == "medium" ? 2.2f : 2.8f;
    const int count = length < 30 ? 2 : length < 60 ? 3 : 5;
    const float platform = (length - gap * (count - 1)) / count;
    // Each platform is at most level with the last: a bike that leaves a lip slowly still lands on the next one.
    const std::map<char, std::vector<float>> steps{{'a', {0}},        {'b', {-0.2f}}, {'c', {-0.6f}},
                                                   {'d', {0, -0.4f}}, {'e', {-1.0f}}, {'f', {-0.2f, -0.8f}}};
    const std::vector<float>& pattern = steps.at(letter);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // A lip at the end of each platform lifts the bike over the next gap.
        element.Road(
            platform, [=](float x) { return last ? 0.f : 0.3f * SmoothStep((x - (platform - 2.5f)) / 2.5f); },
            i % 2 ? Rock : Steel);
        if (last) break;
        const float lip = 0.3f;
        element.Gap(gap, pattern[i % pattern.size()] - lip);
    }
}

/// A loop would stand in its own way, so it comes down one lane over, and a gate after it brings the bike back.
void Loop(ElementBuilder& element, int variant) {
    const float radius = 5.f + static_cast<float>(variant);
    constexpr float Shift = 3.4f, HalfWidth = 1.2f;
    const float length = 2 * radius + 26;
    element.Road(length, [](float) { return 0.f; }, Steel, {-ElementHalfWidth, ElementHalfWidth + Shift});

    const Vec3 center{radius + 4, radius, 0};
    const MeshPtr ring = Resources<const Mesh>::Share(fmt::format("Track/loop ring {}", variant), [=] {
        constexpr int Steps = 96;
        constexpr float Thickness = 0.4f;
        Piece piece;
        std::vector<std::array<std::uint32_t, 4>> corners;  // inner near, inner far, outer near, outer far
        for (int i = 0; i <= Steps; ++i) {
            const float turn = static_cast<float>(i) / Steps;
            const float leading = Shift * SmoothStep((turn - 0.16f) / 0.14f);
            const float trailing = Shift * SmoothStep((turn - 0.7f) / 0.14f);
            const float near = std::min(leading, trailing) - HalfWidth, far = std::max(leading, trailing) + HalfWidth;
            const Vec2 toward = Direction(360 * turn - 90);
            const Vec2 inner = Vec2(center) + radius * toward, outer = Vec2(center) + (radius + Thickness) * toward;
            corners.push_back({piece.AddPoint({inner, near}), piece.AddPoint({inner, far}),
                               piece.AddPoint({outer, near}), piece.AddPoint({outer, far})});
        }
        const Surface deck{joinery::Steel}, side{joinery::Iron};
        for (size_t i = 1; i < corners.size(); ++i) {
            const auto& a = corners[i - 1];
            const auto& b = corners[i];
            piece.AddFace({a[0], a[1], b[1], b[0]}, deck);
            piece.AddFace({a[3], a[2], b[2], b[3]}, side);
            piece.AddFace({a[2], a[0], b[0], b[2]}, side);
            piece.AddFace({a[1], a[3], b[3], b[1]}, side);
        }
        MeshBuilder builder;
        builder.Add(std::move(piece));
        return builder.Build();
    });
    Object& loop = element.Root().CreateChild("Ring");
    AddMesh(loop, ring);
    AddGround(loop, ring);

    const auto laneChange = [](Object& volume, float z, float seconds) {
        auto& jump = volume.Add<KQ::DepthJump>();
        jump._depthZToGo = z;
        jump._transitionDuration = seconds;
    };
    Object& crossing = element.Root().CreateChild("Crossing", center + Vec3(radius / 2, radius * 0.6f, 0));
    laneChange(AddVolume(crossing, {radius, 1, 12}), ElementLine + Shift, radius / 16);
    // Just clear of the ring's far side, and quick, so that the bike is back in its lane before the next element.
    Object& back = element.Root().CreateChild("Back", {2 * radius + 8, 0, 0});
    laneChange(AddGate(back), ElementLine, 0.4f);
}

void Bascule(ElementBuilder& element) {
    constexpr float Width = 14;
    element.Flat(30, Steel);  // room to stop and wait for the bridge, after a jump as well
    Object& bridge = element.Here("Bascule");
    element.Gap(Width);
    KQ::BasculeDecors& decor = AddTippingSpan(AddApproach(bridge, 60), Span::Drawbridge, {Width, 0, 0}, Width, 0);
    decor._fallTime = decor._fallTimeFxDelay = 1.5f;
    element.Flat(14, Steel);
}

void Seesaw(ElementBuilder& element, int variant) {
    const float length = 10.f + 2.f * static_cast<float>(variant);
    constexpr float Tilt = 8;  // gentle, for it is met at speed
    const float drop = length / 2 * std::sin(glm::radians(Tilt));
    element.Flat(16, Earth);  // to settle on after a jump or a fall, before the plank
    Object& seesaw = element.Here("Seesaw");
    element.Gap(length, -drop);
    AddSeesaw(seesaw, {Make::Timber, length, PitDepth + drop}, Tilt);
    element.Flat(10, Earth);
}

void FallingSlabs(ElementBuilder& element, int variant) {
    const float length = 12.f + 4.f * static_cast<float>(variant);
    const int count = static_cast<int>(std::ceil(length / 4));
    element.Flat(10, Earth);
    Object& slabs = element.Here("Slabs");
    element.Gap(length);
    for (int i = 0; i < count; ++i)
        AddFallingSlab(slabs, {Make::Timber, length / count, PitDepth}, length / count * i)._delayFall = 0.45f;
    element.Flat(10, Earth);
}

/// The road ends at a lip; the bike drops into a well and rides out under its far side.
void Well(ElementBuilder& element, int variant) {
    const float depth = 4.f + 1.5f * static_cast<float>(variant);
    constexpr float Mouth = 30;  // the bike has landed before the roof, however fast it came
    element.Flat(12, Rock);
    const Vec2 lip = element.Cursor();
    element.Step(-depth);
    element.Flat(Mouth + 24, Rock);
    // The far side of the well: a roof over the way out, high enough to ride under.
    constexpr float Headroom = 4;
    element.AddSolid({lip + Vec2(Mouth, 0.6f), lip + Vec2(Mouth + 10, 0.6f)}, Rock,
                     {-ElementHalfWidth, ElementHalfWidth}, depth + 0.6f - Headroom);
}

/// A level deck with a break in it over a lower way that dips beneath it; both come out at the exit.
void DoublePath(ElementBuilder& element, int variant) {
    const float length = 60.f + 10.f * static_cast<float>(variant);
    constexpr float Depth = 3.6f, Break = 4;
    const Vec2 start = element.Cursor();
    element.Road(
        length, [=](float x) { return -Depth * (SmoothStep((x - 8) / 12) - SmoothStep((x - (length - 20)) / 12)); },
        Earth);
    const float middle = length / 2;
    const auto deck = [&](float from, float to) {
        element.AddSolid({start + Vec2(from, 0), start + Vec2(to, 0)}, Steel, {-ElementHalfWidth, ElementHalfWidth});
    };
    deck(8, middle - Break / 2);
    deck(middle + Break / 2, length - 8);
}

}  // namespace

void BuildTrackElement(Object& root, const std::string& name) {
    const std::vector<std::string> parts = Split(name);
    const std::string& stem = parts.front();
    const auto number = [&](size_t i) { return i < parts.size() ? std::stoi(parts[i]) : 0; };
    const auto level = [&] { return LevelOfWord(parts.at(2)); };
    const bool curved = parts.size() > 3 && parts[3] == "curved";
    ElementBuilder element(root, name);

    static const std::map<std::string, int> bumps{
        {"simpleBump", 1}, {"doubleBump", 2}, {"tripleBump", 3}, {"quadroBump", 4}};
    static const std::map<std::string, int> holes{{"simpleHole", 1}, {"doubleHole", 2}, {"tripleHole", 3}};
    if (stem == "straightLine") {
        element.Flat(static_cast<float>(number(1)), Earth);
    } else if (stem == "ramp") {
        Ramp(element, static_cast<float>(number(1)), level());
    } else if (bumps.contains(stem)) {
        Waves(element, static_cast<float>(number(1)), bumps.at(stem), 0.35f + 0.4f * level(), Clay);
    } else if (holes.contains(stem)) {
        Waves(element, static_cast<float>(number(1)), holes.at(stem), -(0.4f + 0.45f * level()), Earth);
    } else if (stem == "decent" || stem == "climb") {
        Slope(element, static_cast<float>(number(1)), level(), curved, stem == "climb" ? 1.f : -1.f);
    } else if (stem == "u") {
        Trough(element, static_cast<float>(number(1)), level());
    } else if (stem == "plateforme") {
        Platform(element, static_cast<float>(number(1)));
    } else if (stem == "doubleRamp") {
        DoubleRamp(element, number(1) > 0 ? static_cast<float>(number(1)) : 40.f, number(1) > 0 ? level() : 2);
    } else if (stem == "jumpChain") {
        JumpChain(element, parts.at(1).front(), static_cast<float>(number(2)), parts.at(3));
    } else if (stem == "loop") {
        Loop(element, number(1));
    } else if (stem == "bascule") {
        Bascule(element);
    } else if (stem == "equilibrumPath") {
        Seesaw(element, number(1));
    } else if (stem == "fallingPath") {
        FallingSlabs(element, number(1));
    } else if (stem == "wellPath") {
        Well(element, number(1));
    } else if (stem == "doublePath") {
        DoublePath(element, number(1));
    } else {
        Fail("there is no track element \"{}\"; see the names of the track element catalogue", name);
    }
    element.Finish();
}

void AddTrackElementTemplates(Object& holder) {
    for (const std::string& name : MapElementTemplateNames())
        Instantiate(name, [name](Object& element) { BuildTrackElement(element, name); }, {.parent = holder});
}

}  // namespace content
