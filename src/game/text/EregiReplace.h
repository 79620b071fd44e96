#pragma once

#include <string>
#include <vector>

namespace KQ::EregiReplace {

/// Replaces every occurrence of each placeholder in turn by the value at the same index.
/// An empty placeholder, or one without a value, throws.
std::string Replace(std::string sentence, const std::vector<std::string>& toReplace,
                    const std::vector<std::string>& replacement);

}  // namespace KQ::EregiReplace
