#pragma once

#include "foundation/Prelude.h"

namespace Plover::Utils {

/// Base of every manager: the first `T` to be created registers itself, and a later one destroys its own node.
template <class T>
class Singleton : public Platform::Component {
public:
    /// Emitted when an instance has registered.
    static inline Platform::Signal<> InstanceSet;

    /// The registered manager, or an empty handle. It is never created on demand.
    static Platform::Ref<T> Instance() { return _instance; }
    /// False from the moment the registered manager's node is destroyed, though it lives on to the end of the frame.
    static bool InstanceExists() { return _instance && !_instance->GetNode().IsDestroyed(); }

protected:
    /// A subclass calls this from its own step, whose other work also runs for a duplicate.
    void OnCreate() override {
        if (InstanceExists()) {
            GetNode().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        InstanceSet.Emit();
    }

    void OnDestroy() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    static inline Platform::Ref<T> _instance;
};

} // namespace Plover::Utils

namespace Tessaro {

using Plover::Utils::Singleton;

} // namespace Tessaro
