/*
 * In the Cameras phase, picks the enabled virtual camera to show, records each change of choice as
 * a take, and writes the blend of the takes into the main camera.
 */
#include "engine/camera/CameraMixer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {

float CameraMixer::Take::Share() const {
    return elapsed >= fadeSeconds ? 1 : glm::smoothstep(0.f, fadeSeconds, elapsed);
}

void CameraMixer::Run(Phase phase) {
    if (phase != Phase::Cameras) return;
    // Must come first: Live reads the last take, and Mix films through the takes' cameras without
    // checking them.
    std::erase_if(_takes, [](const Take& take) { return !take.camera; });
    const Ref<VirtualCamera> chosen = Choose();
    const Ref<Camera> camera = Camera::Main();
    if (!chosen || !camera) return;

    if (const Ref<VirtualCamera> live = Live(); chosen != live) {
        _takes.push_back({chosen, live ? std::min(chosen->_blendIn, live->_blendOut) : 0});
    }
    const Shot shot = Mix(camera->GetView().aspect);
    camera->Owner().SetWorldPose(shot.pose);
    camera->_fieldOfView = shot.fieldOfView;
    camera->_farClip = shot.farClip;
    camera->_focusDistance = shot.focusDistance;
}

Ref<VirtualCamera> CameraMixer::Choose() {
    Ref<VirtualCamera> best;
    _enabled.ForEach([&](VirtualCamera& camera) {
        if (!best || camera._priority >= best->_priority) best = camera;
    });
    return best;
}

Shot CameraMixer::Mix(float aspect) {
    size_t base = 0;
    // The last take at full share hides those before it, so they are dropped. Half a second into a
    // one-second fade the share is 0.5, and both cameras still film.
    for (size_t i = 0; i < _takes.size(); ++i) {
        _takes[i].elapsed += Time::Delta();
        if (_takes[i].Share() == 1) base = i;
    }
    _takes.erase(_takes.begin(), _takes.begin() + base);

    Shot shot = _takes.front().camera->Film(aspect);
    for (size_t i = 1; i < _takes.size(); ++i) shot = Lerp(shot, _takes[i].camera->Film(aspect), _takes[i].Share());
    return shot;
}

}  // namespace engine
