/*
 * Fills the two panels with their standard texts on creation and connects their buttons on each
 * activation. SetData then overrides single texts, so it has to come after OnCreate, which would
 * otherwise put the standard text back.
 */
#include "server/panels/ServerStatePanels.h"

#include "foundation/assets/AssetManager.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Tessaro::Ui {

void ForceUpdatePresenter::OnCreate() {
    const AssetManager& assets = *AssetManager::Instance();
    title->SetText(assets.GetString("updateTitle"));
    contents->SetText(assets.GetString("updateBody01") + '\n' + assets.GetString("updateBody02"));
    goAppsText->SetText(assets.GetString("updateBtn"));
}

void ForceUpdatePresenter::OnActivate() {
    // Tied to this activation, so that showing the panel again does not leave two handlers on the
    // button.
    goApps->Clicked.Subscribe(WhileActive(), [this] {
        // The page is requested first, while the program is still running to do it.
        Use<Application>().OpenUrl(url);
        Use<Application>().Quit();
    });
}

void ForceUpdatePresenter::SetData(const MainModel::UpdateData& updateData) {
    if (!updateData.message.empty()) contents->SetText(updateData.message);
    if (!updateData.link.empty()) url = updateData.link;
}

void ServerCheckPresenter::OnCreate() {
    const AssetManager& assets = *AssetManager::Instance();
    title->SetText(assets.GetString("routineInspectionTitle"));
    contents->SetText(assets.GetString("routineInspectionBody"));
    exitText->SetText(assets.GetString("ok"));
}

void ServerCheckPresenter::OnActivate() {
    exit->Clicked.Subscribe(WhileActive(), [] { Use<Application>().Quit(); });
}

void ServerCheckPresenter::SetData(const std::string& message) {
    if (!message.empty()) contents->SetText(message);
}

} // namespace Tessaro::Ui
