/*
 * Builds a page for each theme in the hub's stage model and presents them in a routine: the pages
 * fade in one by one, then the unlocks play, then the view may scroll to a challenge. The pages
 * are built in OnStart, and later activations only run the routine again. A page reports the
 * chosen map through its ShowDetails callback, which opens the one shared pop-up, and
 * LoadPlayScene puts the choice in the hub before the scene changes. _popUpOpen decides whether
 * going back closes the pop-up or leaves the screen.
 */
#include "lobby/stage/StagePresenter.h"

#include "foundation/CDebug.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "lobby/BackKey.h"
#include "lobby/stage/MapDetailComponent.h"
#include "lobby/stage/ThemeComponent.h"
#include "lobby/widgets/MainCurrentBikePresenter.h"
#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro {
namespace {

constexpr double SecondsBetweenPages = 0.15;
constexpr double SecondsPerUnlock = 0.5;

} // namespace

void StagePresenter::OnCreate() {
    const auto hide = [](Node& popUp) { popUp.SetActive(false); };
    mapDetailComponent = Instantiate(MapDetailPrefab, &GetNode(), hide).Require<MapDetailComponent>();
}

void StagePresenter::OnActivate() {
    ShowCurrentBike();
    // Before OnStart there are no pages, so the first showing is presented by MakeStageUI instead.
    if (!themeComponents.empty()) Run(Present());
}

void StagePresenter::OnStart() {
    backButton->Clicked.Subscribe(this, [this] {
        if (!_popUpOpen) GoBack(GameEvent::UIMain);
    });
    upperButton->Clicked.Subscribe(this, [] { GameEventManager::TriggerEvent(GameEvent::UIMyBike); });
    MakeStageUI();
}

void StagePresenter::OnFrame() {
    if (!TakeBackUnlessCovered()) return;
    _popUpOpen ? DisablePopUp(mapDetailComponent->GetNode()) : GoBack(GameEvent::UIMain);
}

void StagePresenter::OnDestroy() {
    if (AssetManager::InstanceExists()) AssetManager::Instance()->UnLoadStageBundle();
}

void StagePresenter::DisablePopUp(Node& popUp) {
    _popUpOpen = false;
    BasePresenter::DisablePopUp(popUp);
}

void StagePresenter::ShowCurrentBike() const {
    _currentBikePresenter->MakeBikeModel();
    const CurrentMyBikeModel& bike = Hub().CurrentMyBikeModel;
    enhancedLevel->SetSprite(AssetManager::Instance()->GetEnhancedLevel(bike.EnhancedLevel));
    // Without a bike model the name and the rank picture stay as they were, and an empty grade
    // likewise leaves the rank picture alone.
    if (!bike.BikeModel) return;
    bikeName->SetText(bike.BikeModel->BikeName.Value());
    const std::string& grade = bike.BikeModel->Level.Value();
    if (!grade.empty()) rankLevel->SetSprite(AssetManager::Instance()->GetRankLevel(grade));
}

void StagePresenter::MakeStageUI() {
    CDebug::Log("MakeStageUI");
    for (const auto& [themeId, theme] : Hub().StageModel.Stages)
        AddThemePage(theme);
    Instantiate(upcomingPrefab, themeRoot.Get());
    Run(Present());
}

void StagePresenter::AddThemePage(const std::shared_ptr<ThemeModel>& theme) {
    const Template source = AssetManager::Instance()->GetThemeModel(theme->ThemeId);
    auto& page = Instantiate(source, themeRoot.Get()).Require<ThemeComponent>();
    const auto unlocked = std::ranges::count_if(theme->Maps, [](const auto& map) { return !map->Locked.Value(); });
    // Must be set before Init, which reads the count. The count is taken once, here, so a map
    // unlocked later does not change it.
    page.ThemeInterface = std::make_shared<ThemeInterface>(static_cast<int>(unlocked));
    // Holding the shared pointer keeps the theme alive for as long as the page can call back.
    page.ShowDetails = [this, theme](int index) { ShowDetails(*theme, index); };
    page.Init(theme);
    themeComponents[theme->ThemeId] = page;
}

