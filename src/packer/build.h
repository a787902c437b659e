#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/output.h"
#include "packer/source.h"

namespace packer {

/// A piece of work whose result depends on nothing but its inputs and its pipeline's code.
struct Job {
    using Work = std::function<void(Output&)>;

    std::string name;
    std::vector<Source> inputs;
    Work work;
};

/// What a pipeline sees of a build. A pipeline is a function that looks for its sources and adds jobs for them:
///
///     void PackSounds(Build& build) {
///         for (const Source& recipe : build.Find("sounds", ".yaml")) {
///             build.Add(recipe, [recipe](Output& out) { out.Resource(recipe.name, ".sound", Mix(recipe.ReadYaml()));
///             });
///         }
///     }
///
/// The pipeline runs every time, so it should be quick. Jobs run later, side by side on several threads, and only if
/// an input or the pipeline's code has changed. Either reports bad content by throwing, best through
/// `engine::Value::Fail` or `Source::Fail`; the other jobs still run, and all failures are listed.
class Build {
public:
    /// A file in a later content folder hides the one of the same path in an earlier folder.
    explicit Build(std::vector<std::string> contentFolders) : contentFolders(std::move(contentFolders)) {}

    /// The files at any depth below the content's `folder` that end in `extension`, in order of name.
    std::vector<Source> Find(std::string_view folder, std::string_view extension) const;
    /// One file by its path in the content: "tables/weapons.yaml".
    std::optional<Source> FindFile(std::string_view path) const;

    /// `inputs` must list every file that `work` reads. `work` outlives the pipeline: capture by value.
    void Add(std::string name, std::vector<Source> inputs, Job::Work work);
    void Add(const Source& input, Job::Work work) { Add(input.path, {input}, std::move(work)); }

    std::vector<Job> TakeJobs() { return std::move(jobs); }

private:
    std::vector<std::string> contentFolders;
    std::vector<Job> jobs;
};

}  // namespace packer
