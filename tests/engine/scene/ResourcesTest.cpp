/*
 * Tests how long cached meshes live, by counting how often their makers run and by watching them
 * through weak pointers. A load fills the cache, ReleaseUnusedResources empties it of what has no
 * other holder, and a later load shows whether the maker had to run again. Scenes play the part of
 * the holder, through a component that owns a mesh.
 */
#include "engine/geometry/Mesh.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace test {
using namespace engine;

namespace {

using Meshes = Resources<const Mesh>;

/// What a model of several meshes shares, as the models of vehicles do.
struct Bundle {
    std::vector<MeshPtr> parts;
};

struct MeshHolder : Component {
    MeshPtr mesh;
};

class ResourcesTest : public WorldTest {
protected:
    /// Registers a mesh that counts how often it is made.
    void Register(const std::string& path) {
        // The maker keeps `this` to reach the counter, so it may run only while the fixture lives.
        Meshes::Register(path, [this, path] {
            ++made[path];
            return std::make_shared<const Mesh>();
        });
    }

    std::map<std::string, int> made;
};

TEST_F(ResourcesTest, WhatNoSceneHoldsIsReleasedAndMadeAgainWhenNextAsked) {
    Register("Test/held");
    Register("Test/dropped");
    Scenes().Register("first", [] { Object::Create("Shelf").Add<MeshHolder>().mesh = Meshes::Load("Test/held"); });
    Scenes().Register("second", [] {});
    ASSERT_TRUE(Scenes().LoadNow("first"));
    // The shared pointer that Load returns dies with this statement. Kept in a variable, it would
    // itself hold the mesh and the release below would prove nothing.
    const std::weak_ptr<const Mesh> held = Meshes::Load("Test/held");
    const std::weak_ptr<const Mesh> dropped = Meshes::Load("Test/dropped");

    ReleaseUnusedResources();
    EXPECT_FALSE(held.expired()) << "a live scene holds it";
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(Meshes::Has("Test/dropped")) << "a registered path keeps its maker";
    Meshes::Load("Test/dropped");
    EXPECT_EQ(made["Test/dropped"], 2);

    ASSERT_TRUE(Scenes().LoadNow("second"));
    ReleaseUnusedResources();
    EXPECT_TRUE(held.expired()) << "the scene that held it is gone";
    Meshes::Load("Test/held");
    EXPECT_EQ(made["Test/held"], 2);
}

TEST_F(ResourcesTest, ASharedPathIsForgottenWithItsMakerAndWhatItHeldGoesInTheSameRelease) {
    Register("Test/part");
    std::weak_ptr<const Mesh> part;
    {
        const std::string local = "Test/part";  // a maker of Share may hold what lasts only for the call
        // The returned bundle is dropped at once, so from here on nothing but the cache keeps it.
        Resources<const Bundle>::Share(
            "Test/bundle", [&local] { return std::make_shared<const Bundle>(Bundle{{Meshes::Load(local)}}); });
        part = Meshes::Load("Test/part");
    }

    ReleaseUnusedResources();
    EXPECT_TRUE(part.expired()) << "the bundle went first, and then nothing held its part";
    EXPECT_FALSE(Resources<const Bundle>::Has("Test/bundle"));

    const auto bundle = Resources<const Bundle>::Share(
        "Test/bundle", [] { return std::make_shared<const Bundle>(Bundle{{Meshes::Load("Test/part")}}); });
    EXPECT_EQ(bundle->parts.size(), 1u);
    // The first bundle made the part once, and the load after it found that one in the cache. The
    // second count comes from the new bundle.
    EXPECT_EQ(made["Test/part"], 2);
}

}  // namespace
}  // namespace test
