/*
 * Turns pieces written as text into stereo clips. A Piece lists its Parts; each Part gives a
 * Player a pattern and a range of bars. Register hands the clip a function that has Play render
 * every part as one mono signal, then mixes that into the track at the player's pan and into a
 * shared hall, which is reverberated once for each side. Bars are counted from 0, and all times
 * follow from the tempo, so a change of `beatsPerMinute` also changes the length of the clip.
 */
#include <algorithm>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"
#include "engine/audio/Track.h"

namespace content::sounds {
namespace {

using namespace instruments;

/// An instrument and its place in the mix.
struct Player {
    // A plain pointer to one of the functions of Instruments, which lets the players below be
    // constexpr and lets Play pass it straight to Sequence.
    Signal (*instrument)(Note);
    // Applied in Play, before the sound is split between track and hall. The hall therefore
    // follows it: a gain of 0.5 with a `hall` of 0.25 sends 0.125 of the instrument's level.
    float gain;
    // From -1 to 1, the two sides, with 0 in the middle. It moves only the direct sound; the hall
    // is spread over both sides whatever the pan.
    float pan = 0;
    float hall = 0;  ///< how much of it goes to the reverberation
};

/// A pattern of the sequencer with `stepsPerBar`, repeated from one bar up to another.
struct Part {
    Player player;
    int fromBar;
    // Not itself played: 0 to 16 covers bars 0 to 15, and the next part can start at 16 without an
    // overlap.
    int toBar;
    // With four beats to the bar, 8 makes a step half a beat, which is 0.25 s at 120 beats a
    // minute. Parts of one piece may differ in this, since bars and not steps line them up.
    int stepsPerBar;
    // Only a view, which is copied along with the piece into the clip's function. The text must
    // outlive that function, as the string literals used here do; a string built at run time would
    // not.
    std::string_view pattern;
};

struct Piece {
    float beatsPerMinute;
    int bars;  ///< of four beats
    bool loops;
    /// The root mean square. A piece heard while the player rides stays some 6 dB under the engine at full throttle,
    /// so that the revs always come through it; a stereo clip is not spread over the two sides as a mono one is.
    float loudness;
    std::vector<Part> parts;

