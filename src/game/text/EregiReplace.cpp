/*
 * Fills placeholders by plain text search, with no pattern syntax. The sentence is the function's
 * own copy, and each pair works on what the pair before it left.
 */
#include "game/text/EregiReplace.h"

#include "engine/scene/Log.h"

namespace KQ {

std::string EregiReplace::Replace(std::string sentence, const std::vector<std::string>& toReplace,
                                  const std::vector<std::string>& replacement) {
    for (size_t i = 0; i < toReplace.size(); ++i) {
        const std::string& placeholder = toReplace[i];
        if (placeholder.empty()) engine::Fail("an empty placeholder was given for \"{}\"", sentence);
        if (i >= replacement.size()) engine::Fail("no value was given for {} in \"{}\"", placeholder, sentence);

        const std::string& value = replacement[i];
        size_t at = 0;
        while ((at = sentence.find(placeholder, at)) != std::string::npos) {
            sentence.replace(at, placeholder.size(), value);
            // Goes on behind the inserted value. Otherwise replacing "a" by "aa" would find its
            // own output and never end.
            at += value.size();
        }
    }
    return sentence;
}

}  // namespace KQ
