#pragma once

class MonsterParts;

/// The parts of combat's monsters, as their targets ask for them.
const MonsterParts& MonsterBody();
