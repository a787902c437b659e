#include "app/components.h"

#include "app/startup/components.h"
#include "data/loading/components.h"
#include "data/profile/components.h"
#include "framework/components.h"
#include "framework/sound/components.h"
#include "services/components.h"

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterSoundComponents();
    RegisterLoadingComponents();
    RegisterProfileComponents();
    RegisterServicesComponents();
    RegisterStartupComponents();
}
