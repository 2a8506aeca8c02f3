#pragma once

namespace Tessaro::Scenes {

/// The template of a BasicPopupComponent, for the pool "BasicUiPool" to offer. It brings its own canvas.
inline constexpr auto BasicPopupPath = "UI/prefabs/BasicPopup";
/// The template of a DefaultPopupController. It brings its own canvas.
inline constexpr auto DefaultPopupPath = "UI/prefabs/DefaultPopup";

void RegisterMessagePopups();

} // namespace Tessaro::Scenes
