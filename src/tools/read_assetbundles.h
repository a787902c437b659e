#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace QV::Test {

/// Loads the range targets whose bundles lie in "Target/" of the data folder when it first becomes active, and
/// mends what they lack. Its other operations are there for a scene's buttons: other ways of loading bundles and
/// the field scenes.
class ReadAssetbundles : public engine::Component {
public:
    static void Describe(engine::Schema<ReadAssetbundles>& schema);
    void Start() override;

    /// Each target of the list whose bundle is there, made up and placed.
    void makeUpTarget();
    /// The bow of the first set, from its bundle, in a later step.
    void OneWay();
    /// The first arm, read from the package's bundle in a later step; a failure is logged.
    void SecondWay();
    /// Every asset of the default targets' bundle.
    void loadAll();
    /// The archery field, added to the scene, with its shaders mended.
    void makeUpField();
    /// Starts loading each field scene.
    void LoadAllField();

    /// The targets that `makeUpTarget` made, for a look.
    int Made() const { return made; }

private:
    static engine::Routine ReadArm(engine::Ref<ReadAssetbundles> self);

    int made = 0;
    /// Where the next target goes, in a row along x.
    float next = 0;
};

}  // namespace QV::Test
