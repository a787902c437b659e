/*
 * Loads the tables that need more than the plain read and builds their lookup groups. Each grouped
 * table first lets its base class read the rows and then rebuilds `group` from them, so the
 * getters answer from the last load. Pointers from the group getters lead into these maps and must
 * not be kept across another load.
 */
#include "data/config_proxies.h"

#include "engine/core/log.h"

namespace QV::Data {
namespace {

template <class Row>
std::map<int, std::vector<std::shared_ptr<Row>>> GroupRows(const RowTable<Row>& rows) {
    std::map<int, std::vector<std::shared_ptr<Row>>> groups;
    // The groups share the rows with the table instead of copying them, and keep its order.
    for (const auto& [id, row] : rows) groups[row->GroupID].push_back(row);
    return groups;
}

template <class Key, class Group>
const Group* FindGroup(const std::map<Key, Group>& groups, Key key) {
    const auto found = groups.find(key);
    return found == groups.end() ? nullptr : &found->second;
}

}  // namespace

bool ArmCfgProxy::loadFromConfig() {
    const auto arm = std::make_shared<ProArmCfg>();
    arm->ID = 1;
    arm->ResourceName = "Arm";
    arm->BowNodeName = "weapon_mount";
    // Starts from an empty table, so a second load still leaves just the one arm.
    instance = {};
    instance.Set(arm->ID, arm);
    return true;
}

bool ItemEffectProxy::loadFromConfig() {
    const bool loaded = ArrayProtoBase::loadFromConfig();
    engine::Log::Info("loadFromConfig: {} & {}", loaded ? "True" : "False", instance.empty() ? "" : "ProItemEffect[]");
    // Comes after the log line, so that the message is written even when this throws.
    if (instance.empty()) throw std::runtime_error("there are no item effects to group");

    group.clear();
    for (const auto& row : instance) group[row->EffectType].push_back(row);
    return loaded;
}

const ProItemEffect* ItemEffectProxy::first(Enum_EffectType type) const {
    const auto* effects = FindGroup(group, type);
    // A group comes into being with its first row, so one that is found has a `front`.
    return effects ? effects->front().get() : nullptr;
}

bool RoundFactorProxy::loadFromConfig() {
    const bool loaded = KVProtoBase::loadFromConfig();
    group = GroupRows(instance);
    return loaded;
}

const RoundFactorProxy::Group* RoundFactorProxy::getGroup(int groupId) const {
    return FindGroup(group, groupId);
}

std::string StringProxy::Text(int id) const {
    const StringConfigData* row = get(id);
    return row ? std::string(row->text) : std::string();
}

bool TargetGroupProxy::readFromLocalFile(const std::string& path, RowTable<ProTargetGroupCfg>& container) {
    const bool loaded = KVProtoBase::readFromLocalFile(path, container);
    // Grouped from `container`, the table just read, which need not be `instance`.
    group = GroupRows(container);
    return loaded;
}

const TargetGroupProxy::Group* TargetGroupProxy::getByGroup(int groupId) const {
    return FindGroup(group, groupId);
}

bool TargetScoreProxy::loadFromConfig() {
    const bool loaded = KVProtoBase::loadFromConfig();
    group.clear();
    // Rows of one group with scores 10, 9 and 8, in table order, put 9 at index 1.
    for (const auto& [id, row] : instance) group[row->GroupID].push_back(row->Score);
    return loaded;
}

const std::vector<int>* TargetScoreProxy::getByGroup(int groupID) const {
    return FindGroup(group, groupID);
}

int TargetScoreProxy::getByGroupCnt(int groupID) const {
    const auto* scores = getByGroup(groupID);
    return scores ? static_cast<int>(scores->size()) : 0;
}

}  // namespace QV::Data
