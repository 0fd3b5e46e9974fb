#pragma once
// The friends' navigator as the town and the apartment draw it, in a bottom corner of the
// screen: the friend's face in its frame between two arrows, a little house on the frame when the
// friend is in the other place, and above it the testing sliders.
#include "engine/core/object.h"

namespace characters {

class CharacterNavigator;

/// Builds the navigator on `canvas`; the place's friend creator lists the friends into it.
CharacterNavigator& MakeCharacterNavigator(engine::Object& canvas);

}  // namespace characters
