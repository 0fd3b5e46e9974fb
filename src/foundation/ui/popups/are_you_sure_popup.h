#pragma once
// A yes-or-no box of the older screens (the colouring page asks through it before it wipes the
// page). A question-mark picture asks; a tick and a cross answer. Each answer tells its listeners
// and closes the box.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace foundation {

class AreYouSurePopup : public engine::Component {
 public:
  struct Settings {
    /// The panel that grows in.
    engine::Ref<engine::Object> popup{};
  };

  static constexpr float kGrowSeconds = 1.0f;

  AreYouSurePopup() = default;
  explicit AreYouSurePopup(Settings s) : settings(std::move(s)) {}

  engine::Event<> onYesEvent;
  engine::Event<> onNoEvent;

  /// Opens the box: the panel grows from nothing to its own size with a springy wobble.
  void Show();
  void YesButtonClicked();
  void NoButtonClicked();

  engine::Object* popup() const { return settings.popup.get(); }

 private:
  Settings settings;
  engine::TweenId popTween_ = 0;
  // The size the panel grows to while it grows, so a second Show goes on to the same size.
  glm::vec3 growingTo{1.0f};
};

/// The box as the game draws it, under `parent` (an overlay canvas), closed until shown.
AreYouSurePopup& MakeAreYouSurePopup(engine::Object& parent, std::string name = "AreYouSurePopup");

}  // namespace foundation
