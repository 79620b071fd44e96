/*
 * Turns a text pattern into sound by splitting it into steps, rendering each distinct step through
 * the instrument and mixing the results in at their times. The words are views into the pattern's
 * text, and so are the keys of the cache, so neither may outlive it.
 */
#include "engine/audio/Sequencer.h"

#include <cmath>
#include <map>

#include "engine/scene/Log.h"

namespace engine::synth {
namespace {

constexpr float SoftHit = 0.45f;

std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    size_t end = 0;
    for (size_t start = 0; (start = text.find_first_not_of(separators, end)) != std::string_view::npos;) {
        // For the last word this is npos: substr stops at the end of the text, and the next search
        // fails and ends the loop.
        end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
    }
    return words;
}

Signal PlayStep(std::string_view step, float seconds, const Instrument& instrument) {
    if (step == "x") return instrument({0, seconds});
    if (step == "o") return instrument({0, seconds}) * SoftHit;
    Signal chord;
    for (const std::string_view name : Words(step, "+")) chord.Mix(instrument({Pitch(name), seconds}));
    return chord;
}

}  // namespace

float Pitch(std::string_view name) {
    // A letter's index is its distance from C in semitones, the blanks standing for the black
    // keys. Bb3 is 3 * 12 + 11 - 1 = 46, 11 below A4, so about 233 Hz.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int SemitonesToA4 = 4 * 12 + 9;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The size is tested first, so an empty name is rejected before its characters are read.
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9') {
        Fail("\"{}\" is not a note: write for example A4, F#2 or Bb3", name);
    }
    int semitones = (name.back() - '0') * 12 + static_cast<int>(Scale.find(name[0]));
    if (altered) semitones += name[1] == '#' ? 1 : -1;
    return 440 * std::exp2(static_cast<float>(semitones - SemitonesToA4) / 12);
}

Signal Sequence(std::string_view pattern, float stepSeconds, const Instrument& instrument) {
    const std::vector<std::string_view> steps = Words(pattern, " |");
    const auto secondsOf = [stepSeconds](size_t count) { return static_cast<float>(count) * stepSeconds; };

    Signal result(secondsOf(steps.size()));
    // The held length is part of the key because the instrument is told it and may play
    // differently.
    std::map<std::pair<std::string_view, size_t>, Signal> played;  // music repeats itself
    for (size_t i = 0; i < steps.size(); ++i) {
        // A hold was already counted by the step before it; after a rest, or at the start, it is
        // silent.
        if (steps[i] == "." || steps[i] == "-") continue;
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        const auto [entry, isNew] = played.try_emplace({steps[i], held});
        if (isNew) entry->second = PlayStep(steps[i], secondsOf(held), instrument);
        result.Mix(entry->second, secondsOf(i));
    }
    return result;
}

}  // namespace engine::synth
