/*
 * Turns a theme's maps into tiles under MapRoot, in the order of the maps, and hands them to the
 * Pager, so that a map's index, its page and its child position are the same number. Init must run
 * first, with ThemeInterface set: it makes the tiles, subscribes them to their maps' values and
 * finds the pager that the move methods use. From then on value changes redraw single tiles, while
 * OnFrame compares the tiles with the centre of the scroll view to set their highlight and the
 * direction of the challenge button.
 */
#include "lobby/stage/ThemeComponent.h"

#include "data/models/StageModel.h"
#include "foundation/CDebug.h"
#include "foundation/StringUtils.h"
#include "foundation/assets/AssetManager.h"
#include "lobby/stage/Pager.h"
#include "lobby/stage/PagerAdapter.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace Tessaro {
namespace {

// Places in the pairs of sprites.
constexpr int TowardChallenge = 0;
constexpr int BackToRoads = 1;
constexpr int LockedPicture = 0;
constexpr int UnlockedPicture = 1;
constexpr int EarnedStar = 0;
constexpr int MissingStar = 1;

/// The ghost's tail trails to one side, which would put its picture off centre.
constexpr float LockedGhostX = -8;

// The position found here indexes the arrays of pictures and names below, so those must keep the
// order of ThemeIds.
std::optional<std::size_t> FindTheme(std::string_view themeId) {
    const auto found = std::ranges::find(ThemeIds, themeId);
    return found == ThemeIds.end() ? std::nullopt : std::optional<std::size_t>(found - ThemeIds.begin());
}

std::size_t RequireTheme(const std::string& themeId) {
    if (const auto theme = FindTheme(themeId)) return *theme;
    throw std::invalid_argument(themeId);
}

} // namespace

void ThemeComponent::Init(std::shared_ptr<ThemeModel> themeModel) {
    _themeModel = std::move(themeModel);
    std::vector<Ref<Node>> tiles;
    for (const auto& map : _themeModel->Maps) {
        MapComponent& tile = map->IsRoad() ? AddRoadTile(*map) : AddChallengeTile(*map);
        tile.GetNode().SetName(map->MapId);
        // Each tile shares the theme's unlock count rather than looking at its own map, so
        // ThemeInterface must be set by now.
        tile.MapInterface = std::make_unique<MapInterface>(ThemeInterface);
        Follow(tile, *map);
        tiles.emplace_back(tile.GetNode());
    }

    const int unlocked = ThemeInterface->GetUnLockCount();
    // The button needs at least two unlocked maps and disappears once more than RoadsPerTheme are
    // unlocked. With one unlocked map the theme can be scrolled but has no button.
    _challengeModeButton->GetNode().SetActive(unlocked > 1 && unlocked <= RoadsPerTheme);
    ScrollRect->scrollable = unlocked > 0;

    Ui::StageAdapter adapter;
    adapter.SetItems(std::move(tiles));
    adapter.StartPage = StartPage();
    _pager = GetNode().Require<Scripts::Utils::Pager>();
    _pager->SetPagerAdapter(adapter);
    // A theme with nothing unlocked never opens details, as its page changes are not listened to.
    if (unlocked > 0) _pager->PageChanged.Subscribe(this, [this](int page) { ShowDetails(page); });
}

MapComponent& ThemeComponent::AddRoadTile(const MapModel& map) const {
    auto& tile = Instantiate(MapPrefab, MapRoot.Get()).Require<MapComponent>();
    tile.Name->SetSprite(AssetManager::Instance()->GetRoadName(map.MapName, false));
    tile.MapBackgroundImage->SetSprite(_bgAtlas.GetSprite(GetMapBgSpriteName(_themeModel->ThemeId, map.MapId)));
    tile.MapMainImage->SetSprite(GetMapImage(map.ThemeId, UnlockedPicture));
    tile.LockedImage->SetSprite(GetMapImage(map.ThemeId, LockedPicture));
    // Applies only to the locked picture; the unlocked one keeps the template's place.
    if (map.ThemeId == "t003") tile.LockedImage->GetRect().SetX(LockedGhostX);
    return tile;
}

