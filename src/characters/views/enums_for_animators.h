#pragma once
// The numbers the friends' state machines branch on. The code sets the animator integers with these
// values, and the state machines in assets/rigs/controllers use the same numbers.

namespace characters {

class EnumsForAnimators {
 public:
  /// "Char_ID": which friend plays a state machine shared by several; the ones without a look of
  /// their own share 101.
  enum class CharactersID : int {
    Torvik = 1, Dunmo = 2, Jelvy = 3, Dabbit = 4, Zindle = 5,
    Pippadoo = 101, Grizzet = 102, SWX = 103, Fennaby = 104, Lunabel = 105,
  };

  /// "Street_Interactive_ID": what a friend is doing with a thing of the street or the room; 0 is nothing.
  enum class InteractiveID : int {
    Riding_Car = 1, Dancing = 2, Sitting_Awake = 3, Sitting_Sleeping = 4, Sitting_Toilet = 5,
    Trampoline = 11, Tire_Swing = 12, Lamp_with_Shadows = 13, Hydrant_and_Hose = 14, Apple_Tree = 15, Slide = 16,
  };

  /// "EmotionID": the face a friend pulls while it needs something.
  enum class EmotionsID : int { Default = 0, Upset = 1, Tired = 2, Toilet = 3, Hungry = 4 };
};

}  // namespace characters
