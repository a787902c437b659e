#pragma once

/// Lets content name every component of the game. The engine's own are registered by engine::Runtime.
void RegisterGameComponents();
