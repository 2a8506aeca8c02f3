#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Portrait.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

constexpr int Size = 64;
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Black{0, 0, 0}, White{};

MATCHER_P(IsColor, expected, "") {
    *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return glm::length(Vec4(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b, arg.a - expected.a)) < 0.03f;
}

/// A square of side 1 that faces -z, or +z.
MeshData Square(Color color, bool facesAway = false) {
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        data.vertices.push_back({.position = Vec3(corner / 2.0f, 0), .normal = -Forward, .color = color});
    if (facesAway) std::ranges::reverse(data.indices);
    return data;
}

class Poster : public Overlay {
public:
    Poster(float depth, std::function<void(Painter&)> paint) : _depth(depth), _paint(std::move(paint)) {
        Use<Renderer>().Add(*this);
    }
    virtual ~Poster() { Use<Renderer>().Remove(*this); }
    float Depth() const override { return _depth; }
    void Paint(Painter& painter) override { _paint(painter); }

private:
    float _depth;
    std::function<void(Painter&)> _paint;
};

class RendererTest : public Testing::EngineTest {
protected:
    /// It sees from -2 to 2 both ways.
    static Camera& AddCamera() {
        auto& camera = Node::Create("camera").Add<Camera>();
        camera.lens.orthographicHeight = 4;
        camera.background = Background::Color;
        camera.backgroundColor = Black;
        return camera;
    }

    static MeshRenderer& AddSquare(Vec3 position, MeshData data, Material material = {.shading = Shading::Unlit}) {
        Node& node = Node::Create("square");
        node.SetPosition(position);
        return node.Add<MeshRenderer>(Mesh::Create(std::move(data)), std::move(material));
    }

    Color SeenAt(float x, float y) {
        return renderer.Screenshot().At(static_cast<int>((x + 2) / 4 * Size), static_cast<int>((2 - y) / 4 * Size));
    }

    Screen& screen = engine.Add<Screen>(Size, Size);
    Renderer& renderer = engine.Add<Renderer>();
    Camera& camera = AddCamera();
};

TEST_F(RendererTest, ShowsFrontFacesWithXToTheRightAndYUp) {
    AddSquare({1, 1, 5}, Square(Red));
    AddSquare({-1, 1, 5}, Square(Green, true));
    AddSquare({1, -1, 5}, Square(Blue)).GetNode().SetLocalScale({-1, 1, 1});

    EXPECT_THAT(SeenAt(1, 1), IsColor(Red));
    EXPECT_THAT(SeenAt(-1, 1), IsColor(Black));
    EXPECT_THAT(SeenAt(1, -1), IsColor(Blue)) << "a mirrored mesh keeps its front";
    EXPECT_EQ(camera.WorldToScreen({1, 1, 5}), Vec3(48, 48, 5));
}

