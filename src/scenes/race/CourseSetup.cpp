/*
 * Assembles a course node and registers the content that scenes ask for by name. AddCourse adds
 * the builder component, lets SetUpCourse fill in what both kinds of course need, and then runs an
 * optional step for one kind. A challenge uses that step to read its theme's figures and to choose
 * its blocks, curves and scene population. The road course has no such step.
 */
#include "scenes/race/CourseSetup.h"

#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "data/models/ModelManager.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Resources.h"
#include "race/course/BlockController.h"
#include "race/course/ChallengeBlockManager.h"
#include "race/course/LevelController.h"
#include "race/course/RoadBlockManager.h"
#include "scenes/race/BlockTemplates.h"
#include "scenes/race/ItemTemplates.h"
#include "scenes/race/RivalTemplates.h"
#include "scenes/race/RoadPictures.h"
#include "scenes/race/TrackTemplate.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scenes {

namespace {

using MapConstants::THEME;

void AddLevelRelay(Node& root) {
    const auto addGround = [&](const char* name, Art::RoadShape shape) -> Node& {
        Node& piece = root.AddChild(name);
        // The piece is switched off before its surfaces are added, so it does not show until
        // something activates it.
        piece.SetActive(false);
        Art::AddSurfaces(piece, shape, THEME::HUMMINGBIRD);
        return piece;
    };
    LevelController& level = root.Add<LevelController>();
    level.StraightGround = addGround(LevelController::Straight, {30, 0});
    level.Right30Ground = addGround(LevelController::Right30, {30, 30});
}

void SetUpCourse(AbsMapBlockManager& course) {
    SetUpBlocks(course);
    course.GoldPrefab = CoinTemplate();
    for (const THEME theme : MapConstants::Themes) {
        course.LightConfigs[IndexOf(theme)] = Use<Art::WorldArt>().Style(theme).light;
        course.ObstacleInfos[IndexOf(theme)].prefabs = ObstacleTemplates(theme);
    }
    // Without a renderer the course can still be set up; EnvLight is then simply left alone.
    if (Renderer* renderer = TryUse<Renderer>()) course.EnvLight = &renderer->environment;

    Art::Ground& ground = course.GetNode().Add<Art::Ground>();
    // The colour is looked up when the callback fires, not now, because the theme may still
    // change: SetUpChallenge sets it after this function has returned.
    course.InitFinishCallback.Subscribe(course,
                                        [&] { ground.color = Use<Art::WorldArt>().Style(course.Theme).ground; });
    AddLevelRelay(course.GetNode());
}

template <class Course>
Course& AddCourse(Node& parent, void (*setUp)(Course&) = nullptr) {
    // The recipe refers to `setUp` by reference, which is sound only because it is instantiated
    // before this function returns. The extra step comes last so that it can build on the common
    // set-up or override it.
    const Template recipe("Course", [&](Node& root) {
        Course& course = root.Add<Course>();
        SetUpCourse(course);
        if (setUp) setUp(course);
    });
    return Instantiate(recipe, &parent).Require<Course>();
}

std::vector<Template> ChallengeBlocks(const Json& bends) {
    std::vector<Template> blocks;
    for (const Art::BlockKind& kind : Use<Art::WorldArt>().Blocks()) {
        // Blocks without a bend are always let in, and the others only if the theme's list names
        // their bend. Blocks that carry the tutorial trigger are kept out either way.
        const bool isWanted = kind.bend.empty() || std::ranges::count(bends, Json(kind.bend)) > 0;
        if (isWanted && !kind.hasTutorialTrigger) blocks.push_back(RoadBlockTemplate(kind));
    }
    return blocks;
}

void SetUpChallenge(ChallengeBlockManager& course) {
    // The theme must be settled first, since it picks both the figures and the slot that the
    // blocks go into. Without a model manager the course keeps the theme it already has.
    if (const auto hub = ModelManager::Instance())
        course.Theme = MapConstants::ThemeOfId(hub->CurrentStageModel.ThemeId.Value());
    // The file is a list in the order of the theme indices, so its entries must not be reordered
    // on their own.
    const Json figures = Use<Resources>().ReadJson("world/challenges.json").at(IndexOf(course.Theme));

    course.MapBlockPrefabs[IndexOf(course.Theme)].prefabs = ChallengeBlocks(figures.at("bends"));
    course.CheckPointRoadBasePrefab = {"CheckPointBlock", [](Node& root) {
                                           BuildRoadBlock(root, Use<Art::WorldArt>().Block("straight5")).IsCheckPoint =
                                               true;
                                       }};
    const ChallengeBlockManager::BlockIndexInfo signal{.length = BlockController::SignalLength, .isSignalBlock = true};
    // The intro ends with a signal block and the outro begins with one, so the signals enclose the
    // part of the course between them.
    course.IntroGroups = {{.length = 25}, signal};
    course.OutroGroups = {signal, {.length = 30}};

    course.SeqCurveBlockMaxCount = Curve::FromJson(figures.at("curves"));
    course.ReduceHealthCurve = Curve::FromJson(figures.at("health"));
    course.ScenePopulation = {ChallengeCoinPatternTemplate(figures.at("coins")),
                              ObstaclePatternTemplate(figures.at("obstacles")),
                              RivalManagerTemplate(figures.at("rivals"))};
}

} // namespace

RoadBlockManager& AddRoadCourse(Node& parent) {
    return AddCourse<RoadBlockManager>(parent);
}

ChallengeBlockManager& AddChallengeCourse(Node& parent) {
    return AddCourse(parent, SetUpChallenge);
}

void RegisterCourseContent() {
    Templates& templates = Use<Templates>();
    templates.Register("Enemy/e001", RivalBuilder());
    templates.RegisterBuilder("Track", BuildTrack);
    templates.RegisterBuilder("RoadBlock", [](Node& root, const Json& values) {
        // The block's name comes from the caller's values, and `at` throws if they have no "name".
        BuildRoadBlock(root, Use<Art::WorldArt>().Block(values.at("name").get<std::string>()));
    });
    Use<Resources>().AddPainter("RoadPicture", PaintRoadPicture);
}

} // namespace Tessaro::Scenes
