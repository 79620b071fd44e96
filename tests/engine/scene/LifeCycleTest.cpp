/*
 * Checks in what order the engine runs the hooks, delayed calls, tweens, scene loads and
 * destruction of its objects. Components called witnesses write each hook they receive into one
 * shared list, and a test advances the world and compares the list with the sequence it expects.
 * Reading the list empties it, so each comparison covers only what happened since the last one.
 * Errors caught by the engine are collected too, and a test takes them by their text and checks
 * how many there were.
 */
#include <thread>

#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

namespace test {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;
// Shared by all witnesses and outliving them, so that lines written during their destruction can
// still be read.
Lines lines;

Lines Taken() {
    // Moves the lines out and leaves an empty list in one step.
    return std::exchange(lines, {});
}

struct Witness : Component {
    std::function<void()> onAwake, onUpdate;

    void Say(const std::string& hook) { lines.push_back(Owner().Name() + " " + hook); }
    void Awake() override {
        // The hook is recorded before the callback runs, so its line stays even if the callback
        // throws.
        Say("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void FixedUpdate() override { Say("FixedUpdate"); }
    void Update() override {
        Say("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

struct LifeCycle : WorldTest {
    // The list is global, so lines left over from an earlier test are dropped here.
    LifeCycle() { lines.clear(); }
};

}  // namespace

TEST_F(LifeCycle, AFrameRunsInThePromisedOrder) {
    Witness& a = Object::Create("a").Add<Witness>();
    EXPECT_THAT(Taken(), ElementsAre("a Awake", "a OnEnable"));
    tween::Float(a, 0, 1, 0, [&](float) { a.Say("tween"); });
    tween::Float(a, 0, 1, 0, [&](float) { a.Say("step tween"); }).InPhysicsStep();
    a.Invoke(
        "Call", [&] { a.Say("call"); }, 0);
    // Destroyed before its first frame, the object still runs that whole frame and goes only after
    // LateUpdate.
    a.Owner().Destroy();
    Tick();
    EXPECT_THAT(Taken(), ElementsAre("a Start", "a FixedUpdate", "a step tween", "a Update", "a call", "a tween",
                                     "a LateUpdate", "a OnDisable", "a OnDestroy"));
}

TEST_F(LifeCycle, ATemplateIsWholeBeforeItWakesAndInactivePartsWaitForActivation) {
    RegisterTemplate("Things/a", [](Object& root) {
        // The callback is set after the component was added, and the child is made later still.
        // This works because waking waits until the whole template is built; waking inside Add
        // would find neither.
        root.Add<Witness>().onAwake = [&root] { EXPECT_EQ(root.ChildCount(), 1u); };
        root.CreateChild("b").Add<Witness>().Owner().SetActive(false);
    });
    Object& a = Instantiate("Things/a");
    EXPECT_THAT(Taken(), ElementsAre("a Awake", "a OnEnable"));
    // The inactive child has not woken and is not counted by the search.
    EXPECT_EQ(FindAllOfType<Witness>().size(), 1u);
    a.FindChild("b")->SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("b Awake", "b OnEnable"));
    a.SetActive(false);
    EXPECT_THAT(Taken(), ElementsAre("a OnDisable", "b OnDisable"));
    // The live child was activated above, yet the clone's is inactive: the copy has the state that
    // the template gives it.
    EXPECT_FALSE(Clone(a).Child(0).IsActiveSelf());
}

TEST_F(LifeCycle, AStaleRefThrowsAndTheGuardAbandonsOnlyThatCall) {
    const Ref<Object> gone = Object::Create("gone");
    gone->Destroy();
    // Destruction waits for the end of the frame, so the reference holds until the tick.
    EXPECT_TRUE(gone);
    Tick();
    Object::Create("parent").CreateChild("a").Add<Witness>().onUpdate = [gone] { gone->SetActive(true); };
    EXPECT_FALSE(gone) << "its slot has a new occupant";
    Tick();
    EXPECT_EQ(TakeErrors("parent/a (Witness): Update failed: a Ref<Object> was used, but its target is destroyed"), 1);
    // The failed Update cost the witness only that call: its LateUpdate still ran in the same
    // frame.
    EXPECT_EQ(lines.back(), "a LateUpdate");
}

TEST_F(LifeCycle, DelayedCallsKeepOrderRunOnInactiveObjectsAndCanBeCancelledFromInside) {
    static constexpr CallName Late{"Late"};
    static constexpr CallName Doomed{"Doomed"};
    // Switched off before the component is added, so no hook is recorded and only delayed calls
    // can write lines.
    Witness& a = Object::Create("a").SetActive(false).Add<Witness>();
    const auto say = [&](const char* what) { return [&a, what] { a.Say(what); }; };
    a.Invoke(Late, say("late"), 0.3f);
    // Cancel and Doomed fall due at the same moment, and calls due together run in the order they
    // were made. Cancel therefore runs first and removes a call that was about to run in the same
    // frame.
    a.Invoke(
        "Cancel", [&] { a.CancelInvoke(Doomed); }, 0.1f);
    a.Invoke(Doomed, say("doomed"), 0.1f);
    a.Invoke("Tie", say("first"), 0.1f);
    a.Invoke("Tie", say("second"), 0.1f);
    // A negative delay is already due, so this runs before the others although it was made last.
    a.Invoke("Now", say("now"), -1);
    EXPECT_THAT(Taken(), IsEmpty());
    RunFor(0.1f);
    EXPECT_THAT(Taken(), ElementsAre("a now", "a first", "a second"));

    // Delayed calls follow scaled time: a second at scale 0 does not bring the late call any
    // closer to its 0.3 s.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(a.IsInvoking(Late));
    Time::SetScale(1);
    // The late call is still pending here and would fall due within the next second; it goes with
    // its component.
    a.Destroy();
    RunFor(1);
    EXPECT_THAT(Taken(), IsEmpty());
}

/// Two methods of the same label, and a method of another class.
struct Lamp : Component {
    int lit = 0;
    void Light() { ++lit; }
    void Dim() { --lit; }
};

struct Siren : Component {
    void Sound() {}
};

// The test has to be a template: there, a call that does not compile makes the concept false,
// while in ordinary code it would stop the build.
template <class T>
concept CancelsByText = requires(T& component) {
    component.CancelInvoke("Light");
};
template <class T>
concept AsksByText = requires(T& component) {
    component.IsInvoking("Light");
};
static_assert(!CancelsByText<Lamp> && !AsksByText<Lamp>, "a delayed call is looked for by its method, not by a text");

TEST_F(LifeCycle, ADelayedCallIsCancelledAndAskedAboutByTheMethodThatItRuns) {
    Lamp& lamp = Object::Create("lamp").Add<Lamp>();
    lamp.Invoke("Switch", &Lamp::Light, 0.1f);
    lamp.Invoke("Switch", &Lamp::Dim, 0.1f);
    lamp.CancelInvoke(&Lamp::Dim);
    EXPECT_TRUE(lamp.IsInvoking(&Lamp::Light)) << "the label is not what is looked for";
    EXPECT_FALSE(lamp.IsInvoking(&Lamp::Dim));
    RunFor(0.2f);
    // Light ran once and Dim did not. Had both run, or both been cancelled, the count would be 0.
    EXPECT_EQ(lamp.lit, 1);

    lamp.InvokeRepeating("Sound", &Lamp::Light, 0.1f, 0.1f);
    // Asking and cancelling with a method of another class each report an error, hence two below,
    // and the lamp's own call goes on.
    EXPECT_FALSE(lamp.IsInvoking(&Siren::Sound));
    lamp.CancelInvoke(&Siren::Sound);
    EXPECT_EQ(TakeErrors("lamp (Lamp) looks for the calls of a method of Siren, which it cannot have"), 2);
    EXPECT_TRUE(lamp.IsInvoking(&Lamp::Light));
}

TEST_F(LifeCycle, ARepeatingCallKeepsItsRhythmAtAnyFrameRateUntilItCancelsItself) {
    Component& owner = Object::Create("a").Add<Component>();
    for (const float fps : {12.f, 24.f, 144.f}) {
        // At 12 frames a second a frame lasts 0.083 s, longer than the interval of 0.05 s, so some
        // frames must make two calls. In 3 s that gives 60 calls at each of the three rates.
        frameSeconds = 1 / fps;
        int calls = 0;
        owner.InvokeRepeating(
            "Beat",
            [&] {
                // The call holds a reference to a counter that ends with this round of the loop,
                // so it has to be cancelled before the round is over.
                if (++calls == 70) owner.CancelInvoke();
            },
            0.05f, 0.05f);
        RunFor(3);
        EXPECT_EQ(calls, 60);
        RunFor(3);
        EXPECT_EQ(calls, 70);
    }
}

TEST_F(LifeCycle, AStallIsNotCaughtUpAndSlowMotionKeepsTheStepRate) {
    Object::Create("a").Add<Witness>();
    world.Tick(30);
    // A single huge frame gets five physics steps, and the rest of its time is dropped.
    EXPECT_THAT(Taken(), testing::Contains("a FixedUpdate").Times(5));
    Time::SetScale(0.25f);
    Time::SetFixedStep(0.005f);
    Tick(10);
    // Ten steps of 0.005 s are 0.05 s of game time, or 0.2 s of real time at quarter speed: one
    // step a frame. Time still owed from the stall would show up here as extra steps.
    EXPECT_THAT(Taken(), testing::Contains("a FixedUpdate").Times(10));
}

TEST_F(LifeCycle, ALoadEndsTheOldSceneWithAllItHadPendingAndSparesWhatIsKept) {
    // The witness is disabled while the scene is still being built, so it wakes but is never
    // enabled, and only its Awake line appears below.
    Scenes().Register("Next", [] { Object::Create("new").Add<Witness>().SetEnabled(false); });
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Component& old = Object::Create("old").Add<Component>();
    old.Invoke(
        "Call", [] { ADD_FAILURE(); }, 0.5f);
    tween::Move(old.Owner(), Vec3(1), 0.5f).OnComplete([] { ADD_FAILURE(); });
    int resumed = 0;
    old.StartRoutine([&] { return ++resumed; });

    const SceneLoadPtr load = Scenes().Load("Next", [](const SceneLoad&) { lines.push_back("complete"); });
    Tick();
    EXPECT_TRUE(FindByName("old"));
    // One second goes past the 0.5 s at which the old scene's call and tween would have fired, so
    // either of them surviving the load would fail the test.
    RunFor(1);
    EXPECT_THAT(Taken(), ElementsAre("new Awake", "complete"));
    EXPECT_TRUE(load->succeeded);
    EXPECT_EQ(resumed, 4);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(FindByName("old"));
}

TEST_F(LifeCycle, AFailedLoadIsNamedAndLeavesTheSceneAsItWas) {
    Scenes().Register("Broken", [] {
        // This object is made before the missing template stops the building. It must be discarded
        // without waking, so neither its name nor any line of it is found afterwards.
        Object::Create("half").Add<Witness>();
        Instantiate("Things/missing");
    });
    const Ref<Object> old = Object::Create("old");
    const SceneLoadPtr loads[] = {Scenes().Load("Broken"), Scenes().Load("Nowhere")};
    Tick(3);
    for (const SceneLoadPtr& load : loads) EXPECT_TRUE(load->isDone && !load->succeeded);
    EXPECT_EQ(TakeErrors("\"Broken\" could not be loaded: there is no template \"Things/missing\""), 1);
    EXPECT_EQ(TakeErrors("\"Nowhere\""), 1);
    EXPECT_TRUE(old);
    EXPECT_FALSE(FindByName("half"));
    EXPECT_THAT(Taken(), IsEmpty());
}

TEST_F(LifeCycle, APoolReusesWhatWasReleasedOnceAndSurvivesLosingItsObjects) {
    Pools::Register("Spark", [](Object& spark) { spark.SetTag("spark"); });
    Object& first = Pools::Take("Spark", {1, 2, 3});
    Pools::Release(first);
    // Released twice, the object must still be in the pool only once, or the two takes below would
    // both return it.
    Pools::Release(first);
    EXPECT_EQ(&Pools::Take("Spark", Vec3(0)), &first);
    EXPECT_NE(&Pools::Take("Spark", Vec3(0)), &first);

    Pools::Reserve("Spark", 2);
    // The reserved objects are now marked for destruction but still exist until the tick. Taking
    // must build a new one, since a reused one would vanish with the rest.
    Pools::DestroyAll();
    Pools::Take("Spark", Vec3(7));
    Tick();
    ASSERT_EQ(FindAllWithTag("spark").size(), 1u);
    EXPECT_EQ(FindWithTag("spark")->Position(), Vec3(7));
    EXPECT_THAT([] { Pools::Take("Dust", Vec3(0)); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("\"Dust\"")));
}

TEST_F(LifeCycle, AWorkersResultRunsOnTheMainThreadUnlessItsOwnerIsGone) {
    Object& alive = Object::Create("alive");
    Object& gone = Object::Create("gone");
    // The handles are made on the main thread while both owners still exist; only posting is left
    // to the worker.
    const MainThread toAlive(alive), toGone(gone);
    gone.Destroy();
    Tick();
    std::thread::id ranOn;
    // Joining before the tick makes sure that both posts have arrived and that the worker no
    // longer uses the local variables.
    std::jthread([&] {
        toAlive.Post([&] { ranOn = std::this_thread::get_id(); });
        toGone.Post([] { ADD_FAILURE(); });
    }).join();
    Tick();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(LifeCycle, TransformsComposeAndAnglesReadBack) {
    Object& parent = Object::Create("parent", {10, 0, 0}).SetEulerAngles({0, 0, 90}).SetLocalScale(Vec3(2));
    Object& child = parent.CreateChild("child", {1, 0, 0});
    // The offset (1, 0, 0) is doubled by the scale, turned upwards to (0, 2, 0) and moved by 10
    // along x.
    EXPECT_THAT(child.Position(), IsNear(Vec3(10, 2, 0), 1e-5f)) << "a positive turn about z lifts the nose";
    // Without a parent, local and world values are the same, so the child keeps its place and size
    // when it is detached.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(10, 2, 0), 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5f));
    // Hanging an object below its own child would make a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(parent.CreateChild("inner")), std::exception);

    // Poses set together are all seen below: the grandchild moves with both of its ancestors.
    Object& hips = Object::Create("hips");
    Object& knee = hips.CreateChild("knee", {0, -1, 0});
    Object& foot = knee.CreateChild("foot", {0, -1, 0});
    EXPECT_THAT(foot.Position(), IsNear(Vec3(0, -2, 0), 1e-5f));
    const std::pair<Object*, Pose> poses[] = {{&hips, {{0, 2, 0}}}, {&knee, {{0, -1, 0}, Euler(0, 0, 90)}}};
    hips.SetLocalPoses(poses);
    // The hips rise to y = 2, which puts the knee at (0, 1, 0). Its quarter turn swings the foot's
    // offset (0, -1, 0) to (1, 0, 0), so the foot ends at (1, 1, 0).
    EXPECT_THAT(foot.Position(), IsNear(Vec3(1, 1, 0), 1e-5f));
    // The child is not below the hips, and poses may only be set for an object and what hangs from
    // it.
    const std::pair<Object*, Pose> outside[] = {{&child, {}}};
    EXPECT_THROW(hips.SetLocalPoses(outside), std::exception);

    // Angles come back between 0 and 360, so -20 reads as 340 and -145 as 215.
    EXPECT_THAT(EulerAngles(Euler(-20, 130, -145)), IsNear(Vec3(340, 130, 215), 1e-2f));
    // Looking straight up or down, turns about y and z have the same effect, so the split between
    // them is a convention: y takes the whole turn and z reads 0. The tolerance is wider because
    // angles are less exact there.
    EXPECT_THAT(EulerAngles(Euler(-90, 90, 0)), IsNear(Vec3(270, 90, 0), 0.1f));
    EXPECT_THAT(Euler(0, 90, 0) * AxisZ, IsNear(AxisX, 1e-5f));
    EXPECT_THAT(LookRotation({1, 1, 0}) * AxisZ, IsNear(glm::normalize(Vec3(1, 1, 0)), 1e-5f));
}

}  // namespace test
