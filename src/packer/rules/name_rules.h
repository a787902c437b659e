#pragma once

#include <string>

// A sound or a template that is asked for by name is missed only when its moment comes, and then often in silence.
namespace packer {

class Checker;

/// The sounds and effects that clip events and buttons pass to a method exist.
void EventsNameResources(Checker& checker);

/// The sounds and templates that the sources below `folder` spell out exist. A sound is known by `SoundEnum::`, by the
/// prefix of its name, or by the call or the constant `k...Sound` that takes it; a template, by its top folder.
void CodeNamesResources(Checker& checker, const std::string& folder);

}  // namespace packer
