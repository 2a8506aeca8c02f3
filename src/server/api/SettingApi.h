#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// The settings that the server keeps. Here code 501 is an ordinary failure.
class ISettingApi : public Object {
public:
    using OnCompleted = std::function<void()>;

    /// Stores the linked providers and both alert switches. It calls back alike on success and on failure.
    virtual void Get(Owner owner, OnCompleted onCompleted) = 0;
    /// These two only tell the server; the caller stores the switch.
    virtual void SetEventAlert(bool setting) = 0;
    virtual void SetNightGameAlert(bool setting) = 0;
};

class SettingApi final : public ISettingApi {
public:
    static constexpr std::string_view GetApi = "setting/get";
    static constexpr std::string_view SetApi = "setting/set";

    void Get(Owner owner, OnCompleted onCompleted) override;
    void SetEventAlert(bool setting) override;
    void SetNightGameAlert(bool setting) override;

private:
    void Set(const std::string& key, bool value);
};

} // namespace Tessaro::Network
