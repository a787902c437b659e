/*
 * Turns triangles and mesh instances into the sorted, merged draw calls of one pass. Each Add
 * culls its input, takes room in the shared vertex and index lists, and records pieces under the
 * group set by BeginGroup. Finish must follow the last Add: it poses vertices, casts shadows and
 * picks triangles, on several threads if there is enough to do, then sorts the pieces and copies
 * their indices into the frame batch by batch. The threads need no locks, since no shared list
 * grows by then and each mesh writes only to its own ranges.
 */
#include "engine/render/pass_builder.h"

#include <algorithm>

#include "engine/core/parallel.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// Meshes up to this size are posed here into world space, so that instances with the same material
// can share a draw call. Larger ones keep their own vertices and get a call each, unless a skin or
// a visible shadow needs them posed.
constexpr std::size_t kMaxPosedVertices = 900;
/// Below so many corners to pose or test, a view is quicker done on one thread than handed out.
constexpr std::size_t kVerticesWorthHelpers = 4000;
// Limits the search back for a matching batch, but only where overlaps must keep their order.
constexpr std::size_t kBatchesSearched = 24;
/// From so many transparent batches on, effects no longer keep their order among each other.
constexpr std::size_t kCrowdedBatches = 20;
/// Keeps a shadow clear of the ground's own depth, and of inlays and drifts on it.
constexpr float kShadowLift = 0.16f;
/// A lower sun would throw shadows to the horizon.
constexpr float kMinSunDescent = 0.25f;
// The share of its alpha that a soft shadow loses at its far end: 0.3 leaves 70 percent there.
constexpr float kSoftShadowFade = 0.3f;

std::uint32_t Count(const auto& list) {
    return static_cast<std::uint32_t>(list.size());
}

/// Maps normals to the right direction, though not to unit length, under any scale: uneven, negative or zero.
Affine NormalMap(const Affine& map) {
    const float sign = map.Determinant() < 0 ? -1.0f : 1.0f;
    // The cross products stand in for the inverse transpose, which a zero scale would not have. A
    // scale of (2, 1, 1) gives (1, 2, 2), so normals lean away from the stretched axis; the sign
    // keeps them pointing outwards on a mirrored mesh.
    return {Cross(map.y, map.z) * sign, Cross(map.z, map.x) * sign, Cross(map.x, map.y) * sign, kZero};
}

void Blend(MeshVertex& vertex, const BoneWeights& influence, std::span<const Affine> skin) {
    Vec3 position;
    Vec3 normal;
    // Weights are in 255ths, so 204 and 51 count as 0.8 and 0.2. The loop ends at the first zero
    // weight, so the bones in use must fill the first slots.
    for (std::size_t slot = 0; slot < influence.bones.size() && influence.weights[slot] > 0; ++slot) {
        const Affine& bone = skin[influence.bones[slot]];
        const float weight = influence.weights[slot] / 255.0f;
        position += bone.Point(vertex.position) * weight;
        normal += bone.Vector(vertex.normal) * weight;
    }
    vertex.position = position;
    vertex.normal = normal;
}

// The first bone that is not flattened decides for the whole mesh, as a determinant of zero tells
// nothing about winding. Without such a bone toWorld decides.
bool IsMirrored(const MeshInstance& instance) {
    for (const Affine& bone : instance.skin) {
        if (const float determinant = bone.Determinant(); determinant != 0) return determinant < 0;
    }
    return instance.toWorld.Determinant() < 0;
}

/// Particles, lines and trails; widgets and sprites bring a texture of their own.
bool IsEffect(const DrawState& state) {
    return state.geometry == Geometry::Flat && state.material && !state.texture;
}

