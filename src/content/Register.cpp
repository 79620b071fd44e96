#include "content/Register.h"

#include "content/screens/StartScreens.h"

namespace content {

void RegisterAll() {
    // One line for each family.
    RegisterStartScreens();
}

}  // namespace content
