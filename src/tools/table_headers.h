/*
 * Lays out each table twice: as a struct that holds one parsed row, and as a `kColumns` tuple of
 * names and member pointers that tells `StreamComposer` which cell fills which member. The tuple's
 * size is the number of cells in a row and its order is the order of the cells; the order of the
 * struct's members plays no part in parsing. A member's type picks the conversion, so changing it
 * changes which cells are accepted. `TableRowTypes` gathers the row types in the order that
 * `StreamComposer::Names` must follow.
 */
#pragma once

#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "data/records/field.h"
#include "data/records/table_fields.h"

// The rows of the tables that developers write as text: one class a table, one member a column, in the order of the
// text's cells.

namespace QV::Test {

// The enumerators count from 0, so a cell may say "RoundTime" or "1". Their names are repeated in
// `kMembers` at the end of this header, and a new enumerator can be read by name once it is listed
// there too.
enum class Enum_RoundFactorType { RoundIndex, RoundTime, ShotIndex };

// The stage, item and position columns stay unparsed text. None of them can contain ";", which
// would end the cell.
struct TableHeader_FieldData {
    int ID = 0;
    int RoundFactorGroupID = 0;
    Enum_RoundFactorType FactorApplyType{};
    std::string WindPowerStageDesc;
    std::string TargetMovingStageDesc;
    int FieldShapeID = 0;
    std::string VisibleConsumableItemIDs;
    std::string VisibleConsumableItemIDsSUB;
    std::string DefaultPlayerPos;
    std::string PlayerPos1;
    std::string PlayerPos2;
};

// Rows may share a `GroupID`, since the composer asks for uniqueness of the `ID` alone. The wind
// columns are whole numbers: "2.5" is refused.
struct TableHeader_RoundFactorGroup {
    int ID = 0;
    int GroupID = 0;
    int Round = 0;
    int WindRate = 0;
    int MinWindPower = 0;
    int MaxWindPower = 0;
    // Text, although `TableHeader_TargetGroup::GroupID` is an int, so blanks around the value are
    // kept.
    std::string TargetGroupID;
    int WindDirection = 0;
};

// After the ID every column is text, so a lost cell is noticed late: the row takes the next row's
// ID as its last name, and the next row then finds a name where its own ID should be.
struct TableHeader_FieldShapeData {
    int ID = 0;
    std::string ResourceName;
    std::string EnvSoundName;
    std::string EnvParticleName;
    std::string IconTextureName;
    std::string EmblemIconName;
    std::string BGIconName;
};

struct TableHeader_TargetData {
    int ID = 0;
    int ShapeID = 0;
    int TargetEffectID = 0;
    int TargetScoreAreaGroupID = 0;
    std::string SpecialScoreIndex;
    int Life = 0;
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    int TeamCheck = 0;
    std::string CtrlAniFileName;
    int Attrib = 0;
    float CtrlAniStartDelay = 0;
    // An int, as `TeamCheck` is, so the cell has to hold a number; "true" is refused.
    int IsRandomTarget = 0;
    float DeathDelay = 0;
    // An int, unlike `DeathDelay`: "1.5" is refused here but accepted there.
    int RegenDelay = 0;
    float Radius = 0;
};

// An empty name is a valid cell, so "1;;;;;;;" is a whole row with nothing but an ID. An empty ID
// throws.
struct TableHeader_TargetEffectData {
    int ID = 0;
    std::string ActivateEffName;
    std::string ActivateSoundName;
    std::string DeathEffName;
    std::string DeathSoundName;
    std::string HitEffName;
    std::string HitBaseSoundName;
    std::string HitSoundName;
};

// The zeros do not stand in for blank cells: an empty `Width` or `Height` throws. They remain just
// in a row that is built without the composer.
struct TableHeader_TargetShapeData {
    int ID = 0;
    std::string ResourceName;
    std::string ScoreCenterNodeName;
    std::string EventNodeName;
    std::string ArrowRootNodeName;
    float Width = 0;
    float Height = 0;
};

// A row has room for one `TargetID`, so a group of three targets takes three rows with the same
// `GroupID` and different IDs.
struct TableHeader_TargetGroup {
    int ID = 0;
    int GroupID = 0;
    int TargetID = 0;
};

// The text "1;10;5;2;10;7" gives two rows, with scores 5 and 7, both in group 10.
struct TableHeader_TargetScore {
    int ID = 0;
    int GroupID = 0;
    int Score = 0;
};

// There is no way to escape ";" in the descriptions. One inside `Mission_Desc` moves the later
// cells along by one, so `DecStaminaCnt` receives the text of `ClearDesc` and throws unless that
// happens to be a number.
struct TableHeader_ChallengeData {
    int ID = 0;
    int FieldID = 0;
    std::string ObjectID;
    std::string Title_Base_Desc;
    std::string Title_Sub_Desc;
    std::string Title_Pre_Image;
    std::string Mission_Desc;
    std::string StageImageAssetID;
    std::string ClearDesc;
    int DecStaminaCnt = 0;
    Enum_ConstraintType ConstraintType{};
    int ConstraintValue = 0;
    int ClearConditionValue1 = 0;
    int Reward_ID_1 = 0;
    std::string PreveiwCamera;
};

// The eight limits take whole or decimal numbers with a point, such as "3" or "3.5"; "3,5" is
// refused whatever the locale. Each is read by itself, without comparing a minimum with its
// maximum.
struct TableHeader_BowResource {
    int ID = 0;
    std::string ResourceName;
    std::string SkinName;
    std::string CrosshairDummyName;
    std::string ArrowNodeName;
    float MoveMinX = 0;
    float MoveMaxX = 0;
    float MoveMinY = 0;
    float MoveMaxY = 0;
    float FpsMinX = 0;
    float FpsMaxX = 0;
    float FpsMinY = 0;
    float FpsMaxY = 0;
};

// The row ends in a text column, so a line break belongs after the closing ";": there it is
// trimmed from the next row's ID, whereas before the ";" it would become part of `AimNodeName`.
struct TableHeader_CrosshairResource {
    int ID = 0;
    std::string ResourceName;
    std::string SkinName;
    std::string AimNodeName;
};

// The node names keep their case and blanks, so " head" and "head" are different values.
struct TableHeader_ArrowResource {
    int ID = 0;
    std::string ResourceName;
    std::string SkinName;
    std::string HeadNodeName;
    std::string CenterNodeName;
};

// The one row type here whose `ID` is text, which makes the key of its `ComposedTable` a string.
// It is not trimmed: a line break in front of an ID belongs to the key, and "A" and " A" do not
// count as duplicates.
struct TableHeader_ItemEffect {
    std::string ID;
    Enum_EffectType EffectType{};
    std::string EffectDisplayDesc;
    int Value = 0;
    int Gauge = 0;
    // Enumeration cells are trimmed, so in this table a line break can stand before the ";" that
    // closes the row without reaching the next ID.
    Enum_EffectDuration EffectDuration{};
};

/// The columns of a row type, in the order of the text.
template <class Row>
inline constexpr std::tuple<> kColumns{};

// An entry's position, counted from 0, is its cell in the row: `FactorApplyType` is cell 2 of the
// first row and, with 11 columns, cell 13 of the text in the second. The quoted names serve error
// messages and are not compared with the text, so a heading line would be read as data.
template <>
inline constexpr auto kColumns<TableHeader_FieldData> = std::tuple{
    Field{0, "ID", &TableHeader_FieldData::ID},
    Field{0, "RoundFactorGroupID", &TableHeader_FieldData::RoundFactorGroupID},
    Field{0, "FactorApplyType", &TableHeader_FieldData::FactorApplyType},
    Field{0, "WindPowerStageDesc", &TableHeader_FieldData::WindPowerStageDesc},
    Field{0, "TargetMovingStageDesc", &TableHeader_FieldData::TargetMovingStageDesc},
    Field{0, "FieldShapeID", &TableHeader_FieldData::FieldShapeID},
    Field{0, "VisibleConsumableItemIDs", &TableHeader_FieldData::VisibleConsumableItemIDs},
    Field{0, "VisibleConsumableItemIDsSUB", &TableHeader_FieldData::VisibleConsumableItemIDsSUB},
    Field{0, "DefaultPlayerPos", &TableHeader_FieldData::DefaultPlayerPos},
    Field{0, "PlayerPos1", &TableHeader_FieldData::PlayerPos1},
    Field{0, "PlayerPos2", &TableHeader_FieldData::PlayerPos2},
};

// Without a specialization a row type falls back on the empty tuple of the general template and
// has no columns.
template <>
inline constexpr auto kColumns<TableHeader_RoundFactorGroup> = std::tuple{
    Field{0, "ID", &TableHeader_RoundFactorGroup::ID},
    Field{0, "GroupID", &TableHeader_RoundFactorGroup::GroupID},
    Field{0, "Round", &TableHeader_RoundFactorGroup::Round},
    Field{0, "WindRate", &TableHeader_RoundFactorGroup::WindRate},
    Field{0, "MinWindPower", &TableHeader_RoundFactorGroup::MinWindPower},
    Field{0, "MaxWindPower", &TableHeader_RoundFactorGroup::MaxWindPower},
    Field{0, "TargetGroupID", &TableHeader_RoundFactorGroup::TargetGroupID},
    Field{0, "WindDirection", &TableHeader_RoundFactorGroup::WindDirection},
};

// Swapping two of the text entries still compiles and parses, but puts the names into each other's
// members.
template <>
inline constexpr auto kColumns<TableHeader_FieldShapeData> = std::tuple{
    Field{0, "ID", &TableHeader_FieldShapeData::ID},
    Field{0, "ResourceName", &TableHeader_FieldShapeData::ResourceName},
    Field{0, "EnvSoundName", &TableHeader_FieldShapeData::EnvSoundName},
    Field{0, "EnvParticleName", &TableHeader_FieldShapeData::EnvParticleName},
    Field{0, "IconTextureName", &TableHeader_FieldShapeData::IconTextureName},
    Field{0, "EmblemIconName", &TableHeader_FieldShapeData::EmblemIconName},
    Field{0, "BGIconName", &TableHeader_FieldShapeData::BGIconName},
};

// With 17 cells to a row, the second row starts at cell 17 and its `RegenDelay` is cell 17 + 15 =
// 32.
template <>
inline constexpr auto kColumns<TableHeader_TargetData> = std::tuple{
    Field{0, "ID", &TableHeader_TargetData::ID},
    Field{0, "ShapeID", &TableHeader_TargetData::ShapeID},
    Field{0, "TargetEffectID", &TableHeader_TargetData::TargetEffectID},
    Field{0, "TargetScoreAreaGroupID", &TableHeader_TargetData::TargetScoreAreaGroupID},
    Field{0, "SpecialScoreIndex", &TableHeader_TargetData::SpecialScoreIndex},
    Field{0, "Life", &TableHeader_TargetData::Life},
    Field{0, "PosX", &TableHeader_TargetData::PosX},
    Field{0, "PosY", &TableHeader_TargetData::PosY},
    Field{0, "PosZ", &TableHeader_TargetData::PosZ},
    Field{0, "TeamCheck", &TableHeader_TargetData::TeamCheck},
    Field{0, "CtrlAniFileName", &TableHeader_TargetData::CtrlAniFileName},
    Field{0, "Attrib", &TableHeader_TargetData::Attrib},
    Field{0, "CtrlAniStartDelay", &TableHeader_TargetData::CtrlAniStartDelay},
    Field{0, "IsRandomTarget", &TableHeader_TargetData::IsRandomTarget},
    Field{0, "DeathDelay", &TableHeader_TargetData::DeathDelay},
    Field{0, "RegenDelay", &TableHeader_TargetData::RegenDelay},
    Field{0, "Radius", &TableHeader_TargetData::Radius},
};

// A new column regroups texts that were written without it: 16 cells are two rows at 8 columns,
// but at 9 they are one row and 7 ignored cells. Texts and tuple have to change together.
template <>
inline constexpr auto kColumns<TableHeader_TargetEffectData> = std::tuple{
    Field{0, "ID", &TableHeader_TargetEffectData::ID},
    Field{0, "ActivateEffName", &TableHeader_TargetEffectData::ActivateEffName},
    Field{0, "ActivateSoundName", &TableHeader_TargetEffectData::ActivateSoundName},
    Field{0, "DeathEffName", &TableHeader_TargetEffectData::DeathEffName},
    Field{0, "DeathSoundName", &TableHeader_TargetEffectData::DeathSoundName},
    Field{0, "HitEffName", &TableHeader_TargetEffectData::HitEffName},
    Field{0, "HitBaseSoundName", &TableHeader_TargetEffectData::HitBaseSoundName},
    Field{0, "HitSoundName", &TableHeader_TargetEffectData::HitSoundName},
};

// One text cell too many pushes `ArrowRootNodeName` into `Width`, where a name is refused.
template <>
inline constexpr auto kColumns<TableHeader_TargetShapeData> = std::tuple{
    Field{0, "ID", &TableHeader_TargetShapeData::ID},
    Field{0, "ResourceName", &TableHeader_TargetShapeData::ResourceName},
    Field{0, "ScoreCenterNodeName", &TableHeader_TargetShapeData::ScoreCenterNodeName},
    Field{0, "EventNodeName", &TableHeader_TargetShapeData::EventNodeName},
    Field{0, "ArrowRootNodeName", &TableHeader_TargetShapeData::ArrowRootNodeName},
    Field{0, "Width", &TableHeader_TargetShapeData::Width},
    Field{0, "Height", &TableHeader_TargetShapeData::Height},
};

// All three columns are ints, so their types cannot reveal a lost cell; a repeated ID may.
template <>
inline constexpr auto kColumns<TableHeader_TargetGroup> = std::tuple{
    Field{0, "ID", &TableHeader_TargetGroup::ID},
    Field{0, "GroupID", &TableHeader_TargetGroup::GroupID},
    Field{0, "TargetID", &TableHeader_TargetGroup::TargetID},
};

// Eight cells make two rows here, and the last two cells are ignored.
template <>
inline constexpr auto kColumns<TableHeader_TargetScore> = std::tuple{
    Field{0, "ID", &TableHeader_TargetScore::ID},
    Field{0, "GroupID", &TableHeader_TargetScore::GroupID},
    Field{0, "Score", &TableHeader_TargetScore::Score},
};

// Messages count rows from 1: a bad cell 25 is 15 + 10, so it is reported as row 2, column
// `ConstraintType`.
template <>
inline constexpr auto kColumns<TableHeader_ChallengeData> = std::tuple{
    Field{0, "ID", &TableHeader_ChallengeData::ID},
    Field{0, "FieldID", &TableHeader_ChallengeData::FieldID},
    Field{0, "ObjectID", &TableHeader_ChallengeData::ObjectID},
    Field{0, "Title_Base_Desc", &TableHeader_ChallengeData::Title_Base_Desc},
    Field{0, "Title_Sub_Desc", &TableHeader_ChallengeData::Title_Sub_Desc},
    Field{0, "Title_Pre_Image", &TableHeader_ChallengeData::Title_Pre_Image},
    Field{0, "Mission_Desc", &TableHeader_ChallengeData::Mission_Desc},
    Field{0, "StageImageAssetID", &TableHeader_ChallengeData::StageImageAssetID},
    Field{0, "ClearDesc", &TableHeader_ChallengeData::ClearDesc},
    Field{0, "DecStaminaCnt", &TableHeader_ChallengeData::DecStaminaCnt},
    Field{0, "ConstraintType", &TableHeader_ChallengeData::ConstraintType},
    Field{0, "ConstraintValue", &TableHeader_ChallengeData::ConstraintValue},
    Field{0, "ClearConditionValue1", &TableHeader_ChallengeData::ClearConditionValue1},
    Field{0, "Reward_ID_1", &TableHeader_ChallengeData::Reward_ID_1},
    Field{0, "PreveiwCamera", &TableHeader_ChallengeData::PreveiwCamera},
};

// The limits run minimum X, maximum X, minimum Y, maximum Y, first for Move and then for Fps. As
// all are floats, a text in another order is read without an error.
template <>
inline constexpr auto kColumns<TableHeader_BowResource> = std::tuple{
    Field{0, "ID", &TableHeader_BowResource::ID},
    Field{0, "ResourceName", &TableHeader_BowResource::ResourceName},
    Field{0, "SkinName", &TableHeader_BowResource::SkinName},
    Field{0, "CrosshairDummyName", &TableHeader_BowResource::CrosshairDummyName},
    Field{0, "ArrowNodeName", &TableHeader_BowResource::ArrowNodeName},
    Field{0, "MoveMinX", &TableHeader_BowResource::MoveMinX},
    Field{0, "MoveMaxX", &TableHeader_BowResource::MoveMaxX},
    Field{0, "MoveMinY", &TableHeader_BowResource::MoveMinY},
    Field{0, "MoveMaxY", &TableHeader_BowResource::MoveMaxY},
    Field{0, "FpsMinX", &TableHeader_BowResource::FpsMinX},
    Field{0, "FpsMaxX", &TableHeader_BowResource::FpsMaxX},
    Field{0, "FpsMinY", &TableHeader_BowResource::FpsMinY},
    Field{0, "FpsMaxY", &TableHeader_BowResource::FpsMaxY},
};

template <>
inline constexpr auto kColumns<TableHeader_CrosshairResource> = std::tuple{
    Field{0, "ID", &TableHeader_CrosshairResource::ID},
    Field{0, "ResourceName", &TableHeader_CrosshairResource::ResourceName},
    Field{0, "SkinName", &TableHeader_CrosshairResource::SkinName},
    Field{0, "AimNodeName", &TableHeader_CrosshairResource::AimNodeName},
};

// One column longer than the crosshair table. Crosshair text composed under this name would take
// cell 5, a `ResourceName`, as the second row's ID.
template <>
inline constexpr auto kColumns<TableHeader_ArrowResource> = std::tuple{
    Field{0, "ID", &TableHeader_ArrowResource::ID},
    Field{0, "ResourceName", &TableHeader_ArrowResource::ResourceName},
    Field{0, "SkinName", &TableHeader_ArrowResource::SkinName},
    Field{0, "HeadNodeName", &TableHeader_ArrowResource::HeadNodeName},
    Field{0, "CenterNodeName", &TableHeader_ArrowResource::CenterNodeName},
};

// The ID needs no special case: its member pointer leads to a `std::string`, which selects the
// conversion that keeps the cell as it stands.
template <>
inline constexpr auto kColumns<TableHeader_ItemEffect> = std::tuple{
    Field{0, "ID", &TableHeader_ItemEffect::ID},
    Field{0, "EffectType", &TableHeader_ItemEffect::EffectType},
    Field{0, "EffectDisplayDesc", &TableHeader_ItemEffect::EffectDisplayDesc},
    Field{0, "Value", &TableHeader_ItemEffect::Value},
    Field{0, "Gauge", &TableHeader_ItemEffect::Gauge},
    Field{0, "EffectDuration", &TableHeader_ItemEffect::EffectDuration},
};

/// Every row type, in the order of the tables.
using TableRowTypes =
    std::tuple<TableHeader_FieldData, TableHeader_RoundFactorGroup, TableHeader_FieldShapeData, TableHeader_TargetData,
               TableHeader_TargetEffectData, TableHeader_TargetShapeData, TableHeader_TargetGroup,
               TableHeader_TargetScore, TableHeader_ChallengeData, TableHeader_BowResource,
               TableHeader_CrosshairResource, TableHeader_ArrowResource, TableHeader_ItemEffect>;

}  // namespace QV::Test

// Stands outside the namespace because a specialization has to be declared in a scope that
// encloses its template. The names follow the order of the enumerators and must match a cell's
// case exactly; the type name appears in the composer's error message.
template <>
inline constexpr EnumMembers kMembers<QV::Test::Enum_RoundFactorType> = {
    "Enum_RoundFactorType", 0, {"RoundIndex", "RoundTime", "ShotIndex"}};
