#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A filled and outlined rectangle with cut or rounded corners, sharp at any size. Rounded corners that are all alike
/// come from a picture of a corner, made to measure.
/// The fill is `_color` times the gradient; the outline takes only the alpha of `_color`.
class Plate : public Graphic {
public:
    Vec4 _corners{0};     ///< how much is cut off: top left, top right, bottom right, bottom left
    bool _round = false;  ///< the corners are arcs; large ones make a disc or a pill
    Color _from = White;  ///< the gradient at the top, or at the left
    Color _to = White;
    bool _sideways = false;
    Color _lineColor = Transparent;
    float _lineWidth = 1.5f;

    void Paint(Brush& brush, const Frame& frame) override;
};

}  // namespace engine
