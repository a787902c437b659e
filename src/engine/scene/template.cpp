/*
 * Turns authored data into a tree of objects. `Decode` parses bytes, and `FromValue` hands the
 * result to a `TemplateReader`, which makes nodes from the root down, either empty or as copies of
 * a base, and queues each component's fields until the whole tree stands. A node that extends a
 * base first takes over the base's finished tree and then changes it. The `Template` owns the root
 * and kills it when it goes.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

/// Minimum x and y, then maximum x and y.
using Anchors = std::array<float, 4>;

// Takes a name, a list of four, or a point that serves as both corners: [0.5, 1] gives {0.5, 1,
// 0.5, 1}, the same as "top".
Anchors ReadAnchors(const Value& value) {
    static constexpr std::pair<std::string_view, Anchors> kNamed[] = {
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
        {"bottom-right", {1, 0, 1, 0}},       {"stretch", {0, 0, 1, 1}},
        {"top-stretch", {0, 1, 1, 1}},        {"middle-stretch", {0, 0.5f, 1, 0.5f}},
        {"bottom-stretch", {0, 0, 1, 0}},     {"left-stretch", {0, 0, 0, 1}},
        {"right-stretch", {1, 0, 1, 1}},
    };
    if (value.IsList()) {
        if (value.AsList().size() == 4) return Read<Anchors>(value);
        const Vec2 point = Read<Vec2>(value);
        return {point.x, point.y, point.x, point.y};
    }
    for (const auto& [name, anchors] : kNamed) {
        if (name == value.AsText()) return anchors;
    }
    value.Fail("unknown anchor \"" + value.AsText() + '"');
}

void ReadRect(RectTransform& rect, const Value& value) {
    value.AllowOnly({"anchor", "pos", "size", "pivot", "margin", "z"});
    if (const Value* anchor = value.Find("anchor")) {
        const auto [minX, minY, maxX, maxY] = ReadAnchors(*anchor);
        rect.SetAnchors({minX, minY}, {maxX, maxY});
    } else if (value.Find("size") && rect.AnchorMax() - rect.AnchorMin() == Vec2{1, 1}) {
        // A new rectangle from `MakeEmpty` spans its whole parent, 0 to 1 on both axes. A size
        // without an anchor turns such a span into a centred point, while an inherited span of {1,
        // 0}, as "top-stretch" has, stays.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    if (const Value* pivot = value.Find("pivot")) rect.SetPivot(Read<Vec2>(*pivot));
    if (const Value* margin = value.Find("margin")) {
        Anchors sides;
        margin->IsNumber() ? sides.fill(margin->AsFloat()) : void(sides = Read<Anchors>(*margin));
        // The far sides are negated, so that a positive margin points inwards on all four: 10
        // gives the offsets (10, 10) and (-10, -10).
        rect.SetOffsets({sides[0], sides[1]}, {-sides[2], -sides[3]});
    }
    if (const Value* size = value.Find("size")) rect.SetSizeDelta(Read<Vec2>(*size));
    if (const Value* position = value.Find("pos")) rect.SetAnchoredPosition(Read<Vec2>(*position));
    // Comes last because it keeps the x and y that the steps above have led to.
    if (const Value* z = value.Find("z")) rect.SetLocalPosition(WithZ(rect.LocalPosition().XY(), z->AsFloat()));
}

}  // namespace

/// Builds all nodes and components first and reads the fields afterwards, so that a reference may point anywhere.
class TemplateReader {
public:
    /// `root` is set before anything can fail, so that its owner frees a half-built tree.
    void ReadTree(const Value& node, Ref<Object>& root) {
        root = &MakeNode(node, nullptr);
        root->name = node["name"].AsText();
        ReadNode(*root, node);
        for (const auto& [component, fields] : pendingFields) {
            // The reference may be empty by now, as a later `remove` can kill a node whose
            // components were already queued.
            if (component) ReadFields(*component, *fields);
        }
    }

private:
    static Object& MakeNode(const Value& node, Transform* parent) {
        Object& object = node.Find("extends") ? CopyBase(node["extends"]) : MakeEmpty(node, parent);
        Lifecycle::Place(object, parent, Lifecycle::kTemplateScene);
        // Only nodes still on layer 0 take the parent's layer. A copied base whose root has
        // another layer is left alone, together with its children on layer 0.
        if (parent) InheritLayer(object, 0, parent->Node().layer);
        return object;
    }

    static Object& CopyBase(const Value& path) {
        const std::shared_ptr<Template> base = LoadBase(path.AsText());
        if (!base) path.Fail("there is no template \"" + path.AsText() + '"');
        // The copy is made while `base` is held, since a model's tree has no other owner here and
        // dies on return.
        return Lifecycle::Clone(*base->Root());
    }

    /// A cached template lasts the run. A model is read anew, so that a room's meshes go with its scene.
    static std::shared_ptr<Template> LoadBase(const std::string& path) {
        if (!path.starts_with("Models/")) return Resources::Load<Template>(path);
        const std::optional<std::string> bytes = Resources::ReadBytes(path, Template::kExtension);
        return bytes ? Template::Decode(*bytes) : nullptr;
    }

    static Object& MakeEmpty(const Value& node, Transform* parent) {
        // Under a rectangle a node becomes one too, unless it gives a `position`. A root has no
        // parent to go by and needs `rect`.
        const bool hasRect = node.Find("rect") || (dynamic_cast<RectTransform*>(parent) && !node.Find("position"));
        if (!hasRect) return Lifecycle::Make("", ComponentTypeOf<Transform>());

        Object& object = Lifecycle::Make("", ComponentTypeOf<RectTransform>());
        auto& rect = static_cast<RectTransform&>(*object.transform);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({});
        return object;
    }

    /// A node with a layer of its own keeps it, and so does what hangs under it.
    static void InheritLayer(Object& object, int from, int to) {
        if (object.layer != from) return;
        object.layer = to;
        for (Transform* child : object.transform->ChildList()) InheritLayer(child->Node(), from, to);
    }

    // The end of a path is enough, and the first match in depth-first order wins. Failing at
    // `place` ties the error to the entry that holds the path.
    static Object& FindInherited(const Object& object, const std::string& path, const Value& place) {
        const Ref<Transform> found = object.transform->FindDeep(path);
        if (!found) place.Fail("there is no node \"" + path + '"');
        return found->Node();
    }

    void ReadNode(Object& object, const Value& node) {
        node.AllowOnly({"extends", "name", "tag", "layer", "active", "position", "rotation", "scale", "rect",
                        "components", "children", "patch", "remove"});
        if (const Value* tag = node.Find("tag")) object.tag = tag->AsText();
        // Descendants on the node's old layer move along. Going from 0 to 5, a child on 0 follows,
        // but one on 3 stays with all beneath it.
        if (const Value* layer = node.Find("layer")) InheritLayer(object, object.layer, Layers::Index(layer->AsText()));
        if (const Value* active = node.Find("active")) object.activeSelf = active->AsBool();
        ReadPose(*object.transform, node);

        // Removal precedes `children`, so that a child can be made afresh under the name of an
        // inherited one instead of changing it.
        for (const Value& path : node["remove"].AsList())
            Lifecycle::Kill({&FindInherited(object, path.AsText(), path)});
        for (const Value& component : node["components"].AsMap()) AddComponent(object, component);
        for (const Value& patch : node["patch"].AsMap()) ChangeNode(FindInherited(object, patch.Key(), patch), patch);
        for (const Value& child : node["children"].AsMap()) ReadChild(object, child);
    }

    void ChangeNode(Object& object, const Value& node) {
        // The object already exists, and `extends` takes effect only in `MakeNode`, so it would
        // otherwise be ignored silently.
        if (const Value* base = node.Find("extends")) base->Fail("an inherited node cannot extend; remove it first");
        ReadNode(object, node);
    }

    void ReadChild(Object& parent, const Value& node) {
        // The whole key is looked up, including any '#', so "Slot#2" does not match an inherited
        // "Slot".
        if (const Ref<Transform> existing = parent.transform->Find(node.Key()))
            return ChangeNode(existing->Node(), node);
        Object& child = MakeNode(node, parent.transform);
        // Map keys must differ but sibling names need not: "Slot" and "Slot#2" give two nodes
        // named "Slot". Without a '#', `find` returns npos and the whole key is kept.
        child.name = node.Key().substr(0, node.Key().find('#'));
        ReadNode(child, node);
    }

    static void ReadPose(Transform& transform, const Value& node) {
        if (const Value* position = node.Find("position")) transform.SetLocalPosition(Read<Vec3>(*position));
        if (const Value* rotation = node.Find("rotation")) transform.SetLocalRotation(Read<Quat>(*rotation));
        if (const Value* scale = node.Find("scale")) transform.SetLocalScale(Read<Vec3>(*scale));
        if (const Value* rect = node.Find("rect")) {
            auto* rectTransform = dynamic_cast<RectTransform*>(&transform);
            // `MakeEmpty` gives a rectangle to any new node with `rect`, so this concerns nodes
            // that were copied or found. Their transform is not exchanged for another kind.
            if (!rectTransform) rect->Fail("the inherited node has no rectangle");
            ReadRect(*rectTransform, *rect);
        }
    }

    void AddComponent(Object& object, const Value& fields) {
        const ComponentType* type = ComponentType::Find(fields.Key());
        if (!type) fields.Fail("unknown component \"" + fields.Key() + '"');
        // A component of exactly this type is reused, so naming an inherited one changes only the
        // given fields and adds no second.
        const auto present =
            std::ranges::find_if(object.components, [&](const auto& other) { return other->type == type; });
        pendingFields.emplace_back(present == object.components.end() ? &object.Attach(*type) : present->get(),
                                   &fields);
    }

    static void ReadFields(Component& component, const Value& fields) {
        Value declared = Value::Map();
        for (const Value& field : fields.AsMap()) {
            // `enabled` is set directly and kept out of the map that the type's declared members
            // are read from.
            if (field.Key() == "enabled") {
                component.enabled = field.AsBool();
            } else {
                declared.Set(field.Key(), field);
            }
        }
        component.type->members.Read(&component, declared, {component.object});
    }

    // Points into the value tree given to `ReadTree`, which must therefore outlive that call. In
    // `Decode` the temporary lasts until `FromValue` has returned.
    std::vector<std::pair<Ref<Component>, const Value*>> pendingFields;
};

std::shared_ptr<Template> Template::Decode(std::string_view bytes) {
    return FromValue(LoadValue(bytes));
}

std::shared_ptr<Template> Template::FromValue(const Value& node) {
    auto result = std::make_shared<Template>();
    TemplateReader().ReadTree(node, result->root);
    return result;
}

Template::~Template() {
    Lifecycle::Kill({root});
}

Ref<Object> Template::Root() const {
    // Done on first use because the resource name is not set while decoding. Although the method
    // is const, it changes the object that all callers share.
    if (root->Name().empty()) root->SetName(name);
    return root;
}

std::shared_ptr<SceneTemplate> SceneTemplate::Decode(std::string_view bytes) {
    auto scene = std::make_shared<SceneTemplate>();
    scene->tree = Template::Decode(bytes);
    return scene;
}

Ref<Object> LoadTemplate(std::string_view path) {
    const auto loaded = Resources::Load<Template>(path);
    // The reference stays valid after `loaded` is dropped, because `MayRelease` keeps the template
    // in the cache.
    return loaded ? loaded->Root() : nullptr;
}

}  // namespace engine
