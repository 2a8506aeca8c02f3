/*
 * Copies the stored flip setting into the toggle at creation and does not follow later changes.
 */
#include "lobby/settings/FlipController.h"

#include "foundation/prefs/SettingPref.h"
#include "platform/ui/Toggle.h"

void FlipController::OnCreate() {
    GetNode().Require<Platform::Toggle>().SetOn(Tessaro::SettingPref::GetFlipControl());
}