MapComponent& ThemeComponent::AddChallengeTile(const MapModel& map) const {
    auto& tile = Instantiate(ChalPrefab, MapRoot.Get()).Require<MapComponent>();
    tile.CItemImage->SetSprite(GetChallengeItemImage(map.ThemeId));
    // In the order of ThemeIds, as the index comes from FindTheme.
    const std::array backgrounds{_hummingbirdChallengeImage, _zephyrosChallengeImage, _ghostChallengeImage};
    if (const auto theme = FindTheme(_themeModel->ThemeId)) {
        tile.MapBackgroundImage->SetSprite(backgrounds[*theme]);
    } else {
        CDebug::LogError("Not supported themeId : " + _themeModel->ThemeId);
    }
    return tile;
}

// Redraws a tile whenever one of the joined values changes. The callbacks ignore their arguments
// and read the map again, so they rely on _themeModel keeping the map alive. Stars depend on the
// rate, which only roads show, so challenges get no second subscription.
void ThemeComponent::Follow(MapComponent& tile, const MapModel& map) {
    CombineLatest(tile, map.Locked, map.Record, [this, &tile, &map](bool, int) {
        ShowLock(tile, map);
        ShowRecord(tile, map);
    });
    if (map.IsRoad())
        CombineLatest(tile, map.Locked, map.Rate, [this, &tile, &map](bool, int) { ShowStars(tile, map); });
}

void ThemeComponent::ShowLock(const MapComponent& tile, const MapModel& map) const {
    const bool locked = map.Locked.Value();
    tile.LockedImage->SetEnabled(locked);
    (map.IsRoad() ? tile.MapMainImage : tile.CBestImage)->SetEnabled(!locked);
}

void ThemeComponent::ShowRecord(const MapComponent& tile, const MapModel& map) const {
    const int record = map.Record.Value();
    // An unlocked road without a record shows nothing, whereas an unlocked challenge shows its
    // score even when it is 0.
    tile.Record->SetEnabled(!map.Locked.Value() && (record > 0 || !map.IsRoad()));
    tile.Record->SetText(map.IsRoad() ? StringUtils::GetTimeString(record) : GetScoreString(record));
}

void ThemeComponent::ShowStars(const MapComponent& tile, const MapModel& map) const {
    // This runs again with each change of lock or rate, so the old stars must go first or they
    // would pile up. Clearing before the lock check also leaves a locked tile without stars.
    tile.StarRoot->DestroyChildren();
    if (map.Locked.Value()) return;
    for (int star = 0; star < MaxStars; ++star) {
        // A rate of 2 gives earned stars at places 0 and 1 and missing ones after that.
        const Sprite& sprite = miniStartSprites[star < map.Rate.Value() ? EarnedStar : MissingStar];
        Instantiate(miniStar, tile.StarRoot.Get()).Require<Image>().SetSprite(sprite);
    }
}

/// The end of the unbroken run of unlocked maps.
int ThemeComponent::StartPage() const {
    // Looks one map ahead: with maps 0 and 1 open and 2 locked it stops at page 1, even if a later
    // map is open. Page 0 is the answer when nothing is unlocked.
    int page = 0;
    while (page < ChallengePage() && !_themeModel->Maps[page + 1]->Locked.Value())
        ++page;
    return page;
}

int ThemeComponent::ChallengePage() const {
    return _themeModel->Maps.Count() - 1;
}

MapComponent& ThemeComponent::TileAt(int page) const {
    return MapRoot->Child(page).Require<MapComponent>();
}

void ThemeComponent::OnStart() {
    _challengeModeButton->PressedChanged.Subscribe(
        this, [this](bool pressed) { _buttonImage->SetSprite((pressed ? _pressedImage : _normalImage)[arrowIndex]); });
    // The arrow is read at the time of the click, so the same button serves both directions.
    _challengeModeButton->Clicked.Subscribe(this,
                                            [this] { arrowIndex == BackToRoads ? MoveToRoad() : MoveToChallenge(); });
}

