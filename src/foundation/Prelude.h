// What nearly every game class needs: the platform's object model, and its names without their namespace.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/reactive/Observable.h"

namespace Tessaro {

using namespace Platform;

} // namespace Tessaro
