/*
 * Checks which instance a Singleton settles on when none exists, when a scene brings its own, and
 * when the current one is destroyed. Object names and instance ids tell the candidates apart.
 */
#include "game/core/Singleton.h"
#include "support/WorldTest.h"

namespace KQ {
namespace {

using namespace engine;

class Service : public Singleton<Service> {};

// Asks for the service while waking, before an object created later in the same scene has woken.
class EarlyUser : public Component {
    void Awake() override { Service::Instance(); }
};

using SingletonTest = test::WorldTest;

TEST_F(SingletonTest, IsMadeOnceAndOutlivesScenesAndTheirCopiesOfIt) {
    const Ref<Service> first = Service::Instance();
    EXPECT_EQ(first->Owner().Name(), "Service");

    world.ReplaceScene([] { Object::Create("Copy").Add<Service>(); });
    Tick();
    EXPECT_EQ(&Service::Instance(), first.Get());
    EXPECT_FALSE(FindByName("Copy"));
}

TEST_F(SingletonTest, APlacedOneStaysEvenIfAskedForBeforeItWakes) {
    world.ReplaceScene([] {
        // User comes first on purpose: with the order reversed, Placed could wake before it is
        // asked for.
        Object::Create("User").Add<EarlyUser>();
        Object::Create("Placed").Add<Service>();
    });
    Tick();
    world.ReplaceScene([] {});
    EXPECT_EQ(Service::Instance().Owner().Name(), "Placed");
    EXPECT_EQ(FindAllOfType<Service>().size(), 1u);
}

TEST_F(SingletonTest, ADestroyedOneIsReplaced) {
    const int first = Service::Instance().InstanceId();
    Service::Instance().Owner().Destroy();
    Tick();
    EXPECT_NE(Service::Instance().InstanceId(), first);
}

}  // namespace
}  // namespace KQ
