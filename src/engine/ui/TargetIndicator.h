#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace engine {

/// Marks its object, which stands in the world, on the screen: over it while it is in view, and otherwise at the
/// screen's edge, pointing its way. Shown while enabled, beneath every canvas.
class TargetIndicator : public Component {
public:
    std::string _onScreenSprite;   ///< as Image's; empty shows nothing
    std::string _offScreenSprite;  ///< drawn pointing right
    Color _color = White;
    Vec2 _size{64};  ///< canvas units
    Vec2 _offScreenSize{48};
    Vec3 _offset{0};           ///< metres from the object, along the world's axes
    float _edgeMargin = 56;    ///< canvas units
    float _maxDistance = 150;  ///< metres from the camera

    Vec2 _vectorStartSize{110};  ///< of the fire pulse
    Vec2 _vectorEndSize{64};
    Vec2 _vectorStartSize2{180};  ///< of the kill pulse
    Vec2 _vectorEndSize2{64};

    void FireAnimation();
    void KilledTargetAnimation();

    void Paint(Brush& brush);

private:
    void Awake() override;
    void Pulse(Vec2 from, Vec2 to, float seconds);

    Image _marker;  ///< on no object: only its painting is used
};

}  // namespace engine
