/*
 * Turns the jobs of several pipelines into one set of files and a list of errors. Compile gathers
 * the jobs as tasks, worker threads run them or take their files from the cache, and the calling
 * thread merges the results. The order matters: merging reads what the workers wrote, and pruning
 * relies on the lookups they made.
 */
#include "packer/compile.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/platform/files.h"
#include "packer/fingerprint.h"
#include "packer/job_cache.h"

namespace packer {
namespace {

struct Task {
    Job job;
    Fingerprint code;

    Output::Files files = {};
    std::string error = {};
    bool ran = false;
};

// Hashes the contents of the libraries, so a rebuild that yields the same bytes leaves the cache
// entries valid. A library that cannot be read counts as empty.
Fingerprint FingerprintOfCode(const Pipeline& pipeline, const std::string& libraryFolder) {
    std::vector<std::string> folders = {"packer", "engine/core"};
    folders.insert(folders.end(), pipeline.code.begin(), pipeline.code.end());
    Fingerprint fingerprint;
    for (const std::string& folder : folders) {
        for (const std::string& library : engine::Files::List(libraryFolder + '/' + folder, ".a")) {
            fingerprint.Add(engine::Files::Read(library).value_or(""));
        }
    }
    return fingerprint;
}

/// A content error usually names its place already.
std::string Describe(const std::exception& error, const Job& job) {
    const std::string_view text = error.what();
    // Text that starts with no input's path gets the job's name in front: "bad key" from the job
    // "a.yaml" becomes "a.yaml: bad key".
    const bool placed =
        std::ranges::any_of(job.inputs, [&](const Source& input) { return text.starts_with(input.path); });
    return placed ? std::string(text) : fmt::format("{}: {}", job.name, text);
}

// Exceptions end up in the task, since one that escapes a thread function ends the program.
void Run(Task& task, JobCache& cache) {
    try {
        Fingerprint fingerprint = task.code;
        fingerprint.Add(task.job.name);
        for (const Source& input : task.job.inputs) fingerprint.Add(input.path).Add(input.Read());

        if (std::optional<Output::Files> cached = cache.Find(fingerprint.Hex())) {
            task.files = std::move(*cached);
            return;
        }
        task.ran = true;
        Output output;
        task.job.work(output);
        task.files = output.Take();
        // Reached only if the job succeeded, so a failed one is not answered from the cache later.
        cache.Store(fingerprint.Hex(), task.files);
    } catch (const std::exception& error) {
        task.error = Describe(error, task.job);
    }
}

void RunAll(std::vector<Task>& tasks, JobCache& cache) {
    // Declared before the workers, which join when they are destroyed, so it outlives their last
    // use of it.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned count = std::max(1u, std::thread::hardware_concurrency()); count > 0; --count) {
        workers.emplace_back([&] {
            // Each index goes to one worker, so the tasks need no lock. With 3 tasks and 8
            // workers, the draws 0 to 2 do work and 3 to 10 end a worker each.
            for (std::size_t index = next++; index < tasks.size(); index = next++) Run(tasks[index], cache);
        });
    }
}

void Collect(std::vector<Task>& tasks, Compiled& compiled) {
    std::map<std::string, std::string_view> makers;
    for (Task& task : tasks) {
        if (task.ran) ++compiled.jobsRun;
        if (!task.error.empty()) compiled.errors.push_back(task.error);
        for (auto& [path, bytes] : task.files) {
            // The first task in order keeps the path; a later maker only adds an error.
            const auto [maker, first] = makers.try_emplace(path, task.job.name);
            if (first) {
                compiled.files[path] = std::move(bytes);
            } else {
                compiled.errors.push_back(
                    fmt::format("{}: '{}' is made by {} too", task.job.name, path, maker->second));
            }
        }
    }
}

}  // namespace

Compiled Compile(std::span<const Pipeline> pipelines, const CompileOptions& options) {
    Compiled compiled;
    std::vector<Task> tasks;
    for (const Pipeline& pipeline : pipelines) {
        Build build(options.contentFolders);
        try {
            pipeline.addJobs(build);
        } catch (const std::exception& error) {
            // Jobs added before the failure still run.
            compiled.errors.emplace_back(error.what());
        }
        const Fingerprint code = FingerprintOfCode(pipeline, options.libraryFolder);
        for (Job& job : build.TakeJobs()) tasks.push_back({std::move(job), code});
    }

    JobCache cache(options.cacheFolder, options.borrowedCacheFolder);
    RunAll(tasks, cache);
    Collect(tasks, compiled);
    // After an error some jobs may not have asked for their entries, for instance because an input
    // could not be read, and pruning would delete these.
    if (compiled.errors.empty()) cache.Prune();
    return compiled;
}

}  // namespace packer
