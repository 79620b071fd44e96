#include <nlohmann/json.hpp>

#include "engine/scene/Strings.h"
#include "platform/Services.h"
#include "platform/storage/Files.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

TEST(LocalAnalytics, WritesAJsonLinePerEventAndStaysWithinItsLimit) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/events";
    LocalAnalytics analytics(path, 500);
    for (int i = 0; i < 40; ++i) analytics.LogEvent("step", "number", "\"\n" + std::to_string(i));

    const std::string lines = ReadFile(path).value();
    EXPECT_LE(lines.size(), 500u);
    EXPECT_LE(ReadFile(path + ".old").value().size(), 500u);
    const auto last = nlohmann::json::parse(engine::Split(engine::Trim(lines), '\n').back());
    EXPECT_EQ(last["event"], "step");
    EXPECT_EQ(last["parameters"]["number"], "\"\n39");
}

TEST(LocalPlayerServices, KeepsTheBestScoresOfEachBoardBetweenRuns) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/boards";
    for (const int score : {30, 10, 70, 50, 20, 60, 40}) LocalPlayerServices(path).ReportScore("first", score);
    EXPECT_THAT(LocalPlayerServices(path).BestScores("first"), testing::ElementsAre(70, 60, 50, 40, 30));
    EXPECT_THAT(LocalPlayerServices(path).BestScores("second"), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
