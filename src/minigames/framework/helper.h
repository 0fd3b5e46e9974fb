#pragma once
// The pointing hand that shows a young player what to do: it pulses on a thing to tap, bobs over
// it, circles it, or slides from a thing to where it goes. Each hint shows a limited number of
// times; the counts stay in the preference store, so a hint the child has seen enough stays away.
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Image;
}

namespace minigames {

class HelperSettingsData;

class Helper : public engine::Component {
 public:
  enum class HelperType : int { Scale = 0, RotateAround = 1, UpNDown = 2, DragNDrop = 3 };
  /// How a slide repeats: one pass, back and forth, or again from the start.
  enum class LoopType : int { Once = 0, Restart = 1, PingPong = 2, Incremental = 3 };

  struct HelperSettings {
    glm::vec3 scaleFor{1.2f, 1.2f, 1.2f};
    glm::vec3 rotateAxis{1.0f, 0.0f, 0.0f};
    float additionToRotation = 360.0f;
    glm::vec3 moveFor{0.0f, 0.2f, 0.0f};
  };

  struct Settings {
    HelperType type = HelperType::Scale;
    /// Seconds of one pass of every hint motion.
    float time = 1.0f;
    HelperSettings helperSettings{};
  };

  Helper() = default;
  explicit Helper(Settings s) : type(s.type), time(s.time), helperSettings(s.helperSettings) {}
  void Construct(HelperSettingsData& settingsData);

  virtual void Show(bool state);
  virtual void SetHint(engine::Object& objectToPerform, HelperType helperType, glm::vec3 positionForHelper,
                       std::string hintId, bool helperAnimation, bool noHintLimit);
  virtual void SetHint(engine::Object& objectToScale, std::string hintId);
  virtual void SetHint(glm::vec3 position, std::string hintId);
  virtual void SetHint(glm::vec3 from, glm::vec3 to, std::string hintId, LoopType loopType);

  void ShowAndPlayScaling(std::string hintId);
  /// Whether the hint may show; remembers its key when it may.
  bool SetHintId(std::string_view hintId);
  void FlipPointer();
  void SetTime(float seconds) { time = seconds; }

  /// The wheel station's hint: a sticker slides from the tray onto the wheel.
  static constexpr const char* kDragWheelStickerHint = "drag_wheel_sticker";

  /// The preference key of a hint in the scene open now.
  static std::string KeyFor(std::string_view hintId);

  HelperType type = HelperType::Scale;
  float time = 1.0f;
  HelperSettings helperSettings;
  std::string hintId;
  int maxHintTimes = 2;
  engine::TweenId currentTween = 0;
  glm::vec3 initialScale{0.0f};
  /// The pointer's turn at scene start: a turning hint hidden halfway would leave the hand on its
  /// edge for every later hint, so hiding turns it back.
  glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;
  /// Puts the pointer at a world point, and keeps it there when its canvas lays it out.
  void PlaceAt(glm::vec3 position);
  /// The stored count, or `fallback` for a key never written (or not holding a whole number).
  static int StoredCount(const std::string& key, int fallback);

  engine::Ref<HelperSettingsData> helperSettingsData;
  bool settingsBound = false;
};

/// A point of the world where the main camera shows it on the screen, for a hand in the interface.
glm::vec3 ScreenPointOf(glm::vec3 world);

/// Where the fingertip lies in the hand picture, as shares of its width and height from the bottom left.
glm::vec2 FingertipShare(const engine::Image& hand);

/// The hand from the interface sheet under `parent` (its first child the picture), hidden.
Helper& MakeHelper(engine::Object& parent, Helper::Settings settings = {}, std::string name = "Helper");

}  // namespace minigames
