#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// A flag, number, vector, colour or quaternion as floats. Unused ones are ignored.
using Channels = std::array<float, 4>;

/// Something on a node that clips and tweens can change. It tests false when not found or destroyed.
class Property {
public:
    enum class Kind { Position, Rotation, Euler, Scale, AnchoredPosition, SizeDelta, Active, Enabled, Field };

    /// "position", "rotation" (a quaternion), "euler", "scale", "pos" and "size" of a rectangle, "active",
    /// "Class.enabled" or "Class.field".
    static Property Find(Object& node, std::string_view name);
    /// `component` may be null.
    static Property Field(Component* component, std::string_view name);

    Property() = default;

    explicit operator bool() const { return static_cast<bool>(component); }
    bool operator==(const Property&) const = default;
    Kind GetKind() const { return kind; }
    int ChannelCount() const;

    Channels Get() const;
    void Set(const Channels& value) const;

private:
    Property(Component* component, Kind kind, const FieldInfo* field = nullptr)
        : component(component), kind(kind), field(field) {}

    Ref<Component> component;
    Kind kind = Kind::Position;
    const FieldInfo* field = nullptr;
};

}  // namespace engine
