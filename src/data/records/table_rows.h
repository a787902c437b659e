#pragma once

#include "data/records/pro_config.h"

// The rows of the binary ".cfg" tables, each followed by its container.

/// A row that was given none holds 0, which is no member.
enum class Enum_ConstraintType { Time = 1, Count };
enum class Enum_EffectType {
    none,
    ReduceWind,
    Zoom,
    WinnerBonus,
    CheerUpBonus,
    WindBreak,
    BringTargetClose,
    Power,
    AimingSpeed,
    Max
};
/// A row that was given none holds 0, which is no member.
enum class Enum_EffectDuration { Play = 1, Turn, Result, Max };

/// The field that a stage or practice level is played on.
struct ProFieldDataCfg : ProConfig {
    ProFieldDataCfg() : ProConfig(OP::FieldData) {}
    int Key() const override { return ID; }

    int ID = 0;
    int RoundFactorGroupID = 0;
    int FieldShapeID = 0;
    ProText DefaultPlayerPos;
    ProText Mark;
};
struct ProFieldDataFamliy : ProFamily<ProFieldDataCfg> {};

/// The wind and the targets of one round.
struct ProRoundFactorGCfg : ProConfig {
    ProRoundFactorGCfg() : ProConfig(OP::RoundFactorG) {}
    int Key() const override { return ID; }

    int ID = 0;
    int GroupID = 0;
    int Round = 0;
    int WindRate = 0;
    int MinWindPower = 0;
    int MaxWindPower = 0;
    ProText TargetGroupID;
};
struct ProRoundFactorGFamliy : ProFamily<ProRoundFactorGCfg> {};

/// A field's scene and surroundings.
struct ProFieldShapeDataCfg : ProConfig {
    ProFieldShapeDataCfg() : ProConfig(OP::FieldShapeData) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    ProText EnvSoundName;
    ProText EnvParticleName;
    /// The clip that brings the camera in.
    ProText AttendAnim;
    int LoadMethod = 0;
};
struct ProFieldShapeFamliy : ProFamily<ProFieldShapeDataCfg> {};

/// Anything that can be shot: targets, monsters, their bullets, boxes.
struct ProTargetDataCfg : ProConfig {
    ProTargetDataCfg() : ProConfig(OP::TargetData) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    int Life = 0;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    ProText CtrlAniFileName;
    int Attrib = 0;
    float CtrlAniStartDelay = 0;
    ProText Child;
    ProText cNode;
    int Material = 0;
    ProText Hit;
    ProText Death;
    float CtrlAniSpeed = 0;
    float Scale = 0;
    int DieRule = 0;
    int ReID = 0;
};
struct ProTargetDataFamily : ProFamily<ProTargetDataCfg> {};

/// A target's model and its named nodes.
struct ProTargetShapeCfg : ProConfig {
    ProTargetShapeCfg() : ProConfig(OP::TargetShape) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    ProText ScoreCenterNodeName;
    ProText EventNodeName;
    ProText ArrowRootNodeName;
    float Width = 0;
    float Height = 0;
    ProText AssetName;
    ProText HitDeathNode;
    int LoadMethod = 0;
};
struct ProTargetShapeFamily : ProFamily<ProTargetShapeCfg> {};

/// What a target shows and plays when it appears, is hit and dies.
struct ProTargetEffectCfg : ProConfig {
    ProTargetEffectCfg() : ProConfig(OP::TargetEffect) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ActivateEffName;
    ProText ActivateSoundName;
    ProText DeathEffName;
    ProText DeathSoundName;
    ProText HitEffRing;
    ProText HitEffName;
    ProText HitBaseSoundName;
    ProText HitSoundName;
};
struct ProTargetEffectFamily : ProFamily<ProTargetEffectCfg> {};

/// Puts one target into one group.
struct ProTargetGroupCfg : ProConfig {
    ProTargetGroupCfg() : ProConfig(OP::TargetGroup) {}
    int Key() const override { return ID; }

    int ID = 0;
    int GroupID = 0;
    int TargetID = 0;
};
struct ProTarGroupFamily : ProFamily<ProTargetGroupCfg> {};

/// One score area. Its place among the rows of its group is the collider's score index.
struct ProTargetScore : ProConfig {
    ProTargetScore() : ProConfig(OP::TargetScore) {}
    int Key() const override { return ID; }

    int ID = 0;
    int GroupID = 0;
    int Score = 0;
};
struct ProTargetScoreFamily : ProFamily<ProTargetScore> {};

/// The goal of a field.
struct ProChallengeData : ProConfig {
    ProChallengeData() : ProConfig(OP::ChallengeData) {}
    int Key() const override { return ID; }

    int ID = 0;
    int FieldID = 0;
    ProText ObjectID;
    ProText Title_Base_Desc;
    ProText Title_Sub_Desc;
    ProText Title_Pre_Image;
    ProText Mission_Desc;
    ProText StageImageAssetID;
    ProText ClearDesc;
    int DecStaminaCnt = 0;
    Enum_ConstraintType ConstraintType{};
    int ConstraintValue = 0;
    /// The scores for copper, silver and gold, as "10#20#30".
    ProText Condition;
    int Reward_ID_1 = 0;
};
struct ProChallengeDataFamilly : ProFamily<ProChallengeData> {};

/// The launcher that every weapon fires through.
struct ProBowCfg : ProConfig {
    ProBowCfg() : ProConfig(OP::BowCfg) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    ProText SkinName;
    ProText CrosshairDummyName;
    ProText ArrowNodeName;
    float MoveMinX = 0;
    float MoveMaxX = 0;
    float MoveMinY = 0;
    float MoveMaxY = 0;
    float FpsMinX = 0;
    float FpsMaxX = 0;
    float FpsMinY = 0;
    float FpsMaxY = 0;
};
struct ProBowFamilly : ProFamily<ProBowCfg> {};

/// A sight.
struct ProCrosshairCfg : ProConfig {
    ProCrosshairCfg() : ProConfig(OP::CrossFireCfg) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    ProText SkinName;
    ProText AimNodeName;
};
struct ProCrossFireFamilly : ProFamily<ProCrosshairCfg> {};

/// A projectile.
struct ProArrowCfg : ProConfig {
    ProArrowCfg() : ProConfig(OP::ArrowCfg) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    ProText SkinName;
    ProText HeadNodeName;
    ProText HeadTailName;
    ProText CenterNodeName;
};
struct ProArrowCfgFamilly : ProFamily<ProArrowCfg> {};

/// The player's arm. Its table has no file and cannot be serialized.
struct ProArmCfg : ProConfig {
    ProArmCfg() : ProConfig(OP::ArmCfg) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText ResourceName;
    ProText SkinName;
    ProText BowNodeName;
};
struct ProArmCfgFamilly : ProFamily<ProArmCfg> {};

/// An effect of equipment. Its id is a text, so its key is always 0.
struct ProItemEffect : ProConfig {
    ProItemEffect() : ProConfig(OP::ItemEffect) {}

    ProText ID;
    Enum_EffectType EffectType{};
    ProText EffectDisplayDesc;
    int Value = 0;
    int Gauge = 0;
    Enum_EffectDuration EffectDuration{};
};
struct ProItemEffFamilly : ProFamily<ProItemEffect> {};

/// The clip and volume behind a sound id.
struct ProSoundCfg : ProConfig {
    ProSoundCfg() : ProConfig(OP::SoundData) {}
    int Key() const override { return ID; }

    int ID = 0;
    ProText name;
    float vol = 0;
};
struct ProSoundFamily : ProFamily<ProSoundCfg> {};
