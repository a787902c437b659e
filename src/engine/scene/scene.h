#pragma once

// What the source of nearly every component needs. Its header needs only "engine/scene/component.h".

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