bool OverlapInXy(const Bounds& a, const Bounds& b) {
    // Strict comparisons, so boxes that merely share an edge do not count as overlapping and their
    // pieces may still be reordered.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The map from a mesh's own space to the clip space of the view, by columns.
std::array<float, 16> ToClip(const std::array<float, 16>& worldToClip, const Affine& toWorld) {
    std::array<float, 16> combined{};
    const Vec3 columns[] = {toWorld.x, toWorld.y, toWorld.z, toWorld.origin};
    for (int column = 0; column < 4; ++column) {
        const Vec3 v = columns[column];
        // Only the origin column is a point; the three axes are directions and must not pick up
        // the view's translation.
        const float w = column == 3 ? 1.0f : 0.0f;
        for (int row = 0; row < 4; ++row) {
            combined[column * 4 + row] = worldToClip[row] * v.x + worldToClip[4 + row] * v.y +
                                         worldToClip[8 + row] * v.z + worldToClip[12 + row] * w;
        }
    }
    return combined;
}

/// For each corner, a bit for each side of the view that it lies beyond. A triangle whose corners share one lies out
/// of sight.
void MarkBeyond(const std::array<float, 16>& c, std::span<const MeshVertex> vertices,
                std::vector<std::uint8_t>& marks) {
    marks.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 p = vertices[i].position;
        const float x = c[0] * p.x + c[4] * p.y + c[8] * p.z + c[12];
        const float y = c[1] * p.x + c[5] * p.y + c[9] * p.z + c[13];
        const float z = c[2] * p.x + c[6] * p.y + c[10] * p.z + c[14];
        const float w = c[3] * p.x + c[7] * p.y + c[11] * p.z + c[15];
        // The comparison with w needs no division, so it also holds for corners behind the eye.
        // With w = 2, a corner at x = 3, y = -3 gets 2 | 4 = 6. Marks 6, 2 and 10 share bit 2, so
        // that triangle is skipped; 6, 2 and 8 share none, so it is kept though each corner lies
        // outside.
        marks[i] = static_cast<std::uint8_t>(int{x < -w} | int{x > w} << 1 | int{y < -w} << 2 | int{y > w} << 3 |
                                             int{z < -w} << 4 | int{z > w} << 5);
    }
}

}  // namespace

Bounds MeshInstance::WorldBounds() const {
    if (!mesh) return {};
    if (skin.empty()) return mesh->LocalBounds().Mapped(toWorld);
    Bounds box;
    // The bones place the vertices without toWorld, so each bone's box is mapped by that bone.
    // BoneBounds needs an entry for every matrix in skin.
    for (std::size_t bone = 0; bone < skin.size(); ++bone) box.Enclose(mesh->BoneBounds()[bone].Mapped(skin[bone]));
    return box;
}

// Works on the pass that is last when the builder is made, so the frame must already have one.
PassBuilder::PassBuilder(Frame& frame) : frame(frame), pass(frame.passes.back()) {}

void PassBuilder::BeginGroup(int sortingOrder, Vec3 position) {
    groupOrder = sortingOrder;
    groupDepth = pass.view.Depth(position);
    // A NaN compares false with everything and would break the ordering that the sort in Finish
    // relies on.
    if (std::isnan(groupDepth)) groupDepth = 0;
}

