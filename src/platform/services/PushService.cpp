#include "platform/services/PushService.h"

#include "platform/reactive/Timers.h"
#include "platform/storage/DataFolder.h"

#include <fmt/core.h>
#include <random>

namespace Platform {
namespace {

constexpr std::string_view TokenFile = "push-token";

std::string LoadOrMakeToken() {
    const DataFolder& folder = Use<DataFolder>();
    if (auto stored = folder.Read(TokenFile)) return *stored;
    // Not the engine's generator: a token should not follow from the seed, nor shift what does.
    std::random_device chance;
    std::string token = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    folder.Write(TokenFile, token);
    return token;
}

} // namespace

void LocalPushService::Register(Owner owner, std::function<void(const std::string&)> onToken) {
    if (Failing) return;
    const auto answer = [onToken = std::move(onToken)] { onToken(LoadOrMakeToken()); };
    After(owner, 0, answer, TimeBase::Real);
}

} // namespace Platform
