#pragma once

namespace engine {
class Object;
}

namespace playtest {

/// A new screen with every piece of the screen kit and the hardest markup of the texts. "Open" shows its popup.
engine::Object& WidgetSampler();

}  // namespace playtest
