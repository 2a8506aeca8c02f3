#pragma once

namespace Tessaro::Network::Model {

/// A sign-in provider; it travels as its number.
enum class ProviderType { None = 0, GooglePlay = 1, GameCenter = 2, Facebook = 3 };

} // namespace Tessaro::Network::Model

namespace Tessaro {
using Network::Model::ProviderType;
}
