/*
 * Forwards polled input questions to the current engine's input system, which is looked up again
 * on each call, so no pointer is kept from one engine to the next. State lives in that system; the
 * only object held here is an empty touch list.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace engine::Input {

namespace {
// Exists() has to be asked before Current(). Callers turn the null into false, zero or an empty
// result.
InputSystem* System() { return Engine::Exists() ? Engine::Current().system<InputSystem>() : nullptr; }
// Touches() returns a reference, so its empty answer must outlive the call.
const std::vector<Touch> kNoTouches;
}  // namespace

bool MouseButton() { auto* s = System(); return s && s->mouseHeld(); }
bool MouseButtonDown() { auto* s = System(); return s && s->mouseDown(); }
bool MouseButtonUp() { auto* s = System(); return s && s->mouseUp(); }
bool Tapped() { auto* s = System(); return s && s->tapped(); }
glm::vec2 PointerPosition() { auto* s = System(); return s ? s->pointerPosition() : glm::vec2(0.0f); }
glm::vec2 PointerWindowPosition() { auto* s = System(); return s ? s->pointerWindowPosition() : glm::vec2(0.0f); }

int TouchCount() { return static_cast<int>(Touches().size()); }
// Out of range gives a default Touch, which reads as finger 0 in phase Began: with two touches,
// GetTouch(2) looks like a new press, so check TouchCount() first.
Touch GetTouch(int index) {
  const auto& t = Touches();
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[index];
}
// The system refills this list every tick; copy it to keep a tick's touches.
const std::vector<Touch>& Touches() { auto* s = System(); return s ? s->touches() : kNoTouches; }

bool KeyHeld(KeyCode key) { auto* s = System(); return s && s->keyHeld(key); }
bool KeyDown(KeyCode key) { auto* s = System(); return s && s->keyDown(key); }
bool KeyUp(KeyCode key) { auto* s = System(); return s && s->keyUp(key); }
float HorizontalAxisRaw() { auto* s = System(); return s ? s->horizontalAxisRaw() : 0.0f; }
float HorizontalAxis() { auto* s = System(); return s ? s->horizontalAxis() : 0.0f; }

bool IsPointerOverInterface() { auto* s = System(); return s && s->pointerOverInterface(); }
bool IsPointerOverInterface(int finger) { auto* s = System(); return s && s->pointerOverInterface(finger); }
std::vector<PointerHit> RaycastAll(glm::vec2 screenPoint) {
  auto* s = System();
  return s ? s->RaycastAll(screenPoint) : std::vector<PointerHit>{};
}

void SetMultiTouch(bool on) {
  if (auto* s = System()) s->SetMultiTouch(on);
}
bool MultiTouch() { auto* s = System(); return s && s->multiTouch(); }

Object* SelectedObject() { auto* s = System(); return s ? s->selected() : nullptr; }
Object* LastSelectedObject() { auto* s = System(); return s ? s->lastSelected() : nullptr; }
void SetSelectedObject(Object* object) {
  if (auto* s = System()) s->SetSelected(object);
}

}  // namespace engine::Input