void ThemeComponent::OnFrame() {
    // The pager is set by Init, and until then there are no tiles to compare.
    if (!_pager) return;
    // Only the nearest tile and its neighbours can lie under the centre.
    const int nearest = _pager->GetNearestPage();
    const Vec2 centre = ScrollRect->GetRect().ScreenPosition();
    const auto isUnderCentre = [&](int page) {
        return page >= 0 && page <= ChallengePage() && UiRect::Of(MapRoot->Child(page)).Contains(centre);
    };
    // When the centre lies in a gap or beyond the ends, the tiles keep their last look.
    if (!isUnderCentre(nearest)) return;

    // Where two tiles overlap at the centre, both get the halfway look and the method ends, so the
    // arrow does not change until one tile has the centre alone.
    for (const int neighbour : {nearest - 1, nearest + 1}) {
        if (!isUnderCentre(neighbour)) continue;
        TileAt(neighbour).Show50();
        return TileAt(nearest).Show50();
    }
    for (int page = 0; page <= ChallengePage(); ++page)
        page == nearest ? TileAt(page).ShowMain() : TileAt(page).ShowHueOff();
    OnChangeIndex(nearest);
}

void ThemeComponent::OnChangeIndex(int index) {
    // Called on each frame with a settled tile, so an unchanged index returns before the sprite is
    // set again.
    if (std::exchange(_currentIndex, index) == index) return;
    arrowIndex = index == ChallengePage() ? BackToRoads : TowardChallenge;
    _buttonImage->SetSprite(_normalImage[arrowIndex]);
}

void ThemeComponent::MoveToPage(int page) const {
    _pager->MoveToPage(page);
}

void ThemeComponent::MoveToChallenge() const {
    MoveToPage(ChallengePage());
}

void ThemeComponent::MoveToRoad() const {
    const auto isOpenRoad = [](const MapModel& map) { return map.IsRoad() && !map.Locked.Value(); };
    // Searches backwards from the challenge, which is itself skipped as it is no road. If no road
    // is open the search ends at page 0.
    int page = ChallengePage();
    while (page > 0 && !isOpenRoad(*_themeModel->Maps[page]))
        --page;
    MoveToPage(page);
}

void ThemeComponent::ShowThemeUnlock() const {
    if (UnLockAnimation) UnLockAnimation->SetActive(true);
}

void ThemeComponent::HideThemeUnlock() const {
    if (UnLockAnimation) UnLockAnimation->SetActive(false);
}

// The digits after the first six characters are the road's number: "ROAD0107" in the first theme
// gives "imgHummingbirdMap07@2x". An unknown theme falls back to "imgHummingbirdMap01@2x" without
// parsing the id. For a known theme the id must have digits there, or substr or stoi throws.
std::string ThemeComponent::GetMapBgSpriteName(const std::string& themeId, const std::string& mapId) {
    constexpr std::array Names{"Hummingbird", "Zephyros", "Ghost"};
    constexpr std::size_t RoadNumberStart = std::string_view("ROAD01").size();
    const auto theme = FindTheme(themeId);
    return Format("img{0}Map{1:D2}@2x", Names[theme.value_or(0)], theme ? std::stoi(mapId.substr(RoadNumberStart)) : 1);
}

std::string ThemeComponent::GetScoreString(int score) {
    return Format("{0:N0}", score);
}

Sprite ThemeComponent::GetMapImage(const std::string& themeId, int index) const {
    const std::array pairs{&_hummingbirdMainImage, &_zephyrosMainImage, &_ghostMainImage};
    return pairs[RequireTheme(themeId)]->at(index);
}

Sprite ThemeComponent::GetChallengeItemImage(const std::string& themeId) const {
    return challengeItems[RequireTheme(themeId)];
}

} // namespace Tessaro
