/*
 * Loads a page into the platform's web view and keeps it centred, working out the margins anew on
 * each frame.
 */
#include "server/startup/AgreementWebView.h"

#include "platform/render/Screen.h"
#include "platform/services/WebView.h"
#include "platform/ui/Canvas.h"

namespace Tessaro {

void AgreementWebView::ShowWebView(const std::string& url) {
    WebView& view = Use<WebView>();
    view.Load(url);
    view.SetMargins(GetMargins());
    view.SetVisible(true);
}

void AgreementWebView::HideWebView() {
    Use<WebView>().SetVisible(false);
}

Insets AgreementWebView::GetMargins() const {
    const float scale = GetNode().GetInParents<Canvas>()->Scale();
    // At scale 1 a screen of 1001 by 925 gives trunc(203.5) = 203 and 100.
    const Vec2 margin = glm::trunc((Use<Screen>().Size() - PageSize * scale) / 2.0f);
    return {margin.x, margin.y, margin.x, margin.y};
}

void AgreementWebView::OnFrame() {
    Use<WebView>().SetMargins(GetMargins());
}

} // namespace Tessaro
