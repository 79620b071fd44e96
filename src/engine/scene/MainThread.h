#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace engine {

/// How a worker hands a result to the main thread. Make one on the main thread and copy it to the worker.
class MainThread {
public:
    /// What is posted is dropped once `owner` is destroyed.
    explicit MainThread(Entity& owner);

    /// Runs `action` at the start of the next frame. Safe from any thread, even after the world has ended.
    void Post(std::function<void()> action) const;

private:
    class Inbox;
    class Postman;

    Ref<Entity> _owner;
    std::shared_ptr<Inbox> _inbox;
};

}  // namespace engine
