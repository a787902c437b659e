/*
 * Exercises the loading of assets from the package and from bundle files, up to whole scenes and
 * equipment with its skin and material. A load names a bundle, an asset in it and mode flags,
 * which choose the source and the use of the cache. Asynchronous loads advance as the fixture
 * steps frames, so a test starts one, steps, and then looks at what the callback noted. Most tests
 * share the BG/Yard bundle written by the fixture, while TestBow also comes from the package.
 */
#include "data/loading/asset_bundle.h"
#include "data/loading/cached_manager.h"
#include "data/loading/equip_loader.h"
#include "data/loading/equip_prefab_loader.h"
#include "data/loading/renderer_gather.h"
#include "data/loading/res_loader_mgr.h"
#include "engine/platform/files.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "framework/coroutine_provider.h"
#include "packer/yaml.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"

namespace {

using engine::Object;
using engine::Ref;
using Names = std::vector<std::string>;
using enum ResCacheMode;

constexpr const char* kBow = "Prefabs/Bow/TestBow";

std::string Packed(const std::string& yaml) {
    return engine::SaveValue(packer::ParseYaml(yaml, "test"));
}

class Loading : public support::GameTest {
protected:
    Loading() {
        // Replacing the scene destroys its objects, and the one that runs the coroutines must
        // outlast the load it is carrying out.
        CoroutineProvider::Instance()->GetObject()->SurviveLoads();
        WriteBundle("BG/Yard", {{"Yard.template", Packed("tag: yard")},
                                {"Gate.template", Packed("tag: gate")},
                                {"Night.scene", Packed("children: {Moon: {}}")}});
    }

    void WriteBundle(const std::string& name, const std::vector<QV::Loader::AssetBundle::Entry>& entries) {
        dataFolder.Write(name + ".ab", QV::Loader::AssetBundle::Pack(entries));
    }

    /// What the callback was given, or "never".
    std::string LoadAndWait(const std::string& name, const std::string& asset, ResCacheMode mode) {
        std::string heard = "never";
        const auto load = loader.LoadAsync(name, asset, mode, nullptr, [&](Ref<Object> root, auto&, auto& assetName) {
            heard = (root ? root->Tag() : "nothing") + ',' + assetName;
        });
        // Waits for the load and not for the callback, because a load can finish without calling
        // back; "never" is then left in place.
        EXPECT_TRUE(StepUntil([&] { return load.Done(); }));
        return heard;
    }

