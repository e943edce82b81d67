#pragma once

// Everything that game code may use of the engine.

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