void PassBuilder::Add(const Triangles& triangles) {
    if (triangles.clip && (triangles.clip->width <= 0 || triangles.clip->height <= 0)) return;
    // One index past the vertices drops the whole list, as it would otherwise reach into the
    // vertices of another one.
    if (!triangles.indices.empty() && std::ranges::max(triangles.indices) >= triangles.vertices.size()) return;
    Bounds box;
    bool transparent = true;
    for (const FlatVertex& vertex : triangles.vertices) {
        box.Enclose(vertex.position);
        // A single vertex that is not fully clear keeps the list. With no vertices at all the flag
        // stays true, so empty input is dropped below.
        transparent = transparent && vertex.color.a == 0;
    }
    if (transparent || !pass.view.Overlaps(box)) return;

    const std::uint32_t firstVertex = Count(frame.flatVertices);
    const std::uint32_t firstIndex = Count(looseIndices);
    frame.flatVertices.insert(frame.flatVertices.end(), triangles.vertices.begin(), triangles.vertices.end());
    for (const std::uint16_t index : triangles.indices) looseIndices.push_back(firstVertex + index);
    if (triangles.indices.empty()) {
        // Without indices every four vertices form a quad, cut into corners 0, 1, 2 and 0, 2, 3.
        // Leftovers make no triangle: six vertices give one quad.
        for (std::uint32_t quad = firstVertex; quad + 4 <= Count(frame.flatVertices); quad += 4) {
            looseIndices.insert(looseIndices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        }
    }
    const DrawState state{Geometry::Flat, triangles.material, triangles.texture, triangles.clip, triangles.depthTest};
    transparents.push_back(
        {{state, firstIndex, Count(looseIndices) - firstIndex}, groupOrder, groupDepth, OnScreen(box)});
}

void PassBuilder::Add(const MeshInstance& instance) {
    if (!instance.mesh || instance.materials.empty()) return;
    const Mesh& mesh = *instance.mesh;
    const bool skinned = !instance.skin.empty();
    const Bounds box = instance.WorldBounds();
    if (box.Extents() == kZero) return;

    const Shadow shadow = ShadowOf(instance);
    bool shadowInSight = false;
    if (shadow.kind != ShadowKind::None && box.max.y > shadow.groundHeight) {
        // The direction drops by one for each unit of length, so this carries the top of the box
        // to the ground. With direction (0.5, -1, 0), top 3 and ground 1 it is (1, -2, 0). The box
        // and its copy moved that far enclose both mesh and shadow.
        const Vec3 slant = shadow.direction * (box.max.y - shadow.groundHeight);
        Bounds reach = box;
        reach.Enclose(Bounds{box.min + slant, box.max + slant});
        shadowInSight = pass.view.Overlaps(reach);
    }
    const bool inSight = pass.view.Overlaps(box);
    // A mesh out of sight is still kept when its shadow falls into view; it then gets no parts,
    // only the shadow.
    if (!inSight && !shadowInSight) return;

    MeshWork& work = meshes.emplace_back();
    work.instance = instance;
    work.box = box;
    work.mirrored = IsMirrored(instance);
    // CastShadow reads posed vertices, so a visible shadow forces posing whatever the size.
    // AddPart and Do tell the two ways of drawing apart by whether firstVertex is set.
    if (skinned || shadowInSight || mesh.Vertices().size() <= kMaxPosedVertices) work.firstVertex = Reserve(instance);
    if (shadowInSight) AddShadow(work, shadow);
    if (!inSight) return;

    const std::vector<MeshPart>& parts = mesh.Data().parts;
    const MeshPart whole{0, Count(mesh.Indices())};
    // Parts beyond the materials reuse the last one, and materials beyond the parts cover the
    // whole mesh. Two parts with three materials draw each part once and then everything again
    // with the third.
    for (std::size_t i = 0; i < std::max(parts.size(), instance.materials.size()); ++i) {
        if (const auto& material = instance.materials[std::min(i, instance.materials.size() - 1)]) {
            AddPart(work, i < parts.size() ? parts[i] : whole, *material);
        }
    }
}

// Returns an offset rather than a pointer, because a later Add may move the list as it grows. The
// vertices are filled in by Pose.
std::uint32_t PassBuilder::Reserve(const MeshInstance& instance) {
    const std::uint32_t firstVertex = Count(frame.solidVertices);
    frame.solidVertices.resize(firstVertex + instance.mesh->Vertices().size());
    return firstVertex;
}

void PassBuilder::AddPart(MeshWork& work, const MeshPart& part, const Material& material) {
    if (!material.GetShader() || part.indexCount == 0) return;
    const MeshInstance& instance = work.instance;
    const std::uint32_t firstIndex = Count(looseIndices);
    // Room for every triangle of the part, the most that ChooseTriangles can keep. The call's
    // indexCount stays 0 until then.
    looseIndices.resize(firstIndex + part.indexCount);
    DrawCall call;
    if (work.firstVertex) {
        call = {{Geometry::Solid, &material}, firstIndex};
    } else {
        call = {{Geometry::Mesh, &material}, firstIndex, 0, instance.mesh, instance.toWorld, instance.tint};
    }
    std::vector<Piece>* list = &solids;
    if (material.GetShader()->blend == BlendMode::Opaque) {
        // By the far side, so that a room comes after all that stands in it.
        solids.push_back(
            {call, 0, Distance(work.box.Center(), pass.view.toWorld.origin) + work.box.Extents().Length()});
    } else {
        list = &transparents;
        transparents.push_back({call, groupOrder, groupDepth, OnScreen(work.box)});
    }
    // The piece is noted by list and position, as the list may still move. Back faces are also
    // kept in an orthographic view, where the lines of sight are parallel and a test against the
    // eye's position would be wrong.
    work.parts.push_back({part, material.GetShader()->twoSided || pass.view.orthographic, {list, list->size() - 1}});
}

void PassBuilder::AddShadow(MeshWork& work, const Shadow& shadow) {
    const Mesh& mesh = *work.instance.mesh;
    work.shadow = shadow;
    work.shadowVertex = Count(frame.flatVertices);
    frame.flatVertices.resize(*work.shadowVertex + mesh.Vertices().size());
    const std::uint32_t firstIndex = Count(looseIndices);
    looseIndices.resize(firstIndex + mesh.Indices().size());
    // The state names no material, so all shadows of the pass compare equal and end up in one
    // batch.
    shadows.push_back({{{Geometry::Shadow}, firstIndex}});
    work.shadowPiece = {&shadows, shadows.size() - 1};
}

// May run for several meshes at once. Pose has to come first, since both CastShadow and
// ChooseTriangles read the vertices it writes.
void PassBuilder::Do(const MeshWork& work) {
    if (work.firstVertex) Pose(work);
    if (work.shadowVertex) CastShadow(work);
    if (work.parts.empty()) return;
    // Kept by each thread from mesh to mesh, so that the marks cost no allocation.
    thread_local std::vector<std::uint8_t> beyond;
    if (!work.firstVertex) {
        // The driver would shade every corner of what lies out of sight or faces away before dropping it.
        MarkBeyond(ToClip(pass.view.Matrix(), work.instance.toWorld), work.instance.mesh->Vertices(), beyond);
    }
    for (const PartWork& part : work.parts) ChooseTriangles(work, part, beyond);
}

void PassBuilder::Pose(const MeshWork& work) {
    const MeshInstance& instance = work.instance;
    const MeshData& data = instance.mesh->Data();
    const std::span posed = std::span(frame.solidVertices).subspan(*work.firstVertex, data.vertices.size());
    std::ranges::copy(data.vertices, posed.begin());

    if (instance.skin.empty()) {
        const Affine normalMap = NormalMap(instance.toWorld);
        for (MeshVertex& vertex : posed) {
            vertex.position = instance.toWorld.Point(vertex.position);
            vertex.normal = normalMap.Vector(vertex.normal);
        }
    } else {
        for (std::size_t i = 0; i < posed.size(); ++i) Blend(posed[i], data.weights[i], instance.skin);
    }
    // The tint goes into the vertex colours, not the call, so that instances of different tints
    // can still share a batch.
    if (instance.tint != kWhite) {
        for (MeshVertex& vertex : posed) vertex.color = Pack(Unpack(vertex.color) * instance.tint);
    }
}

// Copies the indices of the triangles worth drawing to the front of the part's reserved range.
// beyond is read only for meshes that are not posed; for others it may hold the marks of an
// earlier mesh.
void PassBuilder::ChooseTriangles(const MeshWork& work, const PartWork& chosen, std::span<const std::uint8_t> beyond) {
    const MeshInstance& instance = work.instance;
    const MeshPart& part = chosen.part;
    const bool showsBacks = chosen.showsBacks;
    const std::uint32_t* from = &instance.mesh->Indices()[part.firstIndex];
    DrawCall& call = (*chosen.piece).call;
    std::uint32_t* const first = &looseIndices[call.firstIndex];
    std::uint32_t* kept = first;
    // The driver would drop what faces away too, but only after lighting it.
    const Vec3 eye = pass.view.toWorld.origin;
    if (work.firstVertex) {
        const std::uint32_t base = *work.firstVertex;
        const MeshVertex* posed = &frame.solidVertices[base];
        const bool mirrored = work.mirrored;
        for (std::uint32_t i = 0; i < part.indexCount; i += 3) {
            // Mirroring turns the winding round, so two corners are swapped to make the facing
            // test and the written triangle agree again. For corners (0, 0, 0), (1, 0, 0), (0, 1,
            // 0) the cross product is (0, 0, 1): an eye at z = 5 sees the triangle, one at z = -5
            // does not.
            const std::uint32_t a = from[i], b = from[i + (mirrored ? 2 : 1)], c = from[i + (mirrored ? 1 : 2)];
            const Vec3 corner = posed[a].position;
            if (showsBacks || Dot(Cross(posed[b].position - corner, posed[c].position - corner), eye - corner) > 0) {
                *kept++ = base + a;
                *kept++ = base + b;
                *kept++ = base + c;
            }
        }
    } else {
        // The mesh stays where the driver keeps it, in its own space, so the eye is taken there; a mirrored mesh
        // keeps its front, as the driver draws it.
        const bool facesAnyWay = showsBacks || std::abs(instance.toWorld.Determinant()) < 1e-30f;
        // Moving the eye once spares moving every vertex. A flattened mesh has no usable inverse,
        // but then facesAnyWay is set and this value is not consulted.
        const Vec3 ownEye = instance.toWorld.Inverse().Point(eye);
        const MeshVertex* vertices = instance.mesh->Vertices().data();
        for (std::uint32_t i = 0; i < part.indexCount; i += 3) {
            const std::uint32_t a = from[i], b = from[i + 1], c = from[i + 2];
            if ((beyond[a] & beyond[b] & beyond[c]) != 0) continue;
            const Vec3 corner = vertices[a].position;
            if (facesAnyWay ||
                Dot(Cross(vertices[b].position - corner, vertices[c].position - corner), ownEye - corner) > 0) {
                *kept++ = a;
                *kept++ = b;
                *kept++ = c;
            }
        }
    }
    call.indexCount = static_cast<std::uint32_t>(kept - first);
}

// Starts from the pass's lighting, then lets the first material's shader override it. That
// shader's kind replaces castShadow in either direction. Add has made sure that there is a first
// material.
PassBuilder::Shadow PassBuilder::ShadowOf(const MeshInstance& instance) const {
    const Lighting& lighting = pass.lighting;
    Shadow shadow{instance.castShadow ? ShadowKind::Soft : ShadowKind::None, lighting.sunDirection,
                  lighting.groundHeight, lighting.shadowColor};

    const Material* material = instance.materials.front().get();
    if (material && material->GetShader() && material->GetShader()->shadow) {
        shadow.kind = *material->GetShader()->shadow;
        const Vec4 light = material->GetVector("_LightDir");
        // A zero vector means that the material sets no direction, and the sun's is kept.
        if (light.XYZ() != kZero) shadow.direction = light.XYZ().Normalized();
        if (material->IsKeywordEnabled("_UpperGround")) shadow.groundHeight = light.w;
        if (material->HasProperty("_ShadowColor")) shadow.color = material->GetColor("_ShadowColor");
    }
    // From here on the direction is the way a point moves for each unit that it drops.
    const float descent = std::max(-shadow.direction.y, kMinSunDescent);
    // A direction of (0.6, -0.8, 0) becomes (0.75, -1, 0). At (0.995, -0.1, 0) the descent is held
    // at 0.25, which gives (3.98, -1, 0) instead of nearly ten units sideways for each one down.
    shadow.direction = {shadow.direction.x / descent, -1, shadow.direction.z / descent};
    shadow.color.a *= instance.tint.a;
    return shadow;
}

void PassBuilder::CastShadow(const MeshWork& work) {
    const Mesh& mesh = *work.instance.mesh;
    const Shadow& shadow = work.shadow;
    const Bounds& box = work.box;
    // firstVertex is set for every mesh that comes here, since Add reserves it whenever the shadow
    // is in sight.
    const MeshVertex* posed = &frame.solidVertices[*work.firstVertex];
    const float alpha = Clamp01(shadow.color.a) * (1 - pass.lighting.FogAt(pass.view.Depth(box.Center())));

    // A soft shadow pales with the distance from the foot, which, unlike height, all its layers agree on.
    const Vec3 slant{shadow.direction.x, 0, shadow.direction.z};
    // Dividing slant by this makes the dot product with paling run from 0 at the foot to 1 at the
    // tip. For slant (0.75, 0, 0) and height 4 it is 2.25; the tip lies 3 away, and 3 * 0.75 /
    // 2.25 = 1. With the sun almost overhead the length nears 0, and the limit avoids the
    // division.
    const float length = slant.SqrLength() * (box.max.y - shadow.groundHeight);
    const Vec3 paling = shadow.kind == ShadowKind::Soft && length > 0.01f ? slant / length : kZero;
    const Vec3 foot = box.Center();

    // It is lifted along the line of sight, so that it still seems to lie on the ground.
    const Vec3 eye = pass.view.toWorld.origin;
    const float eyeHeight = eye.y - shadow.groundHeight;
    // The share of the way to the eye that raises a ground point by kShadowLift: at eye height 8
    // it is 0.02. An eye close to the ground would give a large share, so the shadow is then
    // lifted straight up.
    const float towardsEye = !pass.view.orthographic && eyeHeight > 1 ? kShadowLift / eyeHeight : 0;

    const std::uint32_t base = *work.shadowVertex;
    FlatVertex* flat = &frame.flatVertices[base];
    PackedColor color = Pack(shadow.color);
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        // Vertices below the ground are not slid, as a negative height would throw their shadow
        // towards the sun.
        Vec3 point = posed[i].position + slant * std::max(posed[i].position.y - shadow.groundHeight, 0.0f);
        color.a = static_cast<std::uint8_t>(255 * alpha * (1 - kSoftShadowFade * Clamp01(Dot(point - foot, paling))));
        point += (eye - point) * towardsEye;
        // Set last, as the steps above still carry the vertex's own height and only their x and z
        // matter.
        point.y = shadow.groundHeight + kShadowLift;
        flat[i] = {point, {}, color};
    }

    // The triangles that face the sun cover the whole outline.
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    DrawCall& call = (**work.shadowPiece).call;
    std::uint32_t* const first = &looseIndices[call.firstIndex];
    std::uint32_t* kept = first;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 corner = flat[indices[i]].position;
        // All points now lie at one height, so y holds twice the signed area seen from above.
        // Triangles edge-on to the light come out as 0 and are dropped.
        const float area = Cross(flat[indices[i + 1]].position - corner, flat[indices[i + 2]].position - corner).y;
        if (work.mirrored ? area < 0 : area > 0) {
            *kept++ = base + indices[i];
            *kept++ = base + indices[i + 1];
            *kept++ = base + indices[i + 2];
        }
    }
    call.indexCount = static_cast<std::uint32_t>(kept - first);
}

