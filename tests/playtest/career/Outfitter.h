// How a sensible player spends. They keep one good bike, break the rest up for cranks, enhance it while that is cheap,
// and then save for the bike that the next road is meant for. Any bike that is as fast counts as its equal.
#pragma once

#include "localserver/rules/Account.h"
#include "localserver/rules/Figures.h"
#include "playtest/pilot/Ride.h"

namespace Playtest {

struct Errand {
    enum class Kind {
        /// Ready for the road.
        None,
        Ride,
        BreakUp,
        Enhance,
        /// The store's smallest lot of cranks.
        BuyCranks,
        RenewOffer,
        BuyBike,
        /// Nothing that would help can be paid for: an earlier road has to be ridden again.
        Earn
    };

    Kind kind = Kind::None;
    /// The bike in question; of one that is not owned yet, only the catalogue id.
    LocalServer::OwnedBike bike;
};

/// What the player has and sees.
struct Means {
    const LocalServer::Account& account;
    std::string ridingMyBikeId;
    /// Whether the shop offers the meant bike now.
    bool isOffered = false;
};

/// The next thing to do before a road that is meant for `meant`.
Errand NextErrand(const LocalServer::Figures& figures, const Means& means, const BikeChoice& meant);

/// The figures that the game's own server runs on.
LocalServer::Figures ShippedFigures();

} // namespace Playtest
