#include "foundation/ui/helpers/utils.h"

#include <algorithm>

#include "engine/input/input.h"

namespace foundation {

bool Utils::IsPointerOverUiObject() {
  if (engine::Input::IsPointerOverInterface()) return true;
  // The pointer test follows a held pointer; ask again at the last place it was seen.
  auto hits = engine::Input::RaycastAll(engine::Input::PointerPosition());
  return std::any_of(hits.begin(), hits.end(), [](const engine::PointerHit& h) { return h.interface(); });
}

}  // namespace foundation
