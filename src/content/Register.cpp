#include "content/Register.h"

namespace content {

void RegisterAll() {
    // One line for each family.
}

}  // namespace content
