#include "app/components.h"

#include "framework/components.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
}
