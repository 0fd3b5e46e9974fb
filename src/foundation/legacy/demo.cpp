/*
 * At scene start, builds a child object that carries a randomly chosen character's rig and plays
 * the configured clip on its armature.
 */
#include "foundation/legacy/demo.h"

#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace foundation {

void Demo::OnSceneStart() {
  // With no characters there is no valid index to draw, so nothing is created.
  if (settings.characters.empty()) return;
  const std::string& character =
      settings.characters[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(settings.characters.size())))];
  engine::Object& walker = object().CreateChild("Armature");
  walker.transform().SetLocalPosition(glm::vec3(0.0f));
  walker.Add<engine::Rig>(engine::Rig::Settings{.rig = settings.rig, .character = character, .order = 4});
  walker.Add<engine::Armature>().Play(settings.clip);
}

}  // namespace foundation
