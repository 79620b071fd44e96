/*
 * Narrows what a frame hands down: alphas multiply and flags only turn off, so an inner group
 * cannot undo an outer one.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Frame.h"
#include "engine/ui/Input.h"

namespace engine {

void CanvasGroup::Affect(Frame& frame) {
    frame.alpha *= Clamp01(_alpha);
    frame.interactable &= _interactable;
    frame.takesPointers &= _blocksPointers;
}

void Mask::Affect(Frame& frame) {
    frame.ClipToBounds();
}

void KeyHint::Restyle(Frame& frame) {
    if (!Input::KeysInUse()) frame.alpha = 0;
}

}  // namespace engine
