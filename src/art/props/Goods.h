// What a reward box holds.
#pragma once

#include "platform/core/Template.h"

namespace Tessaro::Art {

using namespace Platform;

/// The coins and bars of a heap about 1.5 m wide, each at its place in it. They are made to be shown at scale 3.6.
std::vector<Template> GoldHeapPieces();

/// One to five cranks, in a group about 1.5 m wide that faces -z.
std::vector<Template> CrankGroups();

} // namespace Tessaro::Art
