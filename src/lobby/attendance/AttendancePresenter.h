#pragma once

#include "data/models/AttendModel.h"
#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

#include <array>

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui::Splash {

/// The calendar of daily rewards. It only shows them: the server has granted today's already.
class AttendancePresenter : public Component {
public:
    /// Small for a cell, large for today.
    using SpritePair = std::array<Sprite, 2>;

    static constexpr int DaysPerWeek = 7;
    static constexpr int DayCount = 2 * DaysPerWeek;

    // Set by the scene.
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _dayCounts;
    Ref<Image> _mainImage;
    Ref<Label> _todayText;
    /// One for each day, as the next two; each of these nodes carries an AttendanceComponent.
    std::vector<Ref<Node>> _dayObjects;
    std::vector<Ref<Label>> _days;
    std::vector<Ref<Image>> _daysImages;
    /// The last day of each week has a description, and the other days have an amount.
    Ref<Label> _7dayDescription;
    Ref<Label> _14dayDescription;
    std::vector<Ref<Label>> _count;
    Ref<Label> _buttonText;
    Ref<Label> _infoText;
    Ref<Button> _close;
    SpritePair _goldSprite;
    SpritePair _crankSprite;
    SpritePair _normalBoxSprite;
    SpritePair _bikeSprite;
    SpritePair _bronzeBoxSprite;
    SpritePair _silverBoxSprite;
    SpritePair _goldBoxSprite;
    Sprite _characterSprite;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;

    void FillCalendar(const AttendModel& calendar) const;
    void FillCell(int index, const AttendItem& reward) const;
    void ShowToday(const AttendItem& reward) const;
    /// Throws std::invalid_argument for a form that a calendar cannot hold.
    SpritePair SpritesOf(RewardForm form) const;
};

} // namespace Tessaro::Ui::Splash
