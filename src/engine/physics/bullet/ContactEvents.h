#pragma once

#include <map>
#include <utility>

#include "engine/physics/Collider.h"

namespace engine {

namespace bullet {
class Simulation;
}

/// Remembers who touches whom, and after each step tells the components which touches began and ended.
class ContactEvents {
public:
    /// As seen by the first of the two shapes.
    struct Point {
        Vec3 position{0};
        Vec3 normal{0};
        Vec3 relativeVelocity{0};
        float distance = 0;
    };

    void NoteCollision(const bullet::Shape& a, const bullet::Shape& b, Point point);
    /// Once a step, after the bodies have moved.
    void FindOverlaps(bullet::Simulation& simulation);
    /// The shape is gone. Its overlaps end without a word; its collisions end with an exit after the next step.
    void Forget(const bullet::Shape& shape);
    void Deliver();

private:
    enum class Stage { Enter, Exit };

    struct Touch {
        Ref<Collider> first;  ///< the older collider
        Ref<Collider> second;
        const bullet::Shape* shapes[2] = {};  ///< null once forgotten
        bool isTrigger = false;
        bool isNew = true;
        bool isSeen = false;  ///< in this step
        Point point;
    };

    Touch& TouchOf(const bullet::Shape& a, const bullet::Shape& b);
    void LookForOverlap(const bullet::Shape& a, const bullet::Shape& b);
    static bool IsUndisturbed(const Touch& touch);
    static void Tell(const Touch& touch, Stage stage);
    static void Tell(Object& receiver, const Collision& collision, bool isTrigger, Stage stage);

    /// By the two instance ids, so that the order of delivery is the same in every run.
    std::map<std::pair<int, int>, Touch> _touches;
};

}  // namespace engine
