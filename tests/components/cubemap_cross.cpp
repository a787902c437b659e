/*
 * Puts the faces of a probe's cube map on six images, once, at start; without a cube map at that
 * moment the images stay as they are.
 */
#include "components/cubemap_cross.h"

#include "engine/render/cubemap.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "tools/effect_tests.h"

void CubemapCross::Describe(engine::Schema<CubemapCross>& schema) {
    schema.Field("probe", &CubemapCross::probe).Field("faces", &CubemapCross::faces);
}

void CubemapCross::Start() {
    if (!probe || !probe->newOne) return;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Images and kFaces are paired by index, so both must keep the same order.
        if (faces[i]) faces[i]->SetTexture(probe->newOne->Face(engine::Cubemap::kFaces[i]));
    }
}
