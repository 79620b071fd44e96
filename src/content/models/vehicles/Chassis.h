#pragma once

#include "engine/geometry/Math.h"

/// The measurements that all vehicles share, whatever they look like. The catalogue's driving numbers are made for
/// them. Places are in vehicle space: +x forward, from the ground under the middle of the wheelbase.
namespace content::chassis {

inline constexpr float WheelRadius = 0.36f;
inline constexpr engine::Vec3 FrontAxle{0.8f, WheelRadius, 0};
inline constexpr engine::Vec3 RearAxle{-0.8f, WheelRadius, 0};

inline constexpr float Rake = 24;                            ///< degrees that the fork leans back
inline constexpr engine::Vec3 ForkAxis{-0.407f, 0.914f, 0};  ///< up the fork
inline constexpr float ForkTravel = 0.25f;

inline constexpr engine::Vec3 SwingPivot{-0.19f, 0.47f, 0};

}  // namespace content::chassis
