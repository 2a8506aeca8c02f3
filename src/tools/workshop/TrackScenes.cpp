/*
 * Builds two authoring scenes on top of the tools MapMaker and BuildingSetter. In the first, the
 * maker's blocks are copied each frame into a draft that outlives the scene, and baking turns that
 * draft into a track ridden in the debug race. In the second, a sample track is dressed in a
 * chosen theme. Both lay their blocks through the same helper, and their screens mostly call the
 * tools directly.
 */
#include "tools/workshop/WorkshopScenes.h"

#include "art/mesh/Solids.h"
#include "art/world/Dressing.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "foundation/Singleton.h"
#include "foundation/ui/Messages.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "race/course/BlockController.h"
#include "race/course/RoadBlockManager.h"
#include "scenes/race/BlockTemplates.h"
#include "scenes/race/TrackTemplate.h"
#include "tools/authoring/BuildingSetter.h"
#include "tools/authoring/MapMaker.h"
#include "tools/tracks/RoadPolisher.h"
#include "tools/tracks/TrackBaker.h"
#include "tools/workshop/Workshop.h"

namespace Tessaro::Workshop {
namespace {

using namespace Art;
using namespace Art::Kit;
using MapConstants::THEME;
using Tools::MapMaker;
using Blocks = std::vector<BlockKind>;

/// A baked track borrows this road's theme, coins, obstacles and rivals.
constexpr const char* ModelRoad = "ROAD0101";
// Width of the scrolling column. The panel around it is wider by Spacing and the buttons within it
// narrower by Spacing, so half a Spacing stays free on either side of each.
constexpr float PaletteWidth = 236;

// Keeps the given order and repeats, as a track may use one block several times. The names must be
// ones that WorldArt knows.
Blocks BlocksNamed(std::initializer_list<const char*> names) {
    Blocks blocks;
    for (const char* name : names)
        blocks.push_back(Use<WorldArt>().Block(name));
    return blocks;
}

Node& AddTrack(Node& parent, const char* name, const Blocks& blocks, THEME theme) {
    Node& track = parent.AddChild(name);
    LayBlocks(track, blocks, [theme](Node& node, const BlockKind& kind) {
        Scenes::BuildRoadBlock(node, kind).SetRoadMaterial(theme);
    });
    return track;
}

// The track maker.

/// The track in the making. It outlives the scene, so that its author can ride it and then go on. It begins with the
/// opening that every baked track needs.
struct Draft : Singleton<Draft> {
    Blocks blocks = BlocksNamed({"straight25", "straight25", "straight25", "straight25"});
};

// The first call creates the draft on a node that is kept across scenes. Later calls, from
// whichever scene, get that same draft, so its opening blocks are set just once.
Draft& TheDraft() {
    if (!Draft::InstanceExists()) {
        Node& node = Node::Create("TrackDraft");
        node.KeepAcrossScenes();
        node.Add<Draft>();
    }
    return *Draft::Instance();
}

/// Keeps the draft, the marker and the camera up with the end of the track.
class TrackEnd : public Component {
public:
    Ref<MapMaker> maker;
    Ref<Node> marker;
    Ref<Node> cameraRig;

private:
    // Rebuilds the draft from the maker's blocks instead of tracking changes, so adding, undoing
    // and the tail need no handling of their own. It follows that the maker's list rules: a block
    // put straight into the draft is gone after the next late frame.
    void OnLateFrame() override {
        constexpr float Briskness = 5;
        Blocks& blocks = TheDraft().blocks;
        blocks.clear();
        Pose end;
        // Each block starts where the one before it ends, so the pose carried through the loop
        // finishes at the end of the track. With no blocks it stays at the origin. The spawned
        // nodes must keep their block's name, as the kind is looked up by it.
        for (const Ref<Node>& block : maker->SpawnedBlock())
            end = blocks.emplace_back(Use<WorldArt>().Block(block->Name())).shape.ExitFrom(end);
        marker->SetLocalPose(end);

        // The first time the share is 1, which puts the camera straight at the end of a resumed
        // draft. After that it glides: at 60 frames a second it covers 5 / 60, about a twelfth, of
        // the remaining way in each frame.
        const float share = std::exchange(_isPlaced, true) ? Briskness * Use<Clock>().Delta() : 1;
        cameraRig->SetLocalPose({Lerp(cameraRig->LocalPosition(), end.position, share),
                                 Slerp(cameraRig->LocalRotation(), end.rotation, share)});
    }

