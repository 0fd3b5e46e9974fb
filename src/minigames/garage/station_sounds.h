#pragma once
// Small shared steps of the garage's stations: the workshop's own sound bank, and a call made a
// little later.
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace garage {

/// Plays a take of a sound from the workshop's bank, once; silent when there is no bank.
void PlaySceneSound(const std::string& name);

/// The point of the screen over a point of the world, where the interface's pointing hand goes.
glm::vec3 ScreenPointOf(glm::vec3 world);

/// Calls `fn` after `seconds`, on the host's clock or on real time.
void CallLater(engine::Component& host, float seconds, std::function<void()> fn, bool unscaled = false);

}  // namespace garage
