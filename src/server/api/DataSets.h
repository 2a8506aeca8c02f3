#pragma once

#include "data/records/MainModel.h"

/// Writes the server's data sets into the model hub, the preferences and the database. A set's new checksum is stored
/// only after the set itself has been, so a set that could not be stored is sent again at the next start.
namespace Tessaro::Network::DataSets {

/// The thirteen stored checksums, for the begin request.
Checksum StoredChecksums();

void ApplyBegin(const MainModel::SyncData& sets);

/// Leaves the achievements alone, and takes an empty list of riders for the two that everybody owns.
void ApplySync(MainModel::SyncData sets);

} // namespace Tessaro::Network::DataSets
