/*
 * Keeps one record for each touching pair of shapes and turns its changes into enter and exit
 * calls on components. Contacts between solids come in through NoteCollision; FindOverlaps then
 * adds trigger overlaps and carries over pairs at rest, and Deliver tells the components what
 * began or ended. Deliver has to run last, because it clears the isSeen marks that the other two
 * set. Records are keyed by the two ids in ascending order, so a pair has one record whichever
 * side reports it.
 */
#include "engine/physics/bullet/ContactEvents.h"

#include <algorithm>

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Guard.h"

namespace engine {

using bullet::Shape;

namespace {

bool OverlapAt(const Shape& a, const Shape& b, float shareOfStep) {
    const auto placeOf = [shareOfStep](const Shape& shape) {
        return bullet::ToBullet(shareOfStep < 1 ? Lerp(shape.sweptFrom, shape.pose, shareOfStep) : shape.pose);
    };
    return bullet::Overlap(a.Geometry(), placeOf(a), b.Geometry(), placeOf(b));
}

/// Looks at enough moments of the step that neither shape can slip through the other between two of them.
bool OverlapOnTheWay(const Shape& a, const Shape& b) {
    constexpr float Finest = 0.02f;  // metres
    const float travel = glm::distance(a.pose.position - a.sweptFrom.position, b.pose.position - b.sweptFrom.position);
    // With a relative travel of 0.5 and half widths of 0.1 each, 0.5 / 0.2 gives 2, so looks is 3
    // and the loop tests at 1/3 and 2/3 of the step. The end itself is left out, because
    // LookForOverlap has tested it already. Shapes that move alike have no travel and get no extra
    // look.
    const int looks = 1 + static_cast<int>(travel / std::max(a.solid.halfWidth + b.solid.halfWidth, Finest));
    for (int look = 1; look < looks; ++look) {
        if (OverlapAt(a, b, static_cast<float>(look) / looks)) return true;
    }
    return false;
}

Collision Mirrored(const Collision& c) {
    return {c.other, c.own, c.point, -c.normal, -c.relativeVelocity};
}

}  // namespace

ContactEvents::Touch& ContactEvents::TouchOf(const Shape& a, const Shape& b) {
    if (a.id > b.id) return TouchOf(b, a);
    // A missing entry is created here with isNew set, which later makes Deliver send the enter.
    // The pointers are written each time, so a new shape with the same id takes over a record
    // whose old shape was forgotten.
    Touch& touch = _touches[{a.id, b.id}];
    touch.first = a.collider;
    touch.second = b.collider;
    touch.shapes[0] = &a;
    touch.shapes[1] = &b;
    touch.isTrigger = !a.IsSolid() || !b.IsSolid();
    return touch;
}

void ContactEvents::NoteCollision(const Shape& a, const Shape& b, Point point) {
    if (a.id > b.id)
        return NoteCollision(b, a, {point.position, -point.normal, -point.relativeVelocity, point.distance});
    Touch& touch = TouchOf(a, b);
    // Keeps the deepest point of the step: after one at 0.01, one at -0.002 replaces position and
    // normal. The first point of a step replaces whatever the last step left.
    if (!touch.isSeen || point.distance < touch.point.distance) {
        // The velocity stays that of the first moment: later ones have felt the contact.
        if (touch.isSeen) point.relativeVelocity = touch.point.relativeVelocity;
        touch.point = point;
    }
    touch.isSeen = true;
}

void ContactEvents::FindOverlaps(bullet::Simulation& simulation) {
    // The dispatcher passes over contacts between two inactive objects, so without this a stack
    // that falls asleep would get exits. It must come before ClearChanges, since it reads
    // hasChanged.
    for (auto& [ids, touch] : _touches) touch.isSeen = touch.isSeen || IsUndisturbed(touch);

    for (const Shape* shape : simulation.index.Changed()) {
        for (const Shape* other : simulation.index.Near(shape->leaf->volume)) {
            // When both have changed, the pair is met from either side and only the turn of the
            // lower id counts: shape 7 skips 3, and shape 3 looks at 7.
            const bool comesUpTwice = other->hasChanged && other->id < shape->id;
            // Equal for two parts of one body, and for two static colliders.
            if (comesUpTwice || shape->body == other->body || (shape->IsSolid() && other->IsSolid())) continue;
            if (simulation.Collides(*shape, *other)) LookForOverlap(*shape, *other);
        }
    }
    simulation.index.ClearChanges();
}

/// What has not moved is not looked at again, and goes on touching.
bool ContactEvents::IsUndisturbed(const Touch& touch) {
    return std::ranges::all_of(touch.shapes, [&](const Shape* shape) {
        if (!shape) return false;
        return touch.isTrigger ? !shape->hasChanged : !shape->body || !shape->body->native.isActive();
    });
}

void ContactEvents::LookForOverlap(const Shape& a, const Shape& b) {
    // Only a pair that was apart is searched along its way. One that already touches is judged by
    // where it ends.
    const bool wasTouching = _touches.contains(std::minmax(a.id, b.id));
    if (OverlapAt(a, b, 1) || (!wasTouching && OverlapOnTheWay(a, b))) TouchOf(a, b).isSeen = true;
}

void ContactEvents::Forget(const Shape& shape) {
    for (auto next = _touches.begin(); next != _touches.end();) {
        Touch& touch = next->second;
        const bool isInvolved = std::ranges::count(touch.shapes, &shape) > 0;
        // The record must not keep a pointer to a shape that is gone. For a collision the null
        // stays behind and makes Deliver end the touch.
        std::ranges::replace(touch.shapes, &shape, nullptr);
        next = isInvolved && touch.isTrigger ? _touches.erase(next) : std::next(next);
    }
}

void ContactEvents::Deliver() {
    for (auto next = _touches.begin(); next != _touches.end();) {
        Touch& touch = next->second;
        const bool goesOn = std::exchange(touch.isSeen, false) && touch.shapes[0] && touch.shapes[1];
        const bool isNew = std::exchange(touch.isNew, false);
        if (goesOn && !isNew) {
            ++next;
            continue;
        }

        // From copies, because a receiver may switch colliders off and so remove any entry.
        const auto [key, told] = *next;
        if (!goesOn) _touches.erase(next);
        // New and going on gives an enter, old and ended gives an exit. New but already ended, as
        // when a shape is forgotten before the first delivery, is dropped silently.
        if (goesOn == isNew) Tell(told, goesOn ? Stage::Enter : Stage::Exit);
        // Searches by key, because the receivers may have invalidated the iterator.
        next = _touches.upper_bound(key);
    }
}

void ContactEvents::Tell(const Touch& touch, Stage stage) {
    if (!touch.first || !touch.second) return;
    const Point& point = touch.point;
    const Collision asFirst{*touch.first, *touch.second, point.position, point.normal, point.relativeVelocity};
    for (const Collision& collision : {asFirst, Mirrored(asFirst)}) {
        Object& holder = collision.own.Owner();
        const Ref<Rigidbody> body = collision.own.AttachedBody();
        Tell(holder, collision, touch.isTrigger, stage);
        // A collider on a child object reports to the child and then to the object with the
        // Rigidbody; if they are the same object, it is told once.
        if (body && &body->Owner() != &holder) Tell(body->Owner(), collision, touch.isTrigger, stage);
    }
}

void ContactEvents::Tell(Object& receiver, const Collision& collision, bool isTrigger, Stage stage) {
    constexpr std::array TriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerExit};
    constexpr std::array CollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionExit};
    if (!receiver.IsActiveInHierarchy()) return;
    // Stage serves as the index into both hook tables, so their order must match the enum.
    const auto hook = static_cast<size_t>(stage);
    for (size_t i = 0, count = receiver.ComponentCount(); i < count; ++i) {
        Component& component = receiver.ComponentAt(i);
        if (isTrigger) {
            Guard(&component, "a trigger contact", [&] { (component.*TriggerHooks[hook])(collision.other); });
        } else {
            Guard(&component, "a collision", [&] { (component.*CollisionHooks[hook])(collision); });
        }
    }
}

}  // namespace engine
