#pragma once

#include "lobby/profile/HelmetItem.h"
#include "platform/math/Color.h"

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// One cell of the helmet collection. It follows the flags of its helmet.
class HelmetItemComponent : public Component {
public:
    enum class PopUpKind { Unlocked, Locked };

    // Set by the template.
    Ref<Image> _helmetImage;
    Ref<Node> _lockedImage;
    Ref<Button> _showAchieve;
    Ref<Button> _selectHelmet;
    Ref<Node> buttonEffect;
    Ref<Node> _newImage;
    Ref<Node> _selectedImage;
    Ref<Node> _selectedEffect;
    Ref<Label> _btnText;
    Color _fadeColor{0.5f, 0.5f, 0.5f, 1};

    // Set by the owner, before SetData.
    std::function<void(const std::string& helmetId)> onHelmetSelected;
    std::function<void(bool open)> OnPopUp;
    std::function<void(PopUpKind kind, const HelmetItem& item)> OpenPopUp;

    std::string HelmetId;
    std::string AchievementId;

    void SetData(std::shared_ptr<HelmetModel> helmet);
    bool Shows(const HelmetModel& helmet) const { return _helmetModel.get() == &helmet; }
    void EnableEffects();
    void DisableEffects();
    void ShowHelmetAchieve(const HelmetModel& helmet) const;
    static Sprite GetHelmetImage(const std::string& helmetId);

private:
    void OnDestroy() override { _dataDisposable.Dispose(); }
    void ShowState(bool unlocked, bool selected) const;
    void ShowEffects() const;

    bool _enableEffect = true;
    std::shared_ptr<HelmetModel> _helmetModel;
    DisposableGroup _dataDisposable;
};

/// Marks the parts of a helmet collection; it does nothing itself.
struct HelmetComponent : Component {
    Ref<Label> HeaderName;
    Ref<Button> AllAchieve;
    Ref<Node> ItemRoot;
};

} // namespace Tessaro::Ui
