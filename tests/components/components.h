#pragma once

/// Lets tests/content name the components of this folder.
void RegisterTestComponents();
