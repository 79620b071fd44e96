#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its object's +z. The one enabled last draws the screen.
class Camera : public Component {
public:
    float _fieldOfView = 50;  ///< degrees, vertical
    float _nearClip = 0.3f;
    float _farClip = 600;
    float _focusDistance = 12;  ///< metres to what it is looking at; the sun's shadows are kept around that place

    /// Unset when none is enabled.
    static Ref<Camera> Main();

    View GetView() const;

    /// x and y run from 0 to 1 from the bottom left corner; z is metres in front of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const { return GetView().WorldToViewport(point); }
    /// The same with x and y in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Vec3 ScreenToWorld(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
