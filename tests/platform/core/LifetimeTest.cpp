/*
 * Checks that callbacks, background jobs, routines and tweens end together with the component,
 * node or group that owns them. Each test starts some work for an owner, lets frames or seconds
 * pass, ends the owner or the work, and counts what still arrives. Destroying a node stops its
 * callbacks at once but frees it only later, so a callback can still use its own component after
 * destroying it. Expected counts and positions follow from the durations given, so the two must be
 * changed together.
 */
#include "support/EngineTest.h"

#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/reactive/Job.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Timers.h"
#include "platform/tween/Tween.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using LifetimeTest = Testing::EngineTest;

struct Actor : Component {
    Observable<int> value;
    int calls = 0;

    // Has no end of its own and runs until its actor goes. The action is taken by value, so it
    // lives in the routine for as long as that waits.
    Routine EveryFrame(std::function<void()> action) {
        for (;;) {
            co_await NextFrame();
            action();
        }
    }
};

TEST_F(LifetimeTest, AnObjectMayDestroyItselfFromInsideAnyOfItsCallbacks) {
    using Action = std::function<void()>;
    // Each entry starts one kind of callback on the actor. Most of them would call again if the
    // first call did not end them.
    const std::map<std::string, std::function<void(Actor&, Action)>> sources{
        {"timer", [](Actor& actor, Action action) { Every(actor, 0.01, action); }},
        {"routine", [](Actor& actor, Action action) { actor.Run(actor.EveryFrame(action)); }},
        {"tween", [](Actor& actor, Action action) { Tween(actor, 1, [action](float) { action(); }); }},
        {"sequence", [](Actor& actor, Action action) { Sequence(actor).Call(action).Call(action).Pause(1); }},
        {"job",
         [](Actor& actor, Action action) { Job<int>([] { return 1; }).Subscribe(actor, [action](int) { action(); }); }},
        {"subscription",
         [](Actor& actor, Action action) {
             actor.value.Changed().Subscribe(actor, [action](int) { action(); });
             // The first change destroys the actor from inside its own notification, and the
             // second must then reach nobody.
             actor.value.Set(1);
             actor.value.Set(2);
         }},
    };
    for (const auto& [name, start] : sources) {
        int calls = 0;
        Actor& actor = Node::Create(name).Add<Actor>();
        const Ref<Actor> handle = actor;
        start(actor, [&] {
            // `actor` is still used after this line, which works because the node is freed only
            // later. The handle below confirms that it is gone after the frames.
            actor.GetNode().Destroy();
            calls = ++actor.calls;
        });
        RunFrames(5);
        EXPECT_EQ(calls, 1) << name;
        EXPECT_FALSE(handle) << name;
    }
}

TEST_F(LifetimeTest, JobsAreColdRunInOrderAndOutliveTheirAnswers) {
    std::vector<int> done;
    // emplace_back() returns the new element, so a job notes its number and answers with it in one
    // expression.
    const auto job = [&](int number) { return Job<int>([&done, number] { return done.emplace_back(number); }); };
    // Creating a job does not run it, so 0 must not appear in `done`.
    const Job<int> neverAsked = job(0);

    DisposableGroup gone;
    job(1).Subscribe(gone, [](int) { ADD_FAILURE() << "the owner has ended"; });
    // Ending the owner drops the answer but not the work: 1 is still noted.
    gone.Dispose();
    // The answer comes back to a component that is freed by then; its handler would write into it.
    Actor& asker = Node::Create("asker").Add<Actor>();
    Job<int>([] { return 5; }).Subscribe(asker, [&asker](int answer) { asker.calls = answer; });
    asker.GetNode().Destroy();
    RunFrames(2);
    job(2).Run();
    // Jobs run one after another. If the inner job queued up behind the outer one, which waits for
    // it, neither would end. The outer Wait() also means that jobs 1 and 2 are finished before
    // `done` is read.
    EXPECT_EQ(Job<int>([&] { return job(3).Wait() + 1; }).Wait(), 4) << "a wait inside a job runs inline";
    EXPECT_THAT(done, ElementsAre(1, 2, 3));

    DisposableGroup owner;
    std::string failure;
    const Job<int> failing([]() -> int { throw std::runtime_error("disk full"); });
    // Wait() throws the error at its caller, while the subscriber gets its message as text, looked
    // for after a frame has run.
    failing.Subscribe(owner, {}, [&](const std::string& message) { failure = message; });
    EXPECT_THROW(failing.Wait(), std::runtime_error);
    RunFrames();
    EXPECT_EQ(failure, "disk full");
}

