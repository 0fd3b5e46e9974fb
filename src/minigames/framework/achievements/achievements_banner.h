#pragma once
// The score banner as the games draw it: a bar at the top of the screen with the friend's score
// picture and the number to reach, and the trophy of the agent's mark beside it. Each mark gets a
// tick and a shower of sparkles when it is done.
#include "engine/core/object.h"

namespace minigames {

class AchievementsController;

/// The banner on `canvas`, at the top centre; the trophy only for a game with an agent's mark.
AchievementsController& MakeAchievementsBanner(engine::Object& canvas, bool withAgentMark = false);

}  // namespace minigames
