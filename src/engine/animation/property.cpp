/*
 * Turns a name into a component plus a kind, then reads and writes that value as up to four
 * floats, so that callers can blend without knowing the type. Find and Field choose the pair, and
 * Get and Set switch on the kind; their casts to Transform and RectTransform hold only because
 * Find pairs those kinds with such a component. Get and Set need a property that tests true.
 */
#include "engine/animation/property.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

Channels ToChannels(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}

}  // namespace

Property Property::Find(Object& node, std::string_view name) {
    Transform* transform = node.GetTransform().Get();
    if (name == "position") return {transform, Kind::Position};
    if (name == "rotation") return {transform, Kind::Rotation};
    if (name == "euler") return {transform, Kind::Euler};
    if (name == "scale") return {transform, Kind::Scale};
    if (name == "active") return {transform, Kind::Active};
    // The cast gives null on a node without a rectangle, so the property tests false.
    if (name == "pos") return {dynamic_cast<RectTransform*>(transform), Kind::AnchoredPosition};
    if (name == "size") return {dynamic_cast<RectTransform*>(transform), Kind::SizeDelta};

    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view fieldName = name.substr(dot + 1);
    for (const auto& component : node.ComponentList()) {
        // The first component of that class decides, even when it lacks the field and a second one
        // follows.
        if (component->Type().name != name.substr(0, dot)) continue;
        return fieldName == "enabled" ? Property(component.get(), Kind::Enabled) : Field(component.get(), fieldName);
    }
    return {};
}

Property Property::Field(Component* component, std::string_view name) {
    const FieldInfo* field = component ? component->Type().members.FindField(name) : nullptr;
    // A type with no channels cannot be expressed as floats and counts as not found.
    if (!field || field->ops->channels == 0) return {};
    return {component, Kind::Field, field};
}

int Property::ChannelCount() const {
    switch (kind) {
        case Kind::Active:
        case Kind::Enabled: return 1;
        case Kind::AnchoredPosition:
        case Kind::SizeDelta: return 2;
        case Kind::Rotation: return 4;
        case Kind::Field: return field->ops->channels;
        default: return 3;
    }
}

Channels Property::Get() const {
    const Component& owner = *component;
    const auto node = [&]() -> const Transform& { return static_cast<const Transform&>(owner); };
    const auto rect = [&]() -> const RectTransform& { return static_cast<const RectTransform&>(owner); };
    switch (kind) {
        case Kind::Position: return ToChannels(node().LocalPosition());
        case Kind::Rotation: return std::bit_cast<Channels>(node().LocalRotation());
        case Kind::Euler: return ToChannels(node().LocalEuler());
        case Kind::Scale: return ToChannels(node().LocalScale());
        case Kind::AnchoredPosition: return ToChannels(WithZ(rect().AnchoredPosition()));
        case Kind::SizeDelta: return ToChannels(WithZ(rect().SizeDelta()));
        case Kind::Active: return {node().Node().ActiveSelf() ? 1.0f : 0.0f};
        case Kind::Enabled: return {owner.Enabled() ? 1.0f : 0.0f};
        case Kind::Field: break;
    }
    // Zeroed so that channels the field does not fill compare equal in `Set`.
    Channels value{};
    field->ops->get(field->In(&owner), value.data());
    return value;
}

void Property::Set(const Channels& value) const {
    Component& owner = *component;
    const auto node = [&]() -> Transform& { return static_cast<Transform&>(owner); };
    const auto rect = [&]() -> RectTransform& { return static_cast<RectTransform&>(owner); };
    const Vec3 vector{value[0], value[1], value[2]};
    switch (kind) {
        case Kind::Position: return node().SetLocalPosition(vector);
        // Blended quaternions can be shorter than 1: equal halves of two rotations 90 degrees
        // apart have length 0.92.
        case Kind::Rotation: return node().SetLocalRotation(std::bit_cast<Quat>(value).Normalized());
        case Kind::Euler: return node().SetLocalEuler(vector);
        case Kind::Scale: return node().SetLocalScale(vector);
        case Kind::AnchoredPosition: return rect().SetAnchoredPosition(vector.XY());
        case Kind::SizeDelta: return rect().SetSizeDelta(vector.XY());
        // A blended flag switches at one half: 1 at weight 0.4 over a filler of 0 gives 0.4, which
        // is off.
        case Kind::Active: return node().Node().SetActive(value[0] >= 0.5f);
        case Kind::Enabled: return owner.SetEnabled(value[0] >= 0.5f);
        case Kind::Field: break;
    }
    // A held value must not make a text lay itself out again in every step.
    const Channels before = Get();
    field->ops->set(field->In(&owner), value.data());
    // Compares two readings and not the argument, whose unused channels may hold anything.
    if (Get() != before) owner.OnFieldAnimated();
}

}  // namespace engine
