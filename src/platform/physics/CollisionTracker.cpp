#include "platform/physics/CollisionTracker.h"

#include "platform/physics/RigidBody.h"

namespace Platform {

namespace {

/// Less than this, in newton seconds, is rounding and not a push.
constexpr float SmallestImpulse = 1e-3f;
/// Two wall strips that meet at a wider angle than this, in degrees, make a corner.
constexpr float SharpestJoint = 25;

bool IsDynamic(const ColliderProxy& collider) {
    return collider.body && !collider.body->component->IsKinematic;
}

bool LocksHeight(const ColliderProxy& collider) {
    return collider.body && collider.body->component->LockHeight;
}

Vec3 StartVelocity(const ColliderProxy& collider) {
    return collider.body ? collider.body->startVelocity : Vec3(0);
}

void TellBegan(const Collision& collision) {
    if (RigidBody* body = collision.own.Body()) {
        body->CollisionBegan.Emit(collision);
    }
}

void TellEnded(const Collider& own, Collider& other) {
    if (RigidBody* body = own.Body()) {
        body->CollisionEnded.Emit(other);
    }
}

} // namespace

void CollisionTracker::Detect(std::span<ColliderProxy* const> solids) {
    _earlier.swap(_meetings);
    _meetings.clear();

    for (const ColliderProxy* mover : solids) {
        if (!IsDynamic(*mover)) {
            continue;
        }
        for (const ColliderProxy* other : solids) {
            // Of two dynamic bodies the older one does the testing, so that a pair keeps its order.
            if (mover->CanMeet(*other) && (!IsDynamic(*other) || mover->Party() < other->Party())) {
                Test(*mover, *other);
            }
        }
    }
}

// Looks ahead along the step. A contact found there still has a gap to close, so a fast body stops at the surface.
void CollisionTracker::Test(const ColliderProxy& mover, const ColliderProxy& other) {
    const Vec3 ahead = mover.Travel() - other.Travel();
    if (!mover.geometry.Reach().Swept(ahead).Overlaps(other.geometry.Reach()) ||
        mover.component->Ignores(*other.component)) {
        return;
    }
    const std::optional<Vec3> offset = mover.geometry.Sweep(other.geometry, Vec3(0), ahead, _touches);
    if (!offset) {
        return;
    }
    const float grip = GripImpulse(mover, other) / static_cast<float>(_touches.size());
    for (TouchPoint touch : _touches) {
        if (LocksHeight(mover) || LocksHeight(other)) {
            touch.normal = Normalized(Vec3(touch.normal.x, 0, touch.normal.z));
        }
        if (touch.normal == Vec3(0)) {
            continue;
        }
        touch.depth += glm::dot(*offset, touch.normal);
        MeetingOf(mover, other, touch)
            .contacts.push_back(
                _solver.AddContact(*mover.body, other.body, {touch.point - *offset, touch.normal, touch.depth}, grip));
    }
}

CollisionTracker::Meeting& CollisionTracker::MeetingOf(const ColliderProxy& mover, const ColliderProxy& other,
                                                       const TouchPoint& touch) {
    const ContactKey key{mover.Party(), other.Party()};
    const auto known = std::ranges::find(_meetings, key, &Meeting::key);
    if (known == _meetings.end()) {
        Meeting& meeting = _meetings.emplace_back(Meeting{.key = key,
                                                          .first = mover.component,
                                                          .second = other.component,
                                                          .firstVelocity = StartVelocity(mover),
                                                          .secondVelocity = StartVelocity(other),
                                                          .deepest = touch,
                                                          .onWall = other.geometry.IsWall()});
        meeting.reported = CarriesOn(meeting);
        return meeting;
    }
    if (touch.depth > known->deepest.depth) {
        known->first = mover.component;
        known->second = other.component;
        known->deepest = touch;
    }
    return *known;
}

const CollisionTracker::Meeting* CollisionTracker::EarlierMeeting(ContactKey key) const {
    const auto found = std::ranges::find(_earlier, key, &Meeting::key);
    return found == _earlier.end() ? nullptr : &*found;
}

// Sliding from one wall strip on to the next is still the same collision.
bool CollisionTracker::CarriesOn(const Meeting& meeting) const {
    return std::ranges::any_of(_earlier, [&](const Meeting& earlier) {
        const bool sameWall = earlier.onWall && meeting.onWall && earlier.key.first == meeting.key.first &&
                              AngleBetween(earlier.deepest.normal, meeting.deepest.normal) < SharpestJoint;
        return earlier.reported && (earlier.key == meeting.key || sameWall);
    });
}

// Friction follows the pressure of the step before. The solver's own coupling of the two breaks down on contacts that
// carry no load yet, and looking ahead makes many of those.
float CollisionTracker::GripImpulse(const ColliderProxy& mover, const ColliderProxy& other) const {
    const Meeting* earlier = EarlierMeeting({mover.Party(), other.Party()});
    const float pressure = earlier ? std::abs(glm::dot(earlier->impulse, earlier->deepest.normal)) : 0;
    return pressure * std::min(mover.component->Friction, other.component->Friction);
}

void CollisionTracker::Report() {
    for (const Meeting& meeting : _earlier) {
        if (meeting.reported && !HasContact(_meetings, meeting.key) && AreActive(meeting.first, meeting.second)) {
            TellEnded(*meeting.first, *meeting.second);
            TellEnded(*meeting.second, *meeting.first);
        }
    }
    for (Meeting& meeting : _meetings) {
        for (const size_t contact : meeting.contacts) {
            meeting.impulse += _solver.ImpulseOf(contact);
        }
        if (!meeting.reported && glm::length(meeting.impulse) >= SmallestImpulse &&
            AreActive(meeting.first, meeting.second)) {
            ReportBeginning(meeting);
        }
    }
}

void CollisionTracker::ReportBeginning(Meeting& meeting) {
    meeting.reported = true;
    const auto& [point, normal, depth] = meeting.deepest;
    TellBegan({*meeting.first, *meeting.second, point, normal, meeting.impulse, meeting.firstVelocity});
    TellBegan({*meeting.second, *meeting.first, point, -normal, -meeting.impulse, meeting.secondVelocity});
}

} // namespace Platform
