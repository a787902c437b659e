#pragma once

#include <string>
#include <vector>

#include "data/records/pro_message.h"

// The rows of the ".cfg" tables that hold one JSON object a line.

template <class K>
struct UniqueBaseData {
    virtual ~UniqueBaseData() = default;
    virtual K getKey() const = 0;
};

enum class Render_Enum { Mesh_Render, Skinned_Mesh_Render };

struct Target_Missing_Mesh {
    std::string mesh_asset_file;
    std::string mesh_asset_name;
};

struct Target_Missing_Shader {
    std::string go_Hierarchy;
    std::string shader_name;
    Render_Enum mode = Render_Enum::Mesh_Render;
};

/// A built-in text, in one language.
struct StringConfigData : UniqueBaseData<int> {
    int getKey() const override { return ID; }

    int ID = 0;
    ProText text;
};

/// A set of aim tuning values.
struct AimConfigData : UniqueBaseData<int> {
    int getKey() const override { return ID; }

    int ID = 0;
    float xRotValue = 0;
    float yRotValue = 0;
    float pullMulX = 0;
    float pullMulY = 0;
    float touchTimeMul = 0;
    float smoothDampAngleVelX = 0;
    float smoothDampAngleXSmoothTime = 0;
    float smoothDampAngleVelY = 0;
    float smoothDampAngleYSmoothTime = 0;
    float fatigueStepCheckIntervalTime = 0;
    float fatigueApplyIntervalTime = 0;
    float fatigueStepTime1 = 0;
    float fatigueStepTime2 = 0;
    float fatigueStepTime3 = 0;
    float fatigueStep0ValueMin = 0;
    float fatigueStep0ValueMax = 0;
    float fatigueStep1ValueMin = 0;
    float fatigueStep1ValueMax = 0;
    float fatigueStep2ValueMin = 0;
    float fatigueStep2ValueMax = 0;
    float fatigueStep3ValueMin = 0;
    float fatigueStep3ValueMax = 0;
    float ctrl1RotXMin = 0;
    float ctrl1RotXMax = 0;
    float ctrl1RotYMin = 0;
    float ctrl1RotYMax = 0;
    float MaxRadio = 0;
    float MinRadio = 0;
    float Clamp = 0;
    float Auto_Aim_Factor = 0;
    float Auto_Aim_Distance = 0;
    float Auto_Smooth_Factor = 0;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

/// The clips to attach again to a target loaded from a bundle.
struct Missing_Anim_Config : UniqueBaseData<std::string> {
    /// Throws when the row has none.
    std::string getKey() const override;

    ProText asset_fname;
    std::vector<std::string> gohierarchy_missing_anim;
    std::vector<std::string> asset_makeup;
    std::vector<std::string> anim_clip_path;
};

/// The meshes and shaders to restore on a target loaded from a bundle. Only the name is stored.
struct Target_Missing_Config : UniqueBaseData<std::string> {
    /// Throws when the row has none.
    std::string getKey() const override;

    ProText name;
    std::vector<Target_Missing_Mesh> mesh;
    std::vector<Target_Missing_Shader> shader;
};
