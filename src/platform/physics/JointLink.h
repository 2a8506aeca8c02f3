#pragma once

#include "platform/physics/Ode.h"

namespace Platform {

/// What a joint needs of the solver to tie its two bodies for one step. Only this folder's .cpp files include it.
struct JointLink {
    dWorldID world;
    dJointGroupID group;
    dBodyID own;
    dBodyID other; ///< Null for one that does not give.
    Pose rest;     ///< Of the joint's node, in the world.
    float seconds;

    /// A new constraint between the two bodies, from one of the solver's `dJointCreate…` functions.
    dJointID Attach(dJointID (*create)(dWorldID, dJointGroupID)) const {
        const dJointID joint = create(world, group);
        dJointAttach(joint, own, other);
        return joint;
    }
};

} // namespace Platform
