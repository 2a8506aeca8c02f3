#pragma once

#include "platform/core/Template.h"

namespace Tessaro::Scenes {

/// The builders and painters that the bundles of bikes, riders and helmets name.
void RegisterRiders();

/// Templates straight from those bundles, for pictures; empty for an unknown id.
Platform::Template BikeTemplate(const std::string& id);
Platform::Template RiderTemplate(const std::string& id);
Platform::Template HelmetTemplate(const std::string& id);

/// An instance of a rider who wears a helmet.
Platform::Node& AddHelmetedRider(Platform::Node& parent, const std::string& riderId, const std::string& helmetId);

} // namespace Tessaro::Scenes
