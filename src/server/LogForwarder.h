#pragma once

#include "foundation/Prelude.h"
#include "platform/core/Log.h"

namespace Tessaro::Scripts::Utils {

/// One error, as the log collector takes it.
struct VardoParam {
    std::string projectName;
    std::string projectVersion;
    std::string body; ///< The line, ", " and where it came from.
    std::string osType;
    std::string osVersion;
    std::string device;
    std::string nickName;
};

/// Posts every error and exception that is logged to the collector, if the build names one. It awaits no reply and logs
/// nothing of its own, so a failure to send cannot feed it.
class LogForwarder : public Component {
public:
    // Set by the template.
    std::string ProjectName = "skarvel";

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogLevel type);
    void Send(const VardoParam& data);

private:
    void OnCreate() override;
    void OnActivate() override;
};

} // namespace Tessaro::Scripts::Utils
