/*
 * Loads the packed resources, lets their components validate themselves, and gathers the problems
 * as a list of texts. Findings come from three sides: errors logged while the checker lives,
 * exceptions caught around rules and validation, and direct calls to `Report`. They all end in
 * `Add`, which drops repeats. `LoadTrees` must run before trees can be looked up. For a problem on
 * a component, the YAML source is read again to find the place to point at.
 */
#include "packer/check/checker.h"

#include <algorithm>
#include <set>

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace packer {
namespace {

using engine::Value;

// The added slashes make only whole node names match: "Body/Arm" ends with "Arm", but
// "Body/ForeArm" does not.
bool EndsWithNodes(const std::string& path, const std::string& end) {
    return ('/' + path).ends_with('/' + end);
}

/// Where a source speaks of the component, or at least of its node. What is inherited may have neither.
const Value* FindEntry(const Value& node, const std::string& path, const engine::Component& component) {
    // `path` may be just the tail of the component's path, because a patch names its node without
    // the nodes above it.
    if (EndsWithNodes(component.GetObject()->Path(), path)) {
        const Value* entry = node["components"].Find(component.Type().name);
        return entry ? entry : &node;
    }
    // A patch's key is itself a path, so the search starts afresh from it instead of extending
    // `path`.
    for (const Value& patch : node["patch"].AsMap()) {
        if (const Value* entry = FindEntry(patch, patch.Key(), component)) return entry;
    }
    for (const Value& child : node["children"].AsMap()) {
        // What follows "#" in a child's key is not part of the node's name: "Arm#2" is looked for
        // as "Arm".
        const std::string name = child.Key().substr(0, child.Key().find('#'));
        if (const Value* entry = FindEntry(child, path + '/' + name, component)) return entry;
    }
    return nullptr;
}

std::string WhereIs(const engine::Component& component, const Checker::Tree& tree) {
    // A tree that a pipeline made has no YAML to point into, so its resource path has to do.
    if (!tree.source.path.ends_with(".yaml")) return tree.source.path;
    const Value document = tree.source.ReadYaml();
    const Value* entry = FindEntry(document, tree.root->Path(), component);
    // If the source mentions neither component nor node, the document as a whole is given.
    return (entry ? *entry : document).Where();
}

}  // namespace

bool Checker::Tree::IsBase() const {
    // For a name without a slash, `rfind` gives npos and adding 1 wraps to 0, so the first
    // character is tested.
    return source.name[source.name.rfind('/') + 1] == '_';
}

Checker::Checker(const Build& content, const Output::Files& made) : content(content), made(made) {
    // The sink holds `this`, so the checker must not move, and the destructor has to take the sink
    // away.
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) Add(std::string(text));
    });
}

Checker::~Checker() {
    engine::Log::SetSink({});
}

void Checker::LoadTrees() {
    const auto load = [this]<class T>(std::string_view folder, bool isScene) {
        for (const Source& source : SourcesOf(folder, T::kExtension)) {
            const std::shared_ptr<T> asset = engine::Resources::Load<T>(source.name);
            // A failed load is skipped without a report of its own; errors logged during it reach
            // the findings through the sink.
            if (!asset) continue;
            // The tree keeps only a reference to the root, so the asset has to be held for it to
            // stay alive.
            held.push_back(asset);
            trees.push_back({source, asset->Root(), isScene});
        }
    };
    // The lambda's type parameter cannot be deduced from its arguments, hence the explicit call of
    // its operator.
    load.operator()<engine::Template>("templates", false);
    load.operator()<engine::SceneTemplate>("scenes", true);

    for (const Tree& tree : trees) {
        if (!tree.IsBase()) Validate(tree);
    }
}

const std::string* Checker::FindTable(std::string_view name) const {
    // The name must match exactly, case included, unlike in `FindTree`.
    const auto table = made.find(fmt::format("{}Config/{}", Output::kConfigFolder, name));
    return table == made.end() ? nullptr : &table->second;
}

void Checker::Report(std::string_view where, std::string_view problem) {
    Add(fmt::format("{}: {}", where, problem));
}

void Checker::Report(const Tree& tree, const engine::Component& component, std::string_view problem) {
    Report(WhereIs(component, tree),
           fmt::format("{} on \"{}\": {}", component.Type().name, component.GetObject()->Path(), problem));
}

// An exception becomes a finding, so one failing rule does not keep later ones from running.
void Checker::Try(const std::function<void()>& rule) {
    try {
        rule();
    } catch (const std::exception& error) {
        Add(error.what());
    }
}

// Authored sources come first, followed by made resources that have none. An authored "Props/Box"
// is lowered to "props/box", so a made resource of that name is not listed again. An empty
// `folder` leaves just the made ones.
std::vector<Source> Checker::SourcesOf(std::string_view folder, std::string_view extension) const {
    std::vector<Source> sources = folder.empty() ? std::vector<Source>() : content.Find(folder, ".yaml");
    std::set<std::string> authored;
    for (const Source& source : sources) authored.insert(engine::ToLower(source.name));

    const std::size_t start = Output::kResourceFolder.size();
    for (const auto& [path, bytes] : made) {
        if (!path.starts_with(Output::kResourceFolder) || !path.ends_with(extension)) continue;
        const std::string name = path.substr(start, path.size() - start - extension.size());
        // With no source file to name, the resource's name serves as its path too.
        if (!authored.contains(name)) sources.push_back({name, name});
    }
    return sources;
}

const Checker::Tree* Checker::FindTree(std::string_view path, bool isScene) const {
    const std::string wanted = engine::ToLower(path);
    const auto tree = std::ranges::find_if(trees, [&](const Tree& tree) {
        return tree.isScene == isScene && engine::ToLower(tree.source.name) == wanted;
    });
    // The pointer leads into `trees`, so it is good only until more trees are added.
    return tree == trees.end() ? nullptr : &*tree;
}

void Checker::Validate(const Tree& tree) {
    for (const engine::Ref<engine::Object>& node : tree.root->Subtree()) {
        for (const auto& component : node->ComponentList()) {
            // Each component has its own try, so one that throws does not hide the problems of the
            // rest.
            try {
                component->Validate();
            } catch (const std::exception& error) {
                Report(tree, *component, error.what());
            }
        }
    }
}

void Checker::Add(std::string finding) {
    // The search is linear, which keeps the findings in the order they came.
    if (std::ranges::count(findings, finding) == 0) findings.push_back(std::move(finding));
}

}  // namespace packer
