#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// After Linear, each family of curves in its in, out and in-out form. A single flash is a plain ramp.
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    InFlash,   OutFlash,   InOutFlash,
    Flash = Linear,
};
// clang-format on

/// The curve at `t` in 0..1: exactly 0 and 1 at the ends; back and elastic overshoot in between.
float Eased(Ease ease, float t);

/// By the enumerator's own spelling, such as "OutBounce".
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
