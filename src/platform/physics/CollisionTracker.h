#pragma once

#include "platform/physics/ColliderProxy.h"

#include <span>

namespace Platform {

/// Finds the solid colliders that are about to meet, hands their contacts to the solver, and afterwards tells the
/// bodies which collisions began and ended.
class CollisionTracker {
public:
    explicit CollisionTracker(Solver& solver) : _solver(solver) {}

    void Detect(std::span<ColliderProxy* const> solids);
    void Report();

private:
    /// Two parties that touch. Everything is as the first sees it.
    struct Meeting {
        ContactKey key;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 firstVelocity;
        Vec3 secondVelocity;
        TouchPoint deepest;
        std::vector<size_t> contacts;
        bool onWall;
        Vec3 impulse{0};
        bool reported = false;
    };

    void Test(const ColliderProxy& mover, const ColliderProxy& other);
    Meeting& MeetingOf(const ColliderProxy& mover, const ColliderProxy& other, const TouchPoint& touch);
    const Meeting* EarlierMeeting(ContactKey key) const;
    bool CarriesOn(const Meeting& meeting) const;
    float GripImpulse(const ColliderProxy& mover, const ColliderProxy& other) const;
    static void ReportBeginning(Meeting& meeting);

    Solver& _solver;
    std::vector<Meeting> _meetings;
    std::vector<Meeting> _earlier;
    std::vector<TouchPoint> _touches;
};

} // namespace Platform
