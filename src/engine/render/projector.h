#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Material;
class MeshRenderer;

/// Casts its material along its forward axis onto a flat receiver, as a shadow or a spot falls on the ground. The
/// receiver lies square to that axis at `ReceiverDistance` (the far plane unless set), and the patch it lights is the
/// projector's orthographic window there: 2 × `orthographicSize` high and `aspectRatio` times as wide. The material
/// maps its main texture over the patch. The patch is never on a layer that the projector ignores, even where its
/// object is moved to one, so a camera that sees only those never draws it.
class Projector : public Component {
public:
    static void Describe(Schema<Projector>& schema);

    void OnCreate() override;
    void LateUpdate() override;

    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value) { aspectRatio = value; }
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    LayerMask IgnoreLayers() const { return ignoreLayers; }
    void SetIgnoreLayers(LayerMask value) { ignoreLayers = value; }
    float ReceiverDistance() const { return receiver > 0 ? receiver : farClipPlane; }
    /// 0 goes back to the far plane.
    void SetReceiverDistance(float distance) { receiver = distance; }
    /// The part of the window that the patch covers, from its top left, 0 to 1, with the whole texture over it: where
    /// a camera draws the same part of its own window into that texture, the patch shows what the whole would, and
    /// spares the pixels where the rest would leave the ground as it is. An empty part shows nothing.
    const Rect& Part() const { return part; }
    void SetPart(const Rect& value) { part = value; }

private:
    std::shared_ptr<Material> material;
    bool orthographic = true;
    float orthographicSize = 1;
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    LayerMask ignoreLayers;
    float receiver = 0;
    Rect part{0, 0, 1, 1};

    Ref<MeshRenderer> patch;
};

}  // namespace engine
