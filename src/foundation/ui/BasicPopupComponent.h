#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro {

/// The pooled message pop-up: a body, an optional title, and one or two buttons of which only the first click counts.
/// Its node carries an animator with the triggers "Show" and "Hide".
class BasicPopupComponent : public Component {
public:
    using Confirm = std::function<void()>;
    using Cancel = std::function<void()>;

    static constexpr std::string_view PoolName = "BasicUiPool";
    static constexpr std::string_view TemplateName = "BasicPopup";

    // Set by the template. A button's caption is the first label below it.
    Ref<Button> _confirmBtn;
    Ref<Button> _cancelBtn;
    Ref<Label> _body;
    /// May be empty.
    Ref<Label> _title;

    /// Whether hiding gives the pop-up back to its pool rather than destroying it.
    bool UsePool = false;

    /// A pop-up from the pool, ready to be opened.
    static BasicPopupComponent& GetInstance();

    // The pop-up can outlive whoever opens it, so the callbacks end with `owner`.

    /// The cancel button shows when it has a caption, even an empty one, or a callback.
    void OpenPopupRawString(Owner owner, const std::string& body, const std::string& confirmBtnStr,
                            const std::optional<std::string>& cancelBtnStr, Confirm confirm, Cancel cancel);
    void OpenPopupRawString(Owner owner, const std::string& title, const std::string& body,
                            const std::string& confirmBtnStr, const std::optional<std::string>& cancelBtnStr,
                            Confirm confirm, Cancel cancel);
    /// The text of a string key, with "ok" and "cancel".
    void OpenPopup(Owner owner, const std::string& key, Confirm confirm, Cancel cancel);

    /// Disarms both buttons and closes the pop-up without running a callback.
    void Hide();
    /// It has been answered, and is on its way out.
    bool IsHiding() const { return _hiding.IsActive(); }
    /// Gives a node, or else the pop-up's own, back to the pool.
    void Despawn(Node* node = nullptr);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void Arm(Button& button, const std::string& caption, const Callback<>& action);
    void Trigger(std::string_view name) const;

    DisposableGroup disposal;
    Subscription _hiding;
};

} // namespace Tessaro