void PassBuilder::FinishMeshes() {
    std::size_t vertices = 0;
    for (const MeshWork& work : meshes) vertices += work.instance.mesh->Vertices().size();
    // Five meshes of 800 vertices reach the limit of 4000 and are handed out. Vertices are counted
    // per instance, whether they are to be posed or only tested.
    if (vertices >= kVerticesWorthHelpers) {
        InParallel(meshes.size(), [&](std::size_t i) { Do(meshes[i]); });
    } else {
        for (const MeshWork& work : meshes) Do(work);
    }

    meshes.clear();
}

Bounds PassBuilder::OnScreen(const Bounds& box) const {
    Bounds onScreen;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner pick the sides: 5 is binary 101, so it takes max x, min y and max z.
        const Vec3 point =
            pass.view.WorldToViewport({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                       corner & 4 ? box.max.z : box.min.z});
        // A corner at or behind the eye has no meaningful place on screen. The whole screen is
        // returned instead, so the piece counts as overlapping and its order is kept.
        if (point.z <= 0 && !pass.view.orthographic) return {kZero, kOne};
        onScreen.Enclose(point);
    }
    return onScreen;
}

void PassBuilder::Finish() {
    // Must come before the sorts, because each mesh finds its pieces by their position in these
    // lists.
    FinishMeshes();
    std::erase_if(solids, [](const Piece& piece) { return std::isnan(piece.depth); });
    std::ranges::stable_sort(solids, {}, &Piece::depth);
    // Lower sorting orders go first, and within one order the farther piece, so that nearer ones
    // blend over it. Equal pieces stay in the order they were added.
    std::ranges::stable_sort(transparents, [](const Piece& a, const Piece& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });

    Emit(solids, false);
    // The sky follows the solids and precedes shadows and transparents, which blend over what is
    // already drawn.
    if (pass.lighting.sky) pass.calls.push_back({{Geometry::Sky, pass.lighting.sky}, 0, 3});
    Emit(shadows, false);
    Emit(transparents, true);
}

