/*
 * Ties a Selectable to Input, which holds the selected object, so selected() compares addresses
 * and keeps no flag of its own.
 */
#include "engine/input/selectable.h"

namespace engine {

glm::vec2 Selectable::NavigationPoint() const {
  glm::vec3 p = transform().position();
  return {p.x, p.y};
}

void Selectable::Select() { Input::SetSelectedObject(&object()); }

bool Selectable::selected() const { return Input::SelectedObject() == &object(); }

}  // namespace engine
