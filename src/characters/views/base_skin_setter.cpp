/*
 * Takes the first rig set, in the order animator, graphic, animation, and does nothing when no
 * skins manager was given.
 */
#include "characters/views/base_skin_setter.h"

namespace characters {

void BaseSkinSetter::OnSceneStart() {
  if (!skinsManager) return;
  engine::Rig* skeleton = settings.animatorSkeleton.get();
  if (!skeleton) skeleton = settings.skeletonGraphic.get();
  if (!skeleton) skeleton = settings.skeletonAnimation.get();
  skinsManager->SetSkinsRuntimeFromClotherData(settings.characterName, skeleton);
}

}  // namespace characters
