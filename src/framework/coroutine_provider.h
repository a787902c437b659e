#pragma once

#include "framework/component_singletons.h"

/// The shared host for routines that must outlive whoever starts them:
/// `CoroutineProvider::Instance()->StartRoutine(...)`.
class CoroutineProvider : public MonoSingleton<CoroutineProvider> {
private:
    void OnAwake() override { HangUnderGlobal(); }
};
