// The two pop-ups of a helmet. Their owner fills one with SetData and then switches it on.
#pragma once

#include "lobby/profile/HelmetItem.h"

namespace Platform {
class Button;
class Graphic;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// Shows a helmet's picture, name and bonus.
class AbsHelmetPopUpPresenter : public Component {
public:
    // Set by the template.
    Ref<Image> HelmetImage;
    Ref<Label> abilityText;
    Ref<Button> closeButton;
    Ref<Label> Title;

    virtual void SetData(const HelmetItem& item);
    virtual void Close();

protected:
    AbsHelmetPopUpPresenter() = default;
    void OnActivate() override;

    std::string _helmetId;
    /// The helmet on show is the worn one.
    bool isSelected = false;

private:
    void OnDeactivate() override;

    std::function<void(bool open)> OnPopUp;
};

/// For an unlocked helmet, which can be put on.
class HelmetPopUpPresenter final : public AbsHelmetPopUpPresenter {
public:
    // Set by the template.
    Ref<Button> _applyButton;
    Ref<Label> _text;

    std::function<void(const std::string& helmetId)> onHelmetSelected;

    void ApplyHelmet();

private:
    void OnActivate() override;
};

/// For a locked helmet: what unlocks it, and how far the player has come.
class HelmetAchievementPresenter final : public AbsHelmetPopUpPresenter {
public:
    // Set by the template.
    Ref<Label> _header;
    Ref<Label> _ratio;
    Ref<Graphic> _ratioBar;
    Ref<Label> _contents;

    void SetData(const HelmetItem& item) override;
    void LoadString() const;

private:
    void OnCreate() override { LoadString(); }
};

} // namespace Tessaro::Ui
