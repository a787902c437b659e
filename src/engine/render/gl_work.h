#pragma once

namespace engine::GlWork {

/// A software driver's threads go on drawing what was sent after the calls return, and a texture that the CPU reads
/// or writes does not wait for them there: the painter marks a frame sent, and such reads and writes settle first.
void Sent();
/// Waits for all that was sent, if a frame may still be being drawn.
void Settle();

}  // namespace engine::GlWork
