/*
 * Boots the game in a bare test world and follows it through the numbered steps and the splash
 * screen up to the press of Enter. The fixture swaps the analytics service for one that writes
 * into its own event list, and its scripted player advances the same world through Tick. Each test
 * loads the Boot scene itself, so a service or preference it wants to change has to be in place
 * before that.
 */
#include "content/screens/StartScreens.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Inspection.h"
#include "game/core/GameSession.h"
#include "game/text/Lang.h"
#include "platform/Services.h"
#include "playtest/Player.h"
#include "support/WorldTest.h"

namespace KQ {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class EventList : public platform::Analytics {
public:
    explicit EventList(std::vector<std::string>& names) : _names(names) {}
    void LogEvent(const std::string& name, const std::string&, const std::string&) override { _names.push_back(name); }

private:
    std::vector<std::string>& _names;
};

class BootTest : public test::WorldTest {
protected:
    BootTest() {
        content::RegisterStartScreens();
        // An empty builder is enough here, as the tests only ask whether the scene became the
        // current one.
        Scenes().Register("BaseCamp", [] {});
        platform::GetServices().analytics = std::make_unique<EventList>(events);
    }

    bool Reaches(const std::string& scene) {
        return RunUntil([&] { return Scenes().CurrentScene() == scene; }, 5);
    }

    std::vector<std::string> events;
    playtest::Player player{[this] { Tick(); }};
};

TEST_F(BootTest, RunsItsStepsHalfASecondApartAndThenOffersTheButtonAtTheFirstPoll) {
    Scenes().LoadNow("Boot");
    // A quarter second of lead puts each look in the middle of a half-second step: 0.25, 0.75 and
    // so on up to 3.75 for "(8)", which leaves the clock at 4.25 after the loop.
    RunFor(0.25f);
    for (const char* number : {"(3)", "(1)", "(2)", "(4)", "(5)", "(6)", "(7)", "(8)"}) {
        EXPECT_TRUE(player.Sees(number)) << number;
        RunFor(0.5f);
    }
    EXPECT_EQ(Scenes().CurrentScene(), "SplashScreen");
    EXPECT_TRUE(GameSession::Instance().IsInit());
    EXPECT_TRUE(player.Sees(Tr("pleaseWait")));
    EXPECT_FALSE(player.CanPress("Enter"));
    EXPECT_TRUE(player.WaitFor("Enter", 0.4f));
    EXPECT_FALSE(player.Sees(Tr("pleaseWait")));
}

TEST_F(BootTest, EnterShowsTheOverlayAndOpensTheBasecampOnce) {
    Scenes().LoadNow("Boot");
    ASSERT_TRUE(player.WaitFor("Enter"));
    player.Wait(3);
    player.Press(Key::Enter);
    EXPECT_TRUE(player.Sees(Tr("loadingConnection")));
    EXPECT_TRUE(player.Sees(Tr("ConnectingServer")));
    EXPECT_THAT(player.Buttons(), IsEmpty());
    Tick();
    EXPECT_TRUE(player.Sees(Tr("CreatingMission"))) << "this picture stands while the scene is built";
    EXPECT_TRUE(Reaches("BaseCamp"));
    // ElementsAre wants exactly this order and number, so the three seconds spent waiting beside
    // the button must not log its appearance again.
    EXPECT_THAT(events,
                ElementsAre("SplashScreen_waitingButton", "SplashScreen_ButtonAppear", "SplashScreen_ButtonPressed"));
}

TEST_F(BootTest, AFailingStepIsLoggedUnderItsNumberAndTheChainGoesOn) {
    struct BrokenSignIn : platform::LocalPlayerServices {
        BrokenSignIn() : LocalPlayerServices(platform::GetServices().saveStore, "boards") {}
        // Throws instead of calling back, so the step itself fails; the text of the exception has
        // to turn up behind "Error1=" in the log.
        void Authenticate(std::function<void(bool)>) override { throw std::runtime_error("no account"); }
    };
    platform::GetServices().playerServices = std::make_unique<BrokenSignIn>();
    Scenes().LoadNow("Boot");
    EXPECT_TRUE(player.WaitFor("Enter"));
    EXPECT_EQ(test::TakeErrors("BOOT ERROR 2 GameServices_func Error1=no account"), 1);
}

class SplashLanguageTest : public BootTest, public testing::WithParamInterface<const char*> {};

TEST_P(SplashLanguageTest, EveryTextFits) {
    platform::GetServices().preferences.SetString("lang", GetParam());
    Scenes().LoadNow("Boot");
    // Run in three states: while waiting, with the button shown, and after the tap.
    const auto expectFit = [] {
        EXPECT_THAT(Inspection::ClippedLabels(), IsEmpty());
        EXPECT_THAT(Inspection::MissingGlyphs(), IsEmpty());
    };
    ASSERT_TRUE(Reaches("SplashScreen"));
    EXPECT_EQ(Lang::Instance().GetCurrentLang(), GetParam());
    expectFit();
    ASSERT_TRUE(player.WaitFor("Enter"));
    EXPECT_TRUE(player.Sees(Tr("enter")));
    expectFit();
    player.Tap("Enter");
    expectFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, SplashLanguageTest, testing::Values("en", "fr", "sp", "pt"));

}  // namespace
}  // namespace KQ
