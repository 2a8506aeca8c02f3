// What sign-up, linking and the account pop-ups all have to know about the sign-in providers.
#pragma once

#include "data/records/ProviderType.h"
#include "foundation/Prelude.h"
#include "foundation/prefs/LoginType.h"

namespace Tessaro::Providers {

/// The platform's games service as the server calls it.
ProviderType GamesServiceType();
ProviderType TypeOf(LoginType login);
/// The id that the provider's last sign-in gave; empty when there is none.
std::string StoredId(ProviderType provider);
/// The device's language as the account requests name it: "english", "korean".
std::string RequestLanguage();

/// Stores the provider's sign-in flag and sets the matching flag of the social model.
void MarkSignedIn(ProviderType provider);
/// Tells the player that a link could not be made, moved or removed.
void ReportFailure();
/// Links the provider's stored id to the game account, or raises `GameEvent::SyncServer` when another account holds
/// it. `onReply` runs first, whatever the reply.
void Link(Owner owner, ProviderType provider, std::function<void()> onReply = {});

} // namespace Tessaro::Providers
