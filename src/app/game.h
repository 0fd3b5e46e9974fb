#pragma once
// The game as the runtime starts it: its scenes, its services and where it begins.
#include <vector>

#include "engine/runtime/game_app.h"
#include "engine/runtime/options.h"

namespace app {

/// A game's registration of its scenes with the engine.
using RegisterGame = void (*)(engine::Engine&);

/// The game; `more` are games registered after the built-in ones, each by its own function.
engine::GameDefinition Game(std::vector<RegisterGame> more = {});

/// Reads the options shared by the game and the playtest driver; returns false (after printing
/// why) when they cannot be read, with `exitCode` set.
bool ReadOptions(int argc, char** argv, const char* program, engine::RunOptions& options, int& exitCode);

}  // namespace app