    bool _isPlaced = false;
};

Node& AddEndMarker(Node& root) {
    const std::vector<Vec2> chevron{{0, 4}, {4, 0.6f}, {4, -2}, {0, 1.2f}, {-4, -2}, {-4, 0.6f}};
    Node& marker = root.AddChild("EndMarker");
    // The arrow is a child of its own because two things move here: TrackEnd sets the marker's
    // pose, and the tween below slides the arrow to and fro within it. On a single node each would
    // overwrite the other.
    Node& arrow = marker.AddChild("Arrow");
    arrow.SetLocalPosition({0, 0.5f, 4});
    arrow.Add<MeshRenderer>(Extrude(chevron, 0.8f, 0.2f).Rotate(Vec3(90, 0, 0)).Paint(Palette::Gold).ToMesh(),
                            Material::Inked());
    MoveLocalTo(arrow, {0, 0.5f, 6}, 0.6f).With(Ease::InOutSine).Repeat(Tween::Forever, Loop::PingPong);
    return marker;
}

/// High behind the track's end, and to its left, so that the road runs beside the palette.
Node& AddSurveyCamera(Node& root) {
    // TrackEnd moves the rig, and the camera keeps its fixed offset inside it. From 52 up, a
    // downward tilt of 52 degrees meets the ground about 41 ahead, some 17 short of the track's
    // end.
    Node& rig = root.AddChild("CameraRig");
    Node& eye = rig.AddChild("Camera");
    eye.SetLocalPose({{-8, 52, -58}, FromEuler({52, 0, 0})});
    eye.Add<Camera>().lens = {.fieldOfView = 62, .near = 2, .minAspect = 0.56f};
    return rig;
}

// Takes the model road's data but puts the draft's blocks in place of its own, then bakes the
// result and opens a race on it.
void BakeAndRide(Object& owner) {
    Tools::TrackSource source{Scenes::ReadTrack(ModelRoad), TheDraft().blocks};
    // The figure named "blocks" came with the model road, whose blocks are no longer the ones in
    // use.
    source.figures.erase("blocks");
    try {
        const Template track = Use<Templates>().FromDocument("Draft", Tools::BakeTrack(ModelRoad, source));
        // Reached only if baking succeeded, so a faulty draft leaves the author in the track maker
        // with a message. The template is captured by value, as the builder belongs to the next
        // scene.
        OpenScene("draft-race", [track](Node& root) {
            BuildDebugRace(root);
            // The manager exists only once the debug race is built, and its track has to be
            // replaced before it lays the road.
            root.GetInTree<RoadBlockManager>()->TrackPrefab = track;
        });
    } catch (const std::invalid_argument& fault) {
        ShowMessage(owner, std::string("This track cannot be baked: ") + fault.what() + ".");
    }
}

View BlockPalette(MapMaker& maker) {
    maker._buttonTemplate = SecondaryButton({})
                                .TextSize(30)
                                .Size(PaletteWidth - Spacing, TouchSize)
                                .At(Anchor::Top)
                                .Pivot(Anchor::Center)
                                .AsTemplate();
    const View column("Palette", [&maker](Node& node) {
        UiRect& content = node.Add<ScrollView>(AlongY).Content();
        // One row of TouchSize for each block of the current theme. The prefabs must be in the
        // maker's list by the time this runs, or the column comes out too short to scroll to the
        // last buttons.
        content.SetHeight(TouchSize * static_cast<float>(maker.MapBlockPrefabs[IndexOf(maker.Theme)].prefabs.size()));
        maker._canvas = content.GetNode();
    });
    return Panel().Width(PaletteWidth + Spacing).Holding({View(column).Fill(Spacing / 2)});
}

// The buttons change the maker and leave the draft alone. TrackEnd brings the draft up to date, so
// baking uses the blocks as they stood at the last late frame.
View TrackMakerScreen(MapMaker& maker) {
    const auto showBuildings = [&maker](bool shown) { shown ? maker.ShowBuildings() : maker.HideBuildings(); };
    const View count = Slab().Height(TouchSize).Holding(
        {Heading(Raw("BLOCKS ")).Named("Count").Wide(Margin).Bind(maker._textBlockCount)});
    const View hint = Slab().Height(56).Holding({Note(Raw("Frame curves with straight5")).Wide(Margin)});
    return SafeColumn({
        SceneHeader("Track maker"),
        Row({BlockPalette(maker), Column({count, hint, Space()}).Gap(6).Tall()}).Grow().Wide(),
        Row({
            SecondaryButton(Raw("Undo"), Palette::Paper, "retry").Named("Undo").OnClick(maker, &MapMaker::Undo),
            SecondaryButton(Raw("Tail"), Palette::Cool, "flag").Named("Tail").OnClick(maker, &MapMaker::AddTrackTail),
            Slab().Size(250, 96).Gap(8).Row(
                {Icon("home", 44, Palette::Cool), SwitchFor(maker, showBuildings).Named("Buildings")}),
        }),
        MainButton(Raw("BAKE AND RIDE")).Named("Bake").OnClick(maker, [&maker] { BakeAndRide(maker); }),
    });
}

// The building setter.

/// Plays one theme after another on the same track.
class DressingRoom : public Component {
public:
    Ref<Node> tracks;

    // Only notes the choice; nothing changes in the scene until Dress. The number is an index into
    // MapConstants::Themes, so the screen's tabs have to follow the order of that array.
    void Choose(int theme) { _theme = MapConstants::Themes[theme]; }

