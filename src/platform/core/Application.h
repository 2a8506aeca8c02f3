#pragma once

#include "platform/core/BuildSettings.h"
#include "platform/core/System.h"
#include "platform/reactive/Observable.h"

namespace Platform {

struct DeviceInfo {
    std::string model = "Virtual device";
    std::string osVersion = "1.0";
    /// ISO 639-1, such as "en" or "ko".
    std::string language = "en";
    /// ISO 3166-1, such as "US" or "KR".
    std::string region = "US";

    /// This machine, and the locale of this process's environment.
    static DeviceInfo OfThisMachine();
};

/// The program as its surroundings see it. Whoever runs the engine fills in the first group and honours the second.
class Application : public System {
public:
    BuildSettings Settings;
    DeviceInfo Device;
    /// True while the window has lost the focus or is minimised.
    Observable<bool> InBackground;

    int FramesPerSecond = 60;
    bool KeepScreenAwake = false;
    /// Addresses to show in the user's browser; see OpenUrl.
    Signal<std::string> UrlRequested;

    /// Asks for a web page. Anything but an http or https address is ignored and gives false.
    bool OpenUrl(const std::string& url) const;

    /// The program ends after this frame.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

private:
    bool _quitRequested = false;
};

/// True for an http or https address with a host and without blanks or control characters.
bool IsWebUrl(std::string_view url);

} // namespace Platform
