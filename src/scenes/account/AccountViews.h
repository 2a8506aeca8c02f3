// The pieces that sign-up shares with the lobby. Each view carries its component on its own node, for Bind.
#pragma once

#include "art/ui/View.h"

namespace Tessaro::Scenes {

/// A Button with a SocialLoginComponent; it fills its width.
Art::Kit::View ProviderButton(Color fill);
/// The same on a bright picture.
Art::Kit::View ProviderButton(Art::Kit::View background);
/// A CharacterComponent that shows this rider, or, without an id, waits for SetData.
Art::Kit::View RiderTile(float width, const std::string& characterId = {});

/// A LoginSyncPresenter and a SignOutPresenter. Both are hidden, and need a canvas above them.
Art::Kit::View AccountSyncPopup();
Art::Kit::View SignOutPopup();

} // namespace Tessaro::Scenes
