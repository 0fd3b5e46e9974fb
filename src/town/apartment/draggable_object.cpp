#include "town/apartment/draggable_object.h"
#include "characters/creators/room_character_creator.h"
#include <string>
#include <type_traits>

namespace town {

std::string DraggableObject::PlayerPrefKey() const { return {}; }
engine::SpriteRenderer* DraggableObject::GetSpriteRenderer() { return nullptr; }
std::string DraggableObject::FormatPosition(glm::vec3) { return {}; }
std::optional<glm::vec3> DraggableObject::ParsePosition(std::string_view) { return {}; }
void DraggableObject::OnCreated() {}
void DraggableObject::DragStarted(characters::DragDropTracker&) {}
void DraggableObject::Moved(characters::DragDropTracker&) {}
void DraggableObject::Dropped(characters::DragDropTracker&) {}
void DraggableObject::RestorePosition() {}
void DraggableObject::SavePosition() {}

}  // namespace town
