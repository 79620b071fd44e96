/*
 * Translates three fixed input names into the engine's keys and touches, and fails on other names.
 */
#include "game/legacy/NamedInput.h"

#include "engine/scene/Log.h"
#include "engine/ui/Input.h"

using namespace engine;

bool NamedInput::GetButton(std::string_view name) {
    if (name != "Fire1") Fail("there is no input button \"{}\"", name);
    return Input::IsHeld(Key::Space) || !Input::Touches().empty();
}

float NamedInput::GetAxis(std::string_view name) {
    const auto between = [](Key less, Key more) {
        // Held keys count as 1 and others as 0, so right alone gives 1 and both arrows together
        // cancel to 0.
        return static_cast<float>(Input::IsHeld(more) - Input::IsHeld(less));
    };
    if (name == "Horizontal") return between(Key::Left, Key::Right);
    if (name == "Vertical") return between(Key::Down, Key::Up);
    Fail("there is no input axis \"{}\"", name);
}
