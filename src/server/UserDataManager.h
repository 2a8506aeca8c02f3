#pragma once

#include "foundation/Singleton.h"

namespace Tessaro {

/// The device's identity, for the records of the log forwarder. It is filled in the manager's first frame.
class UserDataManager : public Singleton<UserDataManager> {
public:
    std::string OsType;    ///< "i" on an iPhone, "a" on Android, otherwise "u".
    std::string OsVersion; ///< Only on Android.
    std::string Device;

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Tessaro
