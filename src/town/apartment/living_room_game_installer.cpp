#include "town/apartment/living_room_game_installer.h"

#include "characters/creators/room_character_creator.h"
#include "town/camera/camera_assistant.h"
#include "town/camera/camera_controller.h"

namespace town {

void LivingRoomGameInstaller::InstallBindings(engine::Container& container) {
  container.BindFromTree<characters::RoomCharacterCreator>();
  container.BindFromTree<characters::CharacterCreator>();
  container.BindFromTree<CameraController>();
  container.BindSingle<CameraAssistant>();
}

}  // namespace town
