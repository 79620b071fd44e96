#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Toggle : public Control {
public:
    Ref<Object> _shownWhenOn;
    Ref<Object> _shownWhenOff;
    Signal<bool> _onValueChanged;

    bool IsOn() const { return _on; }
    /// Tells the listeners if that is a change.
    void SetOn(bool on);

private:
    void Awake() override { Show(); }
    void OnClick() override { SetOn(!_on); }
    void Show();

    bool _on = false;
};

}  // namespace engine