PassBuilder::Batch* PassBuilder::FindBatch(std::span<Batch> batches, const Piece& piece, bool keepOverlapsInOrder) {
    // Each such call carries its own mesh, transform and tint, so it cannot be merged.
    if (piece.call.state.geometry == Geometry::Mesh) return nullptr;
    const bool mingles = batches.size() >= kCrowdedBatches && IsEffect(piece.call.state);
    if (keepOverlapsInOrder) batches = batches.last(std::min(batches.size(), kBatchesSearched));

    const auto covered = [&](const Piece* other) {
        return OverlapInXy(other->onScreen, piece.onScreen) && !(mingles && IsEffect(other->call.state));
    };
    // Searches from the newest batch back. Joining an older batch means being drawn before all
    // later ones, so the search ends at the first batch with a piece that this one overlaps. After
    // batches A and B, another A piece joins the first only if it is clear of all in B.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->pieces.front()->call.state == piece.call.state) return &*batch;
        // The batch's common box is tried first, which spares most walks through its pieces.
        if (keepOverlapsInOrder && OverlapInXy(batch->onScreen, piece.onScreen) &&
            std::ranges::any_of(batch->pieces, covered)) {
            break;
        }
    }
    return nullptr;
}

void PassBuilder::Emit(std::span<const Piece> pieces, bool keepOverlapsInOrder) {
    std::vector<Batch> batches;
    for (const Piece& piece : pieces) {
        // Culling may have left a piece without triangles; it must not open a batch or block
        // others from merging.
        if (piece.call.indexCount == 0) continue;
        Batch* batch = FindBatch(batches, piece, keepOverlapsInOrder);
        if (!batch) batch = &batches.emplace_back();
        batch->pieces.push_back(&piece);
        batch->onScreen.Enclose(piece.onScreen);
    }

    for (const Batch& batch : batches) {
        // Takes everything but the index range from the first piece, which fits the others because
        // they share its state.
        DrawCall& call = pass.calls.emplace_back(batch.pieces.front()->call);
        call.firstIndex = Count(frame.indices);
        for (const Piece* piece : batch.pieces) {
            const auto first = looseIndices.begin() + piece->call.firstIndex;
            frame.indices.insert(frame.indices.end(), first, first + piece->call.indexCount);
        }
        call.indexCount = Count(frame.indices) - call.firstIndex;
    }
}

}  // namespace engine
