#pragma once
// Polled input: what game code asks in its Tick. Mouse and touch alike: the "mouse button" is the
// primary pointer, which is the mouse or the first finger down (held until that finger is up).
// Everything reads the state as the tick's pointer phase left it, so a press seen in one Tick is
// "down" for exactly that tick. Without an input system every question answers "nothing".
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/hit_provider.h"

namespace engine {

class Object;

enum class KeyCode { Left, Right, Up, Down, Enter, Space, Escape, Backspace, Tab, A, D, W, S };

enum class NavigationDirection { Up, Down, Left, Right };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Logical screen point, window pixels, and the movement this tick on the logical screen.
  glm::vec2 position{0.0f};
  glm::vec2 windowPosition{0.0f};
  glm::vec2 delta{0.0f};
};

namespace Input {

bool MouseButton();
bool MouseButtonDown();
/// Released or cancelled this tick.
bool MouseButtonUp();
/// Let go this tick, not cancelled, never having gone further than kDragThreshold from where it
/// was pressed: a tap, by the rule that starts a drag for the pointer events.
bool Tapped();
/// The primary pointer's last position, held or not.
glm::vec2 PointerPosition();
glm::vec2 PointerWindowPosition();

/// Fingers held, and those lifted or cancelled this tick, in the order they went down. With
/// multi-touch off only the one finger that is followed. A held mouse counts as finger 0.
int TouchCount();
Touch GetTouch(int index);
const std::vector<Touch>& Touches();

bool KeyHeld(KeyCode key);
bool KeyDown(KeyCode key);
bool KeyUp(KeyCode key);
/// Right or D minus Left or A: -1, 0 or 1.
float HorizontalAxisRaw();
/// The same, eased: it moves towards the raw value at kAxisSpeed a second (real time), and
/// starts from 0 when the direction turns.
float HorizontalAxis();
inline constexpr float kAxisSpeed = 3.0f;

/// Whether an interface graphic is under the primary pointer (or under a given finger).
bool IsPointerOverInterface();
bool IsPointerOverInterface(int finger);
/// Every hit under a logical screen point, in the hit order.
std::vector<PointerHit> RaycastAll(glm::vec2 screenPoint);

/// Off by default. The setting belongs to the scene that makes it and is undone when that scene
/// ends; set from a persistent object it holds for the run.
void SetMultiTouch(bool on);
bool MultiTouch();

/// The selected object (keys navigate from it and submit to it), and the last one ever selected.
Object* SelectedObject();
Object* LastSelectedObject();
void SetSelectedObject(Object* object);

}  // namespace Input
}  // namespace engine
