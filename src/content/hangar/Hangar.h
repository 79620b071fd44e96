#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Light;
}

namespace KQ {
class BasecampCameraManager;
}

namespace content {

/// The hall of the basecamp, with its three stations. Each station's origin is the middle of the surface that an item
/// stands on, and its -z is the side of its camera spot.
struct Hangar {
    KQ::BasecampCameraManager& cameras;
    engine::Object& turntable;
    engine::Object& bench;
    engine::Object& riderStand;
    engine::Light& benchLight;
};

/// A new root object with the hall, its light and the scene's camera.
Hangar AddHangar();

}  // namespace content
