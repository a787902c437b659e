#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/resources/resources.h"
#include "packer/build.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace packer {

/// Looks over a finished package with the game's own loaders, and collects what is wrong. It needs a running engine
/// on that package. While it lives, every error that is logged counts as a finding.
class Checker {
public:
    /// A template or scene as the game loads it.
    struct Tree {
        /// For one that a pipeline made, such as a model's, both `path` and `name` are the resource's path.
        Source source;
        engine::Ref<engine::Object> root;
        bool isScene = false;

        /// One whose file name begins with "_" is there to be extended, and may leave things open.
        bool IsBase() const;
    };

    /// `made` is what the pipelines made, tables and bundles not yet archived.
    Checker(const Build& content, const Output::Files& made);
    Checker(const Checker&) = delete;
    Checker& operator=(const Checker&) = delete;
    ~Checker();

    /// Loads every resource of a kind. `folder` is where its sources are in the content, if it has any.
    template <class T>
    void LoadAll(std::string_view folder = {}) {
        for (const Source& source : SourcesOf(folder, T::kExtension)) engine::Resources::Load<T>(source.name);
    }
    /// Loads every template and scene, and has each component validate itself.
    void LoadTrees();

    /// Those that loaded.
    const std::vector<Tree>& Trees() const { return trees; }
    /// By resource path, without regard to case; null if there is none.
    const Tree* FindTemplate(std::string_view path) const { return FindTree(path, false); }
    const Tree* FindScene(std::string_view path) const { return FindTree(path, true); }
    /// The bytes of "ReadWritePath/Config/<name>"; null if no pipeline made it.
    const std::string* FindTable(std::string_view name) const;
    const Output::Files& Files() const { return made; }
    const Build& Content() const { return content; }

    /// `where` is a file, best with its line.
    void Report(std::string_view where, std::string_view problem);
    /// Finds the line by itself.
    void Report(const Tree& tree, const engine::Component& component, std::string_view problem);
    /// Runs a rule, and reports what it throws.
    void Try(const std::function<void()>& rule);

    /// In the order found, each once.
    const std::vector<std::string>& Findings() const { return findings; }

private:
    std::vector<Source> SourcesOf(std::string_view folder, std::string_view extension) const;
    const Tree* FindTree(std::string_view path, bool isScene) const;
    void Validate(const Tree& tree);
    void Add(std::string finding);

    const Build& content;
    const Output::Files& made;
    std::vector<Tree> trees;
    /// The roots above live no longer than these.
    std::vector<std::shared_ptr<engine::Asset>> held;
    std::vector<std::string> findings;
};

}  // namespace packer
