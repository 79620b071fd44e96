#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/Math.h"

namespace KQ {

/// One sample of a run.
struct GhostShot {
    float timeMark = 0;  ///< seconds since the sample before
    engine::Vec3 posMark{0};
    engine::Quat rotMark = engine::NoRotation;

    bool operator==(const GhostShot&) const = default;
};

/// What stands before the names of the classes in a file; the earlier Ghost has nothing there.
inline constexpr std::string_view GhostNamespace = "KQ.";

/// The bytes of a ghost file: a list of samples as an object graph in the format [MS-NRBF].
std::string EncodeGhost(const std::vector<GhostShot>& shots, std::string_view space = GhostNamespace);
/// Throws unless the bytes are exactly of that layout, with finite values.
std::vector<GhostShot> DecodeGhost(std::string_view bytes, std::string_view space = GhostNamespace);

/// The samples of the file at `path`. None if it is missing; none and a warning if it is damaged.
std::vector<GhostShot> LoadGhost(const std::string& path, std::string_view space = GhostNamespace);

}  // namespace KQ
