#pragma once

/// Also binds the loading screen's mediator.
void RegisterHudComponents();
