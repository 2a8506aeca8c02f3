#pragma once

#include "EngineTest.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"

#include <sys/resource.h>

namespace Testing {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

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
