/*
 * Declares the one call that registers the shared widgets' components.
 */
#pragma once

void RegisterWidgetComponents();
