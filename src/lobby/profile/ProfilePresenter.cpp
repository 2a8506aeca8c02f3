/*
 * Runs the profile screen: it binds labels to the profile's observable values, dresses a preview
 * rider and lays the helmets out in pages of cells. The preview is built on activation and removed
 * on deactivation, while the pages and subscriptions are made once in OnStart. A chosen helmet,
 * whether from a cell or a pop-up, ends in HelmetSelected, which stores it and then refreshes both
 * preview and flags. The shared _popUpOpend flag stops the back key from leaving the screen and
 * turns the cells' effects off while a pop-up is open.
 */
#include "lobby/profile/ProfilePresenter.h"

#include "foundation/CDebug.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/FontSize.h"
#include "foundation/ui/Messages.h"
#include "lobby/PopUpParam.h"
#include "lobby/profile/CharacterPresenter.h"
#include "lobby/profile/HelmetPopUps.h"
#include "lobby/profile/ProfileCharacterAnimController.h"
#include "lobby/widgets/BikeShopIndicators.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Format.h"
#include "platform/render/SunLight.h"
#include "platform/services/GamesService.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScroller.h"
#include "race/RaceAccess.h"
#include "race/achievements/AchievementManager.h"

#include <set>

namespace Tessaro::Ui {
namespace {

constexpr double ClickGap = 0.4;
constexpr double MetresPerKilometre = 1000;
constexpr float KoreanCaptionSize = 22;
constexpr float CaptionSize = 16;
/// Where the rider stands in the panel as the template made it, and in a square one.
constexpr Vec3 StandInLowPanel{0, -1.4f, 1};
constexpr Vec3 StandInSquarePanel{0, -1.3f, 1.2f};

ProfileModel& Profile() {
    return *Hub().ProfileModel;
}

std::string OutOf(int count, int total) {
    return Format("{0} / {1}", count, total);
}

} // namespace

void ProfilePresenter::OnCreate() {
    const std::pair<Ref<Label>, const char*> captions[] = {
        {changeCharacterText, "changeCharacter"},
        {rankText, "profileBtnLeaderBoard"},
        {profileHeaderName, "profile"},
        {helmetPanelName, "helmet"},
        {achieveText, "profileBtnAllAchievement"},
        {missionName, "profileTitleMissionCount"},
        {distanceName, "profileTitleRunLength"},
        {goldName, "profileTitleTotalGold"},
        {ownBicycleName, "profileTitleTotalBike"},
    };
    for (const auto& [label, key] : captions)
        label->SetText(TextOf(key));
    ChangeFontSize();
}

void ProfilePresenter::OnActivate() {
    GameEventManager::StartListening(GameEvent::UIHidePopUp, this, &ProfilePresenter::HideMessage);
    GameEventManager::StartListening(GameEvent::UIChangeCharacter, this, &ProfilePresenter::LoadCharacter);
    _characterCamera->SetActive(true);
    // The rider is rebuilt on each activation, since OnDeactivate destroys it. The
    // change-character event runs the same method while the screen stays open.
    LoadCharacter();
    _characterLight->SetEnabled(true);
    ShowBikeCount();
    Profile().HelmetChangeAlert.Set(false);
}

void ProfilePresenter::OnStart() {
    CalculateHeight();
    Hub().UpdateHelmetList();
    FollowTotals();
    BuildHelmetPages();
    // The total is the number of cells, so this comes after BuildHelmetPages has made them.
    _ownHelmetCount.Subscribe(
        this, [this](int count) { helmetCount->SetText(OutOf(count, static_cast<int>(_cells.size()))); });
    // Replacements are compared with existing cells, so this too has to follow the build.
    FollowReplacements();
    BindButtons();
    Hub().NewMailBox.Subscribe(this, [this](bool isNew) { newMsgAlert->SetActive(isNew); });
}

void ProfilePresenter::OnFrame() {
    // With a pop-up open the test stops at the flag, so TakeBackKey is not called and the key is
    // not used up here.
    if (!_popUpOpend.Value() && TakeBackKey()) GoBack(GameEvent::UIMain);
}

void ProfilePresenter::OnDeactivate() {
    GameEventManager::StopListening(this);
    RemoveCharacter();
    _characterCamera->SetActive(false);
    _characterLight->SetEnabled(false);
}

void ProfilePresenter::OnDestroy() {
    // The check keeps the teardown from asking for a manager that has already gone.
    if (AssetManager::InstanceExists()) AssetManager::Instance()->UnloadProfileBundle();
}

void ProfilePresenter::ChangeFontSize() const {
    for (const Ref<Label>& label : {achieveText, changeCharacterText, rankText})
        SetFontSize(*label, TessaroPref::GetCurrentLan() == LanguagesType::kor ? KoreanCaptionSize : CaptionSize);
}

// Gives the character panel the height the other rows leave, but no more than the safe width, so
// that it is square at most. The rider's place is then blended by how far the panel has grown from
// its template height towards a square. With a safe area of 1080 by 1920, rows of 1000 in total
// and a template height of 680, the panel becomes 920 high, squareness is 240 / 400 = 0.6, and the
// rider stands at y -1.34, z 1.12.
void ProfilePresenter::CalculateHeight() const {
    const Vec2 safeSize = safePanel->Size();
    float room = safeSize.y;
    for (const Ref<UiRect>& row : {helmetRect, missionRect, distanceRect, goldRect, bicycleRect})
        room -= row->Height();

    const float height = std::min(safeSize.x, room);
    // Read before SetHeight overwrites it. The blend needs the template's height, so a second run
    // would measure from the panel already resized.
    const float previous = characterPanel->Height();
    characterPanel->SetHeight(height);
    _characterView->SetSize(Vec2(height));

    const float squareness = (height - previous) / (safeSize.x - previous);
    _characterCamera->Child(0).SetLocalPosition(Lerp(StandInLowPanel, StandInSquarePanel, squareness));
}

void ProfilePresenter::FollowTotals() {
    Profile().MyNickName.Subscribe(this, [this](const std::string& name) { myNickNameText->SetText(name); });
    Profile().CollectedGold.Subscribe(this,
                                      [this](std::int64_t gold) { goldContent->SetText(Format("{0:N0}", gold)); });
    Profile().CompletedMission.Subscribe(
        this, [this](int count) { missionContent->SetText(OutOf(count, Profile().TotalMission)); });
    Profile().TotalDistance.Subscribe(this, [this](std::int64_t metres) {
        // Dividing as double hands the fraction of a kilometre to the formatter instead of cutting
        // it off; 12000 metres shows as 12km.
        distanceContent->SetText(Format("{0:N0}km", static_cast<double>(metres) / MetresPerKilometre));
    });
}

// Counts distinct models, not bikes: owning two bikes with the same BikeId and one with another
// gives 2.
void ProfilePresenter::ShowBikeCount() const {
    std::set<std::string> models;
    for (const auto& bike : Hub().MyBikesModel->MyBikeModels)
        models.insert(bike->BikeId);
    ownBicycleContent->SetText(OutOf(static_cast<int>(models.size()), Profile().TotalBicycle));
}

void ProfilePresenter::BindButtons() {
    const auto bind = [this](const Ref<Button>& button, AudioItem sound, std::function<void()> action) {
        OnClick(this, *button, std::move(action), {.throttle = ClickGap, .sound = sound});
    };
    bind(changeCharacter, AudioItem::BUTTON_CLICK_1, [this] {
        // Raised before the pop-up appears; the Closed handler below lowers it again.
        _popUpOpend.Set(true);
        characterPopUp->GetNode().SetActive(true);
    });
    characterPopUp->Closed.Subscribe(this, [this] { HideMessage(); });
    bind(achieveButton, AudioItem::BUTTON_CLICK_2, [] { AchievementManager::Instance()->ShowAchievements(); });
    bind(backButton, AudioItem::BUTTON_CLICK_1, [this] { GoBack(GameEvent::UIMain); });
    bind(msgButton, AudioItem::BUTTON_CLICK_1, [this] { ShowMessages(); });
    bind(rankButton, AudioItem::BUTTON_CLICK_2, [this] { ShowRank(); });
}

void ProfilePresenter::ShowMessages() {
    GameEventManager::TriggerEvent(GameEvent::UIShowPopUp, PopUpParam{PopUpType::MailBox});
    // The mailbox is opened through an event, so the flag is lowered by the UIHidePopUp listener
    // set in OnActivate.
    _popUpOpend.Set(true);
}

void ProfilePresenter::ShowRank() const {
    GamesService& service = Use<GamesService>();
    // Both the service's own state and the stored login flag have to say yes.
    if (service.IsAuthenticated() && TessaroPref::IsGameCenterLogin()) service.ShowLeaderboards();
}

// The preview.

void ProfilePresenter::LoadCharacter() {
    RemoveCharacter();
    _character = AssetManager::Instance()->GetGamePrefab(GameAssetType::Characters, TessaroPref::GetCharacterId());
    _character->Require<BodyRig>().SetEnabled(false);
    _character->Require<ProfileCharacterAnimController>().SetEnabled(true);
    _character->SetParent(&_characterCamera->Child(0));
    // Set after the parent, because the pose is relative to it: the rider lands exactly on the
    // stand that CalculateHeight moves.
    _character->SetLocalPose({});
    UpdateHelmet();
}

void ProfilePresenter::RemoveCharacter() {
    // Only the reference is dropped here. The helmet hangs on the rider's head and is destroyed
    // together with the rider.
    _curHelmet = nullptr;
    // The exchange empties _character before the node is destroyed, and makes a call without a
    // rider harmless.
    if (const auto character = std::exchange(_character, nullptr)) character->Destroy();
}

void ProfilePresenter::UpdateHelmet() {
    LoadHelmet(TessaroPref::GetCurrentHelmet());
}

// Puts a helmet on the current rider, which must be loaded already. The first helmet on a rider
// sits at the head's origin; a later one takes over the full local pose of the helmet it replaces,
// which is then destroyed.
void ProfilePresenter::LoadHelmet(const std::string& helmetId) {
    Node& helmet = AssetManager::Instance()->GetGamePrefab(GameAssetType::Helmets, helmetId);
    helmet.SetParent(_character->Require<BodyRig>().Head.Get());
    helmet.SetLocalPosition(Vec3(0));
    if (_curHelmet) {
        helmet.SetLocalPose(_curHelmet->LocalPose());
        _curHelmet->Destroy();
    }
    _curHelmet = helmet;
    // Comes after the helmet is attached, so that the new node gets the camera's layer along with
    // the rest of the rider.
    _character->SetLayerInTree(_characterCamera->Layer());
}

// The collection.

void ProfilePresenter::BuildHelmetPages() {
    if (Profile().HelmetList.IsEmpty()) return;

    Node* page = nullptr;
    int pageCount = 0;
    int startPage = 0;
    for (const auto& helmet : Profile().HelmetList) {
        if (_cells.size() % HelmetsPerPage == 0) {
            page = &Instantiate(helmetPagePrefab, helmetItemRoot.Get());
            ++pageCount;
        }
        AddHelmetItem(helmet, *page);
        CountWhenUnlocked(*helmet);
        // pageCount already includes the current page, so the worn helmet at index 4 is on the
        // second page and gives startPage 1. With none worn, the scroller starts on page 0.
        if (helmet->IsSelected.Value()) startPage = pageCount - 1;
    }

    _indicators->Init(pageCount, startPage);
    _scroller->PageChanged.Subscribe(this, [this](int index) { _indicators->OnChangePage(index); });
    _scroller->startPage = startPage;
    _scroller->Reload();
}

void ProfilePresenter::AddHelmetItem(const std::shared_ptr<HelmetModel>& helmet, Node& page) {
    auto& cell = Instantiate(helmetItemPrefab, &page).Require<HelmetItemComponent>();
    cell.GetNode().SetName(helmet->HelmetId);
    cell.OnPopUp = [this](bool open) { _popUpOpend.Set(open); };
    cell.OpenPopUp = std::bind_front(&ProfilePresenter::OpenHelmetPopUp, this);
    cell.onHelmetSelected = std::bind_front(&ProfilePresenter::HelmetSelected, this);
    cell.SetData(helmet);
    // Tied to the cell rather than to this presenter, because the handler holds a reference to the
    // cell.
    _popUpOpend.Subscribe(cell, [&cell](bool open) { open ? cell.DisableEffects() : cell.EnableEffects(); });
    _cells.emplace_back(cell);
}

// Recounts the whole list on a notification instead of adding one. A repeated notification, or one
// from a model that has since left the list, therefore cannot distort the number.
void ProfilePresenter::CountWhenUnlocked(const HelmetModel& helmet) {
    helmet.IsUnlocked.Subscribe(this, [this](bool) {
        const auto isUnlocked = [](const auto& entry) { return entry->IsUnlocked.Value(); };
        _ownHelmetCount.Set(static_cast<int>(std::ranges::count_if(Profile().HelmetList, isUnlocked)));
    });
}

void ProfilePresenter::FollowReplacements() {
    Profile().HelmetList.Changed.Subscribe(this, [this] {
        const auto& helmets = Profile().HelmetList;
        // Stops at the shorter of list and cells, so neither is read past its end. Cells are
        // matched by the identity of the model, not by helmet id, so a new object for the same
        // helmet also counts as a replacement.
        for (int index = 0; index < std::min(helmets.Count(), static_cast<int>(_cells.size())); ++index)
            if (!_cells[index]->Shows(*helmets[index])) ReplaceHelmetItem(index, helmets[index]);
    });
}

void ProfilePresenter::ReplaceHelmetItem(int index, const std::shared_ptr<HelmetModel>& helmet) {
    CDebug::Log(Format("ReplaceHelmetItem : {0}", index));
    _cells[index]->SetData(helmet);
    // The new model has its own IsUnlocked, which the subscription on the old one does not follow.
    CountWhenUnlocked(*helmet);
}

void ProfilePresenter::OpenHelmetPopUp(HelmetItemComponent::PopUpKind kind, const HelmetItem& item) {
    AbsHelmetPopUpPresenter* popUp = _achievementPopUp.Get();
    if (kind == HelmetItemComponent::PopUpKind::Unlocked) {
        // Opening the pop-up of an unlocked helmet counts as having seen it. The id must be in the
        // profile's list, as the result is used unchecked.
        Profile().FindHelmet(item.HelmetId)->IsNew.Set(false);
        _helmetPopUp->onHelmetSelected = std::bind_front(&ProfilePresenter::HelmetSelected, this);
        popUp = _helmetPopUp.Get();
    }
    // Filled before it is switched on, since the pop-up reads this data as it activates.
    popUp->SetData(item);
    popUp->GetNode().SetActive(true);
}

void ProfilePresenter::HelmetSelected(const std::string& helmetId) {
    // Stored first, because UpdateHelmet reads the worn helmet back from the preferences.
    TessaroPref::SetCurrentHelmet(helmetId);
    UpdateHelmet();
    // The flags are set on the whole list, so the helmet worn before loses its mark in the same
    // pass.
    for (const auto& helmet : Profile().HelmetList)
        helmet->IsSelected.Set(helmet->HelmetId == helmetId);
}

} // namespace Tessaro::Ui
