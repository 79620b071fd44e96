/*
 * Carries actions from workers to the main thread. Post puts a letter in a locked inbox, and a
 * system empties that inbox once in each input phase. The inbox is shared, so it outlives the
 * world as long as a worker holds a copy; letters posted then are never run.
 */
#include "engine/scene/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {

class MainThread::Inbox {
public:
    struct Letter {
        Ref<Entity> owner;
        std::function<void()> action;
    };

    void Add(Letter letter) {
        const std::lock_guard lock(_mutex);
        _letters.push_back(std::move(letter));
    }

    std::vector<Letter> TakeAll() {
        const std::lock_guard lock(_mutex);
        // Taken out whole, so that the actions run without the lock; one that posts again is
        // served in the next frame.
        return std::exchange(_letters, {});
    }

private:
    std::mutex _mutex;
    std::vector<Letter> _letters;
};

class MainThread::Postman : public System {
public:
    const std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();

private:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        for (const Inbox::Letter& letter : inbox->TakeAll()) {
            if (letter.owner) Guard(letter.owner.Get(), "a worker's result", letter.action);
        }
    }
};

// Looks the system up here, so that Post needs no world.
MainThread::MainThread(Entity& owner) : _owner(owner), _inbox(GetSystem<Postman>().inbox) {}

void MainThread::Post(std::function<void()> action) const {
    _inbox->Add({_owner, std::move(action)});
}

}  // namespace engine
