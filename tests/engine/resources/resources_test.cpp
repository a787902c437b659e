/*
 * Mounts a temporary folder as the resource package and checks how loading copes with broken files
 * and with paths that point elsewhere. The damage helpers run the same three kinds of broken bytes
 * through every resource type they are given, using the type's own extension.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/value.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

struct ResourcesTest : testing::Test {
    ResourcesTest() { Resources::Mount(folder / "resources"); }
    // Runs before the folder member is destroyed, so the mount never outlasts its files.
    ~ResourcesTest() override { Resources::Mount(""); }

    template <class T>
    void ExpectDamageIsSurvived() {
        // An empty file, bytes of no sensible format, and a valid encoding cut off after at most
        // six bytes.
        for (const std::string& bytes :
             {std::string(), std::string(300, '\xff'), SaveValue(Value::Map()).substr(0, 6)}) {
            folder.Write("resources/props/gate" + std::string(T::kExtension), bytes);
            Resources::Mount(folder / "resources");
            // Capturing starts after the mount, so the single error expected below comes from Load
            // alone.
            const support::LogCapture log;
            EXPECT_EQ(Resources::Load<T>("Props/Gate"), nullptr) << T::kExtension;
            EXPECT_EQ(log.Errors(), 1) << T::kExtension;
            EXPECT_TRUE(log.Contains("Props/Gate")) << T::kExtension;
        }
    }

    template <class... Kinds>
    void ExpectDamageIsSurvivedBy() {
        (ExpectDamageIsSurvived<Kinds>(), ...);
    }

    support::TempFolder folder;
};

TEST_F(ResourcesTest, ADamagedResourceIsLoggedWithItsPathAndLoadsAsMissing) {
    ExpectDamageIsSurvivedBy<Template, SceneTemplate, Material, Mesh, Texture, Sprite, AudioClip, AnimationClip,
                             AnimatorController>();
}

TEST_F(ResourcesTest, APathIgnoresCaseButCannotLeaveThePackage) {
    folder.Write("resources/props/gate.txt", "inside");
    folder.Write("secret.txt", "outside");
    EXPECT_EQ(Resources::ReadBytes("PROPS/Gate", ".txt"), "inside");
    // Each of these, with .txt added, leads to the secret.txt written beside the resources folder.
    // The result must be nullopt, as an empty string would mean a file that was found.
    for (const std::string& path : {std::string("../secret"), std::string("props/../../secret"), folder / "secret"}) {
        EXPECT_EQ(Resources::ReadBytes(path, ".txt"), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace engine
