#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 layers by name. Layer 0 is "Default"; any other name takes a free layer when first used.
class Layers {
public:
    static int Index(std::string_view name);
    /// Empty for a layer without a name.
    static const std::string& Name(int layer);
};

/// A set of layers. In content: `all`, a name, a list of names, or `{except: [names]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

}  // namespace engine
