#pragma once

class TargetObject;

namespace kestrix::data {
class MonsterData;
}

/// The row's own drop group, or the stage's for its type when that is negative.
int GetDropID(const kestrix::data::MonsterData& row);

/// An item without a model takes effect at once; one with a model lies where the monster fell until it is picked up.
/// An unknown item does nothing.
void DisplayDropItem(TargetObject& monster, int itemID);
