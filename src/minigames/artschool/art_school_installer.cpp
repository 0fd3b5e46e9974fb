/*
 * Adds the classroom's bindings to the container after the mini-game's own: first the characters,
 * then the helper and the teacher, each bound only if the scene has one.
 */
#include "minigames/artschool/art_school_installer.h"

#include "engine/core/container.h"
#include "minigames/artschool/teacher/art_teacher.h"
#include "minigames/framework/helper.h"

namespace artschool {

void ArtSchoolInstaller::InstallBindings(engine::Container& container) {
  MiniGameInstaller::InstallBindings(container);
  parts.characters.InstallBindings(container);
  if (auto* helper = parts.pointerHelper.get()) container.BindInstance(*helper);
  if (auto* teacher = parts.teacher.get()) container.BindInstance(*teacher);
}

}  // namespace artschool
