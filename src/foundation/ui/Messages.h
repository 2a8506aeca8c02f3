// Short ways to the string table and the pooled message pop-up.
#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// The text of a string key, in the player's language.
std::string TextOf(const std::string& key);

/// Shows or hides the spinner that covers the screen while a request is awaited.
void ShowSpinner(bool show);

/// A message with one button, "ok". `onClosed` ends with `owner`.
void ShowMessage(Owner owner, const std::string& text, std::function<void()> onClosed = {});

/// A question with two buttons, whose captions are string keys. Either one closes it; the callbacks end with `owner`.
void AskQuestion(Owner owner, const std::string& text, const std::string& confirmKey, std::function<void()> onConfirm,
                 const std::string& cancelKey = "cancel", std::function<void()> onCancel = {});

} // namespace Tessaro
