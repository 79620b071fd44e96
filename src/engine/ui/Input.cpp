/*
 * Passes input events and questions on to the InputRouter system. Events are queued as calls and
 * take effect, in order, when the router runs its input phase; questions are answered at once, so
 * they do not reflect what is still queued.
 */
#include "engine/ui/Input.h"

#include "engine/scene/World.h"
#include "engine/ui/InputRouter.h"

namespace engine::Input {
namespace {

InputRouter& Router() {
    return GetSystem<InputRouter>();
}

}  // namespace

void PointerDown(PointerId pointer, Vec2 point) {
    // Captured by value, because the call runs after this function has returned.
    Router().Queue([=](InputRouter& router) { router.PointerDown(pointer, point); });
}

void PointerMove(PointerId pointer, Vec2 point) {
    Router().Queue([=](InputRouter& router) { router.PointerMove(pointer, point); });
}

void KeyDown(PointerId pointer, Key key) {
    Router().Queue([=](InputRouter& router) { router.KeyDown(pointer, key); });
}

void PointerUp(PointerId pointer) {
    Router().Queue([=](InputRouter& router) { router.PointerUp(pointer); });
}

void TurnWheel(Vec2 point, float notches) {
    Router().Queue([=](InputRouter& router) { router.TurnWheel(point, notches); });
}

void ReleaseAll() {
    // A window that loses focus first reports every key as lifted, which must not click.
    Router().DropQueue();
    // Queued like any other event, so the controls are let go in the next input phase, not here.
    Router().Queue(&InputRouter::ReleaseAll);
}

std::vector<Touch> Touches() {
    return Router().Touches();
}

float Wheel() {
    return Router().Wheel();
}

bool IsHeld(Key key) {
    return Router().IsHeld(key);
}

bool KeysInUse() {
    return Router().KeysInUse();
}

}  // namespace engine::Input
