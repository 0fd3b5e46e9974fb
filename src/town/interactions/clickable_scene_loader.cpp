#include "town/interactions/clickable_scene_loader.h"

namespace town {

void ClickableSceneLoader::MousePressed() {}
void ClickableSceneLoader::MouseReleased() {}

}  // namespace town
