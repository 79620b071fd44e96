#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace KQ {

/// A window of an item screen that lands on it from above and shrinks away. Its object is shown while it is open.
class DetailPanel : public engine::Component {
public:
    engine::Ref<engine::Object> _window;

    void Open(bool open);
    bool IsOpen() const { return Owner().IsActiveSelf(); }

private:
    void FadeOut() { Owner().SetActive(false); }
};

}  // namespace KQ