TEST_F(LifetimeTest, ObservablesDeliverTheirValueThenOnlyChanges) {
    Observable<int> a(1);
    Observable<int> b(10);
    std::vector<int> sums;
    DisposableGroup group;
    CombineLatest(group, a, b, [&](int x, int y) { sums.push_back(x + y); });
    // Setting the value it already has must not notify. The sums are 1 + 10 at the start, 2 + 10
    // and 2 + 20.
    a.Set(1);
    a.Set(2);
    b.Set(20);
    group.Dispose();
    a.Set(3);
    // Subscribing normally delivers the current value at once. With a disposed group even that
    // must not happen.
    a.Subscribe(group, [](int) { ADD_FAILURE() << "the group is disposed"; });
    EXPECT_THAT(sums, ElementsAre(11, 12, 22));
}

TEST_F(LifetimeTest, OnlyRealTimeGoesOnAtTimeScaleZero) {
    DisposableGroup owner;
    int game = 0;
    int real = 0;
    int passed = 0;
    Every(owner, 1, [&] { ++game; });
    Every(
        owner, 1, [&] { ++real; }, TimeBase::Real);
    // In five seconds of real time this ticks 50 times, and the throttle lets one call through per
    // half second, which makes 10.
    Every(owner, 0.1, Throttled(0.5, [&] { ++passed; }), TimeBase::Real);
    RunFor(2);
    Use<Clock>().SetTimeScale(0);
    RunFor(3);
    // The game timer has only the first two seconds. The real one also counts the three at scale
    // zero.
    EXPECT_EQ(game, 2);
    EXPECT_EQ(real, 5);
    EXPECT_EQ(passed, 10);
}

Routine FailAfter(double seconds) {
    co_await Seconds(seconds);
    throw std::runtime_error("inner");
}

// Both parameters are references that the routine uses after each wait, so the caller's variables
// must outlive it.
Routine Script(std::vector<std::string>& journal, const bool& go) {
    journal.push_back("began");
    co_await Until([&go] { return go; });
    // Resumes inside a fixed step of the simulation, which the next journal entry confirms.
    co_await NextStep();
    journal.push_back(Use<Clock>().InStep() ? "in a step" : "outside");
    // The exception from the awaited routine passes through here and ends this one too, so the
    // last entry is never written.
    co_await FailAfter(1);
    journal.push_back("never");
}

TEST_F(LifetimeTest, RoutinesWaitNestAndStopWithTheirNode) {
    std::vector<std::string> journal;
    bool go = false;
    Actor& actor = Node::Create("actor").Add<Actor>();
    actor.Run(Script(journal, go));
    RunFor(1);
    EXPECT_THAT(journal, ElementsAre("began"));
    go = true;
    RunFor(1.2);
    EXPECT_THAT(journal, ElementsAre("began", "in a step"));
    EXPECT_THAT(errors.Take(), ElementsAre("inner"));

    actor.Run(FailAfter(0.1));
    // Switching the node off ends its routine for good. Switching it on again must not bring the
    // routine back to throw after its 0.1 s.
    actor.GetNode().SetActive(false);
    actor.GetNode().SetActive(true);
    RunFor(1);
}

