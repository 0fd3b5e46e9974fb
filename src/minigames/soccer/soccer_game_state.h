#pragma once
// Where a shot stands: the coach's preview, a ball waiting for its kick, a ball in flight, the
// pause after a shot's end, and the end of the game.
namespace soccer {

enum class SoccerGameState : int { Preview = 0, ReadyToShoot = 1, Playing = 2, Finishing = 3, EndGame = 4 };

}  // namespace soccer
