#pragma once

namespace content {

/// The scene "BaseCamp" and its templates.
void RegisterBaseCamp();

}  // namespace content
