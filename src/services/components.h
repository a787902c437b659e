/*
 * Declares the one function that registers the services' components with the engine.
 */
#pragma once

void RegisterServicesComponents();
