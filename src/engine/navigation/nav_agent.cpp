/*
 * Moves agents over navigation meshes, one `Advance` per agent and step. A step snaps the agent
 * anew if its node was moved or the surfaces changed, then plans, drops the corners it has
 * reached, moves along the mesh and writes the node last. `place` is the agent's spot on the mesh,
 * while `nodePosition` is what the node was last given, `baseOffset` higher; a node that differs
 * from it was moved by something else. Reaching the start of a link sets `linkEnd`, and until that
 * is cleared `CrossLink` replaces the normal walk.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// How far from a surface an agent or a destination may be.
constexpr float kSnapRange = 100;
constexpr float kCornerReach = 0.5f;
constexpr float kArrivalReach = 0.01f;
/// Momentum and other agents carry it off its line, so the way is looked at again now and then.
constexpr float kReplanSeconds = 0.5f;
/// Agents begin to give way at this multiple of their two radii.
constexpr float kAvoidanceRange = 1.6f;
/// Against a heading of length 1: giving way bends the walk but never stops it.
constexpr float kMaxAvoidance = 0.9f;

// Holds the enabled agents, for `AdvanceAll` and for `Avoidance`, which looks at each of them.
ActiveList<NavAgent> agents;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("turnSpeed", &NavAgent::turnSpeed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("radius", &NavAgent::radius)
        .Field("baseOffset", &NavAgent::baseOffset)
        .Field("turns", &NavAgent::turns)
        .Field("crossesLinks", &NavAgent::crossesLinks);
}

void NavAgent::SetDestination(Vec3 point) {
    // Repeating the point each step keeps the current way. After arrival `corners` is empty, so
    // the same point is planned again.
    if (destination == point && !corners.empty()) return;
    destination = point;
    planned = false;
}

Vec3 NavAgent::Destination() const {
    return destination.value_or(GetTransform()->Position());
}

void NavAgent::ClearDestination() {
    destination.reset();
    corners.clear();
}

float NavAgent::RemainingDistance() const {
    if (PathPending()) return Distance(GetTransform()->Position(), *destination);
    float distance = 0;
    Vec3 from = place.position;
    // `exchange` hands back the previous corner while storing this one. From the origin by (3, 0,
    // 0) to (3, 0, 4) the sum is 3 + 4 = 7; heights don't count.
    for (const auto& corner : corners)
        distance += Flat(corner.position - std::exchange(from, corner.position)).Length();
    return distance;
}

bool NavAgent::Warp(Vec3 position) {
    GetTransform()->SetPosition(position);
    velocity = kZero;
    Snap();
    return OnSurface();
}

Vec3 NavAgent::LinkEnd() const {
    return linkEnd.value_or(GetTransform()->Position());
}

void NavAgent::CompleteLink() {
    // `Snap` takes `baseOffset` off again to find the feet, so it is added here.
    if (linkEnd) Warp(*linkEnd + kUp * baseOffset);
}

void NavAgent::OnEnable() {
    agents.Add(this);
    Snap();
}

void NavAgent::OnDisable() {
    agents.Remove(this);
    velocity = kZero;
    mesh.reset();
    linkEnd.reset();
}

void NavAgent::Snap() {
    nodePosition = GetTransform()->Position();
    const Vec3 feet = nodePosition - kUp * baseOffset;
    mesh.reset();
    NavSurface::AllEnabled().ForEach([&](NavSurface& surface) {
        const auto& candidate = surface.Mesh();
        const auto nearest = candidate ? candidate->Nearest(feet, kSnapRange) : std::nullopt;
        // A later surface must be strictly nearer to win, so on a tie the first one stays.
        if (!nearest || (mesh && Distance(feet, nearest->position) >= Distance(feet, place.position))) return;
        mesh = candidate;
        place = *nearest;
    });
    surfaceRevision = NavSurface::Revision();
    // Corners belong to the mesh they were found on, so a kept destination needs a new plan.
    planned = false;
    corners.clear();
    linkEnd.reset();
    if (mesh) PlaceNode();
}

void NavAgent::PlaceNode() {
    Transform& node = *GetTransform();
    if (const Vec3 wanted = place.position + kUp * baseOffset; Distance(wanted, node.Position()) > 1e-5f) {
        node.SetPosition(wanted);
    }
    // Read back instead of copied from `wanted`, because `Advance` compares exactly and any
    // rounding in the transform would look like an outside move.
    nodePosition = node.Position();
}

void NavAgent::Plan() {
    const auto goal = mesh->Nearest(*destination - kUp * baseOffset, kSnapRange);
    corners = goal ? mesh->FindPath(place, *goal) : std::vector<NavMesh::Corner>();
    // Set even when no goal was found. `corners` is then empty and `Advance` doesn't search again
    // each step.
    planned = true;
    planAge = 0;
}

void NavAgent::PassCorners() {
    // The reach grows with speed so that a fast agent doesn't jump past a corner and turn back. At
    // 60 steps a second it exceeds 0.5 from a speed of 15.
    const float reach = std::max(kCornerReach, 2 * velocity.Length() * Time::Delta());
    // The last corner is never dropped here; arrival is decided below by the distance left.
    while (corners.size() > 1 && Flat(corners.front().position - place.position).Length() < reach) {
        if (corners.front().startsLink) {
            linkEnd = corners[1].position;
            return;
        }
        corners.erase(corners.begin());
    }
    if (!corners.empty() && RemainingDistance() <= stoppingDistance + kArrivalReach) {
        corners.clear();
        velocity = kZero;
    }
}

void NavAgent::CrossLink(float seconds) {
    velocity = kZero;
    if (!crossesLinks || stopped) return;
    velocity = (*linkEnd - place.position).Normalized() * speed;
    place.position = MoveTowards(place.position, *linkEnd, speed * seconds);
    PlaceNode();
    // Completing the link snaps the agent at the far end, which clears the old corners and
    // `linkEnd`, so the next step plans from there.
    if (place.position == *linkEnd) CompleteLink();
}

Vec3 NavAgent::Avoidance(Vec3 heading) const {
    Vec3 push;
    agents.ForEach([&](const NavAgent& other) {
        if (&other == this || other.mesh != mesh || radius <= 0 || other.radius <= 0) return;
        // Two agents of radius 1.5 notice each other within 3 * 1.6 = 4.8. At 2.4 the push is 2 *
        // (1 - 0.5) = 1, which the cap below cuts to 0.9.
        const float range = (radius + other.radius) * kAvoidanceRange;
        const Vec3 away = nodePosition - other.nodePosition;
        // `away` points from the other agent to this one, so a large positive dot means that the
        // other is already behind.
        if (away.SqrLength() >= range * range || Dot(away, heading) > radius) return;

        // Sideways only, and to the right when dead ahead, so that two who meet head on pass each other.
        const Vec3 right = Cross(kUp, heading);
        const float offset = Dot(away, right);
        // Dead ahead, both go to their own right. On the same spot neither is ahead, and the ids
        // make them choose opposite sides.
        const bool level = std::abs(offset) < kArrivalReach;
        const bool goRight =
            level ? Dot(away, heading) < -kArrivalReach || InstanceId() < other.InstanceId() : offset > 0;
        push += right * ((goRight ? 2.0f : -2.0f) * (1 - away.Length() / range));
    });
    return push.Length() > kMaxAvoidance ? push.Normalized() * kMaxAvoidance : push;
}

Vec3 NavAgent::WantedVelocity(float seconds) const {
    if (stopped || corners.empty()) return kZero;
    const Vec3 heading = Flat(corners.front().position - place.position).Normalized();
    // The root is the speed from which half the acceleration still stops in time: with 40 and 0.4
    // left it allows 4. The last term of the pace keeps one step from overshooting.
    const float left = std::max(RemainingDistance() - stoppingDistance, 0.0f);
    // Braking at half strength leaves the other half for steering.
    const float pace = std::min({speed, std::sqrt(acceleration * left), left / seconds});
    // Close to the goal it walks straight in, or it would circle an occupied spot for ever.
    const float courtesy = radius > 0 ? Clamp01(left / radius - 1) : 0;
    // With radius 1.5, avoidance fades from full at 3 left to none at 1.5.
    return (heading + Avoidance(heading) * courtesy).Normalized() * pace;
}

void NavAgent::Move(float seconds) {
    // The change per step is limited: 40 / 60 is about 0.67, so reaching speed 5 from rest takes 8
    // steps.
    velocity = MoveTowards(Flat(velocity), WantedVelocity(seconds), acceleration * seconds);
    if (velocity == kZero) return;
    place = mesh->Slide(place, place.position + velocity * seconds);
    if (!turns) return;

    Transform& node = *GetTransform();
    const Quat facing = Quat::LookRotation(velocity);
    // An angle of 0 would divide by zero below.
    if (const float angle = Angle(node.Rotation(), facing); angle > 0) {
        node.SetRotation(Slerp(node.Rotation(), facing, turnSpeed * seconds / angle));
    }
}

void NavAgent::Advance(float seconds) {
    // On a link the node may be moved freely, for instance to animate the crossing, without
    // causing a snap.
    const bool displaced = !linkEnd && GetTransform()->Position() != nodePosition;
    if (displaced || surfaceRevision != NavSurface::Revision()) {
        if (stopped) {
            velocity = kZero;
            return;
        }
        Snap();
    }
    if (!mesh) {
        velocity = kZero;
        return;
    }
    if (linkEnd) return CrossLink(seconds);

    if (!stopped) planAge += seconds;
    if (destination && (!planned || (!corners.empty() && planAge > kReplanSeconds))) Plan();
    // Before `Move`, so that it heads for the next corner. If this starts a link, the crossing
    // begins with the next step.
    PassCorners();
    if (linkEnd) return;
    Move(seconds);
    PlaceNode();
}

void NavAgent::AdvanceAll() {
    // `WantedVelocity` divides by the step's length, so a paused game must not get that far.
    if (Time::Delta() <= 0) return;
    // Asking for a mesh rebuilds it if its surface has moved.
    NavSurface::AllEnabled().ForEach([](NavSurface& surface) { Guarded(&surface, [&] { surface.Mesh(); }); });
    agents.ForEach([](NavAgent& agent) { Guarded(&agent, [&] { agent.Advance(Time::Delta()); }); });
}

}  // namespace engine
