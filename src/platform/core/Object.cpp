#include "platform/core/Object.h"

#include <stdexcept>

namespace Platform {

Object::Object() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_generations.size()));
        _generations.push_back(1);
    }
    _id = {_freeSlots.back(), _generations[_freeSlots.back()]};
    _freeSlots.pop_back();
}

Object::~Object() {
    // A slot whose counter has come full circle is retired rather than mistaken for its first user.
    if (++_generations[_id.index] != 0) _freeSlots.push_back(_id.index);
}

void ThrowDeadReference() {
    throw std::logic_error("Followed a reference that is empty or whose object was destroyed");
}

} // namespace Platform
