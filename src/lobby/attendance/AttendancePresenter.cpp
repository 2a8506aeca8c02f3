/*
 * Fills a fourteen-day reward calendar from the attendance model in the hub, and asks to be closed
 * by raising an event. Fixed texts and the click handler are set in OnCreate, day labels and the
 * day count in OnActivate, and the cells with today's large picture in OnStart. A cell and the
 * large picture take their sprites from the same pairs, so a reward form needs an entry in
 * SpritesOf before either can show it.
 */
#include "lobby/attendance/AttendancePresenter.h"

#include "foundation/GameEventManager.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "lobby/attendance/AttendanceComponent.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::Splash {
namespace {

constexpr int Small = 0;
constexpr int Large = 1;

std::string DayText(int day) {
    return Format(TextOf("attendanceDate"), day);
}

std::string RewardText(const AttendItem& reward) {
    const auto box = [](const char* kind) { return Format(TextOf("attendanceItemBox"), kind); };
    switch (reward.RewardForm) {
    case RewardForm::Crank: return Format(TextOf("attendanceItemCrank"), reward.count);
    case RewardForm::Gold: return Format(TextOf("attendanceItemGold"), reward.count);
    case RewardForm::Bike: return TextOf("attendanceItemBike");
    case RewardForm::Character: return TextOf("attendanceItemCharacter");
    case RewardForm::NormalBox: return box("Normal");
    case RewardForm::GoldBox: return box("Gold");
    case RewardForm::SilverBox: return box("Silver");
    case RewardForm::BronzeBox: return box("Copper");
    // A form without a case gives an empty text, but ShowToday asks SpritesOf first, and that
    // throws for the same forms.
    default: return {};
    }
}

// The button and the back key both end here. The calendar does not hide its own node; it leaves
// that to the listener of the event.
void Close() {
    GameEventManager::TriggerEvent(GameEvent::UIHideAttendance);
}

} // namespace

void AttendancePresenter::OnCreate() {
    _title->SetText(TextOf("attendanceReward"));
    _description->SetText(TextOf("attendanceTodayTitle"));
    _buttonText->SetText(TextOf("attendanceTodayBtn"));
    _infoText->SetText(TextOf("attendanceNotice"));
    OnClick(this, *_close, Close, {.throttle = 0, .sound = AudioItem::BUTTON_CLICK_2});
}

void AttendancePresenter::OnActivate() {
    for (int day = 1; const Ref<Label>& label : _days)
        label->SetText(DayText(day++));
    _dayCounts->SetText(DayText(Hub().AttendModel.value().todayCount));
}

void AttendancePresenter::OnStart() {
    FillCalendar(Hub().AttendModel.value());
}

void AttendancePresenter::OnFrame() {
    if (Use<Input>().TakeBack()) Close();
}

void AttendancePresenter::FillCalendar(const AttendModel& calendar) const {
    const std::vector<AttendItem>& rewards = calendar.AttendItems;
    // The count starts at 1 and the index at 0: a count of 3 gives index 2, so cells 0 and 1 are
    // passed and cell 2 is today. A count of 0 gives -1, which marks no cell and leaves today's
    // picture and text as they are.
    const int today = calendar.todayCount - 1;
    if (today >= 0 && today < std::ssize(rewards)) ShowToday(rewards[today]);

    for (int index = 0; index < DayCount; ++index) {
        auto& cell = _dayObjects[index]->Require<AttendanceComponent>();
        // A calendar with fewer rewards than cells hides the rest: with 10 rewards, cells 10 to 13
        // go dark. Rewards after the fourteenth get no cell.
        if (index >= std::ssize(rewards)) {
            cell.GetNode().SetActive(false);
            continue;
        }
        FillCell(index, rewards[index]);
        if (index < today) cell.SetPassed();
        if (index == today) cell.SetToday();
    }
}

void AttendancePresenter::FillCell(int index, const AttendItem& reward) const {
    _daysImages[index]->SetSprite(SpritesOf(reward.RewardForm)[Small]);
    const int week = index / DaysPerWeek;
    // Indexes 6 and 13 close a week and show the reward's message instead of an amount.
    if (index % DaysPerWeek == DaysPerWeek - 1) {
        (week == 0 ? _7dayDescription : _14dayDescription)->SetText(reward.message);
    } else {
        // The last day of a week has no entry in _count, so later indexes move down by one for
        // each full week: index 5 stays 5, and index 7 becomes 6. The list therefore needs 12
        // entries.
        _count[index - week]->SetText(reward.count == 0 ? "" : std::to_string(reward.count));
    }
}

void AttendancePresenter::ShowToday(const AttendItem& reward) const {
    _mainImage->SetSprite(SpritesOf(reward.RewardForm)[Large]);
    _todayText->SetText(RewardText(reward));
}

AttendancePresenter::SpritePair AttendancePresenter::SpritesOf(RewardForm form) const {
    switch (form) {
    case RewardForm::Crank: return _crankSprite;
    case RewardForm::Gold: return _goldSprite;
    case RewardForm::Bike: return _bikeSprite;
    // A character has a single sprite, used at both sizes.
    case RewardForm::Character: return {_characterSprite, _characterSprite};
    case RewardForm::NormalBox: return _normalBoxSprite;
    case RewardForm::GoldBox: return _goldBoxSprite;
    case RewardForm::SilverBox: return _silverBoxSprite;
    case RewardForm::BronzeBox: return _bronzeBoxSprite;
    default: throw std::invalid_argument(Format("GetMinSprite : {0}", form));
    }
}

} // namespace Tessaro::Ui::Splash
