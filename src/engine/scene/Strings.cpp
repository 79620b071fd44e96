/*
 * Cuts text at separators and trims white space, leaning on how string_view treats positions past
 * the end.
 */
#include "engine/scene/Strings.h"

#include <algorithm>

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Start may equal the size, so "a," also yields the empty piece after its comma.
    for (size_t start = 0; !text.empty() && start <= text.size(); start += pieces.back().size() + 1) {
        pieces.emplace_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    // When nothing but space was there, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(space) + 1);
}

}  // namespace engine
