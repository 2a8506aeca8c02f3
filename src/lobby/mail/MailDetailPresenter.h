#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// One mail's text, and the button that collects its reward. Its node is a child of the mail box's.
class MailDetailPresenter : public Component {
public:
    // Set by the scene.
    Ref<Label> title;
    Ref<Label> sender;
    Ref<Label> contents;
    Ref<Button> boxButton;
    Ref<Image> boxImage;
    Ref<Button> closeButton;
    Ref<Label> recvText;
    /// Shown while the attached bike would not fit into the garage.
    Ref<Node> garageFullNote;

    /// Before it is shown.
    void SetData(std::shared_ptr<const MailBoxModel> mail);

private:
    void OnCreate() override;
    void OnActivate() override;

    bool LacksGarageSlot() const;
    void Collect();
    void GrantCharacter(const std::string& characterId) const;
    void Close() const;

    std::shared_ptr<const MailBoxModel> _mail;
    /// The collect button has been used in this showing.
    bool _isProcessed = false;
};

} // namespace Tessaro::Ui
