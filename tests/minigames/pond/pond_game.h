#pragma once
// The smallest game the house holds, standing in for the pizza place's game: one star floating on
// a pond. A tap on the star ends the game finished; home asks first, as in every game. It shows
// what a game needs: its folder, its target and the one line that registers it.
namespace engine {
class Engine;
}  // namespace engine

namespace pond {

inline constexpr const char* kPondScene = "Pizza";

void RegisterScenes(engine::Engine& e);

}  // namespace pond
