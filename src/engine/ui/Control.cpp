/*
 * Changes how a control is painted while it is held or not interactable, and makes the InputRouter
 * let go of it when it is disabled.
 */
#include "engine/ui/Control.h"

#include "engine/scene/World.h"
#include "engine/ui/Frame.h"
#include "engine/ui/InputRouter.h"

namespace engine {
namespace {

constexpr float PressedInset = 3;  ///< canvas units along the longer side

}  // namespace

void Control::Restyle(Frame& frame) {
    if (!_interactable) frame.dimmed = true;
    if (!IsHeld() || frame.box.IsEmpty()) return;

    const Vec2 centre = frame.ToCanvas(frame.box.Centre());
    // A box of 100 by 40 shrinks to 0.94, which is 3 units at either end. The lower limit of 24
    // keeps a tiny control at 0.75 or more.
    frame.axes *= 1 - 2 * PressedInset / std::max({frame.box.Size().x, frame.box.Size().y, 8 * PressedInset});
    // Scaling acts about the origin, so the centre is put back where it was.
    frame.origin += centre - frame.ToCanvas(frame.box.Centre());
    frame.pressed = true;
}

void Control::OnDisable() {
    if (IsHeld()) GetSystem<InputRouter>().LetGoOf(*this);
}

}  // namespace engine
