#pragma once

namespace engine {
class Object;
}

namespace content {

/// Registers the scenes "Boot" and "SplashScreen".
void RegisterStartScreens();

/// A new root object with the loading overlay and its KQ::LoadingScreenManager. It starts inactive.
engine::Object& LoadingOverlay();

}  // namespace content
