/*
 * Declares the call that registers the framework's components.
 */
#pragma once

void RegisterFrameworkComponents();
