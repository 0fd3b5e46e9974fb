#pragma once
// A message box with an OK button: the town's interface and the wardrobe ask for a confirmation
// through it. Showing it hands OK the caller's action; OK runs that action and then closes the
// box, and every close runs the callback given with the last Show.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/render/color.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace foundation {

class BasicPopup : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> messageText{};
    /// A title the box shows as the scene made it.
    engine::Ref<engine::Label> TitleText{};
    engine::Ref<engine::Button> okButton{};
    /// The cross, wired by the scene.
    engine::Ref<engine::Button> exitButton{};
  };

  static constexpr float kPopInSeconds = 0.5f;

  BasicPopup() = default;
  explicit BasicPopup(Settings s) : settings(std::move(s)) {}

  void Show(std::string text, std::function<void()> onOkClick, std::function<void()> onPopupClose);

  engine::Label* messageText() const { return settings.messageText.get(); }
  engine::Button* okButton() const { return settings.okButton.get(); }
  engine::Button* exitButton() const { return settings.exitButton.get(); }
  engine::Color bgColor() const { return backdropColor; }

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Color backdropColor = engine::Color::White();
  // Kept after a close, so a later close without a new Show runs it again.
  std::function<void()> onPopupClose_;
  engine::TweenId popIn = 0;
};

/// The box as the game draws it, under `parent` (an overlay canvas), closed until shown.
BasicPopup& MakeBasicPopup(engine::Object& parent, std::string name = "BasicPopup");

}  // namespace foundation
