/*
 * Passes informational lines through one shared switch, off until `SetUp` turns it on, while
 * errors bypass the switch and carry no tag.
 */
#include "foundation/CDebug.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <atomic>

namespace Plover::Utils {

namespace {

// Database jobs log from the worker thread.
std::atomic<bool> _debug = false;

} // namespace

void CDebug::SetUp(std::string_view baseUrl) {
    _debug = baseUrl.find("qa") != std::string_view::npos;
    // Goes through `Log` after the switch is set, so the line appears only when the switch is on.
    Log(Platform::Format("Check QA : {0}", IsOn()));
}

bool CDebug::IsOn() {
    return _debug;
}

void CDebug::Log(std::string_view text, std::source_location place) {
    if (_debug) Platform::Log::Info(Platform::Format("[{0}]{1}", TAG, text), place);
}

void CDebug::LogError(std::string_view text, std::source_location place) {
    Platform::Log::Error(text, place);
}

} // namespace Plover::Utils