    void Dress() {
        constexpr const char* Postfix = "_building";
        const WorldArt& art = Use<WorldArt>();
        // A fresh setter is used for each dressing, so the buildings listed for the previous theme
        // are not carried over.
        if (_setter) _setter->DestroyComponent();
        _setter = tracks->Add<Tools::BuildingSetter>();
        _setter->_theme = _theme;
        _setter->_postfix = Postfix;
        _setter->_drivewayMat = art.DrivewayMaterial(_theme);
        _setter->_pointDrivewayMat = {.tint = Palette::Gold};
        _setter->_walkwayMat = art.WalkwayMaterial(_theme);
        for (const BlockKind& kind : art.Blocks()) {
            // The list's size before the insertion is the index of the block, so the dressings
            // take turns. With a DressingCount of 3 the blocks would get 0, 1, 2, 0 and so on.
            const SceneryPlan plan{_theme, kind.shape, static_cast<int>(_setter->_buildings.size()) % DressingCount};
            // The name is the block's name plus the same postfix that the setter was given, so the
            // two must change together. The plan is copied, since the loop's variable is gone when
            // the template runs.
            _setter->_buildings.emplace_back(kind.name + Postfix, [plan](Node& root) { AddScenery(root, plan); });
        }
        // The theme is copied at the moment of dressing, so choosing another tab afterwards does
        // not affect blocks still being replaced.
        _setter->LookReplaced.Subscribe(this, [theme = _theme](BlockController& block) {
            block.SetRoadMaterial(theme);
            block.SpawnBuildings(theme);
        });
        AddSurroundings(GetNode(), _theme);
    }

private:
    // Matches the tab that is selected when the screen opens, so pressing the button without
    // choosing a tab gives the theme shown.
    THEME _theme = THEME::GHOST;
    Ref<Tools::BuildingSetter> _setter;
};

void AddGlidingCamera(Node& root) {
    Node& eye = root.AddChild("Camera");
    eye.SetLocalPose({{0, 5, 6}, FromEuler({10, 3, 0})});
    eye.Add<Camera>().lens.minAspect = 0.56f;
    // Glides 20 units along the track and back, six seconds each way, so that the dressed blocks
    // pass by without any input.
    MoveLocalTo(eye, {0, 5, 26}, 6).With(Ease::InOutSine).Repeat(Tween::Forever, Loop::PingPong);
}

} // namespace

// Fills the maker before the screen is made, because the palette is sized by the number of
// prefabs.
void BuildTrackMaker(Node& root) {
    auto& maker = root.AddChild("MapMaker").Add<MapMaker>();
    Scenes::SetUpBlocks(maker);
    for (const BlockKind& kind : Use<WorldArt>().Blocks()) {
        // Blocks with a tutorial trigger are kept out of the palette, and so cannot be picked for
        // a draft.
        if (kind.hasTutorialTrigger) continue;
        maker.MapBlockPrefabs[IndexOf(maker.Theme)].prefabs.push_back(Scenes::RoadBlockTemplate(kind));
    }
    // Lays the draft as it was left, so returning from a ride resumes the work. This has to happen
    // before TrackEnd first runs, since it overwrites the draft with the maker's blocks.
    maker._savedTrackData = AddTrack(root, "Track", TheDraft().blocks, maker.Theme);
    maker._tailTrackData = AddTrack(root, "RunOut", BlocksNamed({"straight30", "straight30"}), maker.Theme);
    // The run-out is handed to the maker for its tail and stays out of sight as a track of its
    // own.
    maker._tailTrackData->SetActive(false);

    AddSurroundings(root, maker.Theme);
    // The survey camera stands about 78 units from the track's end, so fog would veil the road it
    // is meant to show.
    Use<Renderer>().environment.fog.enabled = false;
    auto& end = root.Add<TrackEnd>();
    end.maker = maker;
    end.marker = AddEndMarker(root);
    end.cameraRig = AddSurveyCamera(root);
    CanvasOf(Order::Screens, {TrackMakerScreen(maker)}).AddTo(root);
}

// The sample starts in the HUMMINGBIRD theme, while the room is set to GHOST, so even the first
// dressing makes a visible change.
void BuildBuildingSetter(Node& root) {
    auto& room = root.Add<DressingRoom>();
    room.tracks = root.AddChild("Tracks");
    AddTrack(*room.tracks, "Sample",
             BlocksNamed({"straight20", "straight25", "straight5", "right15x20", "right15x30", "straight5",
                          "straight30", "straight25"}),
             THEME::HUMMINGBIRD);
    // Works on the same node that the dressing room dresses, so both act on the one sample track.
    root.Add<Tools::RoadPolisher>().RoadGroup = room.tracks;
    AddSurroundings(root, THEME::HUMMINGBIRD);
    AddGlidingCamera(root);

    const View controls = Panel().HugHeight().Column({
        Note(Raw("One building for each block; curve signals turn gold")),
        TabsFor(room, {"Morning", "Sunset", "Night"}, IndexOf(THEME::GHOST), [&room](int tab) { room.Choose(tab); }),
        MainButton(Raw("SET BUILDINGS")).Named("Dress").OnClick(room, &DressingRoom::Dress),
    });
    CanvasOf(Order::Screens, {SafeColumn({SceneHeader("Building setter"), Space(), controls})}).AddTo(root);
}

} // namespace Tessaro::Workshop
