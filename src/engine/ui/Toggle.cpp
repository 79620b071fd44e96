/*
 * Keeps two optional objects matched to one state; listeners hear of a change after both have been
 * switched.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"

namespace engine {

void Toggle::SetOn(bool on) {
    const bool changed = on != _on;
    _on = on;
    Show();
    if (changed) _onValueChanged(on);
}

void Toggle::Show() {
    if (_shownWhenOn) _shownWhenOn->SetActive(_on);
    if (_shownWhenOff) _shownWhenOff->SetActive(!_on);
}

}  // namespace engine
