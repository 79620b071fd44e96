/*
 * Keeps the chosen index within the options, shows its text in the caption, and opens or closes
 * the list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace engine {

void Dropdown::SetValue(int index) {
    // The inner max keeps the upper bound from falling below 0 when there are no options.
    index = std::clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    const bool changed = index != _value;
    _value = index;
    // Also when the index is unchanged, because the options may have been replaced.
    Show();
    if (changed) _onValueChanged(index);
}

void Dropdown::Choose(int index) {
    // Closed first, so that listeners already find the list inactive.
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    _list->SetActive(false);
}

void Dropdown::OnClick() {
    _list->SetActive(true);
}

void Dropdown::Show() {
    if (_caption && !_options.empty()) _caption->_text = _options.at(_value);
}

}  // namespace engine
