#pragma once

void RegisterLoadingComponents();
