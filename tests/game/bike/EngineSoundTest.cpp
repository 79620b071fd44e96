/*
 * Drives a bike's engine sound one frame at a time and checks which of its sources play and from
 * which point of their clips. Controls are repeated every frame, as for a held button, and
 * Running() then lists the sources that can be heard. Landing, fuel, crash and boost sounds are
 * triggered by single calls and followed over time.
 */
#include "content/sounds/Sounds.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/VoiceRider.h"
#include "support/GameTest.h"

using namespace engine;
using KQ::MotorBikeEngineSfx_v3;
using enum KQ::StateEngineV3;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr bool OnGround = true;
constexpr bool InAir = false;

class EngineSound : public test::GameTest {
protected:
    EngineSound() {
        // The sounds must be registered before the engine and the rider's voice are put together
        // from them.
        content::RegisterSounds();
        sound = content::AddEngineSound(Object::Create("Bike"), "cross");
        voice = content::AddRiderVoice(Object::Create("Rider"), true);
        sound->SetupEngineSfx(32);
        Tick();
    }

    void Hold(void (MotorBikeEngineSfx_v3::*control)(bool, float), bool grounded, float speed, float seconds) {
        // Time is the frame count times the frame length, so no rounding error builds up: 20
        // seconds at 0.1 make 200 calls.
        for (int frame = 0; frame * frameSeconds < seconds; ++frame) {
            (*sound.*control)(grounded, speed);
            Tick();
        }
    }

    std::vector<MotorBikeEngineSfx_v3::Source> Running() const {
        // The sources keep this order, and ElementsAre compares the whole list, so each such check
        // also demands that the others are silent.
        std::vector sources{sound->_engine_idle,  sound->_engine_upGround, sound->_engine_upAir,    sound->_engine_max,
                            sound->_ruptureRpmAs, sound->_engine_downLong, sound->_engine_downShort};
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }

    Ref<MotorBikeEngineSfx_v3> sound;
    Ref<KQ::VoiceRider> voice;
};

TEST_F(EngineSound, RevsFromTheSpeedsOffsetUpToTopSpeedEvenAtLongFrames) {
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_idle));
    sound->Accelerating(OnGround, 16);
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_upGround));
    // 16 is half of the 32 given to SetupEngineSfx, and the clip starts at an eighth of its length
    // less 0.1 s. A clip of 8.1 s would start at 1 s.
    EXPECT_FLOAT_EQ(sound->_engine_upGround->PlaybackTime(), (sound->_engine_upGround->_clip->Length() - 0.1f) / 8);

    frameSeconds = 0.1f;
    Hold(&MotorBikeEngineSfx_v3::Accelerating, OnGround, 25, 20);
    EXPECT_EQ(sound->State(), MAX_SPEED);
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_max));
}

TEST_F(EngineSound, CarriesTheRevsIntoTheAirAndHitsTheLimiterAfterASecond) {
    Hold(&MotorBikeEngineSfx_v3::Accelerating, OnGround, 0, 2);
    const float revs = sound->_engine_upGround->PlaybackTime();
    sound->Accelerating(InAir, 20);
    EXPECT_EQ(sound->_engine_upAir->PlaybackTime(), revs);
    // 0.9 seconds in the air still rev; the further 0.2 cross the one-second mark and bring the
    // limiter.
    Hold(&MotorBikeEngineSfx_v3::Accelerating, InAir, 20, 0.9f);
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_upAir));
    Hold(&MotorBikeEngineSfx_v3::Accelerating, InAir, 20, 0.2f);
    EXPECT_THAT(Running(), ElementsAre(sound->_ruptureRpmAs));
    sound->Accelerating(OnGround, 20);
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_upGround));
}

TEST_F(EngineSound, CoastsBackwardsFromThePointReachedAndIdlesWhenSlow) {
    Hold(&MotorBikeEngineSfx_v3::Accelerating, OnGround, 0, 3);
    const float revs = sound->_engine_upGround->PlaybackTime();
    Hold(&MotorBikeEngineSfx_v3::FreeWheel, OnGround, 10, 1);
    // One second of coasting takes the revs one second back: from 3 the sound would have come down
    // to about 2.
    EXPECT_NEAR(sound->_engine_downLong->PlaybackTime(), revs - 1, 0.03f);
    sound->FreeWheel(OnGround, 4);
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_idle));
}

TEST_F(EngineSound, AtMostTwoLandingsSoundInASecond) {
    const auto lands = [this] {
        // Resets the playback time, so a value above zero can only come from this landing.
        sound->_landing->Stop();
        sound->PlayLanding();
        RunFor(0.4f);
        return sound->_landing->PlaybackTime() > 0;
    };
    // The braces guarantee evaluation from left to right, so the landings fall at 0, 0.4, 0.8 and
    // 1.2 s. The third would be one too many within a second; by the fourth the first no longer
    // counts.
    EXPECT_THAT((std::array{lands(), lands(), lands(), lands()}), ElementsAre(true, true, false, true));
    sound->ChangeGround("marshmallow");
    EXPECT_THROW(sound->PlayLanding(), std::runtime_error);
}

TEST_F(EngineSound, IsSilentWithoutFuelAndForGoodAfterACrash) {
    sound->PlayOutFuel();
    sound->Accelerating(OnGround, 5);
    EXPECT_THAT(Running(), IsEmpty());
    sound->StopOutOfFuel();
    sound->Accelerating(OnGround, 5);
    EXPECT_THAT(Running(), ElementsAre(sound->_engine_upGround));

    sound->Accelerating(InAir, 5);
    sound->PlayCrash();
    EXPECT_TRUE(voice->_dieShoutsAs->IsPlaying());
    // Coasting slowly on the ground would normally bring back the idle sound; after a crash it
    // must not.
    Hold(&MotorBikeEngineSfx_v3::FreeWheel, OnGround, 0, 2);
    EXPECT_THAT(Running(), IsEmpty());
}

TEST_F(EngineSound, ABoostTakenUpAgainAtOnceKeepsRoaring) {
    sound->Boost();
    sound->StopBoost();
    RunFor(0.2f);
    sound->Boost();
    // Longer than a fade takes, so the first StopBoost would have silenced the loop by now if it
    // were still in force.
    RunFor(1);
    EXPECT_TRUE(sound->_boostLoop->IsPlaying());
    sound->StopBoost();
    RunFor(0.6f);
    EXPECT_FALSE(sound->_boostLoop->IsPlaying());
}

}  // namespace
