#pragma once

#include <string_view>
#include <vector>

#include "drive/session.h"
#include "engine/core/math.h"
#include "engine/ui/interface.h"

namespace drive {

/// While the game is suspended, everything but the overlay counts as covered.
std::vector<engine::Pressable> Buttons();

/// A hash of every active object's name, place and fields.
std::size_t DigestOfWorld();

/// Each active object that has a component of exactly this class: where it is, and that component's fields.
Json DescribeObjectsWith(std::string_view className);

/// The texts and buttons on the screen. A button that something else covers is listed, but not as interactable.
Json DescribeInterface();

/// The centre of the one visible node whose path ends in these names. Of several, a button that can be reached is
/// meant rather than a covered one, and either rather than a node of another kind. Throws unless that leaves one.
engine::Vec2 CentreOfNode(std::string_view pathEnd);

}  // namespace drive
