#include "playtest/driver/LobbySteps.h"

#include "lobby/UIController.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Button.h"

namespace Playtest {

void EnterLobby(Session& game) {
    game.Tap("Start");
    game.UntilVisible("StartButton");

    const Ref<Node> calendar = Use<SceneTree>().FindComponent<Tessaro::UIController>()->attendanceObject;
    if (!calendar || !calendar->IsActive()) return;
    game.Tap(calendar->GetAllInTree<Button>(Include::Inactive).back()->GetNode().Path());
    game.UntilGone(calendar->Name());
}

} // namespace Playtest
