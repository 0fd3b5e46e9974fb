#pragma once
// Everything game code needs for physics, flat and 3D.
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
