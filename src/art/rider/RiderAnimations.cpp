/*
 * Writes the motions of bike and rider as a few postures with times, and gathers the clips into
 * animator controllers. Small helpers turn postures into held, rocking or struck clips, and With
 * derives one posture from another so that a variant states only what differs. SetUpBikeAnimation
 * hands the race and character controllers to the game along with the info of each status; the
 * other public functions build controllers for single screens. Clips that lead back to a resting
 * state mostly begin and end in its posture, so that little is left for the blend to hide.
 */
#include "art/rider/RiderAnimations.h"

#include "art/rider/Posture.h"
#include "platform/core/EnumName.h"
#include "race/bike/BikeAnimationController.h"

namespace Tessaro::Art {

namespace {

// Both lengths serve twice, as the time of the clip's last key and as the duration in InfoOf, so
// that the status lasts as long as its motion.
constexpr float FrontCrashSeconds = 1;
constexpr float SideCrashSeconds = 0.5f;

// One key at time 0 is enough even for pedalling, because cadence and sway are rates and sizes
// that do not change; the turning itself is not keyed.
Clip Held(const Posture& posture) {
    return PostureClip({{0, posture}});
}

/// From one posture to the other and back, for ever.
Clip Rocking(float period, const Posture& first, const Posture& second) {
    // The last key repeats the first, so the loop closes without a jump.
    return PostureClip({{0, first}, {period / 2, second}, {period, first}}).Loop();
}

// Works on its own copy, so the posture that is passed in stays as it was.
Posture With(Posture posture, const std::function<void(Posture&)>& change) {
    change(posture);
    return posture;
}

Clip Balancing() {
    return Rocking(1.6f, {.bikeTurn = {0, 0, 1.5f}, .hips = {0.01f, 0.02f, 0.06f}, .elbows = 0.4f},
                   {.bikeTurn = {0, 0, -1.5f}, .hips = {-0.01f, 0.03f, 0.07f}, .back = {3, 0, 0}, .elbows = 0.5f});
}

Clip Cruising() {
    return Held({.cadence = 1.7f, .sway = 1.8f, .back = {3, 0, 0}, .elbows = 0.3f});
}

Clip Sprinting() {
    return Held({.cadence = 2, .sway = 8, .hips = {0, 0.055f, 0.13f}, .back = {-3, 0, 0}, .elbows = 1});
}

Clip Tucked() {
    return Held({.cadence = 3.2f,
                 .sway = 2.5f,
                 .hips = {0, 0.03f, -0.02f},
                 .back = {19, 0, 0},
                 .head = {6, 0, 0},
                 .elbows = -0.3f,
                 .mouthOpen = 1});
}

Clip Carving(float cadence) {
    return Held({.cadence = cadence, .hips = {0, 0.01f, 0.03f}, .back = {7, 0, 0}, .carve = 1, .elbows = 1});
}

/// The rear wheel kicks up and the rider all but goes over the bars.
Clip NoseDive() {
    // The head tips back by 50 against the 36 of the bike and the 22 of the figure, which leaves
    // the rider looking almost straight ahead.
    const Posture over{.bikeTurn = {36, 0, 5},
                       .hips = {0, 0.26f, 0.14f},
                       .tumble = {22, 0, 0},
                       .head = {-50, 0, 0},
                       .elbows = 1,
                       .leftFoot = Free(0.14f, -0.4f, -0.5f),
                       .rightFoot = Free(0.16f, -0.62f, -0.2f),
                       .mouthOpen = 1};
    // Swapping the feet between two keys makes the legs kick in the air.
    const Posture flailing = With(over, [](Posture& p) {
        p.bikeTurn = {30, 0, -6};
        std::swap(p.leftFoot, p.rightFoot);
    });
    const Posture landed{.hips = {0, -0.02f, 0},
                         .back = {18, 0, 0},
                         .head = {25, 0, 0},
                         .elbows = 1,
                         .leftFoot = Free(0.35f, -0.62f, 0.2f),
                         .rightFoot = Free(0.35f, -0.62f, 0.2f),
                         .eyesShut = 1,
                         .mouthOpen = 1};
    // Starts and ends at rest, so riding can go on from the last key at once.
    return PostureClip({{0, {}},
                        {0.22f, over},
                        {0.45f, flailing},
                        {0.68f, landed},
                        {0.82f, {.head = {0, 25, 10}, .eyesShut = 1}},
                        {FrontCrashSeconds, {}}});
}

// The bike is thrown to one side and then less far to the other, and the foot that comes off the
// pedal changes with it. The last key already pedals, to lead back into riding.
Clip Wobble() {
    return PostureClip({{0, {}},
                        {0.12f,
                         {.bikeTurn = {0, 8, 14},
                          .back = {7, 0, -14},
                          .elbows = 1,
                          .rightFoot = Free(0.5f, -0.55f, 0.1f),
                          .mouthOpen = 1}},
                        {0.3f,
                         {.bikeTurn = {0, -6, -11},
                          .back = {7, 0, 12},
                          .elbows = 1,
                          .leftFoot = Free(0.45f, -0.6f, 0.1f),
                          .mouthOpen = 1}},
                        {SideCrashSeconds, {.cadence = 1}}});
}

Clip Spent() {
    const Posture left{.cadence = 0.7f,
                       .sway = 4,
                       .bikeTurn = {0, -4, 4},
                       .back = {13, 0, 0},
                       .head = {32, -10, 8},
                       .elbows = 1,
                       .eyesShut = 1,
                       .mouthOpen = 1};
    // The turn of the bike is mirrored, but the head is set afresh: it lifts from 32 to 24 degrees
    // as it rolls over to the other side.
    return Rocking(1.3f, left, With(left, [](Posture& p) {
                       p.bikeTurn = -p.bikeTurn;
                       p.head = {24, 10, -8};
                   }));
}

/// The bike on its side, and the rider sitting in the road beside it at `place`.
Posture Grounded(Vec2 place, float turns) {
    // `place` is sideways and forward, so its y becomes z. Whole `turns` look the same but matter
    // between keys: coming from a pitch of 230, a target of 360 rolls on forward, where 0 would
    // unwind the somersault.
    return {.bikeTurn = {0, -18, 78},
            .bikeShift = {-0.2f, 0.05f, 0},
            .thrown = 1,
            .hips = {place.x, -0.87f, place.y},
            .tumble = {360 * turns, 0, 0},
            .back = {-14, 0, 0},
            .head = {8, 0, 14},
            .leftHand = Free(0.2f, -0.4f, -0.18f),
            .rightHand = Free(0.2f, -0.4f, -0.18f),
            .leftFoot = Free(0.22f, -0.03f, 0.76f),
            .rightFoot = Free(0.18f, -0.03f, 0.62f),
            .eyesShut = 1,
            .mouthOpen = 1};
}

/// In the air with all limbs out.
Posture Flung(Vec3 hips, float pitch, float bikeRoll) {
    return {.bikeTurn = {0, -8, bikeRoll},
            .thrown = 1,
            .hips = hips,
            .tumble = {pitch, 0, 0},
            .back = {20, 0, 0},
            .leftHand = Free(0.4f, 0.25f, 0.1f),
            .rightHand = Free(0.42f, 0.1f, 0.15f),
            .leftFoot = Free(0.25f, -0.5f, 0.35f),
            .rightFoot = Free(0.3f, -0.62f, 0.1f),
            .mouthOpen = 1};
}

Clip Topple() {
    const Posture sitting = Grounded({0.42f, 0.1f}, 0);
    // Lands at 0.7 s, bounces by 7 cm and sits again at 1 s. After that the back goes from -14 to
    // 14 degrees and the head drops.
    return PostureClip({{0, {}},
                        {0.35f, Flung({0.22f, 0.2f, 0}, -15, 30)},
                        {0.7f, sitting},
                        {0.85f, With(sitting, [](Posture& p) { p.hips.y += 0.07f; })},
                        {1, sitting},
                        {1.8f, With(sitting, [](Posture& p) {
                             p.back.x = 14, p.head = {32, 0, 0};
                         })}});
}

Clip Somersault() {
    // The pitch climbs through 90 and 230 to 360, one full turn forward, while the hips travel 1.7
    // m ahead and the bike falls onto its side.
    return PostureClip({{0, {}},
                        {0.2f, Flung({0.15f, 0.6f, 0.5f}, 90, 25)},
                        {0.45f, Flung({0.4f, 0.65f, 1.1f}, 230, 70)},
                        {0.8f, Grounded({0.6f, 1.7f}, 1)}});
}

Clip Triumph() {
    const Posture high{.cadence = 0.6f,
                       .thrown = 1,
                       .back = {-7, 0, 0},
                       .head = {-14, 0, 0},
                       .leftHand = Free(0.28f, 0.44f, 0.05f),
                       .rightHand = Free(0.28f, 0.44f, 0.05f),
                       .eyesShut = 1,
                       .mouthOpen = 1};
    // Half a period lowers both hands from 0.44 to 0.3 and straightens the back, which makes the
    // arms pump.
    return Rocking(0.8f, high, With(high, [](Posture& p) {
                       p.leftHand = p.rightHand = Free(0.3f, 0.3f, 0.1f);
                       p.back.x = 0;
                   }));
}

Clip Wheelie(const Posture& riding) {
    // The head is changed relative to `riding`, so a rider who already looks aside keeps doing so;
    // the pitch of the bike is set outright.
    const Posture up = With(riding, [](Posture& p) {
        p.cadence = 1.6f;
        p.bikeTurn.x = -22;
        p.head.x += 14;
        p.mouthOpen = p.eyesShut = 1;
    });
    return PostureClip({{0, riding}, {0.35f, up}, {1, up}, {1.3f, riding}});
}

/// Keys that raise the left hand, wave it twice and put it back, starting at `start`.
Clip::Keys<Posture> Waving(const Posture& from, float start, float straighten) {
    // From a start of 0 the hand is up at 0.45, 0.93 and 1.41 s, out to the side at 0.69 and 1.17
    // s, and back at 1.9 s. All keys build on `from` and leave the right hand alone, so it can
    // rest on a hip meanwhile.
    Clip::Keys<Posture> keys{{start, from}};
    for (int i = 0; i < 5; ++i) {
        keys.push_back({start + 0.45f + 0.24f * i, With(from, [&](Posture& p) {
                            p.back.x -= straighten;
                            p.head.z -= 8;
                            p.leftHand = i % 2 == 0 ? Free(0.17f, 0.43f, 0.17f) : Free(0.36f, 0.32f, 0.12f);
                            p.mouthOpen = p.leftHandOpen = 1;
                        })});
    }
    keys.push_back({start + 1.9f, from});
    return keys;
}

// Name and number both come from the status, so the two cannot disagree.
AnimatorState StateOf(BikeStatus status, Clip clip, float blend = 0.25f) {
    return {.name = std::string(EnumName(status)),
            .clip = std::move(clip),
            .blend = blend,
            .number = static_cast<int>(status)};
}

AnimatorController RaceAnimator(Clip fall) {
    using enum BikeStatus;
    // `fall` is the one clip that differs between callers. The crashes blend in within 0.08
    // because their clips are short, and a slow blend would swallow the first jolt.
    return AnimatorController(
        {StateOf(NONE, Cruising()), StateOf(IDLE, Balancing()), StateOf(ACCEL, Sprinting()),
         StateOf(MAX, Cruising(), 0.5f), StateOf(DRIFT, Carving(0), 0.15f), StateOf(DRIFT_PEDAL, Carving(1.8f)),
         StateOf(BOOST, Tucked()), StateOf(CRASH_FRONT, NoseDive(), 0.08f), StateOf(CRASH_SIDE, Wobble(), 0.08f),
         StateOf(ZOMBIE, Spent(), 0.5f), StateOf(FAIL, std::move(fall), 0.1f), StateOf(SUCCESS, Triumph(), 0.45f)},
        {"Changed", "BikeStatus"});
}

/// A rider's own flourishes, at the pace of that rider.
AnimatorController CharacterAnimator(float cadence) {
    const Posture riding{.cadence = cadence, .sway = 2};
    // Both flourishes start and end in `riding` and name "Ride" as the state that follows.
    return AnimatorController({{"Ride", Held(riding)},
                               {"SPECIAL", Wheelie(riding), "Ride", 0.2f},
                               {"SIGNATURE", PostureClip(Waving(riding, 0, 6)), "Ride", 0.2f}});
}

BikeAnimationInfo InfoOf(BikeStatus status) {
    BikeAnimationInfo info{.status = status};
    // Off for the two statuses whose clips set `thrown` to 1, where the rider no longer moves with
    // the bike.
    info.enabledIK.fill(status != BikeStatus::FAIL && status != BikeStatus::SUCCESS);
    if (status == BikeStatus::CRASH_FRONT) info.duration = FrontCrashSeconds;
    if (status == BikeStatus::CRASH_SIDE) info.duration = SideCrashSeconds;
    return info;
}

/// A pose that is struck from standing, held and left again.
AnimatorState Struck(std::string name, const Posture& pose, const Posture& accent) {
    // The first key is already the full pose, so the blend of 0.35 does the work of getting into
    // it. The accent comes twice, at 0.8 and 1.4 s.
    return {std::move(name),
            PostureClip({{0, pose}, {0.5f, pose}, {0.8f, accent}, {1.1f, pose}, {1.4f, accent}, {1.9f, pose}}), "Stand",
            0.35f};
}

} // namespace

// Player and rivals differ only in how they fall: the player topples beside the bike, the rivals
// go over in a somersault.
void SetUpBikeAnimation(BikeAnimationController& animation) {
    animation.BikeAnimators.fill(RaceAnimator(Topple()));
    animation.EnemyAnimators.fill(RaceAnimator(Somersault()));
    animation.CharacterAnimators = {CharacterAnimator(1.2f), CharacterAnimator(1.7f), CharacterAnimator(1.5f)};
    // Cleared first, so that a second call does not append the infos again.
    animation.AnimationInfos.clear();
    // The place of an info in the list equals the number of its status. This counts on NONE being
    // the last status and on there being no gaps before it.
    for (int status = 0; status <= static_cast<int>(BikeStatus::NONE); ++status)
        animation.AnimationInfos.push_back(InfoOf(static_cast<BikeStatus>(status)));
}

AnimatorController ShowroomAnimator() {
    // The bike stands still, so `rollers` is what turns its wheels.
    const Posture ahead{.cadence = 0.65f, .sway = 1, .rollers = 1.6f, .back = {-3, 0, 0}, .head = {-4, 14, 0}};
    const Posture greeting = With(ahead, [](Posture& p) { p.head = {-4, 42, -4}; });

    Clip::Keys<Posture> keys{{0, greeting}};
    std::ranges::copy(Waving(greeting, 1.2f, 5), std::back_inserter(keys));
    // Times have to keep rising: the wave runs from 1.2 to 3.1 s, the look ahead from 6.8 to 9 s.
    // The clip ends as it began, in the greeting, so the loop is seamless.
    keys.insert(keys.end(), {{6, greeting}, {6.8f, ahead}, {9, ahead}, {9.8f, greeting}, {13, greeting}});
    return AnimatorController(
        {{"Ride", PostureClip(keys).Loop(), {}, 0.3f}, {"Touch", Wheelie(greeting), "Ride", 0.2f}});
}

AnimatorController ProfileAnimator() {
    const Vec4 onHip = Free(0.075f, -0.34f, 0.01f);
    // The right hand rests on the hip, which leaves the left one free for Waving.
    const Posture easy{.hips = {0.025f, -0.006f, 0}, .back = {-2, 0, 4}, .head = {0, 0, -4}, .rightHand = onHip};
    const Posture breathing = With(easy, [](Posture& p) { p.hips.y -= 0.012f, p.back.x = 1, p.head.x = 2; });
    const Posture cheer{.back = {-6, 0, 6},
                        .head = {-8, 0, 6},
                        .leftHand = onHip,
                        .rightHand = Free(0.16f, 0.48f, 0.08f),
                        .eyesShut = 1,
                        .mouthOpen = 1};
    const Posture flex{.hips = {0, -0.04f, 0},
                       .back = {-5, 0, 0},
                       .head = {-4, 18, 0},
                       .leftHand = Free(0.3f, 0.22f, 0.04f),
                       .rightHand = Free(0.3f, 0.22f, 0.04f)};
    // The wave passes 0 for `straighten`, as a rider on foot has no bars to sit up from. Cheer
    // dips the hips as the raised hand comes down; Flex turns the head from 18 to -18 degrees with
    // each accent.
    return AnimatorController({
        {"Stand", Rocking(3, easy, breathing), {}, 0.4f},
        {"Wave", PostureClip(Waving(easy, 0, 0)), "Stand", 0.2f},
        Struck("Cheer", cheer,
               With(cheer, [](Posture& p) { p.rightHand = Free(0.2f, 0.2f, 0.16f), p.hips.y = -0.05f; })),
        Struck("Flex", flex, With(flex, [](Posture& p) { p.hips.y = -0.08f, p.head.y = -18; })),
    });
}

std::vector<std::string> ProfilePoseTriggers() {
    // These must match the state names in ProfileAnimator; "Stand" is left out because it is the
    // state the others return to.
    return {"Wave", "Cheer", "Flex"};
}

AnimatorController UpgradeAnimator() {
    // Spin takes cranks and wheels from rest to full speed in one second. Finish keys nothing, so
    // its long blend of 1.5 is what slows them down.
    return AnimatorController(
        {{"Spin", PostureClip({{0, {}}, {1, {.cadence = 3, .rollers = 6}}})}, {"Finish", Clip(), {}, 1.5f}});
}

} // namespace Tessaro::Art
