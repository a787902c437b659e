#pragma once

#include "engine/scene/routine.h"

namespace kestrix {

/// Runs routines that belong to no object and end with the next scene load.
class CoroutineInvoker {
public:
    static engine::RoutineHandle Execute(engine::Routine routine);
};

}  // namespace kestrix
