/*
 * Holds the table of subcommands and reads the values given to them. Each entry ties a name and
 * help text to a function and to the arguments it accepts, so a new subcommand needs both a
 * declaration here and an entry in Commands. The function later asks Arguments for its values by
 * the same names as in the table, dashes included, and supplies its own fallbacks.
 */
#include "playtest/Commands.h"

#include <sstream>

#include "engine/scene/Log.h"

namespace playtest {

// Each is defined in the file of its name, in commands/.
bool Bench(const Options& options, const Arguments& arguments);
bool Campaign(const Options& options, const Arguments& arguments);
bool Handling(const Options& options, const Arguments& arguments);
bool Missions(const Options& options, const Arguments& arguments);
bool Monkey(const Options& options, const Arguments& arguments);
bool Prove(const Options& options, const Arguments& arguments);
bool Ride(const Options& options, const Arguments& arguments);
bool Saves(const Options& options, const Arguments& arguments);
bool Showcase(const Options& options, const Arguments& arguments);
bool Gallery(const Options& options, const Arguments& arguments);
bool Scenery(const Options& options, const Arguments& arguments);
bool Tour(const Options& options, const Arguments& arguments);
bool Workshop(const Options& options, const Arguments& arguments);

const std::vector<Command>& Commands() {
    // Built on the first call and kept until the program ends, so the returned reference and
    // pointers into the table stay valid. An entry lists name, help, function and arguments; one
    // without the last part, such as "tour", takes none of its own. In an argument a closing true
    // marks a flag: "--trace" stands alone, while "--stars" comes with a value.
    static const std::vector<Command> commands{
        {"handling", "Rides every vehicle on a proving ground", Handling},
        {"ride",
         "Rides one mission to its results",
         Ride,
         {{"mission", "Its id, such as 1_0"},
          {"--bike", "On this vehicle"},
          {"--throttle-only", "Only holds the throttle, until the first crash", true},
          {"--crash-at-checkpoints", "Falls off after every checkpoint, and goes on from the respawn", true},
          {"--stars", "Counts as a miss with fewer stars than this"},
          {"--trace", "Logs place and speed four times a second", true},
          {"--colliders", "Draws the colliders into the screenshots", true},
          {"--shot-every", "Seconds between screenshots"}}},
        {"saves",
         "Checks that the saved game in --data-dir is whole: every record reads, every won mission has opened the next "
         "ones and has its best time and ghost",
         Saves},
        {"monkey", "Taps, holds and presses keys at random", Monkey, {{"--minutes", "Simulated minutes"}}},
        {"prove",
         "Rides a mission in every way that it has to stand up to",
         Prove,
         {{"mission", "Its id, such as 1_0"}}},
        {"missions", "Lists the missions of the campaign, which prove has to stand up", Missions},
        {"campaign",
         "Takes a new player from the boot scene through every mission",
         Campaign,
         {{"--clean", "Stops at a mission not won cleanly: three stars, no crash, 70 to 92 % of the target time",
           true}}},
        {"bench",
         "Rides a mission, drawing every frame uncapped",
         Bench,
         {{"mission", "Its id, such as 1_0"},
          {"--seconds", "Stops after so many simulated seconds"},
          {"--crash-at-checkpoints", "Falls off after every checkpoint, and goes on from the respawn", true}}},
        {"showcase",
         "Draws the engine's test scene, and times it at each quality level",
         Showcase,
         {{"--night", "By night", true}, {"--window", "Shows it in a window instead, until that is closed", true}}},
        {"gallery", "Contact sheets of the models", Gallery, {{"--sheet", "Only those whose names start so"}}},
        {"scenery",
         "Looks at a setting from every camera, along a sample of each kind of lane in each of its areas",
         Scenery,
         {{"setting", "Its name, such as factory"},
          {"--area", "Only this one"},
          {"--grounds", "A lane of every ground instead", true}}},
        {"tour", "Opens every screen and popup", Tour},
        {"workshop",
         "Presses each tool of the level-design scene, and rides what it makes",
         Workshop,
         {{"--trace", "Logs place and speed four times a second", true}}},
    };
    return commands;
}

// The fallback stands in only for an argument that was not given. One given with an empty text, as
// a set flag is, returns that empty text. So use Has to ask about a flag.
std::string Arguments::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? given.at(name) : fallback;
}

// Returns the fallback untouched if the argument is absent. A flag has no number to read, so
// asking for one throws.
double Arguments::Number(const std::string& name, double fallback) const {
    if (!Has(name)) return fallback;
    std::istringstream text(given.at(name));
    double number = 0;
    // The number must use up the whole text. "12" reads as 12 and reaches the end; "12s" leaves
    // the s behind and "12 " a space, so both fail, as does an empty text.
    if (!(text >> number) || !text.eof()) engine::Fail("{} needs a number, not \"{}\"", name, given.at(name));
    return number;
}

}  // namespace playtest
