#pragma once
// The art school's scenes: the classroom, and the strip of finished pages on its own.
#include "engine/core/scene.h"

namespace engine {
class Engine;
}

namespace artschool {

inline constexpr const char* kArtSchoolScene = "ArtSchool";

void BuildArtSchool(engine::Scene& s);
/// The strip of the friend's finished pages before a wall, for trying it out.
void BuildColoredStrip(engine::Scene& s);

void RegisterScenes(engine::Engine& e);

}  // namespace artschool
