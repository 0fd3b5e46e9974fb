#pragma once
// The input system: takes raw pointer and key samples from the runtime or the playtest driver and,
// in the tick's pointer phase, turns them into the three channels:
//   - pointer events (pointer_events.h), reaching interface graphics and 2D and 3D colliders
//     through the hit providers (hit_provider.h) and rising to the nearest handler;
//   - the raw channel, MousePressed / MouseDragged / MouseReleased on the components of the
//     topmost collider's own object. A press that lands on an interface graphic first (a button,
//     a panel, a popup's backdrop) never reaches the world on it either. It follows the primary
//     pointer only; MouseDragged comes each tick the pointer is held and has moved, and
//     MouseReleased also after a cancel. On each sample the raw channel goes first;
//     disabled components hear nothing on it either;
//   - polled state (input.h).
//
// Samples queue up between ticks and are taken in order, so a tap fed between two ticks is a
// press and a release in the same tick. Movement is gathered: a moving pointer is handled once a
// tick (and once more just before a release).
//
// Multi-touch off (the default): only the first finger down is followed until it is up; any other
// finger, a resting palm, changes nothing, not even polled state. Multi-touch on: every finger
// presses, drags and releases on its own, and two fingers may hold the same button.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/hit_provider.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/screen.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

/// A press target for the playtest driver's `targets`: an object path and its rectangle in
/// window pixels, by centre and size.
struct PointerTarget {
  std::string path;
  glm::vec2 centre{0.0f};
  glm::vec2 size{0.0f};
};

class InputSystem : public System {
 public:
  /// Comes with the providers for flat and 3D colliders (collider_hits.h); the interface toolkit
  /// adds its own.
  InputSystem();
  ~InputSystem() override;

  // Raw samples, positions in window pixels from the top left.
  void Feed(int finger, PointerPhase phase, glm::vec2 windowPixels);
  /// At the finger's last position (the driver's `up [FINGER]`).
  void Feed(int finger, PointerPhase phase);
  void FeedKey(KeyCode key, bool down);
  /// The window lost focus: everything held is released as a cancel, every key goes up.
  void LoseFocus();

  /// How pointer positions map to the logical screen: the window's layout once its size is known
  /// (the pointer's pixels may differ from the drawing's on a dense display), else the drawing's.
  const ScreenLayout& screen() const { return windowLayout ? *windowLayout : Screen::layout(); }
  /// Ignores sizes below one pixel (a minimised window reports 0).
  void SetWindowSize(int width, int height);

  template <class P, class... A>
  P& AddProvider(A&&... args) {
    auto p = std::make_unique<P>(std::forward<A>(args)...);
    P& ref = *p;
    providers.push_back(std::move(p));
    return ref;
  }

  std::vector<PointerHit> RaycastAll(glm::vec2 screenPoint);
  /// What a press could reach now: every provider's target whose centre, pressed, would reach it
  /// (an interface graphic with a handler up its chain; a collider as the topmost collider).
  std::vector<PointerTarget> Targets();

  void SetMultiTouch(bool on);
  bool multiTouch() const { return sceneMultiTouch.owner ? sceneMultiTouch.on : baseMultiTouch; }

  // Selection.
  Object* selected() const { return selectedObject.get(); }
  Object* lastSelected() const { return lastSelectedObject.get(); }
  void SetSelected(Object* object);
  void Navigate(NavigationDirection direction);
  void Submit();

  // Polled state (also through Input::).
  bool mouseHeld() const;
  bool mouseDown() const { return primaryDownTick; }
  bool mouseUp() const { return primaryUpTick; }
  bool tapped() const { return primaryTapTick; }
  glm::vec2 pointerPosition() const { return screen().WindowToScreen(primaryWindow); }
  glm::vec2 pointerWindowPosition() const { return primaryWindow; }
  const std::vector<Touch>& touches() const { return touchList; }
  bool keyHeld(KeyCode k) const;
  bool keyDown(KeyCode k) const;
  bool keyUp(KeyCode k) const;
  float horizontalAxisRaw() const;
  float horizontalAxis() const { return axis; }
  bool pointerOverInterface();
  bool pointerOverInterface(int finger);

 private:
  struct Sample {
    enum class Kind { Pointer, Key, Focus } kind = Kind::Pointer;
    int finger = 0;
    PointerPhase phase = PointerPhase::Move;
    glm::vec2 window{0.0f};
    bool hasPosition = true;
    KeyCode key = KeyCode::Left;
    bool down = false;
  };
  struct Pointer {
    int finger = 0;
    glm::vec2 window{0.0f};
    glm::vec2 screen{0.0f};
    glm::vec2 tickStart{0.0f};  // for the polled delta
    glm::vec2 lastDrag{0.0f};
    bool held = false;
    bool moved = false;  // since it was last handled
    uint64_t downOrder = 0;
    TouchPhase phase = TouchPhase::Began;
    bool endedThisTick = false;
    PointerEventData data;
    Ref<Object> upTarget;
    Ref<Object> hovered;
    Ref<Object> rawTarget;
    bool eligibleForClick = false;
    /// Gone further than kDragThreshold from the press at some point: a drag, not a tap.
    bool travelled = false;
    /// Pressed in a scene that has gone since: its release is no tap in the next one.
    bool fromAnotherScene = false;
  };
  struct SceneSetting {
    const Scene* owner = nullptr;  // compared only, never followed
    bool on = false;
  };

  void PointerEvents() override;
  void SceneUnloading(Scene& scene) override;

  void BeginTick();
  void Apply(const Sample& s);
  void Press(int finger, glm::vec2 window);
  void Move(int finger, glm::vec2 window);
  void Release(Pointer& p, bool cancelled);
  void HandleMovement(Pointer& p);
  void Hover(Pointer& p, Object* now);
  std::vector<PointerHit> UpdateHit(Pointer& p);
  void SelectFromPress(Object* hit);
  void RaiseRaw(Object* target, void (*call)(Component&));
  bool Follows(int finger) const;
  void UpdateKeys();
  void RebuildTouches();
  void SetKey(KeyCode k, bool down);

  std::optional<ScreenLayout> windowLayout;
  std::vector<std::unique_ptr<HitProvider>> providers;
  std::vector<Sample> queue;
  std::map<int, Pointer> pointers;
  uint64_t downCounter = 0;
  int primary = -1;  // the finger that is the mouse now, -1 when none is held
  glm::vec2 primaryWindow{0.0f};
  bool seenPointer = false;
  bool primaryDownTick = false;
  bool primaryUpTick = false;
  bool primaryTapTick = false;
  std::vector<Touch> touchList;

  static constexpr int kKeyCount = static_cast<int>(KeyCode::S) + 1;
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  KeyState keys[kKeyCount];
  float axis = 0.0f;

  bool baseMultiTouch = false;
  SceneSetting sceneMultiTouch;

  Ref<Object> selectedObject;
  Ref<Object> lastSelectedObject;
  bool selecting = false;
};

}  // namespace engine
