#pragma once

#include <string>
#include <vector>

namespace KQ {

/// What is told before a mission or a chapter.
struct Story {
    std::string title;
    std::vector<std::string> pages;  ///< at least one
};

/// In the player's language. A story that is empty or missing has no title and one empty page.
Story ReadStory(const std::string& id);

}  // namespace KQ
