/*
 * Runs the program from arguments to exit code: parse, fill in the data folder, build the game,
 * load the first scene, play.
 */
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/FirstScene.h"
#include "engine/scene/Log.h"
#include "platform/storage/DataFolder.h"

int main(int argc, char** argv) try {
    app::CommandLine command = app::ParseCommandLine(argc, argv);
    if (command.exitCode) return *command.exitCode;

    std::string& dataFolder = command.game.services.dataFolder;
    // Settled before the Game is built, as its constructor starts the services with this folder.
    if (dataFolder.empty()) dataFolder = platform::UserDataFolder();

    app::Game game(command.game);
    if (command.mission.empty()) {
        app::StartFromBoot();
    } else {
        app::StartMission(command.mission);
    }
    game.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
