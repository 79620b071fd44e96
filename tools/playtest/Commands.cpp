#include "playtest/Commands.h"

#include <sstream>

#include "engine/scene/Log.h"

namespace playtest {

// Each is defined in the file of its name, in commands/.
bool Showcase(const Options& options, const Arguments& arguments);
bool Gallery(const Options& options, const Arguments& arguments);
bool Tour(const Options& options, const Arguments& arguments);

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands{
        {"showcase",
         "Draws the engine's test scene, and times it at each quality level",
         Showcase,
         {{"--night", "By night", true}, {"--window", "Shows it in a window instead, until that is closed", true}}},
        {"gallery", "Contact sheets of the models", Gallery, {{"--sheet", "Only those whose names start so"}}},
        {"tour", "Opens every screen and popup", Tour},
    };
    return commands;
}

std::string Arguments::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? given.at(name) : fallback;
}

double Arguments::Number(const std::string& name, double fallback) const {
    if (!Has(name)) return fallback;
    std::istringstream text(given.at(name));
    double number = 0;
    if (!(text >> number) || !text.eof()) engine::Fail("{} needs a number, not \"{}\"", name, given.at(name));
    return number;
}

}  // namespace playtest
