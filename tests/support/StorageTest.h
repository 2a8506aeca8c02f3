#pragma once

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <sys/resource.h>

namespace Testing {

/// While it exists, this process can write to no file.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit _limit{};
};

/// An engine with a data folder of its own and the preferences in it.
class StorageTest : private TemporaryFolder, public EngineTest {
protected:
    Platform::DataFolder& folder = engine.Add<Platform::DataFolder>(Path());
    Platform::Preferences& preferences = engine.Add<Platform::Preferences>();
};

} // namespace Testing
