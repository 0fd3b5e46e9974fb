#pragma once
// The photo after the dressing up: a camera button takes a picture of the car into the album the
// town shows, a continue button goes on without one.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace foundation {
class ScreenShotAlbum;
}

namespace garage {

class PhotoController;

class PhotoScene : public engine::Component {
 public:
  struct Settings {
    engine::Ref<PhotoController> photoController{};
    engine::Ref<engine::Button> continueButton{};
    engine::Ref<foundation::ScreenShotAlbum> garageAlbum{};
  };

  /// The picture is taken this long after the press, once the flash has gone.
  static constexpr float kShotDelaySeconds = 1.0f;

  PhotoScene() = default;
  explicit PhotoScene(Settings s) : settings(std::move(s)) {}

  /// Shows the camera button; what listens to OnComplete now hears a photo's end too.
  void Init();
  void Continue();

  /// The step ended, with a photo or without.
  engine::Event<> OnComplete;

 private:
  Settings settings;
  bool ended = false;
};

}  // namespace garage
