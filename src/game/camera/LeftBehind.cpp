#include "game/camera/LeftBehind.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float Behind = 20;        // metres along the track
constexpr float SettlingSpeed = 1;  // m/s
/// Of the picture's width and height, round it: a thing seen partly, or about to fall into the picture, counts.
constexpr float Margin = 0.2f;

}  // namespace

bool IsLeftBehind(Vec3 place) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewport(place);
    const auto within = [](float share) { return share > -Margin && share < 1 + Margin; };
    const bool inSight = seen.z > 0 && within(seen.x) && within(seen.y);
    return !inSight && place.x < camera->Owner().Position().x - Behind;
}

void StopOnceUnseen(Component& watcher, Rigidbody& body) {
    const auto look = [&watcher, body = Ref<Rigidbody>(&body)] {
        if (body && (body->Speed() >= SettlingSpeed || !IsLeftBehind(body->Owner().Position()))) return;
        watcher.CancelInvoke(StopOnceUnseenCall);
        if (body) body->SetKinematic(true);
    };
    watcher.InvokeRepeating(StopOnceUnseenCall, look, 1, 0.5f);
}

}  // namespace KQ
