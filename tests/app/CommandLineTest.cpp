/*
 * Checks that arguments become settings or an exit code, and that a mission started by itself has
 * its scene, texts, bike and enciphered records. The parsing tests go through Parse, and the last
 * one starts a mission in the fixture's world.
 */
#include "app/CommandLine.h"
#include "app/FirstScene.h"
#include "engine/scene/Scenes.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/text/Lang.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordCipher.h"
#include "support/InstallTest.h"
#include "support/WorldTest.h"

namespace app {
namespace {

using testing::HasSubstr;

CommandLine Parse(std::vector<const char*> arguments) {
    // Takes the place of argv[0], which by convention holds the program's name.
    arguments.insert(arguments.begin(), "dustline");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine command = Parse({"--data-dir", "saves", "--mission", "2_1", "--size", "800x600", "--fullscreen",
                                       "--config-url", "file:///config", "--offline"});
    // No exit code means that the program goes on.
    EXPECT_EQ(command.exitCode, std::nullopt);
    EXPECT_EQ(command.mission, "2_1");
    EXPECT_EQ(command.game.size, engine::PixelSize(800, 600));
    EXPECT_TRUE(command.game.fullscreen);
    EXPECT_THAT(command.game.services, testing::FieldsAre("saves", "file:///config", true));
}

TEST(CommandLine, HelpAndMistakesEndTheProgram) {
    EXPECT_EQ(Parse({"--version"}).exitCode, 0);
    EXPECT_GT(Parse({"--wings"}).exitCode, 0);
    // No height, a height without digits, a zero width, a third number and an excessive width.
    for (const char* size : {"800", "800x", "0x600", "800x600x2", "99999x600"}) {
        EXPECT_GT(Parse({"--size", size}).exitCode, 0) << size;
    }
}

using FirstSceneTest = test::WorldTest;

TEST_F(FirstSceneTest, AMissionByItselfHasEncodingTextsAndALoadout) {
    // An empty scene is enough, as only its name is checked.
    engine::Scenes().Register("map7", [] {});
    StartMission("2_1");
    EXPECT_EQ(engine::Scenes().CurrentScene(), "map7");
    EXPECT_TRUE(KQ::Lang::Instance().IsTextExist("enter"));
    EXPECT_EQ(KQ::CurrentBikeDatas::Instance().GetCurrentBikeDatas().m_category, "cross");
    test::Settle();
    const std::string record = platform::ReadFile(platform::GetServices().dataFolder.File("SessionPlayer")).value();
    // Deciphers the raw file instead of asking the store, which shows that encoding was on when it
    // was written.
    EXPECT_THAT(platform::DecodeRecord(record, platform::SavePassword()), HasSubstr("_visit"));

    // The refusal has to list mission ids, not merely fail.
    EXPECT_THAT([] { StartMission("9_9"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("1_0, 1_1")));
}

}  // namespace
}  // namespace app
