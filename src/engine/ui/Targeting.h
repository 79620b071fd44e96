#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Frame.h"

namespace engine {

/// The screen as pointers find it at one moment. Valid until game code runs.
class Targeting {
public:
    Targeting();

    /// In painting order.
    const std::vector<Placed>& Shown() const { return _shown; }

    /// The topmost object that stops a pointer at `point`.
    const Placed* At(Vec2 point) const;
    /// The control that a pointer at `point` would hold.
    Ref<Control> ControlAt(Vec2 point) const;
    /// A point on the screen at which a pointer would hold `control`.
    std::optional<Vec2> PressPoint(Control& control) const;
    /// The interactable controls above the topmost object that covers the whole screen, topmost first.
    std::vector<Ref<Control>> Offered() const;

private:
    std::vector<Placed> _shown;
    std::vector<const Placed*> _solid;  ///< those that stop pointers, topmost first
};

}  // namespace engine
