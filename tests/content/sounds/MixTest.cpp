/*
 * Plays the game's sounds through a loopback device and measures the mixed output as level
 * figures. Each measurement alternates a game tick with one frame of recording, so fades and
 * source positions advance together with the audio. The tests run once for each chapter's music.
 * They compare music with engine, check the peak of a crowded moment, and can print a table of
 * levels for balancing.
 */
#include <functional>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Signal.h"
#include "engine/render/Camera.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/VoiceRider.h"
#include "game/run/SoundManager.h"
#include "support/GameTest.h"

using namespace engine;
using synth::Signal;

namespace {

/// The game's own sounds, wired as in a mission, heard through a device that renders into memory.
class Mix : public test::GameTest, public testing::WithParamInterface<content::Music> {
protected:
    // Sounds are registered before the manager and the engine are built, since those are given
    // clips from them. The raw device pointer is taken before the move, because the audio system
    // owns the device from then on. The closing Tick and FinishPreparing let the new sources
    // settle before a test begins.
    Mix() {
        content::RegisterSounds();
        auto opened = AudioDevice::OpenLoopback();
        device = opened.get();
        GetSystem<AudioSystem>().SetDevice(std::move(opened));
        Object::Create("Camera", {0, 1, -12}).Add<Camera>();
        manager = &content::AddSoundManager(GetParam());
        bike = &Object::Create("Bike");
        engineSound = &content::AddEngineSound(*bike, "cross");
        Tick();
        device->FinishPreparing();
    }

    struct Heard {
        float peak = 0;
        float loudness = 0;  ///< root mean square of the louder side
        float loudest = 0;   ///< the same over its loudest 400 ms
    };

    /// Both sides of the next `seconds` of the mix.
    Heard Listen(float seconds) {
        Signal left;
        Signal right;
        // Whole frames are recorded, so the result can run up to one frame longer than asked.
        // Preparing is finished on each pass, so a clip started during the tick is not missing
        // from the recording because it was late.
        while (left.samples.size() < synth::SamplesIn(seconds)) {
            Tick();
            device->FinishPreparing();
            const std::vector<float> frame = device->Record(static_cast<int>(synth::SamplesIn(frameSeconds)));
            // The device interleaves the two sides: even indices are left, odd ones right.
            for (size_t i = 0; i < frame.size(); ++i) (i % 2 ? right : left).samples.push_back(frame[i]);
        }
        Heard heard{std::max(left.Peak(), right.Peak()), std::max(left.Loudness(), right.Loudness())};
        // A recording shorter than 0.4 s is measured as a single window. A longer one is scanned
        // in steps of an eighth of the window, 50 ms, so 1.5 s is covered by windows starting from
        // 0 to about 1.1 s.
        const size_t window = std::min(left.samples.size(), synth::SamplesIn(0.4f));
        for (size_t from = 0; from + window <= left.samples.size(); from += window / 8) {
            for (const Signal* side : {&left, &right}) {
                Signal part;
                part.samples.assign(side->samples.begin() + static_cast<long>(from),
                                    side->samples.begin() + static_cast<long>(from + window));
                heard.loudest = std::max(heard.loudest, part.Loudness());
            }
        }
        return heard;
    }

    // Waits for the clip to be prepared, so that the next recorded frame already contains it.
    void Play(const Ref<AudioSource>& source) {
        source->Play();
        device->FinishPreparing();
    }

