#pragma once

namespace Tessaro {

/// Takes this frame's press of the back key for a screen or pop-up of the lobby, unless a message or a reward box
/// covers it: those are closed by their own buttons, and what lies under them must stay. Ask it last.
bool TakeBackUnlessCovered();

} // namespace Tessaro
