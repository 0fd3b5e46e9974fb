#pragma once
// The town's (and the apartment's) main camera under the child's finger. A drag slides the street
// and a flick keeps it gliding; a short tap goes to the first tappable thing under the finger; while
// a friend is carried near a screen edge the street scrolls that way. Other parts scroll it by
// script. Whether a press was a tap, and what lies under it, the input system decides, as for
// every other tap. Input is ignored while the HUD shows a popup.
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "foundation/save/save_system.h"
#include "characters/camera/camera_assistant.h"

namespace town {

class CameraController : public engine::Component {
 public:
  enum class InputState { Enable = 0, Disable = 1 };

  /// A speed below this many world units a second stops the glide.
  static constexpr float kStopSpeed = 1.0f;
  /// A carried friend scrolls the street only after the finger has been down this long.
  static constexpr float kEdgeScrollDelay = 1.0f;
  /// The strips at each side of the screen where a carried friend scrolls the street.
  static constexpr float kEdgeShare = 0.1f;
  /// Pixels past the strip's inner edge for one world unit of scrolling a frame.
  static constexpr float kEdgePixelsPerUnit = 200.0f;
  /// A scroll with the gliding effect takes at least this long a world unit.
  static constexpr float kScrollUnitsPerSecond = 35.0f;

  struct Settings {
    engine::Ref<engine::Camera> m_camera{};
    /// The interface camera, kept where the main camera is; may be absent.
    engine::Ref<engine::Camera> UICamera{};
    float decelerationRate = 0.1f;
  };

  CameraController() = default;
  explicit CameraController(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::SaveSystem& save, CameraAssistant& assistant);

  /// Raised with the new range whenever it is set.
  engine::Event<float, float> OnScrollRangeChange;

  void HandleMouseInput();
  /// Sets the range of the camera's x and pulls the camera into it at once.
  void SetMinMaxScroll(float min, float max);
  /// Moves the camera to x (kept in the range) over `delay` seconds, or slower with the gliding
  /// effect, then calls onComplete. It runs whether input is on or not.
  void ScrollTo(float x, float delay, std::function<void()> onComplete = {}, bool useScrollingEffect = false);
  /// Input off while the interface has a popup open, on again when it closes.
  void UIStateHandler(bool uiOpened);

  float MinX() const { return xMin; }
  float MaxX() const { return xMax; }
  InputState inputState() const { return state; }
  glm::vec3 speed() const { return Speed; }

 private:
  void OnSceneStart() override;
  void Tick() override;

  void Press(glm::vec2 pointer);
  void Held(glm::vec2 pointer);
  void Release(glm::vec2 pointer);
  void Coast();
  bool PressedOnCarriedFriend(glm::vec2 pointer) const;
  void TapAt(glm::vec2 pointer);
  glm::vec3 PointerAt(glm::vec2 pointer) const;
  float CameraX() const;
  void SetCameraX(float x);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<CameraAssistant> cameraAssistant;
  float xMin = 0.0f;
  float xMax = 0.0f;
  glm::vec3 prevMousePos{0.0f};
  glm::vec3 Speed{0.0f};
  glm::vec3 offSet{0.0f};
  glm::vec2 startMousePosition{0.0f};
  int layerMask = 128;
  InputState state = InputState::Enable;
  bool characterMovementMode_ = false;
  double mouseDownTime_ = 0.0;
  engine::TweenId scrollTween = 0;
};

}  // namespace town
