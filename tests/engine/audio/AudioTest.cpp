/*
 * Checks playback first by its clock alone, then by the sound a loopback device hands back. The
 * shared clip is 400 Hz in its first second and 1000 Hz in its second, so the measured pitch tells
 * both where a source is playing and how fast. Loopback tests tick the world and record in step,
 * so recorded time and world time advance together.
 */
#include <atomic>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Track.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace engine::synth;

namespace {

// Counts upward zero crossings per second. In 0.2 s of 400 Hz there are about 80, and one more or
// less shifts the result by 5 Hz, hence the tolerance of 10 in the tests. Silence gives 0; the
// signal must not be empty, as its length is the divisor.
float Hertz(const Signal& signal) {
    int rises = 0;
    for (size_t i = 1; i < signal.samples.size(); ++i) rises += signal.samples[i - 1] < 0 && signal.samples[i] >= 0;
    return static_cast<float>(rises) / signal.Seconds();
}

class Audio : public test::WorldTest {
protected:
    Audio() {
        RegisterClip("TwoTones", {.seconds = 2}, [this](Track& track) {
            ++syntheses;
            track.Mix(Tone(Wave::Sine, 1, 400) + Tone(Wave::Sine, 1, 1000).After(1), 0.5f);
        });
    }

    AudioSource& AddSource(Vec3 position = Vec3(0)) {
        auto& source = Object::Create("Source", position).Add<AudioSource>();
        source._clip = LoadClip("TwoTones");
        return source;
    }

    // Counts runs of the clip's recipe; atomic so that the recipe may run on another thread than
    // the test.
    std::atomic<int> syntheses = 0;
};

class Loopback : public Audio {
protected:
    Loopback() {
        auto opened = AudioDevice::OpenLoopback();
        // Taken before the system is given ownership, as opened is empty after the move. The
        // pointer is good for as long as the system keeps this device.
        device = opened.get();
        GetSystem<AudioSystem>().SetDevice(std::move(opened));
        GetSystem<AudioSystem>().Prepare(LoadClip("TwoTones"), true);
        // Completes the preparation asked for above, so that the first recording does not start
        // before the clip has samples.
        device->FinishPreparing();
    }

    struct Mix {
        Signal left;
        Signal right;
    };

    // Ticks one frame, then takes that frame's worth of sound, with left and right samples
    // alternating. Whole frames are recorded, so the result may be slightly longer than asked.
    Mix Record(float seconds) {
        Mix mix;
        while (mix.left.samples.size() < SamplesIn(seconds)) {
            Tick();
            const std::vector<float> frame = device->Record(static_cast<int>(SamplesIn(frameSeconds)));
            for (size_t i = 0; i < frame.size(); ++i) (i % 2 ? mix.right : mix.left).samples.push_back(frame[i]);
        }
        return mix;
    }

    /// After any fade has run its course.
    Signal Listen(float seconds = 0.2f) {
        // These 40 ms move playback on too: a Listen() of default length advances it by about 0.24
        // s.
        Record(0.04f);
        return Record(seconds).left;
    }

