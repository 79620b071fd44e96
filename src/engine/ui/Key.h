#pragma once

namespace engine {

/// The keys that can press a button. Several keys of a keyboard may stand for one of these.
enum class Key { None, Up, Down, Left, Right, Shift, Space, E, Enter, Escape };

}  // namespace engine
