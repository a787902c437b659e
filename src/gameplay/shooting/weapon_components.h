#pragma once

/// The components of guns, projectiles and their effects.
void RegisterWeaponComponents();