    AudioDevice* device;
};

constexpr float Silence = 1e-4f;

TEST_F(Audio, KeepsTimeWithoutADeviceAndSynthesisesNothing) {
    AudioSource& source = AddSource();
    // With scaled time standing still, the source must still advance.
    Time::SetScale(0);
    source._pitch = 2;
    source.PlayFrom(0.5f);
    RunFor(0.5f);
    // 0.5 s in real time at double pitch covers 1 s of the clip: 0.5 + 1 = 1.5. Another 0.3 s
    // would reach 2.1, so it stops at the clip's end, 2.
    EXPECT_NEAR(source.PlaybackTime(), 1.5f, 1e-3f);
    RunFor(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 2);

    source._pitch = -1;
    source._loop = true;
    source.PlayFrom(0.2f);
    RunFor(0.5f);
    // Backwards from 0.2 by 0.5 gives -0.3, which the loop wraps to 2 - 0.3 = 1.7.
    EXPECT_NEAR(source.PlaybackTime(), 1.7f, 1e-3f);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(syntheses, 0);
}

TEST_F(Audio, AClipPlayedAtAPlaceCleansUpAfterItself) {
    PlayClipAt("TwoTones", Vec3(1));
    RunFor(1.9f);
    EXPECT_TRUE(FindOfType<AudioSource>());
    RunFor(0.2f);
    EXPECT_FALSE(FindOfType<AudioSource>());
}

TEST_F(Loopback, AClipThatNothingPlaysAnyMoreIsReleasedWithItsSamples) {
    // A weak pointer, so that the test itself does not keep the clip alive.
    const std::weak_ptr<const AudioClip> prepared = LoadClip("TwoTones");
    AudioSource& source = AddSource();
    source.Play();
    Listen();
    const int made = syntheses;
    ReleaseUnusedResources();
    EXPECT_FALSE(prepared.expired()) << "it is playing";

    source.Owner().Destroy();
    // Time has to pass between the destruction and the release, so that the device can finish with
    // the samples.
    Listen();
    ReleaseUnusedResources();
    EXPECT_TRUE(prepared.expired()) << "the device let go of it with its samples";
    AddSource().Play();
    Listen();
    EXPECT_EQ(syntheses, made + 1) << "made again for its next playing";
}

TEST_F(Loopback, PlaysFromAnyPointAtAnyPitchInEitherDirection) {
    // The second Listen() starts about 0.58 s after PlayFrom, by when each case has crossed the
    // change of tone at 1 s. The last one has gone from 1.25 to 1.25 - 0.58 * 0.5 = 0.96 and plays
    // 400 Hz at half pitch, 200.
    const struct {
        float from, pitch, firstHertz, laterHertz;
    } cases[] = {{0.5f, 1, 400, 1000}, {0, 2, 800, 2000}, {1.5f, -1, 1000, 400}, {1.25f, -0.5f, 500, 200}};
    AudioSource& source = AddSource();
    for (const auto& [from, pitch, firstHertz, laterHertz] : cases) {
        SCOPED_TRACE(pitch);
        source._pitch = pitch;
        source.PlayFrom(from);
        EXPECT_NEAR(Hertz(Listen()), firstHertz, 10);
        Record(0.3f);
        EXPECT_NEAR(Hertz(Listen()), laterHertz, 10);
    }
}

TEST_F(Loopback, ThePauseHoldsASourceWhereItIsUnlessItIsExempt) {
    AudioSource& held = AddSource();
    held.PlayFrom(0.5f);
    AudioListener::SetPaused(true);
    // Longer than the half second left of the first tone: a source that ran on unheard would be at
    // 1000 Hz after the pause, not at 400.
    EXPECT_LT(Listen(1).Peak(), Silence);

    AudioSource& exempt = AddSource();
    exempt._ignoreListenerPause = true;
    exempt.PlayFrom(1);
    EXPECT_NEAR(Hertz(Listen()), 1000, 10);
    exempt.Stop();

    AudioListener::SetPaused(false);
    EXPECT_NEAR(Hertz(Listen()), 400, 10);
}

TEST_F(Loopback, AMutedGroupPlaysOnUnheard) {
    AddSource().Play();
    AudioListener::SetMuted(AudioGroup::Music, true);
    EXPECT_GT(Listen().Peak(), 0.1f);
    AudioListener::SetMuted(AudioGroup::Effects, true);
    // The source goes on for this second in silence, so it is past the 1 s mark and at 1000 Hz
    // when heard again.
    EXPECT_LT(Listen(1).Peak(), Silence);
    AudioListener::SetMuted(AudioGroup::Effects, false);
    EXPECT_NEAR(Hertz(Listen()), 1000, 10);
}

TEST_F(Loopback, OneShotsAddUpAndFollowTheVolume) {
    AudioSource& source = AddSource();
    source.Play();
    const float single = Listen().Peak();
    // Playing again replaces the first playing, so only the one-shot adds to the level. Both start
    // in the same frame, in phase, and their peaks sum to 1 + 0.5.
    source.Play();
    source.PlayOneShot(source._clip, 0.5f);
    EXPECT_NEAR(Listen().Peak(), 1.5f * single, 0.01f);
    source._volume = 0.5f;
    EXPECT_NEAR(Listen().Peak(), 0.75f * single, 0.01f);
}

TEST_F(Loopback, StartingAndStoppingInMidWaveDoesNotClick) {
    AudioSource& source = AddSource();
    source.PlayFrom(0.25f / 400);  // at a crest
    // The 10 ms of silence in front put the start itself inside the signal that is examined.
    Signal heard = Signal(0.01f) + Record(0.1f).left.After(0.01f);
    source.Stop();
    heard.Mix(Record(0.1f).left, heard.Seconds());
    EXPECT_GT(heard.Peak(), 0.1f);
    // A sudden step spreads over the whole spectrum, while a 400 Hz tone that fades in and out
    // leaves next to nothing above 8000 Hz.
    EXPECT_LT(heard.HighPass(8000).Peak(), 0.02f * heard.Peak());
}

TEST_F(Loopback, APlacedSourceIsHeardFromItsSideAndFadesWithDistance) {
    // The camera's x of 100 puts the sources at 110 and 200 to its right and the one at 50 to its
    // left.
    Object::Create("Camera", {100, 0, -12}).Add<Camera>();
    const auto hear = [&](float x) {
        AudioSource& source = AddSource({x, 0, 0});
        source._spatial = true;
        Record(0.04f);
        source.Play();
        const Mix mix = Record(0.2f);
        source.Destroy();
        // Lets the stopped source fade out before the next one is measured.
        Record(0.04f);
        return Vec2(mix.left.Peak(), mix.right.Peak());
    };
    const Vec2 near = hear(110);
    const Vec2 far = hear(50);
    EXPECT_GT(near.y, 1.5f * near.x);
    EXPECT_GT(far.x, 1.5f * far.y);
    EXPECT_LT(far.x, 0.6f * near.y);
    EXPECT_LT(hear(200).y, Silence);
}

}  // namespace
