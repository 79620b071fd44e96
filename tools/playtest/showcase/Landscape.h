#pragma once

namespace playtest {

enum class Daytime { Day, Night };

/// Two kilometres of wooded road that use everything the renderer can do, with about 50,000 triangles in view, and a
/// camera that follows a buggy along it.
void BuildLandscape(Daytime daytime);

}  // namespace playtest
