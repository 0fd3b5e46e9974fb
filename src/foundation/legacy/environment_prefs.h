#pragma once
// A left-over scene piece of the older games that does nothing.
#include "engine/core/object.h"

namespace foundation {

class EnvironmentPrefs : public engine::Component {};

}  // namespace foundation
