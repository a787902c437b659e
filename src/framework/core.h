#pragma once

class DetectHardware;

namespace QV {
namespace Data {
class DataCore;
struct EngineCfg;
}  // namespace Data
namespace Entity {
class MediatorManager;
}
namespace FSM {
class DeviceFSM;
class GamePlayFSM;
}  // namespace FSM
namespace Loader {
class ResLoaderMgr;
}
namespace Sound {
class SoundManager;
}
namespace Util {
class AsyncTask;
class MonoAsyncTask;
}  // namespace Util
}  // namespace QV

namespace QVCore {

/// The framework's long-lived objects, and how far start-up has got. Each is null until start-up has made it, and
/// then lasts for the run.
class Core {
public:
    enum class Init_Phase { none, phase_default, phase_finish };

    /// Makes the mediators' registry, so that the first screen can come up before the configuration is read.
    static void defaultRun();
    /// Makes everything else; a second call does nothing. It is defined with the start-up code, which knows them all.
    static void Initialize(const QV::Data::EngineCfg& engCfg);

    static inline QV::FSM::DeviceFSM* DevFSM = nullptr;
    static inline QV::FSM::GamePlayFSM* GameFSM = nullptr;
    static inline QV::Data::DataCore* DCore = nullptr;
    static inline QV::Util::MonoAsyncTask* MonoTask = nullptr;
    static inline QV::Util::AsyncTask* ThreadTask = nullptr;
    static inline QV::Entity::MediatorManager* MediatorMgr = nullptr;
    static inline QV::Loader::ResLoaderMgr* ResLoader = nullptr;
    static inline QV::Sound::SoundManager* Sound = nullptr;
    static inline Init_Phase phase = Init_Phase::none;
    static inline const DetectHardware* hardware = nullptr;
};

}  // namespace QVCore

using QVCore::Core;
