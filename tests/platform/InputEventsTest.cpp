/*
 * Sends hand-made SDL events through the input code to three canvas buttons and compares the log
 * of presses and releases that the fixture collects; reading the log starts it afresh.
 */
#include <SDL2/SDL_events.h>

#include "engine/ui/CanvasFixture.h"
#include "platform/InputEvents.h"

namespace platform {
namespace {

using InputEventsTest = test::CanvasFixture;

void Send(const SDL_Event& event) {
    ForwardInput(event, {640, 360});
}

TEST_F(InputEventsTest, FingersTheMouseAndKeysArePointersOfTheirOwnUntilTheFocusGoes) {
    AddButton(screen, "finger", {0, 0});
    AddButton(screen, "mouse", {200, 0});
    AddButton(screen, "key", {400, 0}, engine::Key::Up);

    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.04f, .y = 0.95f}});
    // It lies where the real click below presses the mouse button, so an event let through would
    // add "+mouse" here.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .which = SDL_TOUCH_MOUSEID,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 125,
                     .y = 340}});
    EXPECT_EQ(Events(), "+finger") << "the mouse event only repeats the finger";

    Send(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 125, .y = 340}});
    // W and Up hold the same button: one "+key" for two presses, and no "-key" while Up is still
    // down.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_W}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_UP}}});
    Send({.key = {.type = SDL_KEYUP, .keysym = {SDL_SCANCODE_W}}});
    EXPECT_EQ(Events(), "+mouse+key");

    Send({.key = {.type = SDL_KEYUP, .keysym = {SDL_SCANCODE_UP}}});
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Events(), "-key-mouse-finger");
}

}  // namespace
}  // namespace platform
