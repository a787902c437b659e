/*
 * Flushes and raises a flag when work is sent, so that settling costs a glFinish only then.
 */
#include "engine/render/gl_work.h"

#include "engine/render/gl_objects.h"

namespace engine::GlWork {
namespace {

bool inFlight = false;

}  // namespace

void Sent() {
    glFlush();
    inFlight = true;
}

void Settle() {
    if (!inFlight) return;
    glFinish();
    inFlight = false;
}

}  // namespace engine::GlWork
