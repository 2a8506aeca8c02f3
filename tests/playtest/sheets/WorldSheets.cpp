/*
 * Renders the race's items and the scenery of the themes into PNG contact sheets. WriteWorldSheets
 * is the way in: it writes one sheet of items, then one for each theme. A sheet is filled by Add,
 * which pairs a template with the camera and light it is shown under, and goes to disk with a
 * single Save at the end.
 */
#include "art/world/Arches.h"
#include "art/world/Dressing.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "playtest/sheets/ContactSheet.h"
#include "playtest/sheets/Sheets.h"
#include "scenes/race/ItemTemplates.h"

namespace Playtest {

using namespace Tessaro;

namespace {

using MapConstants::THEME;

void WriteItems(const std::filesystem::path& file) {
    const PortraitSettings view{.yaw = 25};
    ContactSheet sheet(300, 300, 5);
    // The cast relies on the obstacle types being numbered from 0 without gaps.
    for (std::size_t type = 0; type < MapConstants::ObstacleTypeCount; ++type) {
        sheet.Add(Scenes::ObstacleTemplate(static_cast<MapConstants::OBSTACLE_TYPE>(type)), view);
    }
    sheet.Add(Scenes::CoinTemplate(), view);
    sheet.Add(Scenes::RainbowBoxTemplate(), view);
    for (const Art::Arch arch : {Art::Arch::Start, Art::Arch::CheckPoint, Art::Arch::Finish}) {
        sheet.Add(Template("Arch", [&](Node& root) { root.Add<MeshRenderer>(ArchShape(arch).ToMesh()); }), view);
    }
    sheet.Save(file);
}

// The theme's light is written into a fresh Environment on each call, so no picture takes over the
// light of the one before.
PortraitSettings ViewOf(THEME theme, float lightRatio, Vec3 position, Vec3 euler) {
    Environment environment;
    Use<Art::WorldArt>().Style(theme).light.SetEnvironmentLight(lightRatio, environment);
    return {.fieldOfView = 62,
            .camera = Pose{position, FromEuler(euler)},
            .background = Background::Sky,
            .environment = environment};
}

/// Each dressing from the race camera's place while the light goes from the first road's to the last's; then the
/// backdrop, both ways and from the side.
void WriteTheme(THEME theme, const std::filesystem::path& file) {
    const std::vector<Art::RoadShape> road{{20, 0}, {30, 0}, {40, 30}, {30, 15}};
    ContactSheet sheet(360, 640, 6);
    for (int dressing = 0; dressing < Art::DressingCount; ++dressing) {
        const Template street(
            "Street", [&](Node& root) { Art::AddDressedRoad(root, theme, road, dressing + Art::DressingCount - 1); });
        // The float divisor keeps the ratio from being cut to a whole number: five dressings would
        // give 0, 0.25, 0.5, 0.75 and 1. It takes at least two dressings, since one would divide 0
        // by 0.
        sheet.Add(street, ViewOf(theme, dressing / (Art::DressingCount - 1.0f), {0, 2.7f, 0}, {3, 0, 0}));
    }
    const Template backdrop("Backdrop", [&](Node& root) { Art::AddBackdrop(root, theme); });
    for (const float yaw : {0.0f, 180.0f, -120.0f, 70.0f}) {
        sheet.Add(backdrop, ViewOf(theme, 0, Up * 1.4f, {0, yaw, 0}));
    }
    sheet.Save(file);
}

} // namespace

void WriteWorldSheets(const std::filesystem::path& folder) {
    WriteItems(folder / "road-items.png");
    for (const THEME theme : MapConstants::Themes) {
        // The file numbers start one above the index, so index 0 becomes theme-1.png.
        WriteTheme(theme, folder / ("theme-" + std::to_string(IndexOf(theme) + 1) + ".png"));
    }
}

} // namespace Playtest
