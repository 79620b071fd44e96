#pragma once

#include <optional>

#include "game/core/SaveAndLoad.h"
#include "platform/Services.h"
#include "support/WorldTest.h"

namespace test {

/// Waits until the disk has what the game gave it. The game saves on a thread of its own, in real time, which a test
/// that looks at the data folder or changes it must not overtake.
inline void Settle() {
    platform::GetServices().saveStore.Flush();
}

/// One installation of the game that is started several times.
class InstallTest : public testing::Test {
protected:
    InstallTest() { Restart(); }

    /// Ends the run and begins another on the same data folder, with only storage set up.
    void Restart(platform::ServiceOptions options = {}) {
        world.emplace();
        options.dataFolder = folder.Path();
        platform::StartServices(options);
        Store().Init();
    }

    static KQ::SaveAndLoad& Store() { return KQ::SaveAndLoad::Instance(); }
    /// The JSON text inside a record.
    static std::optional<std::string> Raw(const std::string& id) { return platform::GetServices().saveStore.Read(id); }
    static void PutRaw(const std::string& id, const std::string& json) {
        platform::GetServices().saveStore.Write(id, json);
    }

    platform::TemporaryFolder folder;
    std::optional<engine::World> world;
};

}  // namespace test
