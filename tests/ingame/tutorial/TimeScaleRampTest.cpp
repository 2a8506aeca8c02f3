#include "ingame/tutorial/Tutoring.h"
#include "support/EngineTest.h"

namespace Tessaro::Ui::Tutorial {
namespace {

using TimeScaleRamp = Testing::EngineTest;

/// Runs one ramp and notes the time scale after each of the given real seconds, and whether the action had run.
struct Ramp {
    float from;
    float target;
    std::vector<double> after;
    std::vector<float> scales;
    std::vector<bool> actionHasRun;
};

TEST_F(TimeScaleRamp, ClimbsAtItsRateAndActsOnlyAfterAFullSecond) {
    // The scale moves by (target - start) a second, from the frame in which the ramp starts: a resume aimed at 5 is
    // at full speed within 0.2 s, and a resume from a half-done pause climbs at 4.5 a second.
    const std::vector<Ramp> ramps{
        {0, 5, {0.1, 0.25, 0.9, 1.1}, {0.58f, 1, 1, 1}, {false, false, false, true}},
        {1, 0, {0.5, 0.9, 1.1}, {0.48f, 0.08f, 0}, {false, false, true}},
        {0.5f, 5, {0.05, 0.5, 1.1}, {0.8f, 1, 1}, {false, false, true}},
        {0, 0, {0.1, 1.1}, {0, 0}, {false, false}},
    };
    for (const Ramp& ramp : ramps) {
        SCOPED_TRACE(testing::Message() << ramp.from << " toward " << ramp.target);
        Use<Clock>().SetTimeScale(ramp.from);
        bool hasRun = false;
        Node& owner = Node::Create("Owner");
        owner.Add<Component>().Run(StartTimeScale(ramp.target, [&] { hasRun = true; }));
        // The frame in which a step falls is as far as the ramp can be placed.
        const float tolerance = std::abs(ramp.target - ramp.from) * static_cast<float>(FrameSeconds) + 0.01f;
        double elapsed = 0;
        for (std::size_t i = 0; i < ramp.after.size(); ++i) {
            RunFor(ramp.after[i] - elapsed);
            elapsed = ramp.after[i];
            EXPECT_NEAR(Use<Clock>().TimeScale(), ramp.scales[i], tolerance) << "after " << elapsed << " s";
            EXPECT_EQ(hasRun, ramp.actionHasRun[i]) << "after " << elapsed << " s";
        }
        owner.Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace Tessaro::Ui::Tutorial
