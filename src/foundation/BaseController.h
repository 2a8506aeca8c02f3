#pragma once

#include "foundation/GameEventManager.h"
#include "foundation/Prelude.h"

namespace Tessaro {

/// Base of the components that hear the event bus only while they are active.
class BaseController : public Component {
protected:
    virtual void RegisterEvent() = 0;
    virtual void UnRegisterEvent() = 0;

    void OnActivate() override { RegisterEvent(); }
    void OnDeactivate() override { UnRegisterEvent(); }
};

} // namespace Tessaro
