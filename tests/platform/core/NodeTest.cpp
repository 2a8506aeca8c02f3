/*
 * Checks the life of nodes and components: the order in which their steps run, how poses follow a
 * parent, how steps and frames relate, and what survives a change of scene or a return to a pool.
 * Witness writes each step into a journal that the tests compare as a list, while Hooks runs a
 * test's own code in a step or frame. Creation, activation and deactivation are seen at once, but
 * start needs a frame and destruction is completed at the end of one. That is why RunFrames()
 * stands between many of the checks.
 */
#include "support/EngineTest.h"

#include "platform/core/Interpolator.h"
#include "platform/core/Pool.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTree.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes each step of its life into a journal.
class Witness : public Component {
public:
    // Keeps a reference, so the journal must outlive the node.
    explicit Witness(Journal& journal) : _journal(journal) {}

    // Can be set after Add() has returned, because inside a template OnCreate() runs only when the
    // whole template has been built.
    std::function<void()> onCreate;

private:
    void Note(const std::string& step) { _journal.push_back(GetNode().Name() + ' ' + step); }
    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate();
    }
    void OnActivate() override { Note("activate"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& _journal;
};

struct Hooks : Component {
    // The empty functions let a test set only the hook it needs. Calling a std::function that
    // holds nothing would throw.
    std::function<void()> step = [] {};
    std::function<void()> frame = [] {};
    std::function<void()> lateFrame = [] {};

    void OnStep() override { step(); }
    void OnFrame() override { frame(); }
    void OnLateFrame() override { lateFrame(); }
};

struct JournalHolder {
    Journal journal;
    // Empties the journal as it returns it, so each check sees only the steps since the one
    // before.
    Journal Take() { return std::exchange(journal, {}); }
};

// The order of the bases matters. The journal is constructed before the engine and destroyed after
// it, so a Witness can still write into it while the engine shuts down.
class NodeTest : protected JournalHolder, public Testing::EngineTest {};

TEST_F(NodeTest, ATemplateIsWiredBeforeItsStepsRunAndInactivePartsWait) {
    Node& root = Instantiate(Template("a", [&](Node& a) {
        a.Add<Witness>(journal);
        a.AddChild("b").Add<Witness>(journal);
        // An inactive node is not even created, so nothing from "c" appears in the lists below.
        a.AddChild("c").Add<Witness>(journal).GetNode().SetActive(false);
        EXPECT_TRUE(journal.empty());
    }));
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a activate", "b activate"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a frame", "b frame"));

    root.Find("b")->SetActive(false);
    // Coming back on activates the node again but does not start it a second time.
    root.Find("b")->SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("b deactivate", "b activate", "a frame", "b frame"));

    const Ref<Node> child = root.Find("b");
    root.Destroy();
    EXPECT_THAT(Take(), ElementsAre("a deactivate", "b deactivate"));
    EXPECT_TRUE(child) << "destruction waits for the end of the frame";
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a destroy", "b destroy"));

    // New nodes may take the places of the freed ones. The old handle must stay empty all the same
    // and not point to the newcomer.
    Node::Create("takes the freed slots").AddChild("too");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(NodeTest, ANodeThatSwitchesItselfOffWhileBeingCreatedIsNeverActivated) {
    Instantiate(Template("a", [&](Node& a) {
        // The node is off before its child's turn comes, so the child is not created either.
        a.Add<Witness>(journal).onCreate = [&a] { a.SetActive(false); };
        a.AddChild("b").Add<Witness>(journal);
    }));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a create"));
}

TEST_F(NodeTest, AnExceptionEndsOneStepAndTheFrameGoesOn) {
    Node& node = Node::Create("a");
    // Added before the Witness, so that the exception comes first and the Witness shows that the
    // frame goes on after it.
    node.Add<Hooks>().frame = [] { throw std::runtime_error("boom"); };
    node.Add<Witness>(journal);
    RunFrames();
    EXPECT_EQ(journal.back(), "a frame");
    EXPECT_THAT(errors.Take(), ElementsAre("boom"));
}

