/*
 * Registers two message popups as templates. Each builder puts its controller and a canvas of the
 * order Messages on the root, then builds the popup onto that same node and binds its parts to the
 * controller.
 */
#include "scenes/common/MessagePopups.h"

#include "art/ui/Kit.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/DefaultPopupController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

View Message() {
    return Column({Paragraph().Named("Message").TextSize(32)}).Pad(0, 28);
}

View ConfirmButton() {
    return SecondaryButton("ok", Palette::Gold).Named("Confirm");
}

void BuildBasicPopup(Node& root) {
    auto& popup = root.Add<BasicPopupComponent>();
    root.Add<Canvas>(Order::Messages);
    Popup({},
          {
              Message().Bind(popup._body),
              Row({SecondaryButton("cancel").Named("Cancel").Bind(popup._cancelBtn),
                   ConfirmButton().Bind(popup._confirmBtn)}),
          })
        .Bind(popup._title, "Title")
        .BuildOn(root);
}

// Only the text and the caption are bound here. The press goes straight to Confirm, whereas the
// basic popup hands its two buttons to its component.
void BuildDefaultPopup(Node& root) {
    auto& popup = root.Add<DefaultPopupController>();
    root.Add<Canvas>(Order::Messages);
    Popup({},
          {
              Message().Bind(popup._mainText),
              ConfirmButton().Bind(popup._btnText).OnClick(popup, &DefaultPopupController::Confirm),
          })
        .BuildOn(root);
}

} // namespace

// Has to run before a popup is requested by either path.
void RegisterMessagePopups() {
    Use<Templates>().Register(BasicPopupPath, BuildBasicPopup);
    Use<Templates>().Register(DefaultPopupPath, BuildDefaultPopup);
}

} // namespace Tessaro::Scenes
