/*
 * Synthesizes the riders' shouts from a simple model of a voice. Utter mixes a buzzing tone with
 * breath, sends both through three moving resonances that shape the vowel, and finishes with
 * distortion and a room. RegisterVoices does this for each pairing of a row in Shouts with a row
 * in Throats, so one set of shouts serves both voices.
 */
#include <array>

#include "content/sounds/Recipes.h"

namespace content::sounds {
namespace {

/// The three lowest resonances of a man's mouth, in hertz.
using Vowel = std::array<float, 3>;
constexpr Vowel Ah{760, 1200, 2550};
constexpr Vowel Eh{560, 1800, 2500};
constexpr Vowel Ee{300, 2200, 2950};
constexpr Vowel Oh{520, 880, 2450};
constexpr Vowel Oo{330, 760, 2300};
constexpr Vowel Uh{620, 1150, 2400};

struct Shout {
    // The digit numbers the take; Sounds.cpp loads the takes together by the word before it.
    const char* name;
    float seconds;
    Vowel from;
    Vowel to;
    std::array<float, 3> hertz;  ///< a man's pitch at the start, a third of the way in, and the end
    // It deepens the roughness of pitch and level and also raises the breath.
    float strain;                ///< 0 is sung, 1 is growled
    float peak;
};

// clang-format off
constexpr Shout Shouts[] = {
    {"Excitement1", 0.75f, Oo, Oh, {220, 390, 290}, 0.15f, 0.42f},  // "woo"
    {"Excitement2", 0.65f, Ee, Ah, {200, 320, 220}, 0.3f,  0.42f},  // "yeah"
    {"Excitement3", 0.6f,  Eh, Ee, {230, 340, 300}, 0.2f,  0.42f},  // "hey"
    {"Effort1",     0.2f,  Uh, Uh, {150, 160, 105}, 0.7f,  0.4f},
    {"Effort2",     0.18f, Ah, Uh, {170, 175, 120}, 0.6f,  0.4f},
    {"Effort3",     0.24f, Oh, Oo, {140, 150, 95},  0.8f,  0.4f},
    {"Hurt1",       0.3f,  Ah, Uh, {230, 270, 160}, 0.7f,  0.42f},
    {"Hurt2",       0.34f, Ah, Oo, {240, 290, 170}, 0.5f,  0.42f},  // "ow"
    {"Hurt3",       0.26f, Eh, Uh, {210, 240, 140}, 0.9f,  0.42f},
    {"Die1",        0.95f, Ah, Uh, {270, 340, 130}, 0.7f,  0.45f},
    {"Die2",        0.85f, Oh, Oo, {250, 310, 120}, 0.6f,  0.45f},
    {"Die3",        1.05f, Eh, Ah, {300, 370, 150}, 0.9f,  0.45f},
};
// clang-format on

struct Throat {
    const char* name;
    float pitch;      ///< relative to a man's
    float resonance;  ///< likewise
};
// Factors on the man's values: a peak of 390 Hz becomes 643.5 for "female", and a resonance of 760
// Hz becomes 889.2.
constexpr Throat Throats[] = {{"male", 1, 1}, {"female", 1.65f, 1.17f}};

Signal Utter(const Shout& shout, const Throat& throat) {
    const float seconds = shout.seconds;
    // For "Excitement1", 0.75 s long, the points are 220 Hz at 0, 390 at 0.25 s, 378.3 at about
    // 0.41 s and 290 at the end, so the peak is nearly held before the fall.
    const Curve contour = Line({{0, shout.hertz[0]},
                                {seconds / 3, shout.hertz[1]},
                                {seconds * 0.55f, shout.hertz[1] * 0.97f},
                                {seconds, shout.hertz[2]}});
    const Curve pitch = contour * throat.pitch * Flutter(0.015f, 14) * Flutter(0.05f * shout.strain, 130, 2);
    const Signal cords =
        Tone(Saw, seconds, pitch) * Flutter(0.6f * shout.strain, 75, 3) * Hold(0.05f, seconds * 0.6f, seconds * 0.35f);
    const Signal breath =
        Noise(seconds) * Hold(0.015f, seconds * 0.6f, seconds * 0.4f) * (0.15f + 0.35f * shout.strain);
    const Signal source = cords + breath;

    constexpr float Levels[] = {1, -0.9f, 0.6f};  // neighbours in opposite phase leave no hole between them
    // One entry per resonance, like Levels; both must be as long as Vowel, whose size bounds the
    // loop.
    constexpr float Sharpness[] = {4, 7, 9};
    Signal voice;
    for (size_t i = 0; i < shout.from.size(); ++i) {
        // The vowel has changed fully after 60 percent of the shout, before the pitch reaches its
        // end.
        const Curve formant = Glide(shout.from[i], shout.to[i], seconds * 0.6f) * throat.resonance;
        voice.Mix(source.BandPass(formant, Sharpness[i]), 0, Levels[i]);
    }
    // The low pass follows Drive in order to trim the harsh overtones that the distortion adds.
    return InRoom(voice.Drive(2).LowPass(4500), 0.4f, 0.15f);
}

}  // namespace

void RegisterVoices() {
    for (const Throat& throat : Throats) {
        for (const Shout& shout : Shouts) {
            // The extra 0.15 s leaves space for the room to ring after the shout. The lambda's
            // references stay valid because both tables are static.
            Once(std::string("Voices/") + throat.name + "/" + shout.name, shout.seconds + 0.15f, shout.peak,
                 [&] { return Utter(shout, throat); });
        }
    }
}

}  // namespace content::sounds
