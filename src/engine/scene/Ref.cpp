/*
 * Words the error for a dead Ref from its pointer type, because typeid does not accept an
 * incomplete class.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Log.h"

namespace engine {

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    std::string type = TypeName(pointerType);
    type.pop_back();  // the pointer's star
    Fail("a Ref<{}> was used, but {}", type, wasSet ? "its target is destroyed" : "it is not set");
}

}  // namespace engine
