#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui::main {

/// One banner of the main screen.
class EventComponent : public Platform::Component {
public:
    // Set by the template.
    Ref<Label> Contents;
    Ref<Label> Timer;
    Ref<Image> MainImage;
    Ref<Button> MainButton;
    /// The mark of a banner that has not been tapped yet.
    Ref<Node> NewButton;

    /// May be called again with another notice.
    void SetData(std::shared_ptr<EventNotice> eventNotice);
    const std::shared_ptr<EventNotice>& Notice() const { return _notice; }

private:
    void OnDestroy() override { _disposable.Dispose(); }
    void FetchPicture();
    void Open() const;

    std::shared_ptr<EventNotice> _notice;
    /// The click and the download of the present notice.
    DisposableGroup _disposable;
};

} // namespace Tessaro::Ui::main
