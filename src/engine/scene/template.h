#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/resources/asset.h"

namespace engine {

class Object;
class Value;

/// An authored tree of objects that stands in no scene and gets no hooks; `Instantiate` copies it.
/// docs/architecture.md describes the format.
class Template : public Asset {
public:
    static constexpr std::string_view kExtension = ".template";
    static std::shared_ptr<Template> Decode(std::string_view bytes);
    /// Throws a `ContentError` that names the file and line of a mistake.
    static std::shared_ptr<Template> FromValue(const Value& node);

    ~Template() override;

    /// Named after the resource, unless the data gives a name.
    Ref<Object> Root() const;
    /// Game code holds templates by their roots, which the cache cannot count.
    bool MayRelease() const override { return false; }

private:
    Ref<Object> root;
};

/// A scene as it is stored: the children of the root become its top-level objects.
class SceneTemplate : public Asset {
public:
    static constexpr std::string_view kExtension = ".scene";
    static std::shared_ptr<SceneTemplate> Decode(std::string_view bytes);

    Ref<Object> Root() const { return tree->Root(); }

private:
    std::shared_ptr<Template> tree;
};

/// The root of the template at that resource path; empty when there is none.
Ref<Object> LoadTemplate(std::string_view path);

}  // namespace engine
