#include "content/sounds/Sounds.h"
#include "engine/audio/Track.h"
#include "engine/scene/Resources.h"
#include "support/GameTest.h"

using namespace engine;
using synth::Signal;

namespace {

class Sounds : public test::GameTest {
protected:
    Sounds() { content::RegisterSounds(); }
};

/// How far the step from a loop's last sample to its first exceeds every step near it; a click stands out.
float JoinStandsOut(const Signal& loop) {
    constexpr size_t Near = 400;
    const std::vector<float>& samples = loop.samples;
    float largest = 1e-3f;
    for (size_t i = 1; i < Near; ++i) {
        largest = std::max(
            {largest, std::abs(samples[i] - samples[i - 1]), std::abs(samples.end()[-i] - samples.end()[-i - 1])});
    }
    return std::abs(samples.front() - samples.back()) / largest;
}

class SoundFamily : public Sounds, public testing::WithParamInterface<const char*> {};

TEST_P(SoundFamily, IsAudibleWithoutClippingOrClicking) {
    const std::vector<std::string> paths = Resources<const AudioClip>::Paths(GetParam());
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const ClipPtr clip = LoadClip(path);
        const Track track = clip->Synthesise();
        for (const Signal& channel : track.Channels()) {
            EXPECT_GT(channel.Loudness(), 0.015f);
            EXPECT_LE(channel.Peak(), 0.96f);
            if (clip->Format().seamless) {
                EXPECT_LT(JoinStandsOut(channel), 1.2f);
            } else {
                EXPECT_LT(std::abs(channel.samples.front()) + std::abs(channel.samples.back()), 0.01f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, SoundFamily,
                         testing::Values("Cues/", "Engines/", "Grounds/", "Music/", "Riding/", "Sounds/", "Voices/"));

TEST_F(Sounds, EveryVehicleOfTheCatalogueHasAnEngine) {
    for (const auto& [id, bike] : Catalogue().GetBikeList()) {
        EXPECT_NO_THROW(content::AddEngineSound(Object::Create(id), bike.m_category));
    }
}

}  // namespace
