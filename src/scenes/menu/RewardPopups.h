#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// The calendar of daily rewards, with its AttendancePresenter.
void BuildAttendancePopup(Node& root);
/// The mail box, with its MailBoxPresenter and the detail inside it.
void BuildMailPopup(Node& root);

} // namespace Tessaro::Scenes
