/*
 * Builds the sounds of wheels on the ground, of the boost and of a crash, and registers each under
 * a path. Grounds() holds one row per kind of ground, with one function for its landing and one
 * for its skid; RegisterRiding walks that table and adds the layers that all grounds share.
 * Sounds.cpp walks the same table to hand the clips to the bike, so a row's name is both part of a
 * path and a lookup key.
 */
#include "content/sounds/Riding.h"

#include "content/sounds/Recipes.h"

namespace content::sounds {
namespace {

constexpr float SkidSeconds = 1.3f;

/// Rubber on something hard.
Signal Squeal(float hertz) {
    // The pitch sags to 85 percent over the skid, so 1900 Hz ends at 1615, while the flutter keeps
    // it from being an even whistle.
    const Curve pitch = Glide(hertz, hertz * 0.85f, SkidSeconds) * Flutter(0.035f, 45);
    return Modulated(SkidSeconds, pitch, 1, 1.1f) * Flutter(0.6f, 30, 2) * 0.5f + Rush(SkidSeconds, pitch, 5) * 0.6f;
}

/// A tyre ploughing through something loose; `grit` is the level of the stones in it.
Signal Plough(float hertz, float grit) {
    // A grit of 0 multiplies the crackle away and leaves only the rush, as for water. The stones
    // sit at 2.5 times the starting pitch: 700 Hz puts them at 1750.
    return Rush(SkidSeconds, Glide(hertz, hertz * 0.6f, SkidSeconds)) * Flutter(0.4f, 35) +
           Crackle(SkidSeconds, 500).BandPass(hertz * 2.5f) * (12 * grit);
}

Signal Squelch(float hertz, int take) {
    // The band falls from three times hertz to hertz within the first 0.2 s, so 450 starts at
    // 1350.
    return Rush(0.4f, Glide(hertz * 3, hertz, 0.2f) * Flutter(0.4f, 40, take), 4, take) * Strike(0.08f, 0.01f);
}

/// Takes differ a little in pitch.
float Detune(int take) {
    // Each step of take adds 0.1: take 1 gives 0.96 and take 2 gives 1.06.
    return 0.86f + 0.1f * static_cast<float>(take);
}

}  // namespace

// A landing is played at down to half its pitch, so each is made brighter than it is meant to be heard.
const std::vector<Ground>& Grounds() {
    // Static, because RegisterRiding's lambdas keep references to these rows, which must stay
    // valid whenever a clip is made.
    static const std::vector<Ground> grounds = {
        {"metalPlate", [](int take) { return Clank(420 * Detune(take), 0.11f); }, [] { return Squeal(1900); }},
        {"metalBarrel", [](int take) { return Clank(230 * Detune(take), 0.16f) * Wobble(0.4f, 17); },
         [] { return Squeal(700); }},
        {"soil", [](int take) { return Burst(600, 0.05f, take) * 0.7f + Debris(0.4f, 2600, 2, take) * 0.3f; },
         [] { return Plough(700, 1); }},
        {"mudd", [](int take) { return Squelch(450, take); },
         [] { return Rush(SkidSeconds, Flutter(0.5f, 22) * 520.f, 4); }},
        {"sand", [](int take) { return Burst(2400, 0.1f, take) * 0.45f; }, [] { return Plough(2300, 0.15f); }},
        {"asphalt", [](int take) { return Beep(1500 * Detune(take), 0.04f) * 0.2f + Burst(1100, 0.02f, take) * 0.6f; },
         [] { return Squeal(1150); }},
        {"concrete", [](int take) { return Burst(1900, 0.025f, take) * 0.8f + Knock(300) * 0.4f; },
         [] { return Squeal(1400) + Plough(1800, 0.3f) * 0.4f; }},
        {"snow", [](int take) { return Burst(1500, 0.09f, take) * Flutter(0.9f, 160, take) * 0.6f; },
         [] { return Plough(1300, 0.3f) * Flutter(0.7f, 140); }},
        {"ice", [](int take) { return Debris(0.35f, 5200, 25, take) * 0.6f + Tick(1800) * 0.5f; },
         [] { return Plough(4800, 0.4f); }},
        {"water", [](int take) { return Burst(2600, 0.14f, take) * 0.6f + Squelch(700, take) * 0.5f; },
         [] { return Plough(1700, 0) * Flutter(0.5f, 12); }},
        {"lava", [](int take) { return Squelch(260, take) * 0.7f + Burst(6500, 0.16f, take) * 0.3f; },
         [] { return Plough(260, 0) + Plough(5500, 0.5f) * 0.4f; }},
        {"wood", [](int take) { return Knock(330 * Detune(take)) + Knock(410).After(0.06f) * 0.4f; },
         [] { return Plough(480, 0.2f) * Wobble(0.7f, 26) + Squeal(850) * 0.4f; }},
    };
    return grounds;
}

void RegisterRiding() {
    for (const Ground& ground : Grounds()) {
        const std::string folder = std::string("Grounds/") + ground.name + "/";
        Takes(folder + "Landing", 3, 0.6f, 0.9f, [&ground](int take) {
            const Signal chain = Tick(1300 * Detune(take)).After(0.03f) * 0.15f;
            return Thump(110 * Detune(take), 0.05f) * 0.65f + chain + ground.landing(take);
        });
        Once(folder + "Skid", SkidSeconds, 0.45f, [&ground] { return ground.skid() * Strike(0.9f, 0.05f); });
    }

    Takes("Riding/BoostStart", 3, 0.9f, 0.6f, [](int take) {
        return Thump(70, 0.09f) + Burst(5000, 0.05f, take) * 0.4f + Whoosh(0.8f, 300 * Detune(take), 3200, take);
    });
    Loop("Riding/BoostLoop", 2, 0.13f, [](float seconds) {
        return Rush(seconds, 180) * Flutter(0.5f, 50) + Rush(seconds, 1500, 0.6f, 2) * 0.5f +
               Rush(seconds, 3600, 14, 3) * 0.2f;
    });
    Once("Riding/Crash", 1.3f, 0.85f, [] {
        // The bounces and debris are added after Drive, so the distortion thickens only the first
        // impact.
        const Signal bounces = Clank(470, 0.07f).After(0.22f) * 0.5f + Clank(350, 0.09f).After(0.47f) * 0.3f;
        return (Thump(70, 0.09f) + Burst(1400, 0.07f) + Clank(240, 0.14f) + Knock(900).After(0.04f)).Drive(1.5f) +
               bounces + Debris(1.2f, 2800, 12) * 0.4f;
    });
}

}  // namespace content::sounds
