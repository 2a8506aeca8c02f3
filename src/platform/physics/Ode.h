// The solver library and the conversions to its types. Only this folder's .cpp files include it.
#pragma once

#include "platform/math/Math.h"

#include <ode/ode.h>

#include <array>

namespace Platform::Ode {

/// Starts the library for the process on the first call.
inline void EnsureStarted() {
    struct Library {
        Library() { dInitODE(); }
        ~Library() { dCloseODE(); }
    };
    static const Library library;
}

inline Vec3 ToVec3(const dReal* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

inline Quat ToQuat(const dReal* wxyz) {
    return Quat(glm::dquat(wxyz[0], wxyz[1], wxyz[2], wxyz[3]));
}

inline std::array<dReal, 4> FromQuat(Quat rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

inline void Store(Vec3 vector, dReal* xyz) {
    std::copy_n(&vector.x, 3, xyz);
}

} // namespace Platform::Ode
