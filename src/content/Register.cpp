#include "content/Register.h"

#include "content/models/figure/Figure.h"
#include "content/screens/StartScreens.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Riders.h"

namespace content {

void RegisterAll() {
    // One line for each family.
    RegisterSounds();
    RegisterStartScreens();
    RegisterFigureMaterials();
    RegisterRiders();
}

}  // namespace content
