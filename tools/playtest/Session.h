#pragma once

#include <string>

#include "app/Game.h"
#include "playtest/Options.h"
#include "playtest/Player.h"

namespace playtest {

/// One run of the real game, set up as the options say, with no scene loaded yet. One exists at a time.
class Session {
public:
    enum class Drawing { ForShots, EveryFrame };

    explicit Session(const Options& options, Drawing drawing = Drawing::ForShots);

    /// One frame at the simulated rate.
    void Step();
    /// Goes through the boot scene until the splash screen offers "Enter". Throws if it never does.
    void Boot();
    /// Saves `name`.png, if screenshots were asked for.
    void Shot(const std::string& name);
    /// Takes a shot of the screen and prints its line: the number of each kind of fault, which are named in the log.
    /// Returns whether it has none.
    bool Inspect(const std::string& screen);

    const Options options;
    app::Game game;
    Player player{[this] { Step(); }};
    std::function<void()> afterFrame;  ///< may be unset

private:
    Drawing _drawing;
};

}  // namespace playtest
