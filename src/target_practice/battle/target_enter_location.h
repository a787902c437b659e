#pragma once

#include "engine/scene/component.h"

/// Marks where targets enter a practice range.
class TargetEnterLocation : public engine::Component {
public:
    /// Joins the range's view, where there is one, without moving.
    void OnInit();

    engine::Ref<engine::Component> view;
};
