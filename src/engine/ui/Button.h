#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Image;
class Label;

/// Clicks when a pointer is pressed and lifted on it. For a hold button, listen to `_onPress` and `_onRelease`.
class Button : public Control {
public:
    Signal<> _onClick;
    Ref<Label> _caption;  ///< for whoever changes what the button says or shows; may be unset
    Ref<Image> _icon;

private:
    void OnClick() override { _onClick(); }
};

}  // namespace engine
