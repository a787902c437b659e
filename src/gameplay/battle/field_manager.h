#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/profile/battle_enums.h"
#include "engine/animation/tween.h"

class IBaseField;
enum class Shoot_Res_Status;
struct ProFieldDataCfg;
struct ProFieldShapeDataCfg;

namespace engine {
class ClipPlayer;
}

/// A battle view's companion for its field: the ambient sound and particles, the camera's way in, and the wind.
class FieldManager : public std::enable_shared_from_this<FieldManager> {
public:
    using AttendDone = std::function<void(Shoot_Res_Status)>;

    FieldManager();

    void Load(const ProFieldDataCfg& cfg, const ProFieldShapeDataCfg& shapeCfg, GameType gameType);
    /// Plays the entry clip and reports its end; without one, at once.
    void PlayAttend(AttendDone jobdone);
    /// Skips the entry and reports its end, unless it is over already.
    void JumpAttend(AttendDone jobdone);
    bool AttendAnimOk() const { return attendOver; }
    /// Once set, the entry cannot be skipped.
    void SetAttendAnimOk(bool over) { attendOver = over; }
    void windTakeEffect(engine::Vec3 wind);

    /// Empty when the field has no plug-in.
    engine::Ref<IBaseField> mField;

private:
    void LoadBG(const ProFieldShapeDataCfg& shapeCfg, GameType gameType);
    void PrepareAttend(const std::string& clipNames);
    void LoadEnvParticles(const std::string& names);

    bool attendOver = false;
    engine::Ref<engine::ClipPlayer> m_attend;
    std::string attendAnimName;
    engine::Tween attendEnd;
    std::vector<engine::Ref<engine::Object>> m_EnvParticles;
};
