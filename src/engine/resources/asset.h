#pragma once

#include <string>

namespace engine {

/// Shared, loadable data, held by `std::shared_ptr`. A kind that `Resources` can load also has
///
///     static constexpr std::string_view kExtension = ".mesh";
///     static std::shared_ptr<Mesh> Decode(std::string_view bytes);  // throws when they are damaged
class Asset {
public:
    virtual ~Asset() = default;

    /// False for what must stay loaded although no `shared_ptr` holds it.
    virtual bool MayRelease() const { return true; }

    /// The last piece of its path, unless the data gives a name.
    std::string name;
    /// The resource path; empty for what was made at run time or written inline.
    std::string path;
};

}  // namespace engine
