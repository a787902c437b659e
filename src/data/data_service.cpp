#include "data/data_service.h"

#include "data/config_base.h"
#include "data/records/GamePredata.pb.h"
#include "data/records/record_ops.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"

namespace kestrix {
namespace {

constexpr char kPredataFile[] = "GamePredata.bin";
constexpr float kFastBulletFlyRatio = 1000;

void SetRange(data::FloatRange& range, float min, float max) {
    range.set_min(min);
    range.set_max(max);
}

std::shared_ptr<data::GamePredata> DefaultPredata() {
    auto defaults = std::make_shared<data::GamePredata>();
    defaults->mutable_crosshairtrans()->mutable_position();
    defaults->mutable_crosshairtrans()->mutable_rotation();
    defaults->mutable_crosshairtrans()->mutable_scale();
    SetRange(*defaults->mutable_camerahorizontalfreerange(), 0, 0);
    SetRange(*defaults->mutable_cameraverticalfreerange(), 0, 0);
    SetRange(*defaults->mutable_humanhorizontalfreearea(), -15, 15);
    SetRange(*defaults->mutable_humanverticalfreearea(), -10, 4);
    defaults->set_eyecamreadyfov(34);
    defaults->set_eyecamreadyposz(0.85f);
    defaults->set_scopefov(15);
    defaults->mutable_humanrotratio()->set_x(0.004f);
    defaults->mutable_humanrotratio()->set_y(0.004f);
    defaults->set_bulletflyratio(100);
    defaults->set_shootingpreparationspeed(1);
    defaults->set_shootingfocusdelay(0.5f);
    defaults->set_shootingfocusduration(0.6f);
    return defaults;
}

template <class Family, class Row>
RowTable<Row>& LoadOnce(std::optional<RowTable<Row>>& held, const char* name) {
    if (held) return *held;
    const auto family = DataService::LoadCfgs<Family>(name);
    RowTable<Row> table;
    for (const auto& row : family->F) {
        if (table.Contains(row->ID)) throw ProtoError(fmt::format("{}.cfg holds the id {} twice", name, row->ID));
        table.Set(row->ID, row);
    }
    return held.emplace(std::move(table));
}

template <class Family, class Row>
bool Save(const DataService::RowList<Row>& rows, const char* name) {
    Family family;
    family.newContainer(static_cast<int>(rows.size()));
    for (const auto& row : rows) family.addElement(row);
    return engine::Files::Write(DataService::predataFolderPath() + name + ".cfg",
                                QV::Data::ProtoSerializer::serializeProtoObject(family));
}

template <class Family, class Row>
bool Save(const RowTable<Row>& table, const char* name) {
    DataService::RowList<Row> rows;
    for (const auto& [id, row] : table) rows.push_back(row);
    return Save<Family>(rows, name);
}

}  // namespace

DataService& DataService::Instance() {
    static DataService instance;
    return instance;
}

std::string DataService::predataFolderPath() {
    return engine::Paths::Writable() + "/ReadWritePath/Config/";
}

std::string DataService::ReadFile(const std::string& fileName) {
    return QV::Data::ConfigBase::ReadAll(predataFolderPath() + fileName);
}

void DataService::LoadPredata() {
    if (predata || !engine::Files::Exists(predataFolderPath() + kPredataFile)) return;

    const auto parsed = std::make_shared<data::GamePredata>();
    if (!data::ParseRecord(*parsed, ReadFile(kPredataFile)))
        throw ProtoError(fmt::format("{} is damaged", kPredataFile));
    if (fastShooting && fastShooting()) parsed->set_bulletflyratio(kFastBulletFlyRatio);
    tables = data::GameTables::Index(parsed);
    predata = parsed;
}

std::shared_ptr<data::GamePredata> DataService::gamePredata() {
    LoadPredata();
    return predata ? predata : DefaultPredata();
}

data::GameTables& DataService::Tables() {
    LoadPredata();
    return tables;
}

RowTable<ProTargetDataCfg>& DataService::targetDataCfgs() {
    return LoadOnce<ProTargetDataFamily>(targets, "TargetData");
}

DataService::RowList<ProTargetGroupCfg>& DataService::targetGroupCfgs() {
    if (!targetGroups) targetGroups = LoadCfgs<ProTarGroupFamily>("TargetGroup")->F;
    return *targetGroups;
}

RowTable<ProFieldDataCfg>& DataService::fieldDataCfgs() {
    return LoadOnce<ProFieldDataFamliy>(fields, "FieldData");
}

RowTable<ProFieldShapeDataCfg>& DataService::fieldShapeCfgs() {
    return LoadOnce<ProFieldShapeFamliy>(fieldShapes, "FieldShapeData");
}

RowTable<ProChallengeData>& DataService::challengeDataCfgs() {
    return LoadOnce<ProChallengeDataFamilly>(challenges, "ChallengeData");
}

std::map<Enum_EffectType, DataService::RowList<ProItemEffect>>& DataService::itemEffectCfgs() {
    if (!itemEffects) {
        const auto family = LoadCfgs<ProItemEffFamilly>("ItemEffect");
        itemEffects.emplace();
        for (const auto& row : family->F) (*itemEffects)[row->EffectType].push_back(row);
    }
    return *itemEffects;
}

ProChallengeData* DataService::GetChallengeDataByFieldId(int fieldId) {
    for (const auto& [id, challenge] : challengeDataCfgs()) {
        if (challenge->FieldID == fieldId) return challenge.get();
    }
    return nullptr;
}

std::vector<ProTargetDataCfg*> DataService::GetTargetCfgsByGroupId(int targetGroupId) {
    std::vector<ProTargetDataCfg*> members;
    for (const auto& row : targetGroupCfgs()) {
        if (row->GroupID != targetGroupId) continue;
        if (ProTargetDataCfg* target = targetDataCfgs().Find(row->TargetID)) {
            members.push_back(target);
        } else {
            engine::Log::Error("Target group {} names the unknown target {}", targetGroupId, row->TargetID);
        }
    }
    return members;
}

bool DataService::ExistTragetGroupCfg(int groupId, int targetId) {
    for (const auto& row : targetGroupCfgs()) {
        if (row->GroupID == groupId && row->TargetID == targetId) return true;
    }
    return false;
}

bool DataService::SaveChallengeData() {
    return Save<ProChallengeDataFamilly>(challengeDataCfgs(), "ChallengeData");
}

bool DataService::SaveTargetData() {
    return Save<ProTargetDataFamily>(targetDataCfgs(), "TargetData");
}

bool DataService::SaveTargetGroupData() {
    return Save<ProTarGroupFamily>(targetGroupCfgs(), "TargetGroup");
}

bool DataService::SaveFieldData() {
    return Save<ProFieldDataFamliy>(fieldDataCfgs(), "FieldData");
}

}  // namespace kestrix
