#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/reactive/ObservableList.h"

#include <cstdint>
#include <string>

namespace Tessaro {

enum class EventType { Quest, Notice, Event };

/// Where a tap on a banner leads.
enum class LandingPage { Home, BikeShop, MyBikes, Profile, Purchase, None, Link };

/// One banner of the main screen.
struct EventNotice {
    Tessaro::EventType EventType = Tessaro::EventType::Event;
    std::string EventText;
    std::int64_t EventTimer = 0; ///< The end, in milliseconds of server time; 0 for none.
    Tessaro::LandingPage LandingPage = Tessaro::LandingPage::None;
    std::string ImagePath; ///< The address of its picture.
    bool IsNew = false;    ///< Not tapped yet.
    std::string Link;      ///< Opened for `LandingPage::Link`.
    int RowId = 0;         ///< Its key in the event table; 0 unless it was read from there.
};

struct EventModel {
    void AddEvent(std::shared_ptr<EventNotice> notice) { Events.Add(std::move(notice)); }

    ObservableList<std::shared_ptr<EventNotice>> Events; ///< In the order received.
};

} // namespace Tessaro
