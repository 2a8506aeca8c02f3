/*
 * Checks how events reach their listeners when the set of listeners changes or a listener fails,
 * and how singletons hand over. Listener subscribes through the controller's register hooks,
 * records the values it hears and can run a reaction in the middle of a dispatch. Raise sends the
 * payload through the same event, so the recorded lists show who was called and in what order of
 * values.
 */
#include "foundation/BaseController.h"
#include "foundation/Singleton.h"
#include "support/EngineTest.h"

namespace Tessaro {
namespace {

using testing::ElementsAre;
using BusTest = Testing::EngineTest;

struct Listener : BaseController {
    void RegisterEvent() override { GameEventManager::StartListening(GameEvent::ManageBlocks, this, &Listener::Hear); }
    void UnRegisterEvent() override { GameEventManager::StopListening(GameEvent::ManageBlocks, this, &Listener::Hear); }
    void Hear(float metres) {
        // Recorded before the reaction runs, so a value is kept even if the reaction throws.
        heard.push_back(metres);
        if (reaction) reaction();
    }

    std::vector<float> heard;
    std::function<void()> reaction;
};

void Raise(const Payload& payload) {
    GameEventManager::TriggerEvent(GameEvent::ManageBlocks, payload);
}

TEST_F(BusTest, ADispatchKeepsTheListenersThatItBeganWithExceptTheDestroyed) {
    Listener& first = Node::Create("first").Add<Listener>();
    Listener& removed = Node::Create("removed").Add<Listener>();
    Listener& destroyed = Node::Create("destroyed").Add<Listener>();
    Listener& added = Node::Create("added").Add<Listener>();
    // Disabled at first, it is not subscribed when the first dispatch begins.
    added.SetEnabled(false);
    first.reaction = [&] {
        // Disabling during the dispatch takes effect with the next one, so this listener still
        // hears 1. Destruction counts at once, and enabling is too late for the value under way.
        removed.SetEnabled(false);
        destroyed.GetNode().Destroy();
        added.SetEnabled(true);
    };
    Raise(1.0f);
    Raise(2.0f);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(destroyed.heard, ElementsAre());
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST_F(BusTest, ADoubleListenerRunsTwiceAndOneStopRemovesBoth) {
    Listener& listener = Node::Create("listener").Add<Listener>();
    // Adding the component has subscribed it once already; this makes a second entry for the same
    // method.
    listener.RegisterEvent();
    Raise(1.0f);
    listener.UnRegisterEvent();
    Raise(2.0f);
    EXPECT_THAT(listener.heard, ElementsAre(1, 1));
}

TEST_F(BusTest, AWrongPayloadOrAnExceptionEndsTheDispatchAtTheRaiser) {
    Node::Create("thrower").Add<Listener>().reaction = [] { throw std::runtime_error("boom"); };
    Listener& later = Node::Create("later").Add<Listener>();
    // The text is not a float, so the call fails before the thrower's own reaction can run.
    EXPECT_THROW(Raise("text"), std::bad_any_cast);
    EXPECT_THROW(Raise(1.0f), std::runtime_error);
    EXPECT_THAT(later.heard, ElementsAre());
}

struct Manager : Singleton<Manager> {};

TEST_F(BusTest, ASecondSingletonDestroysItselfAndLeavesTheFirstRegistered) {
    const Ref<Manager> first = Node::Create("first").Add<Manager>();
    // A Ref turns false once its node is gone, which makes it possible to ask about the destroyed
    // second node.
    const Ref<Node> second = Node::Create("second").Add<Manager>().GetNode();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), first);

    first->GetNode().Destroy();
    EXPECT_FALSE(Manager::InstanceExists()) << "its node is on its way out";
    // The successor arrives before a frame has cleared the old node away. The old instance's
    // departure must not erase the new registration.
    const Ref<Manager> successor = Node::Create("successor").Add<Manager>();
    RunFrames();
    EXPECT_EQ(Manager::Instance(), successor);
    EXPECT_TRUE(Manager::InstanceExists());

    successor->GetNode().Destroy();
    RunFrames();
    EXPECT_FALSE(Manager::Instance());
}

} // namespace
} // namespace Tessaro