void StagePresenter::ShowDetails(const ThemeModel& theme, int page) {
    PlayButtonSound(AudioItem::BUTTON_CLICK_1);
    const auto onClose = [] {};
    // Clears the flag when the pop-up reports itself hidden, so that the next back press leaves
    // the screen.
    const auto onHidden = [this] { _popUpOpen = false; };
    mapDetailComponent->Show(*theme.Maps[page], theme.ThemeName, &LoadPlayScene, onClose, onHidden);
    _popUpOpen = true;
}

void StagePresenter::LoadPlayScene(const std::string& mapId, const std::string& themeName, const std::string& mapName,
                                   const std::string& themeId, int record, int rate) {
    // "ROAD0103" does not contain "CROAD" and starts a road race; an id such as "CROAD01" does and
    // starts a challenge.
    const bool isChallenge = mapId.find("CROAD") != std::string::npos;
    Hub().SetCurrentStageData(mapId, mapName, themeName, themeId,
                              isChallenge ? MissionType::Challenge : MissionType::Road, record, rate);
    TessaroSceneManager::Instance()->ChangeScene(isChallenge ? SceneName::ChallengeGame : SceneName::RoadGame);
}

void StagePresenter::ScrollToRoadId(const std::string& themeId, int index) const {
    themeComponents.at(themeId)->MoveToPage(index);
}

Routine StagePresenter::Present() {
    co_await FadeInPages();
    for (const auto& [themeId, page] : themeComponents)
        co_await PresentUnlocks(themeId);
    // Comes after the loop because PresentUnlocks reads this model for each theme. Without it the
    // next showing would play the same unlocks again.
    Hub().UnLockModel.Reset();

    // Reading the flag also clears it, so one request scrolls only once.
    if (std::exchange(Hub().ShowChallengePopUp, false)) {
        CDebug::Log("Move to Challenge!!");
        // The roads take pages 0 to RoadsPerTheme - 1, so this index is the challenge behind them.
        ScrollToRoadId("t001", RoadsPerTheme);
    }
}

// Hides every panel, then activates the theme pages in order of theme id with a pause after each;
// three pages take 0.45 seconds. The last loop brings back the panels that are not theme pages,
// such as the upcoming one.
Routine StagePresenter::FadeInPages() {
    for (Node* panel : themeRoot->Children())
        panel->SetActive(false);
    for (const auto& [themeId, page] : themeComponents) {
        page->GetNode().GetOrAdd<Animator>().SetController(themeAnimator);
        page->GetNode().SetActive(true);
        co_await Seconds(SecondsBetweenPages);
    }
    for (Node* panel : themeRoot->Children())
        panel->SetActive(true);
}

// The id is taken by value because the routine outlives the call's arguments across its waits. The
// copy of the unlocks likewise holds while the routine is suspended, and a theme without an entry
// gets an empty one, so nothing is shown for it.
Routine StagePresenter::PresentUnlocks(std::string themeId) {
    const UnLockRoad unlocks = Hub().UnLockModel.UnLockRoads[themeId];
    const std::shared_ptr<ThemeModel> theme = Hub().StageModel.Stages.at(themeId);
    const ThemeComponent& page = *themeComponents.at(themeId);
    if (unlocks.UnLockTheme) {
        page.ShowThemeUnlock();
        co_await Seconds(SecondsPerUnlock);
    }
    for (const std::string& mapId : unlocks.RoadId) {
        for (int index = 0; index < theme->Maps.Count(); ++index) {
            // The unlocks name maps by id while the pager wants a position, hence the search; an
            // id that the theme lacks is passed over without a wait.
            if (theme->Maps[index]->MapId != mapId) continue;
            ScrollToRoadId(themeId, index);
            page.TileAt(index).ShowUnlockEffect();
            co_await Seconds(SecondsPerUnlock);
        }
    }
}

} // namespace Tessaro
