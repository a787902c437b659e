#pragma once

namespace packer {

class Checker;

/// Checks what the game's logic relies on across files: tables against templates, scenes against the code that
/// loads them. What one component can tell by itself belongs in its `Validate`.
///
/// A rule is a function that takes the checker, and reports through it or throws an engine::ContentError.
void CheckRules(Checker& checker);

}  // namespace packer
