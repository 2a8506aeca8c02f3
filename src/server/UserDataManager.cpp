#include "server/UserDataManager.h"

#include "platform/core/Application.h"
#include "server/DeviceIdentity.h"

namespace Tessaro {

void UserDataManager::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
}

void UserDataManager::OnStart() {
    OsType = DeviceIdentity::IsIPhone() ? "i" : DeviceIdentity::IsAndroid() ? "a" : "u";
    OsVersion = DeviceIdentity::AndroidVersion().value_or("");
    Device = Use<Application>().Device.model;
}

} // namespace Tessaro
