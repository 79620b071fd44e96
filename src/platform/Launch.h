#pragma once

namespace platform {

/// Seconds since the system started this process, loading of its libraries included.
double SecondsSinceLaunch();

}  // namespace platform
