/*
 * Parses the command line, runs the one chosen command and turns its outcome into the exit code.
 * Parsing fills the shared options and arguments through references and callbacks, and the command
 * reads them only afterwards. Results go out as printed JSON lines, while warnings and errors go
 * to the log.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/scene/Log.h"
#include "platform/storage/Journal.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace playtest {
namespace {

void AddCommonOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataDir,
                   "Saved progress (default: a fresh temporary folder); tour and prove give each of their runs a "
                   "subfolder of its own");
    app.add_option("--seed", options.seed, "Of all chance in the game")->capture_default_str();
    app.add_option("--lang", options.lang, "Language")->check(CLI::IsMember({"en", "fr", "sp", "pt"}));
    app.add_option("--quality", options.quality, "Graphics quality")->check(CLI::Range(0, engine::Screen::BestQuality));
    const auto setSize = [&options](const std::string& text) {
        const std::optional<engine::PixelSize> size = app::ParseSize(text);
        // Throwing CLI11's own error type makes a bad size end as a usage message, like any other
        // wrong option.
        if (!size) throw CLI::ValidationError("--size", "expected a size like 1280x720");
        options.size = *size;
    };
    app.add_option_function<std::string>("--size", setSize, "Of the screen")->type_name("WxH");
    app.add_option("--fps", options.fps, "Simulated frame rate")->check(CLI::Range(10, 1000))->capture_default_str();
    app.add_option("--shots", options.shots, "Draw, and save PNGs in this folder");
    app.add_option_function<int>("--kill-before-rename", platform::KillBeforeRename,
                                 "Kills the game just before its Nth move of a saved file into its place; with 0, only "
                                 "prints how many it made")
        ->check(CLI::NonNegativeNumber);
    app.add_flag_callback(
        "--verbose", [] { engine::Log::SetPrintLevel(engine::LogLevel::Info); }, "Show the whole log");
}

// The fallthrough passes options that the subcommand does not know up to the app, so `--seed` may
// also follow the command's name.
void AddCommand(CLI::App& app, const Command& command, Arguments& arguments) {
    CLI::App& parser = *app.add_subcommand(command.name, command.help)->fallthrough();
    for (const Argument& argument : command.arguments) {
        // Holds the argument and the map by reference and runs only during parsing, so the list of
        // commands has to stay alive until then.
        const auto keep = [&](const std::string& text) { arguments.given[argument.name] = text; };
        if (argument.isFlag) {
            parser.add_flag_callback(
                argument.name, [keep] { keep({}); }, argument.help);
        } else {
            // A name without a leading dash is positional and must be given; one with a dash may
            // be left out.
            parser.add_option_function<std::string>(argument.name, keep, argument.help)
                ->required(!argument.name.starts_with('-'));
        }
    }
}

bool Run(const Command& command, const Options& options, const Arguments& arguments) {
    try {
        // A command that returns true still fails if an error was logged on the way.
        return command.run(options, arguments) && engine::Log::ErrorCount() == 0;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        Print({{"failed", error.what()}});
        return false;
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try {
    using namespace playtest;
    // Set before parsing, so that `--verbose` can still override it.
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);

    CLI::App app("Plays Dustline without a person, and prints one JSON object a line.", "playtest");
    Options options;
    Arguments arguments;
    AddCommonOptions(app, options);
    for (const Command& command : Commands()) AddCommand(app, command, arguments);
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    // Parsing has made sure of exactly one subcommand, and its name came from this same list, so
    // the search finds it.
    const auto chosen = std::ranges::find(Commands(), app.get_subcommands().front()->get_name(), &Command::name);
    const bool reached = Run(*chosen, options, arguments);
    // Asks whether the option was given, not for its value, because 0 also wants the count.
    if (app.count("--kill-before-rename") > 0) Print({{"renames", platform::RenamesMade()}});
    return reached ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
