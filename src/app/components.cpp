#include "app/components.h"

#include "framework/components.h"
#include "framework/sound/components.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterSoundComponents();
}
