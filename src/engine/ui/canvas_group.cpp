/*
 * Both walks go from the object itself up through its parents: the first enabled group that
 * refuses ends the walk with false, and one that ignores its parents ends it with true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/internal/layout_pass.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Object& o) {
  for (const Object* p = &o; p; p = p->parent()) {
    if (auto* g = EnabledOn<CanvasGroup>(*p)) {
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const Object& o) {
  for (const Object* p = &o; p; p = p->parent()) {
    if (auto* g = EnabledOn<CanvasGroup>(*p)) {
      if (!g->blocksRaycasts()) return false;
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

}  // namespace engine
