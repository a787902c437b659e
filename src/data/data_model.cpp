#include "data/data_model.h"

#include "data/config_proxies.h"
#include "data/profile/player_proxy.h"

namespace QV::Data {

std::vector<ModelClass> GameModels() {
    using enum DataSource;
    // clang-format off
    return {
        ModelClass::Of<AimParamProxy>(FromLocal),
        ModelClass::Of<BowCfgProxy>(FromLocal),
        ModelClass::Of<CrosshairCfgProxy>(FromLocal),
        ModelClass::Of<ArmCfgProxy>(FromLocal),
        ModelClass::Of<ArrowCfgProxy>(FromLocal),
        ModelClass::Of<FieldDataProxy>(FromLocal),
        ModelClass::Of<FieldShapeProxy>(FromLocal),
        ModelClass::Of<ItemEffectProxy>(FromLocal),
        ModelClass::Of<PlayerProxy>(FromNetwork),
        ModelClass::Of<RoundFactorProxy>(FromLocal),
        ModelClass::Of<SoundProxy>(FromLocal),
        ModelClass::Of<StringProxy>(FromLocal),
        ModelClass::Of<TargetAnimMissingProxy>(FromLocal),
        ModelClass::Of<TargetGroupProxy>(FromLocal),
        ModelClass::Of<TargetMissingProxy>(FromLocal),
        ModelClass::Of<TargetDataProxy>(FromLocal),
        ModelClass::Of<TargetEffectProxy>(FromLocal),
        ModelClass::Of<TargetShapeProxy>(FromLocal),
        ModelClass::Of<TargetScoreProxy>(FromLocal),
    };
    // clang-format on
}

}  // namespace QV::Data
