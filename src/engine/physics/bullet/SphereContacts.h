#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

/// Contacts on which a fast wheel rolls smoothly.
///
/// Bullet keeps a sphere's old contact points and adds one for every triangle edge near it; their slanted normals
/// throw a wheel off a flat road. Here the contacts are made anew in each substep from closest points, and of those
/// that push in about the same direction only the nearest is kept.
namespace engine::bullet {

/// Takes over spheres against triangle meshes and boxes.
void RegisterSphereContacts(btCollisionDispatcher& dispatcher);

/// Removes from `contacts`, which has members `distance` and `normal`, each one that a nearer one already stands for.
/// `onDrop` is told of it.
template <class Contact, class OnDrop>
void KeepNearestOfEachDirection(std::vector<Contact>& contacts, OnDrop onDrop) {
    constexpr float SameDirection = 0.82f;  // the cosine of 35°
    std::ranges::stable_sort(contacts, {}, &Contact::distance);
    size_t kept = 0;
    for (const Contact& contact : contacts) {
        const auto standsForIt = [&](const Contact& nearer) {
            return nearer.normal.dot(contact.normal) > SameDirection;
        };
        if (std::any_of(contacts.begin(), contacts.begin() + kept, standsForIt)) {
            onDrop(contact);
        } else {
            contacts[kept++] = contact;
        }
    }
    contacts.resize(kept);
}

}  // namespace engine::bullet
