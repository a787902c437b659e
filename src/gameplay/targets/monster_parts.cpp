/*
 * Holds one pointer without owning it, so the installed object must outlive its use.
 */
#include "gameplay/targets/monster_parts.h"

namespace {

const MonsterParts* installed = nullptr;

}  // namespace

const MonsterParts* MonsterParts::Get() {
    return installed;
}

void MonsterParts::Set(const MonsterParts* parts) {
    installed = parts;
}
