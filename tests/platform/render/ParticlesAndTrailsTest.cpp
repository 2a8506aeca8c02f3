#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

/// The middle of each quad, as a camera far behind the origin is given them.
std::vector<Vec3> QuadCenters(Drawable& drawable) {
    DrawList list({.pose = {{0, 0, -200}}});
    drawable.Submit(list);
    std::vector<Vec3> centers;
    for (const DrawList::Quad& quad : list.Quads())
        centers.push_back((quad[0].position + quad[2].position) / 2.0f);
    return centers;
}

class ParticlesAndTrailsTest : public Testing::EngineTest {
protected:
    void Travel(int frames, float metresPerFrame) {
        for (int i = 0; i < frames; ++i) {
            node.SetPosition(node.Position() + Right * metresPerFrame);
            RunFrames();
        }
    }

    Node& node = Node::Create("emitter");
};

TEST_F(ParticlesAndTrailsTest, EmitsByItsScheduleWhateverTheFrameRate) {
    struct Case {
        ParticleSettings settings;
        int alive;
    };
    for (const double frame : {0.01, 0.1}) {
        for (const auto& [settings, alive] : std::vector<Case>{{{.burst = 5, .lifetime = 9}, 5},
                                                               {{.burst = 5, .loop = true, .lifetime = 9}, 15},
                                                               {{.burst = 5, .delay = 3, .lifetime = 9}, 0},
                                                               {{.burst = 5, .delay = 1, .lifetime = 1}, 0},
                                                               {{.rate = 8, .lifetime = 9}, 8},
                                                               {{.rate = 3, .loop = true, .lifetime = 1}, 3}}) {
            const auto& system = node.AddChild("case").Add<ParticleSystem>(settings);
            for (long i = std::lround(2.5 / frame); i > 0; --i)
                engine.RunFrame(frame, Drawing::Off);
            EXPECT_EQ(system.AliveCount(), alive) << "at frames of " << frame;
        }
    }
}

TEST_F(ParticlesAndTrailsTest, StopsPausesAndStartsAfresh) {
    const auto& burst = node.Add<ParticleSystem>(ParticleSettings{.burst = 3});
    const auto& stream = node.Add<ParticleSystem>(ParticleSettings{.rate = 10, .loop = true});
    RunFor(0.55);
    StopParticles(node);
    Use<Clock>().SetTimeScale(0);
    RunFor(2);
    EXPECT_EQ(stream.AliveCount(), 6);

    Use<Clock>().SetTimeScale(1);
    RunFor(1.1);
    EXPECT_EQ(stream.AliveCount() + burst.AliveCount(), 0);
    PlayParticles(node);
    RunFrames();
    EXPECT_EQ(burst.AliveCount(), 3);
}

TEST_F(ParticlesAndTrailsTest, ParticlesFlyWithTheirNodeOrAreLeftEvenlyBehind) {
    auto& carried =
        node.Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = 9, .speed = 6, .gravity = {0, -4, 0}});
    auto& left =
        node.Add<ParticleSystem>(ParticleSettings{.rate = 240, .loop = true, .lifetime = 0.2f, .leftBehind = 0});
    Travel(60, 0.5f);

    EXPECT_LT(glm::distance(QuadCenters(carried).at(0), {30, 4, 0}), 0.01f);
    const std::vector<Vec3> line = QuadCenters(left);
    ASSERT_GT(line.size(), 40u);
    for (std::size_t i = 1; i < line.size(); ++i)
        EXPECT_NEAR(line[i].x - line[i - 1].x, 0.125f, 0.001f);
}

TEST_F(ParticlesAndTrailsTest, TrailHasGapsForPausesAndJumpsAndRunsOut) {
    auto& trail = node.Add<Trail>(TrailStyle{}, 1.0f);
    Travel(3, 1);
    trail.emitting = false;
    Travel(3, 1);
    trail.emitting = true;
    Travel(2, 1);
    Travel(1, 50);
    Travel(1, 1);

    std::vector<float> places;
    for (const Vec3& center : QuadCenters(trail))
        places.push_back(center.x);
    EXPECT_THAT(places, testing::Pointwise(testing::FloatNear(0.01f), {1.5f, 2.5f, 3.5f, 7.5f, 58.5f}));
    RunFor(1.1);
    EXPECT_THAT(QuadCenters(trail), testing::IsEmpty());
}

} // namespace
} // namespace Platform
