#pragma once

#include <string_view>

#include "drive/session.h"

namespace drive {

/// Each active object that has a component of exactly this class: where it is, and that component's fields.
Json DescribeObjectsWith(std::string_view className);

}  // namespace drive
