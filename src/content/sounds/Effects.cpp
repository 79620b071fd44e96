/*
 * Registers the sounds under names that begin with "Sounds/", in groups for weapons, vehicles,
 * machines, breaking or flowing matter, and rewards. One-shot recipes take no argument, while loop
 * recipes receive a length in seconds, which some ignore in favour of a fixed pattern. Explosion,
 * Motor and Flames hold mixtures that entries scale or reuse. Loops depend on their ends meeting,
 * so pattern lengths, beats and wobble rates are tied to the registered length.
 */
#include "content/sounds/Recipes.h"
#include "engine/audio/Sequencer.h"

// What combat and level objects play. The vehicles' "Sounds/CarEngine" is with the other engines.
namespace content::sounds {
namespace {

// Size sets the length as well as the weight: 3, 6 and 12 give a roll of 0.9, 1.8 and 3.6 s. The
// lengths registered for the explosions must stay above these.
Signal Explosion(float size) {
    const float seconds = 0.3f * size;
    const Signal roll = Rush(seconds, Glide(220, 60, seconds)) * Flutter(0.6f, 18) * Strike(seconds / 4, 0.03f);
    return InRoom(Blast(size) + roll + Debris(seconds * 0.7f, 1700, 3).After(0.12f) * 0.25f, seconds, 0.3f);
}

/// An electric motor under load.
Signal Motor(float seconds, const Curve& hertz) {
    // The filter and the whine follow the pitch, so the motor keeps its character as it speeds up.
    // A steady 95 Hz gives a cutoff of 760 Hz and a whine of 1045 Hz.
    return Tone(Saw, seconds, hertz).LowPass(hertz * 8.f, 2) * 0.6f + Tone(Sine, seconds, hertz * 11.f) * 0.1f +
           Rush(seconds, 900) * 0.15f;
}

Signal Flames(float seconds) {
    // The centre of the noise wanders around 260 Hz while a second, faster flutter moves its
    // loudness. The crackle needs its gain of 14 because the band filter lets little of it
    // through.
    return Rush(seconds, Flutter(0.3f, 5) * 260.f) * Flutter(0.5f, 13, 2) +
           Crackle(seconds, 35).BandPass(2400, 1.5f) * 14.f;
}

void RegisterWeapons() {
    Once("Sounds/Shot_pistol", 0.5f, 0.7f,
         [] { return InRoom(Blast(0.8f) + Tick(1700).After(0.06f) * 0.2f, 0.5f, 0.3f); });
    Once("Sounds/Shot_submachine", 0.35f, 0.6f,
         [] { return InRoom(Blast(0.55f, 2).HighPass(160) + Tick(2300) * 0.4f, 0.35f, 0.25f); });
    Once("Sounds/Shot_rifle", 0.7f, 0.75f,
         [] { return InRoom(Blast(1.15f, 3) + Burst(4500, 0.015f) * 0.7f, 0.8f, 0.35f); });
    Once("Sounds/Shot_shotgun", 1, 0.85f, [] {
        // Two clanks 0.11 s apart. They are added outside the room, so they sound close and dry,
        // at 0.4 and 0.51 s.
        const Signal pump = Clank(620, 0.02f) + Clank(480, 0.025f).After(0.11f);
        return InRoom(Blast(2.1f, 4), 0.9f, 0.35f) + pump.After(0.4f) * 0.3f;
    });
    Once("Sounds/Shot_launcher", 0.8f, 0.8f, [] {
        return InRoom(Thump(150, 0.06f) + Burst(380, 0.05f, 1, 5) + Blast(0.6f) * 0.3f + Whoosh(0.5f, 1800, 500) * 0.3f,
                      0.6f, 0.3f);
    });
    // Four stages, at 0, 0.25, 0.43 and 0.52 s; the last clank must die away before 0.7 s.
    Once("Sounds/Reload", 0.7f, 0.45f, [] {
        return Tick(1500) * 0.6f + (Knock(380) + Tick(1000)).After(0.25f) + Tick(1900).After(0.43f) * 0.7f +
               Clank(800, 0.025f).After(0.52f);
    });
    Once("Sounds/EmptyGun", 0.1f, 0.35f, [] { return Tick(1250) + Knock(600) * 0.4f; });
    Once("Sounds/Ricochet", 0.5f, 0.45f,
         [] { return Tick(2000) + Rush(0.5f, Glide(4200, 1300, 0.45f), 30) * Strike(0.13f, 0.01f) * 0.7f; });
    Once("Sounds/BulletHit", 0.25f, 0.5f, [] { return Clank(700, 0.03f) + Thump(160, 0.02f) * 0.7f; });
    Loop("Sounds/MachineGun", 0.72f, WorldLoop, [](float) {
        constexpr int Rounds = 9;
        Signal rounds;
        // Ten rounds for a loop of nine: the extra one starts at 9 * 0.08 = 0.72 s, where the loop
        // ends. The remainder makes it the same blast as round 0, so the seam falls on identical
        // shots.
        for (int round = 0; round <= Rounds; ++round)
            rounds.Mix(Blast(0.5f, round % Rounds), 0.08f * static_cast<float>(round));
        return rounds;
    });
    Once("Sounds/MissileLaunch", 1.5f, 0.7f, [] {
        return Blast(1.2f) * 0.7f + Rush(1.5f, Glide(2600, 500, 1.5f)) * Flutter(0.4f, 60) * Strike(0.5f, 0.08f);
    });
    Loop("Sounds/MissileFlight", 2, WorldLoop,
         [](float seconds) { return Rush(seconds, 1100) * Flutter(0.4f, 60) + Rush(seconds, 2500, 25, 2) * 0.4f; });
    Once("Sounds/LaserShot", 0.4f, 0.45f,
         [] { return Modulated(0.4f, Settle(2600, 240, 0.06f), 0.5f, 2.5f) * Strike(0.09f); });
    Loop("Sounds/LaserHum", 2, 0.08f, [](float seconds) {
        // Saws at 110 and 111 Hz beat once a second, so two full beats fit the loop of 2 s. A
        // difference such as 0.7 Hz would leave a beat cut off at the seam.
        return (Tone(Saw, seconds, 110) + Tone(Saw, seconds, 111)).BandPass(Wobble(0.3f, 4) * 900.f) +
               Tone(Sine, seconds, 1760) * 0.04f;
    });
    Once("Sounds/ExplosionSmall", 1.3f, 0.8f, [] { return Explosion(3); });
    Once("Sounds/Explosion", 2.2f, 0.9f, [] { return Explosion(6); });
    // A smaller blast follows at 0.3 s and is over long before the main roll of 3.6 s.
    Once("Sounds/ExplosionBig", 3.8f, 0.95f, [] { return Explosion(12) + Explosion(4).After(0.3f) * 0.5f; });
}

void RegisterVehicles() {
    // The pitch swings around 950 Hz once a second, which gives two whole sweeps in the loop.
    Loop("Sounds/Siren", 2, WorldLoop,
         [](float seconds) { return Tone(Square, seconds, Wobble(0.3f, 1) * 950.f).BandPass(1300, 1); });
    Loop("Sounds/Rotor", 2, WorldLoop, [](float seconds) {
        // Twelve chops a second make 24 in the loop, a whole number. They shape only the low noise
        // and the 72 Hz tone; the hiss and the high whine run on evenly.
        const Curve blades = Every(1 / 12.f, Strike(0.022f, 0.004f));
        return (Rush(seconds, 260) * 1.5f + Tone(Sine, seconds, 72)) * blades + Rush(seconds, 1200, 0.6f, 2) * 0.1f +
               Tone(Sine, seconds, 2900) * 0.012f;
    });
    Loop("Sounds/Drone", 2, WorldLoop, [](float seconds) {
        Signal rotors;
        // The pitches are spaced unevenly, by 5, 8 and 4 Hz, so the rotors beat against each other
        // without one plain pulse. Their wobble completes three turns in 2 s.
        for (const float hertz : {196.f, 201.f, 209.f, 213.f})
            rotors.Mix(Tone(Saw, seconds, Wobble(0.015f, 1.5f) * hertz));
        return rotors.BandPass(1000, 0.8f) + Rush(seconds, 3000) * 0.2f;
    });
    Loop("Sounds/Plane", 2, WorldLoop, [](float seconds) {
        // The 1.5 Hz between the two saws gives three full beats in the loop.
        return (Tone(Saw, seconds, 82) + Tone(Saw, seconds, 83.5f)).LowPass(700) + Rush(seconds, 500) * 0.6f;
    });
    Loop("Sounds/Train", 2, WorldLoop, [](float seconds) {
        // Sixteen steps of 0.125 s fill the 2 s exactly. The pattern opens and closes with rests,
        // so no blow is cut at the seam: the last one starts at 1.625 s.
        const Signal joints = Sequence(". x o . x o . . . x o . x o . .", 0.125f,
                                       [](Note) { return Knock(150) + Clank(330, 0.03f) * 0.5f; });
        return Rush(seconds, 130) * 0.6f + Rush(seconds, 1400, 1, 2) * 0.15f + Motor(seconds, 95) * 0.2f + joints;
    });
    // The tone runs 0.08 s past its note to leave room for the fade, so entries need that much
    // beyond their pattern.
    const auto horn = [](Note note) {
        return Tone(Saw, note.seconds + 0.08f, note.hertz).BandPass(1100, 1).Drive(2) *
               Hold(0.02f, note.seconds, 0.08f);
    };
    // The recipe copies the local horn, so it stays valid after this function has returned.
    Once("Sounds/Horn", 0.9f, 0.45f, [=] { return Sequence("G#4+C5 . G#4+C5 - - -", 0.12f, horn); });
    Once("Sounds/TrainHorn", 2, 0.6f, [=] { return InRoom(Sequence("D#4+F#4+A#4", 1.1f, horn), 1.2f, 0.5f); });
    // Only the impact is driven into distortion; the debris is added afterwards and stays clear.
    Once("Sounds/CarCrash", 1.3f, 0.85f, [] {
        return (Thump(65, 0.1f) + Burst(900, 0.12f) * Flutter(0.8f, 70) + Clank(170, 0.15f)).Drive(1.6f) +
               Debris(1.1f, 5000, 50).After(0.05f) * 0.5f;
    });
}

void RegisterMachines() {
    // The tone lasts 0.8 s and has faded by 0.78 s, so each turn of the loop ends in about 0.2 s
    // of silence.
    Loop("Sounds/Alarm", 1, WorldLoop,
         [](float) { return Tone(Saw, 0.8f, Glide(420, 840, 0.7f)).BandPass(1200, 1) * Hold(0.03f, 0.68f, 0.1f); });
    // One wobble bends the pitch slightly and the other moves the loudness. At 3 and 6 turns a
    // second, both come out whole in 2 s.
    Loop("Sounds/LiftMotor", 2, WorldLoop,
         [](float seconds) { return Motor(seconds, Wobble(0.01f, 3) * 62.f) * Wobble(0.15f, 6); });
    Once("Sounds/Door", 1.4f, 0.55f, [] {
        const Signal slide = Motor(0.9f, Settle(50, 95, 0.2f)) * Hold(0.1f, 0.75f, 0.15f);
        // The blow at 0.85 s lands while the slide, which fades from 0.75 to 0.9 s, is still
        // dying, so no gap opens between them.
        return Burst(4500, 0.1f) * 0.4f + slide * 0.6f + (Thump(75, 0.06f) + Clank(210, 0.08f) * 0.6f).After(0.85f);
    });
    Once("Sounds/Crusher", 1.1f, 0.85f, [] {
        // The final hiss is left out of both the distortion and the room.
        return InRoom((Thump(52, 0.12f) * 1.5f + Clank(190, 0.14f) * 2.f + Burst(700, 0.07f) * 1.5f).Drive(1.5f), 0.9f,
                      0.3f) +
               Burst(5000, 0.12f).After(0.3f) * 0.15f;
    });
    Once("Sounds/Spring", 0.6f, 0.55f,
         [] { return Knock(180) + Tone(Triangle, 0.6f, Glide(130, 380, 0.3f) * Wobble(0.12f, 24)) * Strike(0.14f); });
    Once("Sounds/Creak", 1.3f, 0.45f, [] {
        // The saw is so low, falling from 70 to 32 Hz, that its cycles are heard almost as
        // separate slips. Two narrow filters then ring at fixed pitches, as a body would.
        const Signal slips = Tone(Saw, 1.3f, Glide(70, 32, 1.3f) * Flutter(0.3f, 7));
        return (slips.BandPass(520, 14) + slips.BandPass(1230, 18)) * Hold(0.2f, 0.9f, 0.4f);
    });
    Loop("Sounds/Electric", 2, 0.08f, [](float seconds) {
        // The filter takes away most of the 100 Hz fundamental and leaves the rasp above it.
        return Tone(Saw, seconds, 100).HighPass(700) * Flutter(0.9f, 30) + Crackle(seconds, 120).BandPass(4000) * 5.f;
    });
    Loop("Sounds/Hacking", 1.2f, 0.06f, [](float) {
        // Twenty steps of 0.06 s make exactly 1.2 s, and the last is a rest. Beeps have a fixed
        // 0.015 s, whatever the length of the note.
        return Sequence("C7 G6 . E6 A6 D7 . F6 C6 . B6 G6 E7 . D6 A6 . C7 F6 .", 0.06f,
                        [](Note note) { return Beep(note.hertz, 0.015f); });
    });
    Once("Sounds/Beep", 0.14f, 0.3f, [] { return Beep(1760, 0.07f); });
}

void RegisterMatter() {
    Once("Sounds/BreakWood", 0.8f, 0.7f, [] {
        return Knock(190) + Burst(1700, 0.04f) * Flutter(0.9f, 200) + Knock(310).After(0.05f) * 0.7f +
               Debris(0.7f, 750, 9) * 0.7f;
    });
    Once("Sounds/BreakGlass", 1.1f, 0.6f,
         [] { return Burst(5500, 0.04f) * 0.7f + Clank(2300, 0.05f) * 0.5f + Debris(1, 5200, 140); });
    Once("Sounds/BreakMetal", 1.2f, 0.7f, [] {
        // The two clanks, at 215 and 367 Hz, are in no simple ratio, so they do not form a chord.
        return Clank(215, 0.2f) + Clank(367, 0.12f).After(0.09f) * 0.6f + Thump(90, 0.05f) +
               Debris(0.9f, 1900, 50) * 0.4f;
    });
    Once("Sounds/BreakStone", 1.3f, 0.8f,
         [] { return Thump(60, 0.1f) + Burst(550, 0.13f) * Flutter(0.8f, 90) + Debris(1.2f, 1100, 3) * 0.7f; });
    Once("Sounds/Thud", 0.45f, 0.65f, [] { return Thump(70, 0.06f) + Burst(380, 0.05f) * 1.3f; });
    Once("Sounds/Splash", 1.3f, 0.65f, [] {
        return Thump(95, 0.05f) * 0.6f +
               Rush(1.3f, Glide(1300, 3600, 0.5f)) * Flutter(0.5f, 40) * Strike(0.25f, 0.025f) +
               Debris(1.1f, 1200, 25).After(0.15f) * 0.4f;
    });
    Loop("Sounds/Rumble", 4, WorldLoop, [](float seconds) {
        return Rush(seconds, 75) * Flutter(0.5f, 7) + Rush(seconds, 260, 1, 2) * Flutter(0.9f, 17, 2) * 0.35f;
    });
    // Flames already has the form of a loop recipe, so it is passed as it is.
    Loop("Sounds/Fire", 4, 0.11f, Flames);
    Loop("Sounds/Water", 4, Ambience, [](float seconds) {
        return Rush(seconds, 450, 0.5f) * Flutter(0.3f, 3) + Rush(seconds, 2600, 0.6f, 2) * Flutter(0.3f, 25) * 0.6f;
    });
    Loop("Sounds/Wind", 4, Ambience, [](float seconds) {
        // The pitch wobble takes 4 s for one turn, the full length of the loop, and the loudness
        // makes two turns. A shorter loop would break the pitch at the seam.
        return Rush(seconds, Wobble(0.3f, 0.25f) * Flutter(0.15f, 2) * 520.f, 3) * Wobble(0.35f, 0.5f);
    });
    Loop("Sounds/Sizzle", 2, 0.07f, [](float seconds) {
        // So narrow a band passes very little of the crackle, hence the large gain. Widening the
        // band calls for a lower one.
        return Rush(seconds, 6000) * Flutter(0.6f, 80) + Crackle(seconds, 25).BandPass(700, 30) * 150.f;
    });
    Once("Sounds/Thunder", 3.8f, 0.8f, [] {
        // The rush drops from 1400 towards 90 Hz, so a sharp crack turns into a roll.
        return InRoom(Rush(3.8f, Settle(1400, 90, 0.35f)) * Flutter(0.85f, 11) * Strike(0.9f, 0.02f), 2, 0.4f);
    });
}

void RegisterRewards() {
    Once("Sounds/Pickup_coin", 0.45f, 0.4f, [] { return Chime("A6 E7", 0.055f, 0.08f); });
    Once("Sounds/Pickup_gem", 1, 0.45f, [] { return InRoom(Chime("F#6 A#6 C#7 F#7", 0.05f, 0.15f), 0.9f, 0.5f); });
    Once("Sounds/Pickup_key", 1.3f, 0.5f, [] { return InRoom(Chime("D5 G5 A5 D6 . G6+D6", 0.07f, 0.2f), 1.1f, 0.5f); });
    Once("Sounds/Pickup_fuel", 0.6f, 0.45f, [] {
        return Sequence("G3 B3 E4", 0.09f,
                        [](Note note) {
                            // Each note slides up to 2.5 times its pitch in 0.1 s, G3 from 196 to
                            // 490 Hz. It lasts 0.2 s against a step of 0.09 s, so neighbours
                            // overlap. The bell enters at 3 * 0.09 = 0.27 s, just as the pattern
                            // ends.
                            return Tone(Sine, 0.2f, Glide(note.hertz, note.hertz * 2.5f, 0.1f)) *
                                   Strike(0.035f, 0.008f);
                        }) +
               Bell(988, 0.08f).After(0.27f) * 0.6f;
    });
    Once("Sounds/Pickup_bullet", 0.35f, 0.45f,
         [] { return Tick(1400) + Clank(850, 0.03f).After(0.09f) + Debris(0.25f, 3800, 40) * 0.4f; });
    Once("Sounds/Pickup_repair", 0.7f, 0.45f, [] {
        // The fourth tick falls at 0.12 s, so the chime at 0.17 s answers the finished run.
        return Sequence("x x x x", 0.04f, [](Note) { return Tick(1100); }) + Chime("C6 G6", 0.08f, 0.1f).After(0.17f);
    });
    Once("Sounds/Pickup_nitro", 0.6f, 0.45f,
         [] { return Whoosh(0.4f, 700, 6000) + Chime("E6 B6", 0.06f, 0.08f).After(0.15f) * 0.6f; });
    Once("Sounds/Checkpoint", 1.1f, 0.45f, [] { return InRoom(Chime("B5 E6 B6+E6", 0.09f, 0.16f), 0.9f, 0.4f); });
    Once("Sounds/Fireworks", 2.6f, 0.7f, [] {
        // The rocket's length is also the delay of the burst below: both are 0.55 s and must
        // change together, or the blast overlaps the climb or comes late.
        const Signal rocket = Rush(0.55f, Glide(1500, 3400, 0.55f), 40) * Hold(0.1f, 0.4f, 0.15f) * 0.3f;
        return InRoom(rocket + (Blast(2) + Debris(1.6f, 3600, 1.5f).After(0.15f) * 0.6f).After(0.55f), 1.4f, 0.4f);
    });
}

}  // namespace

void RegisterEffects() {
    RegisterWeapons();
    RegisterVehicles();
    RegisterMachines();
    RegisterMatter();
    RegisterRewards();
}

}  // namespace content::sounds
