/*
 * Builds the story shown for an id by looking up one translated text and cutting it into a title
 * and pages.
 */
#include "game/text/Story.h"

#include "engine/scene/Strings.h"
#include "game/text/Lang.h"

namespace KQ {

Story ReadStory(const std::string& id) {
    // The id is the tail of a row key: "1_0" gives "storyStartMission_1_0". The prefix has to
    // match the keys in StoryTexts.cpp exactly, or the story reads as missing.
    const std::string key = "storyStartMission_" + id;
    // Existence is checked before Tr is called, so an unknown id takes the same path as an empty
    // text and does not depend on what Tr returns for it.
    std::vector<std::string> parts = engine::Split(Lang::Instance().IsTextExist(key) ? Tr(key) : "", '|');
    // Makes both indexes below valid whatever the text holds: without a "|" the second part
    // becomes an empty string, and anything after a second "|" is dropped.
    parts.resize(2);
    // Only the second part is cut at ";", so a semicolon in the title stays in the title.
    Story story{parts[0], engine::Split(parts[1], ';')};
    // Keeps the promise of at least one page, so a caller can read the first page without
    // checking, whatever Split returns for an empty string.
    if (story.pages.empty()) story.pages.emplace_back();
    return story;
}

}  // namespace KQ
