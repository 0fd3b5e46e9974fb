#pragma once
// The vet clinic: the waiting room, the cabinet with the doctor's bag, and the test room with the
// treadmill and the test machine, side by side along the world's x.
#include "engine/core/scene.h"

namespace engine {
class Engine;
}

namespace vet {

inline constexpr const char* kVetScene = "Vet";

void BuildVet(engine::Scene& s);

/// Registers the clinic's scene.
void RegisterScenes(engine::Engine& e);

}  // namespace vet
