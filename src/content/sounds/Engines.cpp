#include "content/sounds/Recipes.h"
#include "engine/audio/Track.h"

namespace content::sounds {
namespace {

struct EngineVoice {
    const char* category;
    float idleHertz;  ///< firings a second
    float topHertz;
    float pipe;    ///< the hertz at which the exhaust rings
    float lope;    ///< how unequal one firing is to the next: the beat of a four-stroke
    float rasp;    ///< the noise that comes with each firing
    float firing;  ///< the level of all of the above
    float whine;   ///< the level of gears, magnets or blades
    float air;     ///< the level of the intake, or of a jet
    bool shifts;   ///< has a gearbox
};

// clang-format off
constexpr EngineVoice Voices[] = {
    // category     idle  top  pipe  lope   rasp  firing whine  air    shifts
    {"cross",       36,   190, 620,  0.12f, 0.9f, 1,     0,     0.06f, true},   // a two-stroke single
    {"trial",       26,   140, 480,  0.2f,  0.6f, 1,     0,     0.04f, true},
    {"enduro",      24,   104, 270,  0.45f, 0.8f, 1,     0.02f, 0.06f, true},   // a four-stroke single
    {"superMotard", 28,   128, 360,  0.35f, 1.1f, 1,     0.02f, 0.08f, true},
    {"roadster",    22,   98,  170,  0.9f,  0.5f, 1,     0,     0.04f, true},   // a V-twin
    {"speed",       48,   380, 900,  0.3f,  0.3f, 1,     0.04f, 0.12f, true},   // a straight four
    {"atv",         24,   112, 215,  0.6f,  0.7f, 1,     0.05f, 0.05f, true},
    {"jetSki",      34,   170, 310,  0.3f,  0.4f, 1,     0.05f, 0.4f,  false},
    {"snowmobile",  44,   250, 760,  0.2f,  0.7f, 1,     0.06f, 0.12f, false},
    {"sfWheel",     55,   230, 500,  0,     0,    0.14f, 0.6f,  0.08f, false},  // electric
    {"hoverbike",   70,   330, 240,  0,     0.5f, 0.2f,  0.25f, 0.8f,  false},  // a turbine
};
// clang-format on

constexpr float Loudness = 0.2f;
/// For the sputters and blips, whose loudest moments would be driven flat at the level of a steady run.
constexpr float BurstLoudness = 0.16f;
constexpr float LoopSeconds = 2;
constexpr float RiseSeconds = 6.1f;
constexpr float FallSeconds = 1.7f;

/// One short swell for every cycle of a saw wave.
Signal Puffs(Signal saw) {
    for (float& sample : saw.samples) {
        const float left = (1 - sample) / 2;
        sample = left * left * left * left;
    }
    return saw;
}

/// `revs` runs from 0, idle, to 1; `throttle` from 0, coasting, to 1.
Signal Run(const EngineVoice& voice, float seconds, const Curve& revs, const Curve& throttle) {
    // The unsteadiness fits whole cycles into a loop, so that steady revs join up.
    const Curve hertz = (revs * (voice.topHertz - voice.idleHertz) + voice.idleHertz) * Wobble(0.006f, 3.5f) *
                        Wobble(0.008f, 11) * Wobble(0.01f, 23.5f);
    const Signal saw = Tone(Saw, seconds, hertz);
    const Signal firings = (saw + Tone(Saw, seconds, hertz * 0.5f) * voice.lope +
                            Rush(seconds, voice.pipe * 2.5f, 0.5f) * Puffs(saw) * (throttle + 0.8f) * voice.rasp) *
                           Flutter(0.3f, 70);
    // An idle beats far below what a small loudspeaker plays; left in, that would take all the level.
    const Signal pulses = firings.HighPass(110);
    const Curve brightness = (throttle * 1500.f + 700.f) * (revs + 1.f);
    const Signal exhaust =
        (pulses * 0.5f + pulses.BandPass(voice.pipe, 3) * 1.6f + pulses.BandPass(voice.pipe * 2.7f, 4))
            .Drive(1.6f)
            .LowPass(brightness);
    const Signal whine = Tone(Triangle, seconds, hertz * 3.f) + Tone(Sine, seconds, hertz * 7.f) * 0.45f +
                         Tone(Sine, seconds, hertz * 12.f) * 0.15f;
    const Signal air = Rush(seconds, revs * 1000.f + 450.f, 1.2f, 2);
    return (exhaust * voice.firing + (whine * voice.whine + air * voice.air) * (revs * 0.7f + 0.3f)) *
           (throttle * 0.5f + 0.5f);
}

/// A standing start at full throttle, through the gears.
Curve Sprint(const EngineVoice& voice) {
    if (!voice.shifts) return Line({{0, 0.12f}, {0.7f, 0.5f}, {2, 0.75f}, {4, 0.92f}, {RiseSeconds, 1}});
    return Line({{0, 0.15f},
                 {0.35f, 0.6f},
                 {1, 0.92f},
                 {1.12f, 0.58f},
                 {2.2f, 0.96f},
                 {2.32f, 0.68f},
                 {3.8f, 0.98f},
                 {3.92f, 0.8f},
                 {RiseSeconds, 1}});
}

Curve SprintThrottle(const EngineVoice& voice) {
    if (!voice.shifts) return 1;
    std::vector<Point> points;
    for (const float shift : {1.f, 2.2f, 3.8f})
        points.insert(points.end(), {{shift, 1}, {shift + 0.04f, 0}, {shift + 0.14f, 1}});
    return Line(points);
}

void Register(const EngineVoice& voice) {
    const std::string folder = std::string("Engines/") + voice.category + "/";
    const auto sweep = [&](const char* name, float seconds, const Curve& revs, const Curve& throttle,
                           const Curve& level, float loudness = Loudness) {
        engine::RegisterClip(folder + name, {.seconds = seconds}, [=](engine::Track& track) {
            track.Mix((Run(voice, seconds, revs, throttle) * level).HighPass(40).Trimmed(seconds, 0.01f, 0));
            track.SetLoudness(loudness);
        });
    };
    Loop(folder + "Idle", LoopSeconds, Loudness, [=](float seconds) { return Run(voice, seconds, 0, 0.1f); });
    Loop(folder + "Top", LoopSeconds, Loudness, [=](float seconds) { return Run(voice, seconds, 1, 1); });
    Loop(folder + "Limiter", LoopSeconds, Loudness, [=](float seconds) {
        const Curve cuts = Every(1 / 14.f, Line({{0.04f, 1}, {0.046f, 0}, {0.064f, 0}, {0.07f, 1}}));
        return Run(voice, seconds, Wobble(0.025f, 14), voice.shifts ? cuts : 1);
    });
    sweep("Rise", RiseSeconds, Sprint(voice), SprintThrottle(voice), 1);
    // These two are entered where Rise was left; the second is played backwards from there.
    sweep("RiseInAir", RiseSeconds + 1.2f, Settle(0.72f, 0.92f, 0.8f), 1, 1);
    sweep("Coast", RiseSeconds, Line({{0, 0.05f}, {1, 0.55f}, {RiseSeconds, 0.92f}}), 0, Line({{0, 0}, {0.6f, 1}}));
    sweep("Fall", FallSeconds, Settle(0.9f, 0, 0.6f), 0, Line({{0.6f, 1}, {FallSeconds, 0}}));
    sweep("Blip1", 0.6f, Strike(0.18f, 0.12f) * 0.7f, Strike(0.1f, 0.03f), Hold(0.03f, 0.2f, 0.4f), BurstLoudness);
    sweep("Blip2", 0.8f, Every(0.28f, Line({{0, 0.25f}, {0.1f, 0.75f}, {0.28f, 0.25f}})), 0.8f,
          Hold(0.03f, 0.45f, 0.3f));
    sweep("Stall", 1.8f, Line({{0, 0.5f}, {1.1f, 0}, {1.8f, -0.05f}}), Flutter(1, 9) * 0.5f,
          Flutter(0.9f, 11, 3) * Hold(0.02f, 1, 0.8f), BurstLoudness);
}

}  // namespace

void RegisterEngines() {
    for (const EngineVoice& voice : Voices) Register(voice);

    Once("Cues/StartMissionEngine", 1.8f, 0.6f, [] {
        const Signal starter = Tone(Saw, 0.45f, Wobble(0.2f, 11) * 150.f).LowPass(1500) * Hold(0.02f, 0.35f, 0.1f);
        const Curve revs = Line({{0, 0}, {0.15f, 0.6f}, {0.4f, 0.2f}, {0.65f, 0.95f}, {1.45f, 0.3f}});
        return starter * 0.35f + Run(Voices[0], 1.45f, revs, Hold(0.05f, 0.7f, 0.4f)).After(0.35f);
    });
    Loop("Sounds/CarEngine", LoopSeconds, WorldLoop, [](float seconds) {
        constexpr EngineVoice V8{"", 40, 124, 190, 0.7f, 0.5f, 1, 0.02f, 0.12f, false};
        return Run(V8, seconds, 1, 0.5f);
    });
}

}  // namespace content::sounds
