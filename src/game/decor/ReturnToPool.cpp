/*
 * Releases its object to the pool by a delayed call, set off by SetupReturn.
 */
#include "game/decor/ReturnToPool.h"

#include "engine/scene/Pools.h"

namespace KQ {

void ReturnToPool::SetupReturn() {
    Invoke("ReturnPoolNow", &ReturnToPool::ReturnPoolNow, _timeToPool);
}

void ReturnToPool::ReturnPoolNow() {
    engine::Pools::Release(Owner());
}

}  // namespace KQ
