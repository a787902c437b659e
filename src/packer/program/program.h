#pragma once

namespace packer {

/// The packer as a program: compiles the content, writes the package and checks it. Gives the exit code.
/// Components beyond the game's own are registered beforehand.
int Main(int argc, char** argv);

}  // namespace packer
