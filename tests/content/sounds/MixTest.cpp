#include "content/sounds/Sounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Signal.h"
#include "engine/render/Camera.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/run/SoundManager.h"
#include "support/GameTest.h"

using namespace engine;
using synth::Signal;

namespace {

/// The game's own sounds, wired as in a mission, heard through a device that renders into memory.
class Mix : public test::GameTest, public testing::WithParamInterface<content::Music> {
protected:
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
    };

    /// Both sides of the next `seconds` of the mix.
    Heard Listen(float seconds) {
        Signal left;
        Signal right;
        while (left.samples.size() < synth::SamplesIn(seconds)) {
            Tick();
            device->FinishPreparing();
            const std::vector<float> frame = device->Record(static_cast<int>(synth::SamplesIn(frameSeconds)));
            for (size_t i = 0; i < frame.size(); ++i) (i % 2 ? right : left).samples.push_back(frame[i]);
        }
        return {std::max(left.Peak(), right.Peak()), std::max(left.Loudness(), right.Loudness())};
    }

    void Play(const Ref<AudioSource>& source) {
        source->Play();
        device->FinishPreparing();
    }

    AudioDevice* device;
    KQ::SoundManager* manager;
    Object* bike;
    KQ::MotorBikeEngineSfx_v3* engineSound;
};

float Db(float share) {
    return 20 * std::log10(share);
}

TEST_P(Mix, TheMusicSitsUnderTheEngineAtFullThrottle) {
    Play(engineSound->_engine_max);
    Listen(0.1f);
    const Heard engine = Listen(2);
    engineSound->_engine_max->Stop();
    manager->PlayGameMusic(1);
    Listen(1.2f);  // its fade in
    const Heard music = Listen(manager->_gameMusic->_clip->Length() - 1.2f);
    RecordProperty("engineDb", std::to_string(Db(engine.loudness)));
    RecordProperty("musicDb", std::to_string(Db(music.loudness)));
    // Far enough under that the revs are always heard through the drums, near enough to be heard at all.
    EXPECT_LT(Db(music.loudness), Db(engine.loudness) - 4);
    EXPECT_GT(Db(music.loudness), Db(engine.loudness) - 12);
}

TEST_P(Mix, ExplosionsDuringABoostWithMusicDoNotClipTheOutput) {
    manager->PlayGameMusic(1);
    Play(engineSound->_engine_max);
    engineSound->Boost();
    Listen(1.2f);
    for (int i = 0; i < 3; ++i) {
        content::AddSound(Object::Create("Blast", {2.f * static_cast<float>(i), 0, 0}), "Sounds/ExplosionBig",
                          {.playOnEnable = true});
    }
    device->FinishPreparing();
    engineSound->PlayCrash();
    const Heard heard = Listen(1.5f);
    EXPECT_GT(heard.peak, 0.5f);
    EXPECT_LE(heard.peak, 1);
}

// The music of each chapter, which is heard while riding.
INSTANTIATE_TEST_SUITE_P(Chapters, Mix, testing::Values(content::Music::Chapter1, content::Music::Chapter2));

}  // namespace
