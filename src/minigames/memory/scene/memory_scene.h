#pragma once
// The memory game's room: the apartment's wall and floor behind a mat of cards, the round's label,
// the timer, the coins, the pause panel and the result popup.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace QuoppleGame {

inline constexpr const char* kMemoryScene = "MemoryGame";

void BuildMemoryGame(engine::Scene& s);
void RegisterScenes(engine::Engine& e);

}  // namespace QuoppleGame
