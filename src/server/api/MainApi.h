#pragma once

#include "data/records/Checksum.h"
#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// Brings the device's copy of the player's data up to date. What the server sends is in the models, the preferences
/// and the database before the callback runs.
class IMainApi : public Object {
public:
    using OnCompleted = std::function<void(bool success)>;

    /// The first request of every start; it also starts the server clock. Maintenance and a forced update are reported
    /// as success, with nothing applied, and are left in the SplashModelManager.
    virtual void Begin(Owner owner, const Checksum& checksum, OnCompleted onCompleted) = 0;
    /// Asks again for one data set: the first of goods, owned bikes, riders and helmets whose checksum is given.
    virtual void Sync(Owner owner, const Checksum& checksum, OnCompleted onCompleted) = 0;
};

class MainApi final : public IMainApi {
public:
    void Begin(Owner owner, const Checksum& checksum, OnCompleted onCompleted) override;
    void Sync(Owner owner, const Checksum& checksum, OnCompleted onCompleted) override;
};

} // namespace Tessaro::Network
