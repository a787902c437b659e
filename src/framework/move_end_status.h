#pragma once

namespace QV::Util {

/// What lifting the finger did to a shot: nothing, let it go, or called it off.
enum class MoveEndStatus { None, Loosing, Canceling };

}  // namespace QV::Util
