/*
 * Registers both friend creators and the camera controller from the scene tree, plus a single
 * CameraAssistant, so that other objects can be given them.
 */
#include "town/apartment/living_room_game_installer.h"

#include "town/apartment/room_character_creator.h"
#include "characters/camera/camera_assistant.h"
#include "characters/camera/camera_controller.h"

namespace town {

void LivingRoomGameInstaller::InstallBindings(engine::Container& container) {
  container.BindFromTree<characters::RoomCharacterCreator>();
  container.BindFromTree<characters::CharacterCreator>();
  container.BindFromTree<CameraController>();
  container.BindSingle<CameraAssistant>();
}

}  // namespace town