    ResLoaderMgr& loader = ResLoaderMgr::Instance();
};

TEST_F(Loading, ThePackageIsTheSourceUnlessOnlyTheBundleFlagIsSet) {
    WriteBundle(kBow, {{"TestBow.template", Packed("tag: bundled")}});
    EXPECT_EQ(loader.Load(kBow, No_Cache)->Tag(), "packaged");
    // With both source flags set the package still wins. No_Cache keeps these loads from answering
    // each other.
    EXPECT_EQ(loader.Load(kBow, No_Cache | Prefab | AssetBundle)->Tag(), "packaged");

    const Ref<Object> bundled = loader.Load(kBow, No_Cache | AssetBundle);
    loader.UnLoad(kBow);
    EXPECT_EQ(engine::Instantiate(bundled)->Tag(), "bundled");
}

TEST_F(Loading, TheCacheGoesByNameAndRemembersMisses) {
    constexpr ResCacheMode kBundle = AssetBundle;
    EXPECT_EQ(loader.Load("BG/Yard", "Gate", kBundle)->Tag(), "gate");
    // The cache is keyed by the bundle name alone, so asking for Yard returns the Gate loaded
    // before it. No_Cache passes the cache by and finds the real Yard.
    EXPECT_EQ(loader.Load("BG/Yard", "Yard", kBundle)->Tag(), "gate");
    EXPECT_EQ(loader.Load("BG/Yard", "Yard", kBundle | No_Cache)->Tag(), "yard");

    EXPECT_FALSE(loader.Load("Late", kBundle));
    WriteBundle("Late", {{"Late.template", Packed("{}")}});
    // The bundle exists by now, but the earlier miss was cached and holds until FreeCache().
    EXPECT_FALSE(loader.Load("Late", kBundle));
    loader.FreeCache("Late");
    EXPECT_TRUE(loader.Load("Late", kBundle));
}

TEST_F(Loading, OnlyACachedNameCallsBackAtOnce) {
    int calls = 0;
    // Prefab alone does not store its result, so its second round has to wait for a frame as well.
    // No_Cache | Cache loads afresh but does store, which is why the Prefab load after the loop is
    // answered before LoadAsync() returns.
    for (const ResCacheMode mode : {Prefab, Prefab, No_Cache | Cache}) {
        loader.LoadAsync(
            kBow, [&](Ref<Object>) { ++calls; }, mode);
        EXPECT_EQ(calls, 0);
        Step(2);
        EXPECT_EQ(std::exchange(calls, 0), 1);
    }
    loader.LoadAsync(
        kBow, [&](Ref<Object>) { ++calls; }, Prefab);
    EXPECT_EQ(calls, 1);
}

TEST_F(Loading, ACallbackEndsWithItsOwner) {
    const Ref<Object> owner = Object::Create();
    loader.LoadAsync(owner.Get(), kBow, [](Ref<Object>) { ADD_FAILURE(); });
    engine::DestroyNow(owner);
    Step(2);
}

TEST_F(Loading, AMissingAssetIsLoggedAndAMissingBundleCallsBack) {
    const support::LogCapture log;
    constexpr ResCacheMode kBundle = No_Cache | AssetBundle;
    // An empty asset name stands for the asset called like the last part of the path, and the
    // callback then hears the full bundle name.
    EXPECT_EQ(LoadAndWait("BG/Yard", "", kBundle), "yard,BG/Yard");
    EXPECT_EQ(LoadAndWait("Nowhere", "a", kBundle), "nothing,a");
    EXPECT_EQ(log.Errors(), 0);

    // A missing asset is logged and the callback is left out, unlike for a missing bundle, so a
    // caller must not rely on being called.
    EXPECT_EQ(LoadAndWait("BG/Yard", "Well", kBundle), "never");
    EXPECT_TRUE(log.Contains("ab(BG/Yard,Well) load result is null"));
    EXPECT_EQ(LoadAndWait("Nowhere", "a", Prefab), "never");
    EXPECT_TRUE(log.Contains("res(Nowhere,a) load result is null"));
}

TEST_F(Loading, SeveralAssetsKeepTheirPlaces) {
    Names heard;
    const auto note = [&](const std::vector<Ref<Object>>& roots, const std::string& bundle) {
        for (const Ref<Object>& root : roots) heard.push_back(bundle + ':' + (root ? root->Name() : ""));
    };
    loader.LoadAssetsAsync("BG/Yard", Names{"gate", "Well", "Yard"}, note);
    Step(2);
    loader.LoadAssetsAsync("BG/Yard", std::nullopt, note);
    Step(2);
    // Names are matched without regard to case, and a missing one leaves an empty place, so
    // results line up with the request. Without names the assets come in the order they were
    // packed, without the scene, and the callback gets the full bundle name instead of its last
    // part.
    EXPECT_EQ(heard, (Names{"Yard:Gate", "Yard:", "Yard:Yard", "BG/Yard:Yard", "BG/Yard:Gate"}));
}

TEST_F(Loading, ABundleCutShortAnywhereGivesNothing) {
    const support::LogCapture log;
    const std::string whole = QV::Loader::AssetBundle::Pack({{"Cut.template", Packed("tag: cut")}});
    for (std::size_t length = 0; length < whole.size(); ++length) {
        dataFolder.Write("Cut.ab", whole.substr(0, length));
        // Without No_Cache the miss at length 0 would be remembered and the longer pieces would
        // not be read.
        EXPECT_FALSE(loader.Load("Cut", No_Cache | AssetBundle)) << length;
    }
    EXPECT_EQ(ResLoaderMgr::getBasePath("../Cut"), "");
}

TEST_F(Loading, ABundleSceneIsAddedOrReplacesAndAMissingOneStillReports) {
    const Ref<Object> old = Object::Create();
    Names done;
    const auto load = [&](const std::string& name, ResCacheMode mode) {
        loader.LoadSceneAsync(name, mode, nullptr, [&](const std::string& loaded) { done.push_back(loaded); });
        Step(6);
    };
    load("Nowhere", AssetBundle);
    load("BG/Yard", AssetBundle | SceneAdditive);
    EXPECT_TRUE(old && engine::FindObject("Moon"));
    load("BG/Yard", AssetBundle);
    // The plain load replaces the scene, so the object that survived the additive one is gone and
    // its reference tests false.
    EXPECT_FALSE(old);
    EXPECT_EQ(engine::Scenes::ActiveName(), "Night");
    EXPECT_EQ(done, (Names{"Nowhere", "BG/Yard", "BG/Yard"}));
}

TEST_F(Loading, ACachedManagerKeepsItsBundlesOpenUntilCleared) {
    const support::LogCapture log;
    CachedManager manager;
    EXPECT_TRUE(manager.loadAsset("BG/Yard", "Yard"));
    // Gate can still be loaded without the file because the first load left the bundle open.
    engine::Files::Remove(dataFolder / "BG/Yard.ab");
    const Ref<Object> gate = manager.loadAsset("BG/Yard", "Gate");

    manager.clearAll();
    EXPECT_TRUE(gate);
    EXPECT_FALSE(manager.loadAsset("BG/Yard", "Gate"));
}

TEST_F(Loading, EquipmentIsPlacedAndGetsTheMaterialVariant) {
    const Ref<Object> mount = Object::Create();
    mount->SetLayer(9);
    Ref<Object> bow;
    {
        EquipPrefabLoader equipment;
        equipment.init("TestBow", nullptr, EquipType::Bow);
        equipment.LoadAsync(mount->GetTransform(), [&](Ref<Object> instance) { bow = instance; });
        // Neither this second init() nor the end of the loader may disturb the load already under
        // way, which has to finish with TestBow.
        equipment.init("Other", nullptr, EquipType::Arm);
    }
    ASSERT_TRUE(StepUntil([&] { return bool(bow); }));
    EXPECT_EQ(bow->GetTransform()->LocalPosition(), engine::Vec3{});
    EXPECT_EQ(bow->Layer(), 9);

    const Ref<RendererGather> gather = bow->GetComponent<RendererGather>();
    gather->ApplyMaterial(Material_Feature::MOBILESPEC);
    Step(2);
    const auto material = gather->Fit_Renderer->SharedMaterial();
    EXPECT_EQ(material->name, "Bow_MOBILESPEC");
    EXPECT_TRUE(material->IsKeywordEnabled("METALLIC_ON"));

    for (const char* name : {"Bow", "Bow_PBR_2", "Gun_PBR"}) {
        material->name = name;
        EXPECT_THROW(gather->init(), std::runtime_error) << name;
    }
}

TEST_F(Loading, ABundledBowComesWithItsSkinAndLeavesTheSharedMaterialAlone) {
    const std::uint8_t pixel[4] = {};
    WriteBundle("Prefabs/Bow/Yew", {{"Yew.template", Packed(std::string("extends: ") + kBow)}});
    WriteBundle("Prefabs/Bow/Bark", {{"Bark.texture", engine::Texture::Encode({}, pixel)}});
    const auto skinOf = [](Ref<Object> bow) {
        const auto texture = bow->GetComponent<engine::Renderer>()->SharedMaterial()->MainTexture();
        return texture ? texture->name : "";
    };

    BowLoader bowLoader;
    bowLoader.init("Yew", "Bark", EquipType::Bow);
    std::string skinAtCallback;
    bowLoader.loadAsync(nullptr, [&](Ref<Object> bow) { skinAtCallback = skinOf(bow); });
    EquipLoader plainLoader;
    plainLoader.init("Yew", "Bark", EquipType::Bow);
    // The bow is returned here before its skin is on and gets it during the steps below, whereas
    // BowLoader holds its callback back until the skin is there.
    const Ref<Object> dressedLater = plainLoader.loadSync(nullptr);

    Step(4);
    EXPECT_EQ(skinAtCallback, "Bark");
    EXPECT_EQ(skinOf(dressedLater), "Bark");
    // Yew extends this prefab. A skin set on the shared material would show up on a freshly
    // spawned bow too.
    EXPECT_EQ(skinOf(Spawn(kBow)), "");
}

}  // namespace
