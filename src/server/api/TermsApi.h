/*
 * Declares the request for the terms pages as an interface and the class that sends it, so that
 * callers can depend on ITermApi alone; termResult is nullopt whenever success is false.
 */
#pragma once

#include "data/records/AccountRecords.h"
#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// The addresses of the terms and privacy pages.
class ITermApi : public Object {
public:
    using OnTermCompleted = std::function<void(bool success, const std::optional<TermResult>& termResult)>;

    virtual void Terms(Owner owner, const std::string& language, OnTermCompleted onCompleted) = 0;
};

class TermsApi final : public ITermApi {
public:
    static constexpr std::string_view TermApi = "terms";

    void Terms(Owner owner, const std::string& language, OnTermCompleted onCompleted) override;
};

} // namespace Tessaro::Network
