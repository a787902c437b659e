/*
 * Shows a projection as a quad: a child object carries a mesh renderer with one unit square,
 * shared by all projectors. OnCreate makes that child, and LateUpdate derives its place, size and
 * visibility afresh from the fields, so most setters need only store a value. SetMaterial is the
 * exception and hands the material on at once.
 */
#include "engine/render/projector.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A unit square facing back along +z, so that it is seen from the projector.
std::shared_ptr<Mesh> Square() {
    static const std::shared_ptr<Mesh> square = [] {
        auto mesh = std::make_shared<Mesh>();
        const Vec3 corners[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        // The upper corners have v 0 and the lower ones v 1, so v runs down as a part's y does.
        const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        mesh->SetPositions(corners);
        mesh->SetUvs(uvs);
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateNormals();
        return mesh;
    }();
    return square;
}

}  // namespace

void Projector::Describe(Schema<Projector>& schema) {
    schema.Field("material", &Projector::material)
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("ignoreLayers", &Projector::ignoreLayers);
}

void Projector::OnCreate() {
    const Ref<Object> shown = Object::Create("Projection", GetTransform());
    shown->SetLayer(GetObject()->Layer());
    patch = shown->AddComponent<MeshRenderer>();
    patch->SetMesh(Square());
    patch->SetCastShadow(false);
    SetMaterial(material);
    // Places the patch at once, so that it does not wait for the first update at the square's own
    // size.
    LateUpdate();
}

void Projector::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    // Before OnCreate there is no patch; the material waits in its field until OnCreate passes it
    // on.
    if (patch) patch->SetMaterial(material);
}

void Projector::LateUpdate() {
    if (!patch) return;
    if (ignoreLayers.Has(patch->GetObject()->Layer())) patch->GetObject()->SetLayer(0);
    const Ref<Transform> place = patch->GetTransform();
    const Vec2 window{2 * orthographicSize * aspectRatio, 2 * orthographicSize};
    // The part runs down from the window's top, the window's y up from its middle.
    const Vec2 middle = part.Center();
    // With orthographicSize 2 and aspectRatio 1.5 the window is 6 by 4, so a part centred at
    // (0.25, 0.25) puts the patch at x -1.5, y 1.
    place->SetLocalPosition({(middle.x - 0.5f) * window.x, (0.5f - middle.y) * window.y, ReceiverDistance()});
    place->SetLocalRotation({});
    place->SetLocalScale({part.width * window.x, part.height * window.y, 1});
    patch->SetEnabled(static_cast<bool>(material) && ReceiverDistance() >= nearClipPlane && part.width > 0 &&
                      part.height > 0);
}

}  // namespace engine