TEST_F(NodeTest, WorldPosesFollowTheParentAndSurviveAChangeOfParent) {
    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

    parent.SetLocalPose({{5, 0, 0}, FromEuler({0, 90, 0})});
    parent.SetLocalScale(2);
    // The child's offset of 1 is doubled to 2, turned by 90 degrees from forward to the right, and
    // added to the parent's 5, which gives 7.
    EXPECT_LT(glm::distance(child.Position(), Vec3(7, 0, 0)), 1e-5f);
    // Without a parent the local values are the world values, so the position, the turn and the
    // doubled scale must all move into them.
    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(7, 0, 0)), 1e-5f);
    EXPECT_NEAR(child.Euler().y, 90, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(NodeTest, TheTimeScaleChangesTheNumberOfStepsAndNotTheirLength) {
    for (const auto& [scale, expected] : {std::pair{1.0f, 50}, {0.0f, 0}, {0.5f, 25}, {3.0f, 150}}) {
        int steps = 0;
        Node& node = Node::Create("counter");
        // Counts only steps of exactly 0.02 s, so a step of another length shows up as a missing
        // one. At scale 1 a second holds 1 / 0.02 = 50 of them.
        node.Add<Hooks>().step = [&] { steps += Use<Clock>().Delta() == 0.02f; };
        Use<Clock>().SetTimeScale(scale);
        RunFor(1);
        EXPECT_EQ(steps, expected) << "at scale " << scale;
        node.Destroy();
    }
}

TEST_F(NodeTest, AnInterpolatedNodeIsShownMovingEvenlyAndSteppedExactly) {
    Node& node = Node::Create("mover");
    node.Add<Interpolator>();
    std::vector<float> shown;
    Hooks& hooks = node.Add<Hooks>();
    // Adds to the position of the last step. If it read the smoothed position shown in between,
    // the total after 50 steps would not be exactly 50.
    hooks.step = [&] { node.SetLocalPosition(node.LocalPosition() + Forward); };
    hooks.lateFrame = [&] { shown.push_back(node.Position().z); };
    RunFor(1);
    EXPECT_EQ(node.Position().z, 50);
    // Fifty steps spread over 60 frames move the node by 50 / 60 per frame. Unsmoothed, it would
    // move by 1 in most frames and by 0 in the rest. The first frames are left out.
    for (std::size_t frame = 2; frame < shown.size(); ++frame)
        EXPECT_NEAR(shown[frame] - shown[frame - 1], 50.0f / 60, 1e-3f);
}

TEST_F(NodeTest, AHeldSceneWaitsAndOnlyKeptNodesSurviveIt) {
    SceneLoader& loader = Use<SceneLoader>();
    int prepared = 0;
    loader.Register(3, {"next", [](Node&) {}, {[&] { ++prepared; }, [&] { ++prepared; }}});
    const Ref<Node> passing = Node::Create("passing");
    // The kept node is a child of one that goes, so it has to survive the end of its own parent.
    const Ref<Node> kept = passing->AddChild("kept");
    kept->KeepAcrossScenes();

    // With activation held back, both preparations run and the progress stops at ready, while the
    // old scene stays as it is.
    const auto load = loader.LoadInBackground(3, false);
    RunFrames(10);
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->done && kept && !passing);
    EXPECT_EQ(loader.CurrentName(), "next");
}

TEST_F(NodeTest, APoolReusesInstancesAndShrugsOffASecondReturn) {
    Pool& pool = Use<Pools>().Get("pool");
    const Template coin("coin", [](Node&) {});
    Node& first = pool.Spawn(coin, Pose{{1, 2, 3}});
    pool.DespawnAfter(first, 0.5);
    pool.Despawn(first);
    // If the second return put the node into the pool twice, the two spawns below would both hand
    // out `first`.
    pool.Despawn(first);
    EXPECT_FALSE(first.IsActive());

    const Ref<Node> again = pool.Spawn(coin, &Node::Create("elsewhere"));
    EXPECT_EQ(again.Get(), &first);
    // The pose from the first use, at (1, 2, 3), must not carry over to the next.
    EXPECT_EQ(again->Position(), Vec3(0));
    EXPECT_NE(&pool.Spawn(coin), &first);
    // The return planned for 0.5 s falls into this second and would take the node away from its
    // new user.
    RunFor(1);
    EXPECT_TRUE(again->IsActive()) << "the delayed return belonged to its earlier use";

    // This also destroys instances that are still in use, such as `again`.
    Use<Pools>().DestroyAll();
    RunFrames();
    EXPECT_FALSE(again);
}

} // namespace
} // namespace Platform
