/*
 * Checks signals by number, without a device or a world: how loud a tone is after a filter, which
 * level a sequence has in the middle of each step, and where sound past the end of a track goes.
 */
#include <gtest/gtest.h>

#include "engine/audio/Sequencer.h"
#include "engine/audio/Track.h"

using namespace engine;
using namespace engine::synth;

namespace {

TEST(Synthesis, FiltersPassTheirBandOnly) {
    // Loudness relative to an unfiltered sine, so 1 means untouched.
    const auto level = [](const Signal& signal) { return signal.Loudness() / Tone(Wave::Sine, 1, 100).Loudness(); };
    const Signal low = Tone(Wave::Sine, 1, 100);
    const Signal middle = Tone(Wave::Sine, 1, 1000);
    const Signal high = Tone(Wave::Sine, 1, 10000);
    for (const Signal& passed : {low.LowPass(1000), middle.BandPass(1000, 8), high.HighPass(1000)}) {
        EXPECT_NEAR(level(passed), 1, 0.02f);
    }
    for (const Signal& stopped :
         {high.LowPass(1000), low.BandPass(1000, 8), high.BandPass(1000, 8), low.HighPass(1000)}) {
        EXPECT_LT(level(stopped), 0.02f);
    }
}

TEST(Synthesis, TheSequencerPlacesHoldsAndRestsItsNotes) {
    // An instrument whose samples tell the pitch.
    const Signal played = Sequence("A4 - . | A3+A2 o Bb4", 1, [](Note note) {
        Signal level(note.seconds);
        // The added 1 lets a note of 0 hertz be told from a rest.
        std::ranges::fill(level.samples, note.hertz + 1);
        return level;
    });
    // A4 is 440 + 1 and is held for a second step; the chord sums to 221 + 111 = 332. Bars take up
    // no step.
    const float expected[] = {441, 441, 0, 332, 0.45f, 467.16f};
    ASSERT_EQ(played.Seconds(), 6);
    for (int step = 0; step < 6; ++step) EXPECT_NEAR(played.samples[SamplesIn(step + 0.5f)], expected[step], 0.01f);
    for (const char* slip : {"H4", "A", "Ax4", "a4"}) EXPECT_THROW(Pitch(slip), std::runtime_error) << slip;
}

TEST(Synthesis, WhatOutlastsASeamlessTrackComesRoundToItsStart) {
    // Starts just where the one-second tracks end, so the seamless one carries it in its first
    // half, at a sine's 0.707 RMS, and the other has nothing of it.
    const Signal late = Tone(Wave::Sine, 0.5f, 100).After(1);
    Track loop({.seconds = 1, .seamless = true});
    Track once({.seconds = 1});
    loop.Mix(late);
    once.Mix(late);
    EXPECT_NEAR(loop.Channels()[0].Trimmed(0.5f, 0, 0).Loudness(), 0.707f, 0.01f);
    EXPECT_EQ(once.Channels()[0].Peak(), 0);
}

}  // namespace
