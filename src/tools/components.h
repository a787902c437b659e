#pragma once

/// The developer components, which only test and developer scenes carry and the overlays' launch option adds.
void RegisterToolComponents();
