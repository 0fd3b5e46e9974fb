#include "town/apartment/living_room_game_installer.h"
#include <type_traits>

namespace town {

void LivingRoomGameInstaller::InstallBindings(engine::Container&) {}

}  // namespace town
