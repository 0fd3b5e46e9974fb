#pragma once
// Keyboard selection. A Selectable is something the arrow keys can move to and Enter can submit:
// the toolkit's buttons, toggles and sliders derive from it. Pressing one selects it (before its
// click runs); pressing something that is not selectable clears the selection.
//
// An arrow key moves from the selected Selectable to its explicit neighbour in that direction,
// refused (the selection stays) when that neighbour is not interactable or not active. Without an
// explicit neighbour it moves to the nearest interactable Selectable that way on screen. With
// nothing selected, an arrow key selects the last-selected object if it is still usable, else
// the first interactable Selectable of the scene. Enter submits to the selected object when it
// is interactable.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

namespace engine {

class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
class SubmitHandler {
 public:
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

class Selectable : public Component, public Interactable {
 public:
  struct Neighbours {
    Ref<Selectable> up, down, left, right;
  };

  bool interactable() const { return isInteractable; }
  void SetInteractable(bool on) { isInteractable = on; }
  /// Interactable, enabled and active. The toolkit adds what it knows (a canvas group that blocks).
  bool IsInteractable() const override { return isInteractable && isActiveAndEnabled(); }

  Neighbours neighbours;

  /// Where it sits for automatic navigation: its world x and y, which for an overlay canvas are
  /// screen pixels. The toolkit may say better.
  virtual glm::vec2 NavigationPoint() const;

  void Select();
  bool selected() const;

 private:
  bool isInteractable = true;
};

}  // namespace engine
