/*
 * Turns SDL's events into calls on engine::Input. Keys, the mouse and fingers all act as pointers
 * told apart by number, so several can be held at once without being mixed up. Positions become
 * shares of the window first and canvas units second. The release of a finger or of the mouse
 * button is sent as a move and then an up, so that the pointer ends where it was lifted.
 */
#include "platform/InputEvents.h"

#include <SDL.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace platform {
namespace {

using namespace engine;

// Keys are numbered by their scancodes; the mouse and the fingers follow.
constexpr Input::PointerId Mouse = SDL_NUM_SCANCODES;
// SDL's finger ids are added to this, so finger 0 becomes Mouse + 1 and finger 2 becomes Mouse +
// 3.
constexpr Input::PointerId FirstFinger = Mouse + 1;

/// By place on the keyboard, so that the four letters form the same cluster in every layout.
Key KeyAt(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_E: return Key::E;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        default: return Key::None;
    }
}

/// From shares of the window, y down.
Vec2 OnCanvas(Vec2 share) {
    // The canvas has y up: a share of (0.25, 0.25) lands at a quarter of the width and three
    // quarters of the height.
    return Vec2(share.x, 1 - share.y) * Canvas::Size();
}

void ForwardFinger(const SDL_TouchFingerEvent& finger) {
    // A touch that SDL made from the mouse would count the same press twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const Input::PointerId id = FirstFinger + finger.fingerId;
    const Vec2 point = OnCanvas({finger.x, finger.y});
    (finger.type == SDL_FINGERDOWN ? Input::PointerDown : Input::PointerMove)(id, point);
    if (finger.type == SDL_FINGERUP) Input::PointerUp(id);
}

void ForwardMouseButton(const SDL_MouseButtonEvent& button, Vec2 windowSize) {
    // SDL repeats the first finger as a mouse.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    // Mouse positions come in window units, unlike those of fingers: 320 in a window 1280 wide is
    // a share of 0.25.
    const Vec2 point = OnCanvas(Vec2(button.x, button.y) / windowSize);
    (button.state == SDL_PRESSED ? Input::PointerDown : Input::PointerMove)(Mouse, point);
    if (button.state == SDL_RELEASED) Input::PointerUp(Mouse);
}

}  // namespace

void ForwardInput(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ForwardFinger(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardMouseButton(event.button, windowSize);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Input::PointerMove(Mouse, OnCanvas(Vec2(event.motion.x, event.motion.y) / windowSize));
        case SDL_MOUSEWHEEL:
            // A turn to the right counts as one downwards: x = 1 with y = 0 gives -1.
            return Input::TurnWheel(OnCanvas(Vec2(event.wheel.mouseX, event.wheel.mouseY) / windowSize),
                                    event.wheel.preciseY - event.wheel.preciseX);
        case SDL_KEYDOWN:
            if (!event.key.repeat) Input::KeyDown(event.key.keysym.scancode, KeyAt(event.key.keysym.scancode));
            return;
        // Ends the press that KeyDown began under the same scancode.
        case SDL_KEYUP: return Input::PointerUp(event.key.keysym.scancode);
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus may send no event here, and would
            // stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
            return;
        default: return;
    }
}

}  // namespace platform
