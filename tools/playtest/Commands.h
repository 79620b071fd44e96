#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/Options.h"

namespace playtest {

/// An argument of one subcommand. A name without dashes is positional and required.
struct Argument {
    std::string name;
    std::string help;
    bool isFlag = false;
};

/// The subcommand's own arguments as they were given, by name. A flag that is set has an empty text.
class Arguments {
public:
    std::map<std::string, std::string> given;

    bool Has(const std::string& name) const { return given.contains(name); }
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    /// Throws if what was given is no number.
    double Number(const std::string& name, double fallback) const;
};

struct Command {
    std::string name;
    std::string help;
    /// Prints its results, and returns whether it reached its aim.
    bool (*run)(const Options& options, const Arguments& arguments);
    std::vector<Argument> arguments;
};

const std::vector<Command>& Commands();

}  // namespace playtest
