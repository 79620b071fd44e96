#include "engine/scene/Resources.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void ReleaseUnusedResources() {
    // A resource that holds others (a bundle of meshes, a material's texture) frees them only once it goes itself.
    size_t released = 0;
    do {
        released = 0;
        for (ResourceSet* set : World::Current().SystemsOfKind<ResourceSet>()) released += set->ReleaseUnused();
    } while (released > 0);
#ifdef __GLIBC__
    malloc_trim(0);  // otherwise what was freed stays with the process, as room for what it allocates next
#endif
}

}  // namespace engine
