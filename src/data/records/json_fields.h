/*
 * Binds the JSON keys of five record types to their members. FromJson and ToJson in json_codec.cpp
 * visit these lists through ForEachField, so the order here is the order of the keys in written
 * text. A member that is missing from its list is neither read nor written, and nothing reports
 * it. Include this header wherever the codec templates are instantiated, since without it the
 * general kFields, which expects a member F, would be chosen.
 */
#pragma once

#include "data/records/engine_cfg.h"
#include "data/records/field.h"
#include "data/records/json_rows.h"

// The stored form of the JSON records.

template <>
inline constexpr auto kFields<StringConfigData> = std::tuple{
    JsonField("ID", &StringConfigData::ID),
    JsonField("text", &StringConfigData::text),
};

// Key and member pointer are given separately, so the compiler does not notice a key paired with
// the wrong member of the same type; compare both halves when adding a line. Keys match by exact
// spelling and case, as in MaxRadio beside pullMulX. A number too large for its member makes
// FromJson throw, so one bad entry rejects the whole row.
template <>
inline constexpr auto kFields<AimConfigData> = std::tuple{
    JsonField("ID", &AimConfigData::ID),
    JsonField("xRotValue", &AimConfigData::xRotValue),
    JsonField("yRotValue", &AimConfigData::yRotValue),
    JsonField("pullMulX", &AimConfigData::pullMulX),
    JsonField("pullMulY", &AimConfigData::pullMulY),
    JsonField("touchTimeMul", &AimConfigData::touchTimeMul),
    JsonField("smoothDampAngleVelX", &AimConfigData::smoothDampAngleVelX),
    JsonField("smoothDampAngleXSmoothTime", &AimConfigData::smoothDampAngleXSmoothTime),
    JsonField("smoothDampAngleVelY", &AimConfigData::smoothDampAngleVelY),
    JsonField("smoothDampAngleYSmoothTime", &AimConfigData::smoothDampAngleYSmoothTime),
    JsonField("fatigueStepCheckIntervalTime", &AimConfigData::fatigueStepCheckIntervalTime),
    JsonField("fatigueApplyIntervalTime", &AimConfigData::fatigueApplyIntervalTime),
    JsonField("fatigueStepTime1", &AimConfigData::fatigueStepTime1),
    JsonField("fatigueStepTime2", &AimConfigData::fatigueStepTime2),
    JsonField("fatigueStepTime3", &AimConfigData::fatigueStepTime3),
    JsonField("fatigueStep0ValueMin", &AimConfigData::fatigueStep0ValueMin),
    JsonField("fatigueStep0ValueMax", &AimConfigData::fatigueStep0ValueMax),
    JsonField("fatigueStep1ValueMin", &AimConfigData::fatigueStep1ValueMin),
    JsonField("fatigueStep1ValueMax", &AimConfigData::fatigueStep1ValueMax),
    JsonField("fatigueStep2ValueMin", &AimConfigData::fatigueStep2ValueMin),
    JsonField("fatigueStep2ValueMax", &AimConfigData::fatigueStep2ValueMax),
    JsonField("fatigueStep3ValueMin", &AimConfigData::fatigueStep3ValueMin),
    JsonField("fatigueStep3ValueMax", &AimConfigData::fatigueStep3ValueMax),
    JsonField("ctrl1RotXMin", &AimConfigData::ctrl1RotXMin),
    JsonField("ctrl1RotXMax", &AimConfigData::ctrl1RotXMax),
    JsonField("ctrl1RotYMin", &AimConfigData::ctrl1RotYMin),
    JsonField("ctrl1RotYMax", &AimConfigData::ctrl1RotYMax),
    JsonField("MaxRadio", &AimConfigData::MaxRadio),
    JsonField("MinRadio", &AimConfigData::MinRadio),
    JsonField("Clamp", &AimConfigData::Clamp),
    JsonField("Auto_Aim_Factor", &AimConfigData::Auto_Aim_Factor),
    JsonField("Auto_Aim_Distance", &AimConfigData::Auto_Aim_Distance),
    JsonField("Auto_Smooth_Factor", &AimConfigData::Auto_Smooth_Factor),
    JsonField("x1", &AimConfigData::x1),
    JsonField("y1", &AimConfigData::y1),
    JsonField("x2", &AimConfigData::x2),
    JsonField("y2", &AimConfigData::y2),
};

// getKey takes asset_fname as the row's key and throws if it was not set. FromJson does not check
// this, so a row without it still loads.
template <>
inline constexpr auto kFields<Missing_Anim_Config> = std::tuple{
    JsonField("asset_fname", &Missing_Anim_Config::asset_fname),
    JsonField("gohierarchy_missing_anim", &Missing_Anim_Config::gohierarchy_missing_anim),
    JsonField("asset_makeup", &Missing_Anim_Config::asset_makeup),
    JsonField("anim_clip_path", &Missing_Anim_Config::anim_clip_path),
};

// The single entry is also the row's key, through getKey. A row whose name is a1 is written as
// {"name":"a1"}.
template <>
inline constexpr auto kFields<Target_Missing_Config> = std::tuple{
    JsonField("name", &Target_Missing_Config::name),
};

// EngineCfg::Parse reads the leading object of the file through this list. From
// {"VersionCode":7,"HttpTimeOut":null} it gets VersionCode 7 and leaves HttpTimeOut and the other
// numbers at 0. A value of the wrong type makes Parse return nothing at all, not a partly filled
// configuration. Keys outside the list are skipped, so a file may carry more than this type knows.
template <>
inline constexpr auto kFields<QV::Data::EngineCfg> = std::tuple{
    JsonField("VersionCode", &QV::Data::EngineCfg::VersionCode),
    JsonField("VersionName", &QV::Data::EngineCfg::VersionName),
    JsonField("CfgVersionCode", &QV::Data::EngineCfg::CfgVersionCode),
    JsonField("ResVersionCode", &QV::Data::EngineCfg::ResVersionCode),
    JsonField("PlatformID", &QV::Data::EngineCfg::PlatformID),
    JsonField("HttpTimeOut", &QV::Data::EngineCfg::HttpTimeOut),
    JsonField("UserCenter", &QV::Data::EngineCfg::UserCenter),
    JsonField("Country", &QV::Data::EngineCfg::Country),
    JsonField("ResourceURL", &QV::Data::EngineCfg::ResourceURL),
    JsonField("InvalidJson", &QV::Data::EngineCfg::InvalidJson),
    JsonField("InvalidNetwork", &QV::Data::EngineCfg::InvalidNetwork),
    JsonField("FrameRate", &QV::Data::EngineCfg::FrameRate),
    JsonField("SavePowerFR", &QV::Data::EngineCfg::SavePowerFR),
    JsonField("ABTest", &QV::Data::EngineCfg::ABTest),
};
