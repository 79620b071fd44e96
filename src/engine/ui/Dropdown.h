#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace engine {

class Label;

/// One choice out of a list that opens on a click. The list's own buttons call Choose and Close.
class Dropdown : public Control {
public:
    std::vector<std::string> _options;
    Ref<Label> _caption;  ///< shows the chosen option
    Ref<Object> _list;    ///< active while open
    Signal<int> _onValueChanged;

    int Value() const { return _value; }
    /// Clamps, and tells the listeners if that is a change.
    void SetValue(int index);
    void Choose(int index);
    void Close();

private:
    void Awake() override { Show(); }
    void OnClick() override;
    void Show();

    int _value = 0;
};

}  // namespace engine
