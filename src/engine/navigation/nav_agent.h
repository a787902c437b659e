#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Walks its node to a destination over the nearest `NavSurface`, round walls and past other agents.
///
/// It snaps to the surface when enabled, when a surface appears, and when something else has moved its node (a
/// stopped agent waits with that until it is released). Without a surface it stands, and keeps its destination.
class NavAgent : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    /// It goes as near to the point as the surface allows. The stop flag stays as it is.
    void SetDestination(Vec3 point);
    /// Its own position when it has none.
    Vec3 Destination() const;
    void ClearDestination();
    /// It has a destination and has not yet found the way: until the next step, or while there is no surface.
    bool PathPending() const { return destination && !planned; }
    /// Along the way; the straight distance while the path is pending.
    float RemainingDistance() const;

    /// A stopped agent brakes and keeps its destination.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// Exactly zero at rest.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value) { acceleration = value; }
    float StoppingDistance() const { return stoppingDistance; }
    /// How high above the surface the node is carried.
    float BaseOffset() const { return baseOffset; }
    void SetBaseOffset(float value) { baseOffset = value; }
    /// Whether it turns the node to face the way it goes.
    void SetTurns(bool value) { turns = value; }

    /// Puts it at rest at the nearest place of a surface. False, with the node at `position`, when there is none.
    bool Warp(Vec3 position);
    bool OnSurface() const { return mesh != nullptr; }

    /// Switched off, the agent halts at the start of a `NavLink` and leaves its node alone until `CompleteLink`.
    void SetCrossesLinks(bool value) { crossesLinks = value; }
    bool OnLink() const { return linkEnd.has_value(); }
    /// On the surface; its own position when it is on no link.
    Vec3 LinkEnd() const;
    void CompleteLink();

    void OnEnable() override;
    void OnDisable() override;

    /// For the loop: once a step, before the updates.
    static void AdvanceAll();

private:
    void Advance(float seconds);
    void Snap();
    void Plan();
    void PassCorners();
    void CrossLink(float seconds);
    Vec3 WantedVelocity(float seconds) const;
    Vec3 Avoidance(Vec3 heading) const;
    void Move(float seconds);
    void PlaceNode();

    float speed = 5;
    float acceleration = 40;
    /// Degrees a second.
    float turnSpeed = 240;
    float stoppingDistance = 0;
    /// For keeping clear of other agents; 0 for one that ignores them and is ignored.
    float radius = 1.5f;
    float baseOffset = 0;
    bool turns = true;
    bool crossesLinks = true;

    std::optional<Vec3> destination;
    bool stopped = false;
    Vec3 velocity;

    std::shared_ptr<const NavMesh> mesh;
    int surfaceRevision = 0;
    NavMesh::Place place;
    /// Where it last left its node.
    Vec3 nodePosition;

    /// Those still ahead; empty once it has arrived.
    std::vector<NavMesh::Corner> corners;
    bool planned = false;
    float planAge = 0;
    std::optional<Vec3> linkEnd;
};

}  // namespace engine
