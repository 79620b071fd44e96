/*
 * Builds small physics worlds for tests from a road, balls and boxes, and records the contacts
 * that reach an object. The log keeps its lines in the order in which the callbacks came, so a
 * test can compare whole sequences. The builders create live objects and hand back references to
 * them, which a test can go on configuring.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldTest.h"

namespace test {

/// Writes down the contacts that reach its object, as "enter Name", "exit Name", "hit Name" and "part Name".
struct ContactLog : engine::Component {
    std::vector<std::string> lines;
    std::function<void()> onEnter;
    engine::Vec3 lastPoint{0};
    engine::Vec3 lastNormal{0};

    void OnTriggerEnter(engine::Collider& other) override {
        lines.push_back("enter " + other.Owner().Name());
        // The line is written first, so the callback finds its own contact already in the log.
        // Calling an empty std::function would throw.
        if (onEnter) onEnter();
    }
    void OnTriggerExit(engine::Collider& other) override { lines.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        lines.push_back("hit " + collision.other.Owner().Name());
        // Point and normal are those of the latest hit; a parting contact leaves them unchanged.
        lastPoint = collision.point;
        lastNormal = collision.normal;
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        lines.push_back("part " + collision.other.Owner().Name());
    }
};

class PhysicsTest : public WorldTest {
protected:
    /// A flat road at height 0, of triangles a metre long.
    static engine::Object& Road(std::string name, int fromX, int toX) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->slots.resize(1);
        for (int x = fromX; x <= toX; ++x) {
            // Every x adds vertices i and i + 1, at z -2 and 2. The triangles also name i + 2 and
            // i + 3, which the next round adds, so the last x gets vertices only: from 0 to 2
            // makes 6 vertices and 4 triangles.
            const auto i = static_cast<std::uint32_t>(mesh->vertices.size());
            mesh->vertices.insert(mesh->vertices.end(), {{{x, 0, -2}}, {{x, 0, 2}}});
            if (x < toX) mesh->slots[0].insert(mesh->slots[0].end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
        }
        return engine::Object::Create(std::move(name)).Add<engine::MeshCollider>(mesh).Owner();
    }

    static engine::Rigidbody& Ball(engine::Vec3 position, float radius, const engine::BodyOptions& options = {}) {
        engine::Object& ball = engine::Object::Create("Ball", position);
        ball.Add<engine::SphereCollider>(radius);
        return ball.Add<engine::Rigidbody>(options);
    }

    static engine::Object& Box(std::string name, engine::Vec3 position, engine::Vec3 size, bool isTrigger = false) {
        engine::Object& box = engine::Object::Create(std::move(name), position);
        return box.Add<engine::BoxCollider>(size, engine::ColliderOptions{.isTrigger = isTrigger}).Owner();
    }
};

}  // namespace test
