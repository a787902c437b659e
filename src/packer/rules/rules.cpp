#include "packer/rules/rules.h"

#include <fmt/core.h>

#include "app/start.h"
#include "packer/check/checker.h"

namespace packer {
namespace {

void FirstSceneExists(Checker& checker) {
    const std::string path = fmt::format("scenes/{}.yaml", kFirstScene);
    if (!checker.Content().FindFile(path)) checker.Report(path, "the game starts with this scene, but it is missing");
}

void NoFirstVariant(Checker& checker) {
    for (const auto& [path, bytes] : checker.Files()) {
        if (path.starts_with("ReadWritePath/v1/")) checker.Report(path, "variant 1 would overwrite the tables");
    }
}

constexpr void (*kRules[])(Checker&) = {
    FirstSceneExists,
    NoFirstVariant,
};

}  // namespace

void CheckRules(Checker& checker) {
    for (const auto rule : kRules) checker.Try([&] { rule(checker); });
}

}  // namespace packer
