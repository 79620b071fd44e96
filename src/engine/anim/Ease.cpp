/*
 * Turns progress into an eased value, and a name into its curve, by the position of each curve in
 * the enumeration. Families and Forms must therefore keep the order of the Ease enumerators that
 * follow Linear.
 */
#include "engine/anim/Ease.h"

#include <glm/gtx/easing.hpp>

#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct Family {
    std::string_view name;
    float (*in)(float);  ///< the other two forms are mirror images of this one
};

constexpr std::array<Family, 11> Families{{
    {"Sine", [](float t) { return glm::sineEaseIn(t); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return glm::exponentialEaseIn(t); }},
    {"Circ", [](float t) { return glm::circularEaseIn(t); }},
    {"Back", [](float t) { return glm::backEaseIn(t); }},
    {"Elastic", [](float t) { return glm::elasticEaseIn(t); }},
    {"Bounce", [](float t) { return glm::bounceEaseIn(t); }},
    {"Flash", [](float t) { return t * t; }},
}};

constexpr std::array<std::string_view, 3> Forms{"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Linear is 0, so the table starts one later. OutQuad is 5 and gives index 4: family 4 / 3 =
    // 1, Quad, and form 4 % 3 = 1, Out.
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = Families[index / Forms.size()].in;
    switch (index % Forms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Two half-size curves meet at 0.5: for Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear" || name == "Flash") return Ease::Linear;
    int value = 0;
    for (const Family& family : Families) {
        for (const std::string_view form : Forms) {
            // Counted before the comparison, so that InSine, the first, gets 1.
            ++value;
            if (name == std::string(form).append(family.name)) return static_cast<Ease>(value);
        }
    }
    return std::nullopt;
}

}  // namespace engine
