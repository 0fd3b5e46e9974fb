#pragma once
// An empty component left on some objects of the older scenes; it does nothing.
#include "engine/core/object.h"

namespace foundation {

class NewBehaviourScript : public engine::Component {};

}  // namespace foundation
