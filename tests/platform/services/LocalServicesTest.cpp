/*
 * Drives the local analytics log and the local score boards in temporary folders and reads back
 * what they stored.
 */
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
    // The quote and the line break have to be escaped in the file: a raw break would split the
    // record, and the last line would no longer parse.
    for (int i = 0; i < 40; ++i) analytics.LogEvent("step", "number", "\"\n" + std::to_string(i));

    const std::string lines = ReadFile(path).value();
    EXPECT_LE(lines.size(), 500u);
    EXPECT_LE(ReadFile(path + ".old").value().size(), 500u);
    const auto last = nlohmann::json::parse(engine::Split(engine::Trim(lines), '\n').back());
    EXPECT_EQ(last["event"], "step");
    EXPECT_EQ(last["parameters"]["number"], "\"\n39");
}

TEST(LocalPlayerServices, KeepsTheBestScoresOfEachBoardBetweenRuns) {
    const TemporaryFolder temporary;
    const DataFolder folder(temporary.Path());
    // Each call opens a new store and ends it, so the scores pass from run to run through the
    // folder alone.
    const auto run = [&](auto play) {
        SaveStore store(folder, "password");
        LocalPlayerServices services(store, "boards");
        return play(services);
    };
    for (const int score : {30, 10, 70, 50, 20, 60, 40}) {
        run([&](LocalPlayerServices& services) { return (services.ReportScore("first", score), 0); });
    }
    // Of the seven scores the best five stay, so 20 and 10 are gone.
    EXPECT_THAT(run([](auto& services) { return services.BestScores("first"); }),
                testing::ElementsAre(70, 60, 50, 40, 30));
    EXPECT_THAT(run([](auto& services) { return services.BestScores("second"); }), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
