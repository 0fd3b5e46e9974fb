// the game's scenes are listed here
