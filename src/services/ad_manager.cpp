/*
 * Guards access to the provider: `Provider` throws while none is set, and `IsInitialized` lets
 * callers find out beforehand, also asking whether the SDK is up.
 */
#include "services/ad_manager.h"

#include <stdexcept>

namespace kestrix {

bool AdManager::IsInitialized() {
    const AdProvider* provider = Instance().adProvider();
    return provider && provider->IsSdkInitialized();
}

AdProvider& AdManager::Provider() const {
    if (!provider) throw std::logic_error("advertisements have not been started");
    return *provider;
}

void SetBannerVisibleIfReady(bool visible) {
    if (AdManager::IsInitialized()) AdManager::Instance().SetBannerVisible(visible);
}

}  // namespace kestrix