    // At 120 beats a minute a bar lasts 240 / 120 = 2 s.
    float BarSeconds() const { return 4 * 60 / beatsPerMinute; }
};

// Renders the phrase once and lays copies of it end to end, so a one-bar pattern over 16 bars
// costs a single run of the sequencer. The result starts at bar 0 of the piece, with silence
// before `fromBar`, so that Register can mix all parts from the same origin.
Signal Play(const Part& part, float barSeconds) {
    const Signal phrase =
        Sequence(part.pattern, barSeconds / static_cast<float>(part.stepsPerBar), part.player.instrument);
    // Bar lines stand between bars, so two of them mean three bars. A pattern split over several
    // literals needs one at the end of each line but the last: without it two bars count as one,
    // and one after the last bar would add an empty bar to every repeat.
    const auto phraseBars = static_cast<int>(std::ranges::count(part.pattern, '|')) + 1;
    Signal played;
    // A phrase that starts before `toBar` is mixed in whole. The range should therefore be a
    // multiple of the phrase's length: four bars from 4 to 32 fit seven times, but up to 30 they
    // would still sound until 32.
    for (int bar = part.fromBar; bar < part.toBar; bar += phraseBars) {
        played.Mix(phrase, static_cast<float>(bar) * barSeconds, part.player.gain);
    }
    return played;
}

void Register(const std::string& path, const Piece& piece) {
    const float seconds = piece.BarSeconds() * static_cast<float>(piece.bars);
    // The piece is captured by value because the callers pass temporaries, which are gone once
    // Register returns.
    engine::RegisterClip(path, {.seconds = seconds, .seamless = piece.loops, .stereo = true},
                         [piece](engine::Track& track) {
                             constexpr float HallSeconds = 1.8f;
                             Signal hall;
                             for (const Part& part : piece.parts) {
                                 const Signal played = Play(part, piece.BarSeconds());
                                 track.Mix(played, 1, part.player.pan);
                                 // For a Signal the second argument is the start in seconds, here
                                 // 0, and the third is the gain.
                                 hall.Mix(played, 0, part.player.hall);
                             }
                             // Keeps the low end out of the reverberation, where long bass tails
                             // would blur the beat.
                             hall = hall.HighPass(250);
                             // The same send is reverberated twice with slightly different
                             // settings, one for each side. The two tails differ, and that makes
                             // the hall sound wide although every part is mono.
                             track.Mix(hall.Reverberation(HallSeconds, 1.5f), 1, -1);
                             track.Mix(hall.Reverberation(HallSeconds, 1.63f), 1, 1);
                             // Set last, over direct sound and hall together. The gains of the
                             // players thus only weigh them against each other; to make a whole
                             // piece louder, change its `loudness`.
                             track.SetLoudness(piece.loudness);
                         });
}

// No share for the hall, like HiHat, Bass and Upright, which keeps the pulse dry and close.
constexpr Player BassDrum{Kick, 0.52f};
constexpr Player SnareDrum{Snare, 0.5f, 0.05f, 0.25f};
constexpr Player SideStick{Rim, 0.25f, -0.2f, 0.5f};
constexpr Player HiHat{Hat, 0.22f, 0.35f};
constexpr Player Crash{Cymbal, 0.2f, -0.35f, 0.2f};
constexpr Player Darbuka{HandDrum, 0.38f, -0.3f, 0.25f};
constexpr Player Bass{SynthBass, 0.22f};
constexpr Player Upright{DoubleBass, 0.34f};
constexpr Player Guitar{Twang, 0.3f, -0.15f, 0.7f};
constexpr Player Oud{Lute, 0.55f, -0.15f, 0.5f};
// The same instrument as Oud, but at under a third of its gain and on the other side, so that its
// running figures stay behind a tune.
constexpr Player Ripple{Lute, 0.17f, 0.55f, 0.6f};
// The gain is low because it plays chords: four notes at 0.085 can add up to 0.34, the gain of the
// single notes of Upright.
constexpr Player Piano{Keys, 0.085f, -0.35f, 0.5f};
constexpr Player Vibraphone{Vibes, 0.27f, 0.25f, 0.7f};
constexpr Player Trumpet{Brass, 0.36f, 0.1f, 0.6f};
constexpr Player Horns{Brass, 0.13f, 0.4f, 0.5f};
constexpr Player Pipe{Reed, 0.27f, 0.15f, 0.7f};
constexpr Player Pad{Strings, 0.075f, -0.4f, 0.8f};

// clang-format off

/// A late-night lounge in A minor.
Piece Basecamp() {
    // Sixteen bars of about 2.61 s, so some 42 s a round. Bass, piano and vibraphone each have one
    // phrase of the full sixteen bars, over drums that repeat every bar or two; the strings join
    // for the second half.
    return {92, 16, true, 0.1f, {
        {{Kick, 0.4f}, 0, 16, 16, "x . . . . . o . x . . . . . . . | x . . . . . o . x . . o . . . ."},
        {SideStick, 0, 16, 16, ". . . . x . . . . . . . x . . . | . . . . x . . . . . o . . x . ."},
        {{Hat, 0.13f, 0.35f}, 0, 16, 16, "x . o . x . o o x . o . x . o o"},
        {Upright, 0, 16, 8,
         "A1 - - E2 G2 - A2 . | A1 - - C2 E2 - Eb2 . | D2 - - A2 C3 - A2 . | D2 - - F2 A2 - G2 . |"
         "F2 - - C2 F2 - A2 . | E2 - - B1 D2 - G#1 . | A1 - - E2 G2 - A2 . | E2 - - G#2 B2 - E2 . |"
         "D2 - F2 - A2 - Ab2 - | G2 - D2 - B1 - G1 - | C2 - E2 - G2 - E2 - | F2 - C2 - A1 - C2 - |"
         "B1 - D2 - F2 - D2 - | E2 - G#2 - B2 - G#2 - | A2 - E2 - C2 - A1 - | E2 - D2 - B1 - G#1 -"},
        {Piano, 0, 16, 2,
         "G3+B3+C4+E4 - | . G3+B3+C4+E4 | F3+A3+C4+E4 - | . F3+A3+C4+E4 |"
         "F3+A3+C4+E4 - | G#3+B3+D4+F4 - | G3+B3+C4+E4 - | G#3+D4+G4 G#3+D4+F4 |"
         "F3+A3+C4+E4 - | F3+A3+B3+E4 - | E3+G3+B3+D4 - | F3+A3+C4+E4 - |"
         "F3+A3+B3+D4 - | G#3+B3+D4+F4 - | G3+B3+C4+E4 - | G#3+D4+G4 G#3+D4+F4"},
        {Vibraphone, 0, 16, 8,
         ". . E5 - A5 - B5 C6 | B5 - - E5 - - . . | . . F5 - A5 - C6 E6 | D6 - - A5 - - . . |"
         "C6 - A5 E5 - - A5 C6 | B5 - G#5 F5 - - E5 D5 | E5 - - B4 - - C5 - | . . . . . B4 D5 E5 |"
         "F5 - - A5 - - E6 - | D6 - - B5 - A5 G5 F5 | E5 - - G5 - - D6 - | C6 - - A5 - G5 F5 E5 |"
         "D5 - F5 - A5 - D6 - | B5 - G#5 - F5 - D5 - | C5 - E5 B5 - - A5 - | - - . . G#5 - . ."},
        {{Strings, 0.045f, 0.4f, 0.8f}, 8, 16, 1, "D4+A4 | D4+B4 | E4+B4 | F4+A4 | F4+A4 | E4+G#4 | E4+A4 | E4+G#4"},
    }};
}

/// A surf-rock chase through the city, in E minor.
Piece Chapter1() {
    // Named because it is played twice, in bars 0 to 7 and again from 24. A change here alters
    // both places, and it has to stay eight bars long to fill them.
    constexpr std::string_view Riff =
        "E2 E2 G2 E2 A2 E2 Bb2 B2 | E2 E2 G2 E2 D3 E2 B2 G2 | C2 C2 E2 C2 G2 C2 A2 G2 | D2 D2 F#2 D2 A2 D2 C3 B2 |"
        "E2 E2 G2 E2 A2 E2 Bb2 B2 | E2 E2 G2 E2 D3 E2 B2 G2 | A1 A1 C2 A1 E2 A1 G2 A2 | B1 B1 D#2 B1 F#2 B1 A2 F#2";
    constexpr std::string_view Tune =
        "B3 - - E4 - G4 F#4 E4 | B4 - - - - . A4 G4 | A4 - G4 E4 - - C4 E4 | F#4 - - D4 - - . . |"
        "B3 - - E4 - G4 F#4 E4 | D5 - B4 - - . A4 G4 | A4 - C5 B4 - A4 G4 E4 | F#4 - - D#4 - - . .";
    constexpr std::string_view Stabs =
        "G3+B3+E4 . . . . . . . | . . . G3+B3+E4 . G3+B3+E4 . . | G3+C4+E4 . . . . . . . | . . . A3+D4+F#4 . A3+D4+F#4 . . |"
        "G3+B3+E4 . . . . . . . | . . . G3+B3+E4 . G3+B3+E4 . . | A3+C4+E4 . . . . . . . | . . . A3+B3+D#4 . A3+B3+F#4 - -";
    constexpr std::string_view Ripples =
        "E5 B4 G5 B4 E5 B4 G5 B4 | E5 B4 G5 B4 E5 B4 G5 B4 | E5 C5 G5 C5 E5 C5 G5 C5 | F#5 D5 A5 D5 F#5 D5 A5 D5 |"
        "E5 B4 G5 B4 E5 B4 G5 B4 | E5 B4 G5 B4 E5 B4 G5 B4 | E5 C5 A5 C5 E5 C5 A5 C5 | D#5 B4 F#5 B4 D#5 B4 A5 B4";
    // Four sections of eight bars, some 53 s in all: riff with horns and ripples, the tune on
    // guitar, a middle part led by the trumpet, then riff, tune, horns and ripples together. Tune
    // and Stabs must therefore agree in harmony with Riff, even where they are first heard apart.
    return {144, 32, true, 0.07f, {
        {BassDrum, 0, 32, 8, "x . . x x . . . | x . . x x . . o"},
        {SnareDrum, 4, 32, 16,
         ". . . . x . . . . . . . x . . . | . . . . x . o . . . . . x . . . |"
         ". . . . x . . . . . . . x . . . | . . . . x . . o . . x . x o x x"},
        {HiHat, 0, 32, 16, "x . o . x . o . x . o . x o x -"},
        {Crash, 0, 32, 1, "x | . | . | . | . | . | . | ."},
        {Bass, 0, 16, 8, Riff},
        {Horns, 0, 8, 8, Stabs},
        {Ripple, 0, 8, 8, Ripples},
        {Guitar, 8, 16, 8, Tune},
        {Bass, 16, 24, 8,
         "C2 C2 C3 C2 C2 C3 G2 C2 | G1 G1 G2 G1 G1 G2 D2 G1 | A1 A1 A2 A1 A1 A2 E2 A1 | E2 E2 E3 E2 E2 E3 B2 E2 |"
         "C2 C2 C3 C2 C2 C3 G2 C2 | G1 G1 G2 G1 G1 G2 D2 G1 | A1 A1 A2 A1 A1 A2 E2 A1 | B1 B1 B2 B1 A2 G2 F#2 D#2"},
        {Trumpet, 16, 24, 8,
         "E5 - - - D5 - C5 - | B4 - - G4 - - B4 D5 | C5 - - - B4 - A4 - | G4 - - E4 - - G4 B4 |"
         "E5 - - - F#5 - G5 - | D5 - - B4 - - G4 B4 | C5 - B4 A4 - G4 F#4 E4 | D#4 - F#4 - B4 - - -"},
        {Pad, 16, 24, 1, "G3+C4+E4 | G3+B3+D4 | A3+C4+E4 | G3+B3+E4 | G3+C4+E4 | G3+B3+D4 | A3+C4+E4 | A3+B3+D#4"},
        {Bass, 24, 32, 8, Riff},
        {Guitar, 24, 32, 8, Tune},
        {Horns, 24, 32, 8, Stabs},
        {Ripple, 24, 32, 8, Ripples},
    }};
}

/// The desert and its machines, on a scale of D with a lowered second.
Piece Chapter2() {
    constexpr std::string_view Riff =
        "D2 . D2 D2 . D2 Eb2 D2 | D2 . D2 D2 . A2 F#2 Eb2 | Eb2 . Eb2 Eb2 . Eb2 G2 Eb2 | D2 . D2 D2 . D2 Eb2 F#2 |"
        "G2 . G2 G2 . G2 Bb2 G2 | C2 . C2 C2 . C2 G2 C2 | Eb2 . Eb2 Eb2 . Bb2 G2 Eb2 | D2 . D2 D2 . C2 Eb2 C2";
    constexpr std::string_view Tune =
        "D4 Eb4 F#4 G4 A4 - A4 Bb4 | A4 - G4 F#4 A4 - - . | G4 - Bb4 G4 Eb4 - F#4 G4 | F#4 Eb4 D4 - - - . . |"
        "G4 A4 Bb4 C5 D5 - D5 Eb5 | C5 - Bb4 A4 G4 - - . | Bb4 A4 G4 F#4 G4 - Eb4 F#4 | D4 - - - D4 D4 . .";
    // A bar that holds only a `-` still counts, which makes this eight bars like Riff and Tune.
    constexpr std::string_view Chords = "D3+A3+F#4 | - | Eb3+Bb3+G4 | D3+A3+F#4 | G3+Bb3+D4 | G3+C4+Eb4 | G3+Bb3+Eb4 | F#3+A3+D4";
    // Three sections of eight bars, some 44 s in all. The oud has the tune first, the pipe leads
    // the middle, and the tune returns on guitar and reed in unison, the reed quieter and off to
    // the other side.
    return {132, 24, true, 0.07f, {
        {BassDrum, 0, 24, 4, "x x x x"},
        {Darbuka, 0, 24, 16, "D3 . x . . o x . D3 . o o x . o . | D3 . x . . o x . D3 o o . x o x x"},
        {SnareDrum, 8, 24, 8, ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . o x x"},
        {HiHat, 0, 24, 16, "o . x - o . x - o . x - o o x -"},
        {Crash, 0, 24, 1, "x | . | . | . | . | . | . | ."},
        {Bass, 0, 8, 8, Riff},
        {Oud, 0, 8, 8, Tune},
        {Pad, 0, 8, 1, Chords},
        {Bass, 8, 16, 8,
         "G1 G2 G1 G2 G1 G2 D2 G2 | G1 G2 G1 G2 G1 G2 Bb1 B1 | C2 C3 C2 C3 C2 C3 G2 C3 | C2 C3 C2 C3 C2 C3 C2 D2 |"
         "Eb2 Eb3 Eb2 Eb3 Eb2 Eb3 Bb2 Eb3 | Eb2 Eb3 Eb2 Eb3 Eb2 Eb3 Eb2 D2 | C2 C3 C2 C3 C2 C3 G2 C3 | D2 D3 D2 D3 C3 A2 F#2 Eb2"},
        {Pipe, 8, 16, 8,
         "D5 - - - - Eb5 D5 C5 | Bb4 - - A4 G4 - - . | C5 - - - - D5 Eb5 G5 | Eb5 - D5 C5 - - - . |"
         "G5 - - - F#5 G5 Bb5 A5 | G5 - - Eb5 - - D5 Eb5 | C5 - Eb5 D5 C5 Bb4 A4 G4 | F#4 - G4 - A4 - - -"},
        {Ripple, 8, 16, 8,
         "G4 D5 Bb4 D5 G4 D5 Bb4 D5 | G4 D5 Bb4 D5 G4 D5 Bb4 D5 | G4 Eb5 C5 Eb5 G4 Eb5 C5 Eb5 | G4 Eb5 C5 Eb5 G4 Eb5 C5 Eb5 |"
         "G4 Eb5 Bb4 Eb5 G4 Eb5 Bb4 Eb5 | G4 Eb5 Bb4 Eb5 G4 Eb5 Bb4 Eb5 | G4 Eb5 C5 Eb5 G4 Eb5 C5 Eb5 | F#4 D5 A4 D5 F#4 D5 A4 D5"},
        {Pad, 8, 16, 1, "G3+Bb3+D4 | - | G3+C4+Eb4 | - | G3+Bb3+Eb4 | - | G3+C4+Eb4 | F#3+A3+D4"},
        {Bass, 16, 24, 8, Riff},
        {Guitar, 16, 24, 8, Tune},
        {{Reed, 0.12f, 0.45f, 0.7f}, 16, 24, 8, Tune},
        {Pad, 16, 24, 1, Chords},
    }};
}

/// Holds its breath for as long as the player reads the brief.
Piece Start() {
    // Four bars of 2 s make a loop of 8 s.
    return {120, 4, true, 0.09f, {
        {{Kick, 0.5f}, 0, 4, 8, "x o . . . . . ."},
        {HiHat, 0, 4, 8, "o o x o o o x o"},
        {{SynthBass, 0.22f}, 0, 4, 8, "E2 . E2 . E2 . E2 E2 | E2 . E2 . E2 . F2 F2"},
        {Pad, 0, 4, 1, "E3+B3+G4 | - | E3+C4+A4 | E3+B3+F#4"},
        {Vibraphone, 0, 4, 8, "B4 - - E5 - G5 F#5 - | - - . . . . . . | C5 - - E5 - A5 G5 - | F#5 - - - . . . ."},
    }};
}

/// The first chapter's tune, turned to the major.
Piece Victory() {
    // The beat stops after bar 5, bar 6 holds the last chord, and bar 7 has only rests, which
    // leaves about 1.7 s for cymbal and hall to die away before the clip ends.
    return {138, 8, false, 0.11f, {
        {BassDrum, 0, 6, 8, "x . . x x . . ."},
        {SnareDrum, 0, 6, 16, ". . . . x . . . . . . . x . . . | . . . . x . . . . . x . x o x x"},
        {HiHat, 0, 6, 8, "x o x o x o x o"},
        {BassDrum, 6, 7, 1, "x"},
        {Crash, 0, 8, 1, "x | . | . | . | x | . | x | ."},
        {Bass, 0, 7, 8,
         "E2 E2 E3 E2 E2 E3 B2 E2 | E2 E2 E3 E2 E2 E3 B2 G#2 | A1 A1 A2 A1 A1 A2 E2 A1 | B1 B1 B2 B1 B1 B2 F#2 B1 |"
         "C2 C2 C3 C2 C2 C3 G2 C2 | D2 D2 D3 D2 D2 D3 A2 D2 | E2 - - - - - - -"},
        {Trumpet, 0, 7, 8,
         "B4 - - E5 - G#5 F#5 E5 | B5 - - - - . A5 G#5 | A5 - G#5 E5 - - C#5 E5 | F#5 - - B4 - - D#5 F#5 |"
         "G5 - - E5 - G5 - - | A5 - - F#5 - A5 - - | B5 - - - - - - -"},
        {Horns, 0, 7, 1, "G#3+B3+E4 | G#3+B3+E4 | A3+C#4+E4 | B3+D#4+F#4 | C4+E4+G4 | D4+F#4+A4 | E4+G#4+B4+E5"},
    }};
}

/// A shrug in the minor, over by the time the driving music comes back.
Piece Fail() {
    // The notes fill two bars; the third, of about 2.3 s, is there for the tails, as the hall
    // alone is given 1.8 s.
    return {104, 3, false, 0.09f, {
        {BassDrum, 0, 2, 2, "x . | x ."},
        {Crash, 0, 1, 1, "x"},
        {Upright, 0, 2, 4, "C2 - B1 - | E2 - - -"},
        {Guitar, 0, 2, 8, "C5 - A4 G4 F#4 - D#4 - | E4 - - - - - - -"},
        {Pad, 0, 2, 2, "A3+C4+E4 A3+B3+D#4 | G3+B3+E4 -"},
        {Vibraphone, 1, 2, 8, ". . G4 B4 F#5 - - -"},
    }};
}

// clang-format on

}  // namespace

void RegisterMusic() {
    Register("Music/Basecamp", Basecamp());
    Register("Music/Chapter1", Chapter1());
    Register("Music/Chapter2", Chapter2());
    Register("Music/Start", Start());
    Register("Music/Victory", Victory());
    Register("Music/Fail", Fail());
}

}  // namespace content::sounds
