/*
 * Exercises the older bike, engine sound, ghost and trigger components in small hand-built scenes.
 * The Earlier fixture registers the game's content and offers helpers for a drifting body, an
 * audio source and a fully wired engine. The tests set component fields directly, let time run and
 * then look at positions, volumes or states. Most motion is uniform, so the expected places follow
 * from speed and time.
 */
#include "content/Register.h"
#include "content/levels/Volumes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/legacy/EarlierEngineSounds.h"
#include "game/legacy/EarlierTriggers.h"
#include "game/legacy/EarlierVehicle.h"
#include "game/legacy/Ghost.h"
#include "game/legacy/RaceReplayManager.h"
#include "game/legacy/WheelCollider.h"
#include "support/GameTest.h"

namespace test {
using namespace engine;

namespace {

struct Earlier : GameTest {
    Earlier() { content::RegisterAll(); }

    // Without gravity the body keeps its velocity, so a speed of 2 for 3 s puts it at x = 6.
    static Rigidbody& Drifter(Vec3 velocity) {
        Rigidbody& body = Object::Create("Drifter").Add<Rigidbody>(BodyOptions{.useGravity = false});
        body.SetVelocity(velocity);
        return body;
    }

    static AudioSource& Hum() {
        auto& source = Object::Create("Hum").Add<AudioSource>();
        // The engine tests expect playback positions such as 3 s and 4.5 s, so the clip must be
        // longer than those.
        source._clip = std::make_shared<AudioClip>(ClipFormat{.seconds = 10}, AudioClip::Recipe());
        return source;
    }

