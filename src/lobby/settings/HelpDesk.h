#pragma once

#include <string>

/// The addresses of the help desk's pages for this player. Each is empty when there is no such page.
namespace Tessaro::HelpDesk {

std::string FaqUrl();
/// The form comes filled in with the nickname, the device and the game's version.
std::string ContactUrl();

} // namespace Tessaro::HelpDesk
