/*
 * Changes the sprite every 0.1 seconds, going from the last back to the first; loadingImage must
 * not be empty.
 */
#include "server/panels/NetworkLoadingPresenter.h"

#include "platform/reactive/Timers.h"
#include "platform/ui/Image.h"

namespace Tessaro::Ui {

void NetworkLoadingPresenter::OnActivate() {
    constexpr double FrameSeconds = 0.1;
    Every(WhileActive(), FrameSeconds, [this] { image->SetSprite(loadingImage[++index % loadingImage.size()]); });
}

} // namespace Tessaro::Ui
