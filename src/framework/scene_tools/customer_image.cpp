/*
 * Narrows an image's touch area to a polygon by testing the pointer in the node's local space.
 */
#include "framework/scene_tools/customer_image.h"

#include "engine/scene/scene.h"
#include "framework/util/geometry.h"

void CustomerImage::Describe(engine::Schema<CustomerImage>& schema) {
    schema.Inherit<engine::Image>().Field("polyCollider", &CustomerImage::polyCollider);
}

bool CustomerImage::IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Ref<engine::Camera> eventCamera) const {
    const auto local = engine::ScreenToLocal(*GetRectTransform(), screenPoint, eventCamera.Get());
    // A screen point without a local counterpart counts as a miss.
    return local && QV::Util::Polygon2D(polyCollider).PointInPolygon(*local);
}
