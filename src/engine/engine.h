#pragma once

// Everything that game code may use of the engine.

#include "engine/audio/sound_source.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/platform/device.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
