#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// One row of the mail box. The list uses it for one mail after another.
class MailComponent : public Component {
public:
    // Set by the template.
    /// On the rows of reward mail only.
    Ref<Image> RewardImage;
    /// Likewise; shown once the reward has been collected.
    Ref<Node> CollectedMark;
    Ref<Label> SenderText;
    Ref<Label> TitleText;
    Ref<Label> timer;
    Ref<Button> mainButton;

    void SetData(std::shared_ptr<MailBoxModel> mail);

private:
    std::shared_ptr<MailBoxModel> _mailBox;
    DisposableGroup _compositeDisposable;
};

/// The picture of what is attached to a mail; nothing for a text or a reward of unknown form.
Sprite RewardPictureOf(const MailBoxModel& mail);

} // namespace Tessaro::Ui