TEST_F(RendererTest, LightsFogsAndBlends) {
    renderer.environment.lighting = {.sunDirection = -Forward, .sun = {0.5f, 0, 0}, .ambientEquator = {0, 0, 0.5f}};
    renderer.environment.fog = {.enabled = true, .color = Green, .start = 10, .end = 20};
    AddSquare({-1, 1, 5}, Square(White), {});
    AddSquare({1, 1, 5}, Square(White), {.emissive = 1});
    AddSquare({-1, -1, 25}, Square(White), {});
    AddSquare({1, -1, 4}, Square(Red), Material::Glow());
    AddSquare({1, -1, 5}, Square(Blue), Material::Translucent(White.WithAlpha(0.5f)));

    EXPECT_THAT(SeenAt(-1, 1), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(SeenAt(1, 1), IsColor(White));
    EXPECT_THAT(SeenAt(-1, -1), IsColor(Green));
    EXPECT_THAT(SeenAt(1, -1), IsColor(Color{1, 0, 0.5f}));
}

TEST_F(RendererTest, DrawsOnlyWhatIsActiveInViewAndOnItsLayers) {
    camera.layers = MaskOf(0);
    AddSquare({2.4f, 0, 5}, Square(Red));
    AddSquare({2.6f, 0, 5}, Square(Red));
    AddSquare({0, 0, -5}, Square(Red));
    AddSquare({0, 0, 5}, Square(Red)).GetNode().SetLayer(3);
    AddSquare({0, 0, 5}, Square(Red)).GetNode().SetActive(false);
    AddSquare({0, 0, 5}, Square(Red)).GetNode().Destroy();
    AddSquare({0, 0, 5}, Square(Red)).drawDistance = 4;

    RunFrames(1, Drawing::On);
    EXPECT_EQ(renderer.LastFrame().meshes, 1);
}

TEST_F(RendererTest, SkinnedMeshFollowsItsBoneFromOutOfView) {
    MeshRenderer& square = AddSquare({50, 0, 5}, Square(Red));
    Node& bone = square.GetNode().AddChild("bone");
    bone.SetLocalPosition({0, 7, 0});
    square.BindBones({bone});
    bone.SetLocalPosition({-51, 6, 0});

    EXPECT_THAT(SeenAt(-1, -1), IsColor(Red));
}

TEST_F(RendererTest, StacksCamerasAndClippedOverlaysByDepth) {
    camera.layers = 0;
    Camera& top = AddCamera();
    top.depth = 2;
    top.background = Background::Keep;
    AddSquare({1, 1, 5}, Square(Red));
    const Poster hidden(-1, [](Painter&) { ADD_FAILURE() << "painted under a camera that covers it"; });
    const Poster between(1, [](Painter& painter) {
        painter.PushClip({{0, Size / 2}, {Size, Size}});
        painter.Draw({}, {Vec2(0), Vec2(Size)}, Green);
    });

    EXPECT_THAT(SeenAt(1, 1), IsColor(Red));
    EXPECT_THAT(SeenAt(-1, 1), IsColor(Green));
    EXPECT_THAT(SeenAt(-1, -1), IsColor(Black));
}

TEST_F(RendererTest, RenderTextureIsUprightAndCurrent) {
    camera.target = Texture::Target(32, 32);
    MeshRenderer& square = AddSquare({1, 1, 5}, Square(White));
    const Poster card(0, [&](Painter& painter) { painter.Draw(Sprite::Whole(camera.target), {Vec2(0), Vec2(Size)}); });

    EXPECT_THAT(SeenAt(1, 1), IsColor(White));
    square.material.tint = Blue;
    EXPECT_THAT(SeenAt(1, 1), IsColor(Blue));
}

TEST_F(RendererTest, RenderTextureOfAShownFrameIsUprightAndHidesWhatIsBehind) {
    camera.target = Texture::Target(32, 32);
    AddSquare({1, 1, 5}, Square(Red));
    AddSquare({1, 1, 6}, Square(Blue, true), {.shading = Shading::Unlit, .doubleSided = true});
    const Poster card(0, [&](Painter& painter) { painter.Draw(Sprite::Whole(camera.target), {Vec2(0), Vec2(Size)}); });
    RunFrames(1, Drawing::On);

    // Shows the texture as the frame left it, without drawing into it again.
    Painter painter{Vec2(Size)};
    painter.Draw(Sprite::Whole(camera.target), {Vec2(0), Vec2(Size)});
    const Pass pass = std::move(painter);
    const Bitmap shown = renderer.GetGpu().Capture({&pass, 1}, {Size, Size}, Gpu::Alpha::Opaque);
    EXPECT_THAT(shown.At(Size * 3 / 4, Size / 4), IsColor(Red));
    EXPECT_THAT(shown.At(Size / 4, Size * 3 / 4), IsColor(Black));
}

TEST_F(RendererTest, DistanceFieldShowsBodyAndOutlineOfWhatWasWrittenLast) {
    const std::shared_ptr<Texture> glyph = Texture::SingleChannel(1, 1);
    const Poster text(1, [&](Painter& painter) {
        painter.Quad({.texture = glyph, .field = DistanceField{.outline = 0.2f, .outlineColor = Blue}},
                     {{{{0, 0}, {}, Red}, {{0, Size}, {}, Red}, {{Size, Size}, {}, Red}, {{Size, 0}, {}, Red}}});
    });

    for (const auto& [value, color] : {std::pair<std::uint8_t, Color>{200, Red}, {100, Blue}, {40, Black}}) {
        glyph->Write(0, 0, 1, 1, {&value, 1});
        EXPECT_THAT(SeenAt(0, 0), IsColor(color));
    }
}

TEST_F(RendererTest, PortraitFramesItsSubjectAloneAndOnlyWhenShown) {
    AddSquare({0, 0, 50}, Square(Green)).GetNode().SetLocalScale(100);
    int builds = 0;
    const Template subject("subject", [&](Node& root) {
        ++builds;
        root.SetPosition({300, 20, 0});
        root.Add<MeshRenderer>(Mesh::Create(Square(Red)), Material{.shading = Shading::Unlit});
    });
    const Sprite sprite = PortraitSprite(subject, {.width = 32, .height = 32, .yaw = 0, .pitch = 0, .margin = 0.25f});
    EXPECT_THAT(SeenAt(0, 0), IsColor(Green));
    EXPECT_EQ(builds, 0);

    const Poster card(1, [&](Painter& painter) { painter.Draw(sprite, {Vec2(0), Vec2(Size)}); });
    EXPECT_THAT(SeenAt(-0.8f, 0.8f), IsColor(Red));
    EXPECT_THAT(SeenAt(-1.2f, 0.8f), IsColor(Green));
    EXPECT_EQ(builds, 1);
}

TEST_F(RendererTest, PictureThatCannotBeMadeIsLoggedOnceAndLeftOut) {
    AddSquare({0, 0, 5}, Square(Green));
    const Sprite broken = Sprite::Whole(Texture::Deferred(8, 8, [] { return Bitmap(2, 2, Red); }));
    const Poster card(1, [&](Painter& painter) { painter.Draw(broken, {Vec2(0), Vec2(Size)}); });
    RunFrames(2, Drawing::On);

    EXPECT_THAT(SeenAt(0, 0), IsColor(Green));
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(RendererTest, DebugLineShowsThroughMeshesUntilItsTimeIsUp) {
    AddSquare({0, 0, 5}, Square(Green));
    renderer.debugLines.Add({-1, 0, 9}, {1, 0, 9}, Red, 0.5f);
    RunFor(0.4);
    EXPECT_THAT(SeenAt(0, 0), IsColor(Red));
    RunFor(0.2);
    EXPECT_THAT(SeenAt(0, 0), IsColor(Green));
}

TEST(BitmapTest, SurvivesPngAndRejectsOtherFiles) {
    Bitmap bitmap(3, 2, Blue);
    bitmap.Blend(Bitmap(2, 2, Red.WithAlpha(0.5f)), 2, -1);

    const Bitmap copy = Bitmap::Decode(bitmap.EncodePng()).value();
    EXPECT_THAT(copy.At(2, 0), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(copy.At(2, 1), IsColor(Blue));
    EXPECT_FALSE(Bitmap::Decode("not a picture"));
    EXPECT_FALSE(Bitmap::Load("/no/such/file.png"));
    EXPECT_ANY_THROW(bitmap.Save("/dev/null/file.png"));
}

} // namespace
} // namespace Platform