    template <class Sound>
    static Sound& Engine() {
        // Works for both engine classes because they share these member names. Each field gets a
        // source of its own, since the tests check them separately, and they are assigned before
        // SetupEngineSfx is called.
        auto& sound = Object::Create("Engine").Add<Sound>();
        for (auto* source : {&sound._engine_idle, &sound._engine_upGround, &sound._engine_upAir, &sound._engine_max,
                             &sound._ruptureRpmAs, &sound._engine_downLong, &sound._engine_downShort,
                             &sound._engine_tail, &sound._crackBones}) {
            *source = Hum();
        }
        for (int gear = 0; gear < 6; ++gear) sound._gears.emplace_back(Hum());
        sound.SetupEngineSfx(30);
        return sound;
    }
};

}  // namespace

TEST_F(Earlier, TheFirstVehicleStandsOnItsWheelsAndDrivesToItsTargetWhileFireIsHeld) {
    // The ground is 1 thick and centred at -0.5, which puts its surface at y = 0.
    content::AddGround(Object::Create("Floor"), {400, 1, 400}, {0, -0.5f, 0});
    Object& bike = Object::Create("Bike", {0, 0.7f, 0});
    auto& controller = bike.Add<BikeZorvvController>();
    controller._rb =
        bike.Add<Rigidbody>(BodyOptions{.mass = 200, .inertia = 100, .drag = 1, .frozen = Freeze::Rotation});
    controller._com = controller._pintchPropulsionToLeft = bike.CreateChild("Middle");
    controller._target = Object::Create("Target", {100, 0, 100});
    controller._motorPower = 6;
    auto& wheels = bike.Add<WheelsSimulation>();
    for (const float z : {-0.8f, 0.8f}) {
        wheels._wheelColliders.emplace_back(bike.CreateChild("Strut", {0, 0, z}).Add<WheelCollider>());
        wheels._wheels.emplace_back(Object::Create("Wheel"));
    }

    RunFor(5);
    EXPECT_NEAR(wheels._wheels[0]->Position().y, 0.36f, 0.02f);
    // The target at (100, 0, 100) lies on the diagonal, hence 45 degrees. With no key down the
    // bike turns towards it but hardly moves.
    EXPECT_NEAR(bike.EulerAngles().y, 45, 1);
    EXPECT_LT(controller._rb->Speed(), 0.05f);
    Input::KeyDown(1, Key::Space);
    RunFor(5);
    EXPECT_THAT(controller._rb->Velocity(), IsNear(glm::normalize(Vec3(1, 0, 1)) * 6.f, 0.3f));

    // Releases the Space press that was made under the same id, so that the speed below does not
    // come from holding it.
    Input::PointerUp(1);
    // The controller gets the wheels only now, so the earlier drive did not depend on them.
    controller._wheels = wheels._wheelColliders;
    controller.PowerWheels();
    RunFor(2);
    EXPECT_GT(controller._rb->Speed(), 9);
}

TEST_F(Earlier, TheSuspensionDampsOnlyAlongItsTyre) {
    Rigidbody& body = Drifter({2, 2, 0});
    body.SetFrozen(Freeze::Rotation);
    auto& suspension = body.Owner().Add<Suspension>();
    suspension._bikeRB = body;
    suspension.tireTransform = body.Owner();
    RunFor(1);
    // The upward part of (2, 2, 0) is damped away while the sideways part stays. Rotation is
    // frozen so that the tyre's axis keeps pointing up.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(2, 0, 0), 0.05f));
}

TEST_F(Earlier, TheGearedEngineShiftsWithSpeedAndHitsTheLimiterInTheAir) {
    auto& sound = Engine<MotorBikeEngineSfx>();
    // The expected gears fit a top of 30 shared by six gears, 5 each: 13 falls in index 2, and 8
    // below in index 1.
    for (int frame = 0; frame < 5; ++frame) sound.Accelerating(true, 13);
    EXPECT_TRUE(sound._gears[2]->IsPlaying() && !sound._gears[1]->IsPlaying());
    sound.Accelerating(false, 13);
    EXPECT_TRUE(sound._ruptureRpmAs->IsPlaying() && sound._gears[2]->_volume == 0);
    sound.Braking(true, 8);
    EXPECT_TRUE(sound._gears[1]->IsPlaying() && sound._gears[1]->_volume == 1 && !sound._ruptureRpmAs->IsPlaying());
}

TEST_F(Earlier, TheSecondEngineRisesToTheTopFallsAndTailsOffInTheAir) {
    using enum MotorBikeEngineSfx_v2::StateEngine;
    auto& sound = Engine<MotorBikeEngineSfx_v2>();
    sound.Accelerating(true, 20);
    EXPECT_NEAR(sound._engine_upGround->PlaybackTime(), 3, 0.01f);
    // Accelerating is called again on each check, as a held throttle would do. Starting 3 s into a
    // 10 s clip leaves 7 s, which is also the time limit.
    EXPECT_TRUE(RunUntil([&] { return sound.Accelerating(true, 20), sound.State() == MAX; }, 7));
    sound.FreeWheel(true, 15);
    EXPECT_NEAR(sound._engine_downLong->PlaybackTime(), 4.5f, 1);
    // Passing false stands for a bike in the air, for both the throttle and the freewheel that
    // follows.
    sound.Accelerating(false, 15);
    sound.FreeWheel(false, 15);
    RunFor(2.1f);
    EXPECT_EQ(sound.State(), TAIL);
    EXPECT_EQ(sound._engine_idle->_volume, 0.6f);
    sound.Braking(true, 0.5f);
    EXPECT_EQ(sound.State(), IDLE);
}

TEST_F(Earlier, TheFirstGhostReplaysFromItsFile) {
    auto& recorder = Drifter({2, 0, 0}).Owner().Add<::Ghost>();
    recorder.StartRecordingGhost();
    RunFor(3.5f);
    recorder.StopRecordingGhost();
    recorder.SaveGhostToFile();

    // A separate component plays the run, so the samples can reach it only through the file.
    // Saving therefore has to come before loading.
    auto& player = Object::Create("Player").Add<::Ghost>();
    player.loadFromFile();
    player.playGhostRecording();
    RunFor(5);
    // The replay has ended by now and rests at x = 6, where the drifter was after 3 s of the 3.5 s
    // recorded.
    EXPECT_NEAR(FindWithTag("Ghost")->Position().x, 6, 0.1f);
}

TEST_F(Earlier, TheReplayManagerPlaysTheBestRunBackAndThenHidesTheGhost) {
    Rigidbody& bike = Drifter({2, 0, 0});
    auto& replay = Object::Create("Replay").Add<KQ::RaceReplayManager>();
    replay.ghostBike = Object::Create("Ghost bike").SetActive(false);
    replay.SetupPlayerBike(bike.Owner());
    // The shorter run comes first, so the second must not replace it. Recorded from x = 4, the
    // longer run would show the ghost near 6 after one second, not near 2.
    for (const float seconds : {2.f, 3.f}) {
        replay.StartRecordingRace();
        RunFor(seconds);
        replay.StopRecordingRace(seconds);
    }
    replay.StartReplaying();
    RunFor(1);
    EXPECT_NEAR(replay.ghostBike->Position().x, 2, 0.1f);
    RunFor(1.1f);
    // The best run lasts 2 s, and 2.1 s have been played.
    EXPECT_FALSE(replay.ghostBike->IsActiveSelf());
}

TEST_F(Earlier, TheFirstCheckpointTurnsGreenAndBringsBackBikeAndScore) {
    RegisterTemplate("Old bike", [](Object&) {});
    Object& post = content::AddVolume(Hum().Owner().SetPosition({3, 0, 0}), Vec3(1));
    auto& checkpoint = post.Add<KQ::Checkpoint>();
    checkpoint.bikeTemplate = "Old bike";
    checkpoint.objectToChangeColor = post.Add<MeshRenderer>();
    // At speed 4 the sphere reaches the post at x = 3 within the second. It carries the "Player"
    // tag because it stands in for the bike.
    Drifter({4, 0, 0}).Owner().SetTag("Player").Add<SphereCollider>(0.3f);
    KQ::Motorcycle_Controller::score = 7;
    RunFor(1);

    // Changed after the checkpoint was passed, so that Reset must bring back the 7 held at that
    // moment.
    KQ::Motorcycle_Controller::score = 9;
    EXPECT_EQ(KQ::Checkpoint::Reset().Position(), post.Position());
    EXPECT_EQ(KQ::Motorcycle_Controller::score, 7);
    EXPECT_EQ(checkpoint.objectToChangeColor->GetMaterial()->color, checkpoint.activatedColor);
}

TEST_F(Earlier, TheBodyTriggerHidesItsLabelsAndPassesThroughItsParent) {
    // The labels are created under these names before the trigger is added, so that it can find
    // them.
    const Label& win = Object::Create("win text").Add<Label>();
    Object::Create("crash text").Add<Label>();
    Object& body = content::AddGround(Object::Create("Bike"), Vec3(2)).CreateChild("Body", {0, 2, 0});
    body.Add<SphereCollider>(0.5f).Owner().Add<Rigidbody>();
    body.Add<KQ::BodyTrigger>();
    RunFor(1);
    EXPECT_FALSE(win.IsEnabled());
    // The body starts at 2 above a block centred on the origin. It can be below -2 after a second
    // only if it fell through its parent.
    EXPECT_LT(body.Position().y, -2);
    EXPECT_EQ(body.GetAllInChildren<AudioSource>().size(), 3u);
}

}  // namespace test
