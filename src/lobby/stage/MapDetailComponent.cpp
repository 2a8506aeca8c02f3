/*
 * Fills a pop-up with one map's data and runs its showing and hiding. Show copies what it needs
 * from the model, picks the road or challenge layout and connects the exit button. Starting or
 * exiting clears _isShown and calls Hide, which deactivates the node after a delay and then runs
 * the disable callback. The subscriptions and the hide timer belong to compositeDisposable, which
 * Show clears first.
 */
#include "lobby/stage/MapDetailComponent.h"

#include "foundation/StringUtils.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/ui/Clicks.h"
#include "platform/animation/Animator.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/missions/MissionManager.h"

namespace Tessaro {

namespace {

constexpr double HideSeconds = 0.5;
constexpr double StartThrottleSeconds = 0.3;

} // namespace

void MapDetailComponent::Show(const MapModel& mapModel, const std::string& themeName, StartCallback startCallback,
                              OnClose closeCallback, OnDisable onDisable) {
    // Ends the previous exit handler, mission subscription and pending hide. Without this, a
    // pop-up shown again while hiding would be switched off by the old timer.
    compositeDisposable.Clear();
    GetNode().SetActive(true);
    _mapId = mapModel.MapId;
    _themeName = themeName;
    _mapName = mapModel.MapName;
    _themeId = mapModel.ThemeId;
    _record = mapModel.Record.Value();
    _rate = mapModel.Rate.Value();

    const bool locked = mapModel.Locked.Value();
    mapModel.IsRoad() ? ShowRoad(locked) : ShowChallenge();
    StartButton->SetInteractable(!locked);
    OfferExit(std::move(closeCallback));

    _startCallback = std::move(startCallback);
    _disableCallback = std::move(onDisable);
    _isShown = true;
    GetNode().Require<Animator>().SetTrigger("Show");
}

void MapDetailComponent::Hide() {
    // A second hide would trigger the animation again and run the disable callback twice.
    if (_hiding.IsActive()) return;
    GetNode().Require<Animator>().SetTrigger("Hide");
    _hiding = After(compositeDisposable, HideSeconds, [this] {
        _hiding.Dispose();
        GetNode().SetActive(false);
        StarRoot->DestroyChildren();
        // Copied before the call, since the callback may show the pop-up again and so replace the
        // stored one.
        if (const OnDisable hidden = _disableCallback) hidden();
    });
}

void MapDetailComponent::DoExit() {
    _isShown = false;
    Hide();
}

void MapDetailComponent::DoStart() {
    Hide();
    // Clearing the flag as it is read allows one start per showing: a second tap during the hide
    // finds it false.
    if (std::exchange(_isShown, false) && _startCallback) {
        _startCallback(_mapId, _themeName, _mapName, _themeId, _record, _rate);
    }
}

void MapDetailComponent::OnStart() {
    OnClick(this, *StartButton, [this] { DoStart(); },
            {.throttle = StartThrottleSeconds, .sound = AudioItem::BUTTON_CLICK_2});
}

const MapDetailComponent::Pictures& MapDetailComponent::PicturesOf(const std::string& themeId) const {
    if (themeId == "t001") return hummingBirdSprite;
    if (themeId == "t002") return zphyrosSprite;
    if (themeId == "t003") return ghostSprite;
    throw std::invalid_argument("Cannot find themeId : " + themeId);
}

void MapDetailComponent::ShowChallenge() {
    ThemeName->SetText("Challenge");
    MapName->SetSprite(challengeSprite);
    MapImage->SetSprite(GetChallengeImage(_themeId));
    // Hidden explicitly, because the same pop-up may have presented a road before.
    Description->GetNode().SetActive(false);
    RecordRoot->SetActive(false);
}

void MapDetailComponent::ShowRoad(bool locked) {
    ThemeName->SetText(_themeName);
    MapImage->SetSprite(GetMapLargeImage(_themeId));
    MapName->SetSprite(AssetManager::Instance()->GetRoadName(_mapName, true));
    Description->GetNode().SetActive(true);
    // Stays subscribed, so the text follows a change of mission until the next Show clears the
    // group.
    Hub().GetCurrentMission(_mapId).Subscribe(compositeDisposable, [this](std::shared_ptr<RMissionModel> mission) {
        Description->SetText(MissionManager::GetMissionString(mission.get()));
    });
    RecordRoot->SetActive(!locked);
    if (!locked) ShowRecord();
}

void MapDetailComponent::ShowRecord() {
    RecordText->SetText(StringUtils::GetTimeString(_record));
    // Hide removes the stars only when its timer fires, and a new showing can cancel that, so old
    // ones are removed here too.
    StarRoot->DestroyChildren();
    for (int star = 0; star < MaxStars; ++star) {
        // With a rate of 2, stars 0 and 1 are requested with true and the rest with false.
        const Sprite sprite = AssetManager::Instance()->GetDetailStar(star < _rate);
        Instantiate(detailStar, StarRoot.Get()).Require<Image>().SetSprite(sprite);
    }
}

void MapDetailComponent::OfferExit(OnClose closeCallback) {
    ExitButton->GetNode().SetActive(closeCallback != nullptr);
    if (!closeCallback) return;
    ExitButton->Clicked.Subscribe(compositeDisposable, [this, closeCallback = std::move(closeCallback)] {
        // The handler stays connected during the hide, so a further tap must not run the callback
        // again.
        if (!_isShown) return;
        DoExit();
        closeCallback();
    });
}

} // namespace Tessaro
