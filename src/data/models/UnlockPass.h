#pragma once

#include "data/models/ModelsFwd.h"
#include "data/records/MainModel.h"

namespace Tessaro {

/// Puts the server's records on the themes' maps and opens what they have earned:
/// - a map with a record is open;
/// - a road with a star opens the next road, and a theme's last road the first of the next theme;
/// - a challenge course opens with any record in its theme; in the first theme, with one from the fifth road on.
/// Answers the maps that it opened without a record of their own.
ModelList<MapModel> RunUnlockPass(const ModelList<ThemeModel>& themes, const std::vector<MainModel::Stage>& records);

} // namespace Tessaro
