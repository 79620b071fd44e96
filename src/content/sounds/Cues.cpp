/*
 * Registers the sounds of menus, base camp, missions and results under names that begin with
 * "Cues/". Each entry pairs a name and a length in seconds with a function that mixes the signal
 * from short building blocks. Where several cues share a shape, a helper holds it and the entry
 * supplies pitch, length or seed. A recipe has to fit its registered length, so the two must be
 * changed together.
 */
#include "content/sounds/Recipes.h"
#include "engine/audio/Sequencer.h"

namespace content::sounds {
namespace {

// Each beep fills 0.6 of its note, so repeated notes stay apart: a note of 0.045 s sounds for
// 0.027 s.
Signal Beeps(std::string_view pattern, float stepSeconds) {
    return Sequence(pattern, stepSeconds, [](Note note) { return Beep(note.hertz, note.seconds * 0.6f); });
}

// The fade starts 0.03 s before the note ends, at 0.05 s in a step of 0.08 s, so steps must be
// longer than 0.03 s.
Signal Buzzes(std::string_view pattern, float stepSeconds, float cutoff) {
    return Sequence(pattern, stepSeconds, [cutoff](Note note) {
        return Tone(Square, note.seconds, note.hertz).LowPass(cutoff) * Hold(0.005f, note.seconds - 0.03f, 0.03f);
    });
}

// Each click is 40 Hz higher and 0.035 s later than the one before. Ratchet(7, 900) ends with 1140
// Hz at 0.21 s; zero clicks give an empty signal.
Signal Ratchet(int clicks, float hertz) {
    Signal ratchet;
    for (int i = 0; i < clicks; ++i)
        ratchet.Mix(Tick(hertz + 40 * static_cast<float>(i)), 0.035f * static_cast<float>(i));
    return ratchet;
}

/// A slide pulled back and let go.
Signal Rack(float hertz) {
    // The brackets matter: clank and knock are delayed together, as one blow 0.12 s after the
    // first tick.
    return Tick(hertz) + Whoosh(0.1f, 2000, 3500) * 0.25f +
           (Clank(hertz * 0.7f, 0.025f) + Knock(260) * 0.6f).After(0.12f);
}

// The saw's pitch lies far below the 2500 Hz filter, so mainly its high harmonics are heard. The
// whoosh outlasts it by 0.1 s, which the registered length has to cover.
Signal Zip(float seconds, int seed) {
    return Tone(Saw, seconds, Glide(90, 260, seconds)).HighPass(2500) * Hold(0.02f, seconds * 0.7f, seconds * 0.3f) +
           Whoosh(seconds + 0.1f, 900, 2200, seed) * 0.5f;
}

// The item sounds first and the shared chime enters at 0.18 s, so the unlocks differ only in their
// opening.
Signal Unlocked(const Signal& item) {
    return InRoom(item + Thump(80, 0.08f) * 0.7f + Chime("E5 G#5 B5 E6+B5+G#5", 0.08f, 0.25f).After(0.18f) * 0.6f, 1,
                  0.4f);
}

void RegisterMenus() {
    Once("Cues/Click", 0.08f, 0.3f, [] { return Tick(1500) * 0.6f + Bell(1320, 0.012f); });
    Once("Cues/PressButton", 0.16f, 0.35f, [] { return Knock(420) + Bell(880, 0.03f); });
    Once("Cues/SwapPage", 0.22f, 0.25f, [] { return Whoosh(0.16f, 1200, 4200) + Tick(2200).After(0.12f) * 0.4f; });
    // Both chords are pairs a semitone apart, which makes them grate.
    Once("Cues/Error", 0.4f, 0.28f, [] { return Buzzes("D3+Eb3 . B2+C3 -", 0.08f, 1400); });
    Once("Cues/Whoosh", 0.45f, 0.4f, [] { return Whoosh(0.45f, 350, 2800); });
}

void RegisterBasecamp() {
    Once("Cues/UnlockBike", 1.5f, 0.6f, [] { return Unlocked(Clank(260, 0.1f)); });
    Once("Cues/UnlockWeapon", 1.5f, 0.6f, [] { return Unlocked(Rack(1100)); });
    Once("Cues/UnlockSuit", 1.5f, 0.6f, [] { return Unlocked(Zip(0.2f, 1)); });
    // The last of the seven clicks falls at 0.21 s, so the chime at 0.28 s follows the ratchet.
    Once("Cues/UpgradeBike", 0.9f, 0.5f,
         [] { return Ratchet(7, 900) + Chime("B5 E6", 0.08f, 0.13f).After(0.28f) * 0.7f; });
    Once("Cues/UpgradeWeapon", 0.9f, 0.5f,
         [] { return Rack(1400) + Chime("A5 E6", 0.08f, 0.13f).After(0.24f) * 0.7f; });
    Takes("Cues/SwapBike", 3, 0.55f, 0.45f, [](int take) {
        return Whoosh(0.28f, 250, 1100, take) +
               (Thump(85, 0.05f) + Clank(280 + 60 * static_cast<float>(take), 0.05f) * 0.5f).After(0.18f);
    });
    Takes("Cues/SwapWeapon", 3, 0.35f, 0.45f, [](int take) { return Rack(850 + 220 * static_cast<float>(take)); });
    // The take sets both the length and the noise. Even a take numbered 3 would end at 0.12 + 0.15
    // + 0.1 = 0.37 s, within the 0.4 s registered.
    Takes("Cues/SwapSuit", 3, 0.4f, 0.55f,
          [](int take) { return Zip(0.12f + 0.05f * static_cast<float>(take), take); });
    Once("Cues/SwapHelmet", 0.25f, 0.4f, [] { return Knock(290) + Tick(1900).After(0.11f) * 0.7f; });
    Once("Cues/Paint", 0.8f, 0.3f, [] {
        return Sequence("x o x", 0.07f, [](Note) { return Tick(2100); }) +
               (Rush(0.55f, 6000, 1.2f) * Hold(0.03f, 0.4f, 0.15f)).After(0.22f) * 0.6f;
    });
}

void RegisterMission() {
    Once("Cues/CountDownShort", 0.35f, 0.35f, [] { return InRoom(Beep(659, 0.16f), 0.4f, 0.2f); });
    // The short count's 659 Hz returns under a tone an octave higher, which ties the last signal
    // to those before it.
    Once("Cues/CountDownLong", 0.9f, 0.4f,
         [] { return InRoom(Beep(1319, 0.5f) + Beep(659, 0.5f) * 0.6f, 0.6f, 0.2f); });
    // Falls in both sweep and notes; the stop cue below runs the same two notes and sweep limits
    // upwards.
    Once("Cues/LessonStart", 0.7f, 0.4f,
         [] { return Whoosh(0.35f, 2600, 250) * 0.7f + Chime("B5 F#5", 0.11f, 0.12f); });
    Once("Cues/LessonStop", 0.6f, 0.4f, [] { return Whoosh(0.3f, 250, 2600) * 0.7f + Chime("F#5 B5", 0.09f, 0.1f); });
    Once("Cues/ObjectiveArriving", 1, 0.4f, [] { return Bell(1175, 0.09f) + Bell(1175, 0.09f).Echoes(0.19f, 0.45f); });
    Once("Cues/InstallationStart", 0.4f, 0.4f,
         [] { return Knock(240) + Beeps("E5 B5 E6", 0.06f).After(0.06f) * 0.5f; });
    // The seventeenth step falls at 16 * 0.08 = 1.28 s, the loop's own length, and repeats the
    // opening E6, so the seam meets the same note.
    Loop("Cues/Installing", 1.28f, 0.07f,
         [](float) { return Beeps("E6 B5 . G6 D6 . A5 E6 . B6 G5 D6 . F#6 B5 . E6", 0.08f); });
    Once("Cues/InstallationSuccess", 1.2f, 0.5f,
         [] { return InRoom(Chime("G5 B5 D6 G6+D6", 0.075f, 0.2f), 0.9f, 0.4f); });
    Once("Cues/TargetLocked", 0.2f, 0.22f, [] { return Beeps("A6 . A6", 0.045f); });
    Once("Cues/KillConfirmed", 0.6f, 0.5f, [] { return Thump(110, 0.04f) + Chime("E6 B6+E6", 0.06f, 0.1f); });
    Once("Cues/ExtremeJump", 1.7f, 0.6f, [] {
        return InRoom(Whoosh(0.5f, 400, 5000) * 0.6f + Chime("D5 A5 D6 F#6 A6+D6+F#5", 0.07f, 0.3f), 1.3f, 0.5f);
    });
    Once("Cues/RocketAlert", 1.2f, 0.3f, [] { return Buzzes("A5 E5 A5 E5 A5 E5 A5 E5", 0.13f, 3000); });
    // The beeps close in: they start 4, 3, 2, 1 and 1 steps apart, so the gap shrinks from 0.22 s
    // to 0.055 s.
    Once("Cues/SniperAlert", 0.9f, 0.28f, [] { return Beeps("F6 . . . F6 . . F6 . F6 F6 F6 - - -", 0.055f); });
    Takes("Cues/SniperShot", 3, 1.6f, 0.8f, [](int take) {
        const Signal shot = Blast(1.5f, take) + Burst(5000, 0.012f, take);
        // Only the echoes pass the low filter, so the shot stays sharp and its repeats sound
        // distant. Their delay grows by 0.04 s with each take.
        return InRoom(shot + shot.Echoes(0.2f + 0.04f * static_cast<float>(take), 0.3f).LowPass(1800), 1.4f, 0.4f);
    });
}

void RegisterResults() {
    Once("Cues/ScorePop", 0.2f, 0.4f, [] { return Tone(Sine, 0.2f, Settle(330, 990, 0.025f)) * Strike(0.035f); });
    // Here too a ninth note, at 8 * 0.05 = 0.4 s, repeats the first at the loop's end.
    Loop("Cues/ScoreCounter", 0.4f, 0.06f, [](float) { return Chime("B6 E6 B6 E6 B6 E6 B6 E6 B6", 0.05f, 0.008f); });
    Once("Cues/ScoreEnd", 1.2f, 0.55f, [] {
        return InRoom(Thump(90, 0.07f) + Burst(1800, 0.02f) + Chime("E5+B5+E6+G#6", 0.1f, 0.25f) * 0.4f, 1, 0.35f);
    });
    Once("Cues/CoinsSmall", 0.6f, 0.35f,
         [] { return Chime("G6 C7 A6", 0.05f, 0.07f) + Debris(0.3f, 5200, 90) * 0.5f; });
    Once("Cues/CoinsBig", 1.4f, 0.5f,
         [] { return Chime("G6 C7 A6 E7 B6 G6 D7 A6 C7 E7+C6", 0.055f, 0.11f) + Debris(1.2f, 5200, 120); });
}

}  // namespace

void RegisterCues() {
    RegisterMenus();
    RegisterBasecamp();
    RegisterMission();
    RegisterResults();
}

}  // namespace content::sounds
