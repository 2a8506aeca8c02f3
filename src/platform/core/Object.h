#pragma once

#include "platform/reactive/Subscription.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace Platform {

/// A slot and the number of times it has been reused. The default id names nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Something that a Ref can point to and that can own callbacks. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    /// The callbacks that end with this object.
    DisposableGroup& Lifetime() { return _lifetime; }

    static bool Exists(ObjectId id) { return id.generation != 0 && _generations[id.index] == id.generation; }

private:
    static inline std::vector<std::uint32_t> _generations;
    static inline std::vector<std::uint32_t> _freeSlots;

    ObjectId _id;
    DisposableGroup _lifetime;
};

[[noreturn]] void ThrowDeadReference();

/// A weak handle. It tests false once its object is gone, and throws when followed then. `T` may be incomplete
/// wherever no handle is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _id(object ? object->Id() : ObjectId{}) {}
    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : _object(&object), _id(object.Id()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _id(other.Id()) {}

    /// For an interface `T` that is not itself an Object: the handle lives as long as `holder`.
    Ref(T& part, const Object& holder) : _object(&part), _id(holder.Id()) {}

    /// The object, or null when it is gone.
    T* Get() const { return Object::Exists(_id) ? _object : nullptr; }
    ObjectId Id() const { return _id; }

    explicit operator bool() const { return Object::Exists(_id); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Object::Exists(_id)) ThrowDeadReference();
        return *_object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    ObjectId _id;
};

} // namespace Platform
