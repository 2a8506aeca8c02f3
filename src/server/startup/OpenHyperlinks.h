/*
 * Looks up the link under a tap on the label and asks the sign-up controller to show the page that
 * the link's text names.
 */
#pragma once

#include "foundation/CDebug.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "server/startup/SplashSignUpController.h"

namespace Tessaro::Scripts::Utils {

/// Opens the terms page whose link was tapped in the agreement sentence.
class OpenHyperlinks : public Component, public PointerHandler {
public:
    // Set by the template.
    Ref<Label> _contents;
    Ref<Splash::UiController::SplashSignUpController> _splashSignUpController;

private:
    void OnPointerClick(const PointerEvent& event) override {
        using TermsPage = Splash::UiController::SplashSignUpController::TermsPage;
        const auto link = _contents->LinkAt(event.position);
        if (!link) return;
        CDebug::Log(*link);
        // A match anywhere in the link is enough. Service is tested first and wins if both names
        // occur; a link with neither is logged and opens nothing.
        if (link->find("termService") != link->npos) return _splashSignUpController->ShowDetails(TermsPage::Service);
        if (link->find("termPrivacy") != link->npos) return _splashSignUpController->ShowDetails(TermsPage::Privacy);
    }
};

} // namespace Tessaro::Scripts::Utils
