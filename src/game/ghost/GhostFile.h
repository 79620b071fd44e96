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

/// The bytes of a ghost file: a list of samples as an object graph in the format [MS-NRBF].
std::string EncodeGhost(const std::vector<GhostShot>& shots);
/// Throws unless the bytes are exactly of that layout, with finite values.
std::vector<GhostShot> DecodeGhost(std::string_view bytes);

/// The samples of the file at `path`. None if it is missing; none and a warning if it is damaged.
std::vector<GhostShot> LoadGhost(const std::string& path);

}  // namespace KQ
