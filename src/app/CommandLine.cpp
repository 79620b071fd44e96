/*
 * Turns the process arguments into a CommandLine. The options are bound by reference to fields of
 * the result, so parsing fills them in place and an absent option leaves its default. The size
 * alone goes through a callback, which checks the text with ParseSize before storing it. Whatever
 * ends parsing early arrives as an exception and becomes an exit code for the caller.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/scene/Strings.h"
#include "platform/Version.h"

namespace app {

using namespace engine;

namespace {

constexpr int ShortestSide = 200;  // pixels
constexpr int LongestSide = 8192;

constexpr const char* Footer = R"(Keys: Up/W accelerate, Down/S brake, Left/A and Right/D lean, Shift boost, Space fire,
      E action, Enter confirm, Esc pause or close.
Saves are enciphered under DUSTLINE_SAVE_PASSWORD, if that is set.)";

}  // namespace

std::optional<PixelSize> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0, which the range check then refuses: "1280xabc" gives
    // {1280, 0}.
    const PixelSize size{ParseInteger(sides[0]).value_or(0), ParseInteger(sides[1]).value_or(0)};
    // The clamp works on each side separately, so the size survives unchanged only if both are in
    // range, limits included: {1280, 100} clamps to {1280, 200} and is refused.
    return size == glm::clamp(size, ShortestSide, LongestSide) ? std::optional(size) : std::nullopt;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    platform::ServiceOptions& services = result.game.services;
    const auto setSize = [&result](const std::string& text) {
        const std::optional<PixelSize> size = ParseSize(text);
        if (!size) {
            // ValidationError is a kind of ParseError, so the catch below turns it into an exit
            // code.
            throw CLI::ValidationError("--size", fmt::format("expected a size like 1280x720, each side from {} to {}",
                                                             ShortestSide, LongestSide));
        }
        result.game.size = *size;
    };

    CLI::App parser("Dustline: a secret agent, a motorbike and a long way to go.", "dustline");
    parser.footer(Footer);
    parser.set_version_flag("--version", "Dustline " + platform::ApplicationVersion());
    parser.add_option("--data-dir", services.dataFolder, "Keep saves in this folder instead of the user's own")
        ->type_name("DIR");
    parser.add_option("--mission", result.mission, "Start one mission by itself, such as 1_0")->type_name("ID");
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    parser.add_flag("--fullscreen", result.game.fullscreen, "Fill the screen");
    parser.add_option("--config-url", services.configUrl, "Fetch tuning values from this https, http or file address")
        ->type_name("URL");
    parser.add_flag("--offline", services.offline, "Behave as if there were no network");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help, version or mistake; the code is zero for the first two.
        result.exitCode = parser.exit(error);
    }
    return result;
}

}  // namespace app