    AudioDevice* device;
    KQ::SoundManager* manager;
    Object* bike;
    KQ::MotorBikeEngineSfx_v3* engineSound;
};

// A share of 0.5 gives about -6 dB. There is no floor here, so complete silence gives minus
// infinity.
float Db(float share) {
    return 20 * std::log10(share);
}

TEST_P(Mix, TheMusicSitsUnderTheEngineAtFullThrottle) {
    Play(engineSound->_engine_max);
    // Discards the first tenth of a second, so the start of the sound does not weigh on the two
    // seconds measured next.
    Listen(0.1f);
    const Heard engine = Listen(2);
    // The engine has to stop before the music starts, or the second figure would hold both.
    engineSound->_engine_max->Stop();
    manager->PlayGameMusic(1);
    Listen(1.2f);  // its fade in
    // Covers the rest of one pass through the clip, so quiet and loud passages both count.
    const Heard music = Listen(manager->_gameMusic->_clip->Length() - 1.2f);
    RecordProperty("engineDb", std::to_string(Db(engine.loudness)));
    RecordProperty("musicDb", std::to_string(Db(music.loudness)));
    // Far enough under that the revs are always heard through the drums, near enough to be heard at all.
    EXPECT_LT(Db(music.loudness), Db(engine.loudness) - 4);
    // Together the bounds leave a band of 8 dB: with the engine at -20 dB, the music must fall
    // between -32 and -24 dB.
    EXPECT_GT(Db(music.loudness), Db(engine.loudness) - 12);
}

TEST_P(Mix, ExplosionsDuringABoostWithMusicDoNotClipTheOutput) {
    manager->PlayGameMusic(1);
    Play(engineSound->_engine_max);
    engineSound->Boost();
    Listen(1.2f);
    // The blasts stand at x = 0, 2 and 4 and play as soon as they are enabled. No frame is
    // recorded until the crash has been started too, so all of them overlap in the measured
    // stretch.
    for (int i = 0; i < 3; ++i) {
        content::AddSound(Object::Create("Blast", {2.f * static_cast<float>(i), 0, 0}), "Sounds/ExplosionBig",
                          {.playOnEnable = true});
    }
    device->FinishPreparing();
    engineSound->PlayCrash();
    const Heard heard = Listen(1.5f);
    // The lower bound keeps the test from passing on a silent or nearly silent mix.
    EXPECT_GT(heard.peak, 0.5f);
    EXPECT_LE(heard.peak, 1);
}

/// Not a check: prints how loud each kind of sound is heard, one at a time, for whoever balances the mix.
TEST_P(Mix, DISABLED_PrintsTheLevelsAsHeard) {
    auto& voice = content::AddRiderVoice(Object::Create("Rider"), false);
    Object& near = Object::Create("Near", {2, 0, 0});
    // Returns a function instead of playing at once, so the source is only added when its row is
    // reached. The path and volume are copied into it; the object is held by reference and must
    // outlive the table.
    const auto place = [&](const char* path, float volume = 1) {
        return [&near, path, volume] { content::AddSound(near, path, {.volume = volume, .playOnEnable = true}); };
    };
    const std::pair<const char*, std::function<void()>> sounds[] = {
        {"engine idle", [&] { Play(engineSound->_engine_idle); }},
        {"engine rising", [&] { Play(engineSound->_engine_upGround); }},
        {"engine at top speed", [&] { Play(engineSound->_engine_max); }},
        {"engine coasting", [&] { engineSound->_engine_downLong->PlayFrom(6); }},
        {"boost", [&] { engineSound->Boost(); }},
        {"music of the chapter", [&] { manager->PlayGameMusic(1); }},
        {"crash", [&] { Play(engineSound->_crackBones); }},
        {"shout of excitement", [&] { voice.Playexcitement(); }},
        {"dying shout", [&] { voice.PlayDie(); }},
        {"countdown", [&] { Play(manager->_countDownLong); }},
        {"rocket alert", [&] { Play(manager->_RPGalertAs); }},
        {"pistol", place("Sounds/Shot_pistol")},
        {"explosion", place("Sounds/Explosion")},
        {"big explosion", place("Sounds/ExplosionBig")},
        {"checkpoint", place("Sounds/Checkpoint")},
        {"coin", place("Sounds/Pickup_coin")},
        {"rumble of a trap", place("Sounds/Rumble")},
        {"helicopter", place("Sounds/Rotor")},
        {"train", place("Sounds/Train")},
    };
    for (const auto& [name, start] : sounds) {
        start();
        device->FinishPreparing();
        const Heard heard = Listen(3);
        std::printf("| %s | %.1f | %.1f |\n", name, Db(heard.peak), Db(heard.loudest));
        // Every source is stopped and a fifth of a second is discarded, so one row's sound does
        // not leak into the figures of the next.
        GetSystem<AudioSystem>().sources.ForEach([](AudioSource& source) { source.Stop(); });
        Listen(0.2f);
    }
}

// The music of each chapter, which is heard while riding.
INSTANTIATE_TEST_SUITE_P(Chapters, Mix, testing::Values(content::Music::Chapter1, content::Music::Chapter2));

}  // namespace
