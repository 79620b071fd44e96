/*
 * Runs the tests and fails any that leaves an error in the log. The observer set in main stores
 * each line it receives, a test removes the ones it expects with TakeLogLines, and the listener
 * reports the remaining errors when the test ends. The mutex guards the shared list because the
 * engine may log from several threads.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "engine/scene/AssetFiles.h"
#include "support/TestLog.h"

using engine::LogLevel;

namespace {

struct Line {
    LogLevel level;
    std::string text;
};

std::mutex linesMutex;
std::vector<Line> lines;

/// Keeps the engine's guard from hiding a fault.
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    // GoogleTest calls this once the fixture is destroyed, so errors logged during teardown count
    // as well.
    void OnTestEnd(const testing::TestInfo&) override {
        const std::lock_guard lock(linesMutex);
        for (const Line& line : lines) {
            if (line.level == LogLevel::Error) ADD_FAILURE() << "unexpected error in the log: " << line.text;
        }
        // Warnings go too, so that the next test starts with an empty record.
        lines.clear();
    }
};

}  // namespace

// An empty text matches every line of the level.
int test::TakeLogLines(LogLevel level, std::string_view text) {
    const std::lock_guard lock(linesMutex);
    return static_cast<int>(std::erase_if(
        lines, [&](const Line& line) { return line.level == level && line.text.find(text) != std::string::npos; }));
}

std::string test::DataPath(std::string_view file) {
    return engine::ProgramFolder() + "test-data/" + std::string(file);
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is gone, what its own globals still held would be reported as leaked.
extern "C" int dlclose(void*) {
    // Reports success without unloading, so the leak check at exit still finds the library's
    // globals.
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    engine::Log::SetPrintLevel(LogLevel::Warning);
    engine::Log::SetObserver([](LogLevel level, const std::string& text) {
        const std::lock_guard lock(linesMutex);
        lines.push_back({level, text});
    });
    return RUN_ALL_TESTS();
}
