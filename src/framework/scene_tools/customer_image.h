#pragma once

#include <vector>

#include "engine/ui/image.h"

/// An image that takes touches only inside a polygon.
class CustomerImage : public engine::Image {
public:
    static void Describe(engine::Schema<CustomerImage>& schema);

    bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Ref<engine::Camera> eventCamera) const override;

private:
    /// The corners, in the node's own space.
    std::vector<engine::Vec2> polyCollider;
};