TEST_F(LifetimeTest, ASequencePlaysItsTweensInTurnAndStopsByName) {
    Node& node = Node::Create("node");
    int ends = 0;
    // The first move takes one second, with the scaling alongside it, and then comes half a second
    // of pause. The second move thus runs from 1.5 s to 2.5 s, and at 2 s it is half-way, at y =
    // 2.
    Sequence(node)
        .Append(MoveLocalTo(node, {2, 0, 0}, 1).With(Ease::Linear))
        .Join(ScaleTo(node, 3, 0.5f))
        .Pause(0.5f)
        .Append(MoveLocalTo(node, {2, 4, 0}, 1).With(Ease::Linear).Then([&] { ++ends; }))
        .Then([&] { ++ends; });
    RunFor(2);
    EXPECT_LT(glm::distance(node.Position(), Vec3(2, 2, 0)), 1e-3f);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    RunFor(1);
    EXPECT_EQ(node.Position(), Vec3(2, 4, 0));
    // One call comes from the last tween and one from the sequence itself.
    EXPECT_EQ(ends, 2);

    ScaleTo(node, 5, 1).With(Ease::Linear).Repeat(Tween::Forever, Loop::PingPong).Named("pulse");
    // The scale goes from 3 to 5 in the first second and is three quarters of the way back at 1.75
    // s: 5 - 0.75 * 2 = 3.5. Stopping leaves it there.
    RunFor(1.75);
    Use<Tweens>().Stop("pulse");
    RunFor(1);
    EXPECT_NEAR(node.LocalScale().x, 3.5f, 1e-3f);
}

TEST_F(LifetimeTest, ATweenMovesItsNodeFromItsDelayToItsEndUnlessItNeverEnds) {
    Node& node = Node::Create("node");
    Node& other = Node::Create("other");
    const auto moving = [&node] { return Use<Tweens>().IsMoving(node); };
    MoveLocalTo(node, {1, 0, 0}, 1).Delay(0.5f);
    RunFor(0.25);
    EXPECT_FALSE(moving()) << "waiting for its delay";
    RunFor(0.5);
    EXPECT_TRUE(moving());
    EXPECT_FALSE(Use<Tweens>().IsMoving(other));
    Use<Clock>().SetTimeScale(0);
    RunFor(2);
    EXPECT_TRUE(moving()) << "held, not ended";
    Use<Clock>().SetTimeScale(1);
    RunFor(1);
    EXPECT_FALSE(moving());

    // In a sequence, only the tween that is playing counts.
    Sequence(node)
        .Append(ScaleTo(node, 2, 0.5f))
        .Pause(1)
        .Append(MoveLocalTo(node, {0, 0, 0}, 0.5f))
        .Append(RotateBy(other, {0, 90, 0}, 0.5f));
    std::vector<bool> each;
    // The offset of an eighth of a second keeps the samples off the moments where one part gives
    // way to the next.
    RunFor(0.125);
    for (int quarter = 0; quarter < 11; ++quarter, RunFor(0.25))
        each.push_back(moving());
    // The samples run from 0.125 s to 2.625 s. The scaling lasts until 0.5 s, the pause until 1.5
    // s and the move until 2 s. The rotation after that belongs to the other node and does not
    // count here.
    EXPECT_THAT(each, ElementsAre(true, true, false, false, false, false, true, true, false, false, false));

    const Tween pulse = ScaleTo(node, 3, 0.5f).Repeat(Tween::Forever, Loop::PingPong);
    RunFor(0.25);
    EXPECT_FALSE(moving()) << "a pulse never comes to rest";
    pulse.Stop();
    const Tween slide = MoveTo(node, {2, 0, 0}, 1);
    RunFor(0.25);
    // The slide would have 0.75 s left, so only stopping it can bring the node to rest here.
    slide.Stop();
    EXPECT_FALSE(moving());
}

} // namespace
} // namespace Platform
