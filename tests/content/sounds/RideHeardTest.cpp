/*
 * Rides the first mission to its end while recording every frame of sound, then checks peak and
 * overall loudness and records further figures as test properties. The hook that runs after each
 * session frame does the collecting: it fills the two channels and notes which clips are playing.
 * The test body only reads those buffers once the ride is over.
 */
#include <set>

#include "app/FirstScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Signal.h"
#include "engine/scene/Resources.h"
#include "playtest/rider/MissionRun.h"
#include "support/WorldTest.h"

using namespace engine;
using Sound = synth::Signal;

namespace {

/// The first mission ridden to its results, falling off after each checkpoint, with every frame's sound recorded.
class RideHeard : public testing::Test {
protected:
    RideHeard() {
        auto opened = AudioDevice::OpenLoopback();
        device = opened.get();
        GetSystem<AudioSystem>().SetDevice(std::move(opened));
        session.afterFrame = [this] {
            // As on a machine fast enough that no clip is late.
            device->FinishPreparing();
            const std::vector<float> frame =
                device->Record(static_cast<int>(synth::SamplesIn(1 / session.options.fps)));
            for (size_t i = 0; i < frame.size(); ++i) (i % 2 ? right : left).samples.push_back(frame[i]);
            GetSystem<AudioSystem>().sources.ForEach([this](AudioSource& source) {
                // A set of addresses keeps one entry for a clip however many frames or sources
                // play it.
                if (source.IsPlaying()) heard.insert(source._clip.get());
            });
        };
    }

    playtest::Session session{{}};
    AudioDevice* device;
    Sound left;
    Sound right;
    std::set<const AudioClip*> heard;
};

TEST_F(RideHeard, TheFirstMissionNeverClipsAndIsNeverSilent) {
    app::StartMission("1_0");
    playtest::MissionRun run(session, {.crashAtCheckpoints = true});
    // A ride that does not reach its end stops the test here, before any figure is recorded.
    ASSERT_TRUE(run.Play());

    constexpr float Window = 0.4f;  ///< seconds
    const size_t window = synth::SamplesIn(Window);
    float loudest = 0;
    float quietest = INFINITY;
    double energy = 0;
    // Windows do not overlap, and a remainder shorter than 0.4 s is not measured: one second of
    // sound gives windows at 0 and 0.4 s.
    for (size_t from = 0; from + window <= left.samples.size(); from += window) {
        double sum = 0;
        for (size_t i = from; i < from + window; ++i) {
            // Takes the louder side sample by sample, so a sound on one side counts in full: 0.5
            // on the left and 0.1 on the right add 0.25.
            sum += std::max(left.samples[i] * left.samples[i], right.samples[i] * right.samples[i]);
        }
        energy += sum;
        const auto rms = static_cast<float>(std::sqrt(sum / static_cast<double>(window)));
        loudest = std::max(loudest, rms);
        quietest = std::min(quietest, rms);
    }
    const float peak = std::max(left.Peak(), right.Peak());
    const auto loudness = static_cast<float>(std::sqrt(energy / static_cast<double>(left.samples.size())));
    // The floor turns silence into -120 dB instead of minus infinity.
    const auto db = [](float share) { return std::to_string(20 * std::log10(std::max(share, 1e-6f))); };
    RecordProperty("seconds", std::to_string(left.Seconds()));
    RecordProperty("peakDb", db(peak));
    RecordProperty("loudnessDb", db(loudness));
    RecordProperty("loudest400msDb", db(loudest));
    RecordProperty("quietest400msDb", db(quietest));
    RecordProperty("crashes", std::to_string(run.Crashes()));
    std::string clips;
    for (const std::string& path : Resources<const AudioClip>::Paths()) {
        // Clips are matched by address, which relies on LoadClip returning the same object for a
        // path as the sources were given.
        if (heard.contains(LoadClip(path).get())) clips += path + " ";
    }
    RecordProperty("clips", clips);
    EXPECT_LE(peak, 1);
    EXPECT_GT(loudness, 0.01f);
}

}  // namespace
