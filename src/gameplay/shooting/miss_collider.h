#pragma once

#include "engine/scene/component.h"

/// Stands behind the farthest target and catches the shots that pass them all.
class MissCollider : public engine::Component {
public:
    /// The scene's one, made on first use. Empty when its template is missing.
    static engine::Ref<MissCollider> ctorOne();

    void SetEnvs(float distace, float add_value, engine::Ref<engine::Transform> parent);

private:
    static inline engine::Ref<engine::Object> _go;
};
