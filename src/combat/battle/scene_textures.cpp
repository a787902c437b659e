/*
 * Loads a texture by name without blocking and hands it to a material once the request is done.
 */
#include "combat/battle/scene_textures.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

// Both parameters are taken by value, so the coroutine's own copies outlive the caller's across
// the wait.
engine::Routine LoadSceneTexture(std::string name, std::shared_ptr<engine::Material> material) {
    const auto request = engine::Resources::LoadAsync<engine::Texture>("ScenesTextures/" + name);
    co_await request;

    if (auto texture = request.Result()) {
        material->SetMainTexture(std::move(texture));
    } else {
        engine::Log::Error("there is no texture ScenesTextures/{}", name);
    }
}
