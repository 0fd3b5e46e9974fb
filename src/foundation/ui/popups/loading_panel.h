#pragma once
// The panel shown while a scene loads: after a short wait it appears, and the mascot hops from dot
// to dot, one a second, beside a piece that turns slowly. A load that ends within the wait never
// shows it. The panel's own image is its backdrop; its first child is the content that pops in.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/pixel_image.h"

namespace engine {
class Image;
}

namespace foundation {

class LoadingPanel : public engine::Component {
 public:
  struct Settings {
    /// The piece that sits on the current dot and turns.
    engine::Ref<engine::Object> glue{};
    /// The mascot that hops from dot to dot.
    engine::Ref<engine::Object> mabbo{};
    /// The stations of the hop, in order.
    std::vector<engine::Ref<engine::Object>> dots{};
    /// Seconds the panel stays invisible after it is shown.
    float loadingShowdelay = 1.5f;
  };

  static constexpr float kSecondsOnADot = 1.0f;
  static constexpr float kTurnPerFrame = 0.1f;
  static constexpr float kPopInSeconds = 0.5f;

  LoadingPanel() = default;
  explicit LoadingPanel(Settings s) : settings(std::move(s)) {}

  /// The backdrop's colour as it was made, 0 to 255 a channel; it comes back once the wait is over.
  engine::Rgba8 bgColor() const { return backdropColor; }
  /// The dot the mascot is on, and how long it has been there.
  int index() const { return dotIndex; }
  float timer() const { return onDot; }

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;

  engine::Routine Hop();
  void PlaceOnDot();
  engine::Image* Backdrop() const;
  engine::Object* Content() const;

  Settings settings;
  engine::Rgba8 backdropColor{255, 255, 255, 255};
  int dotIndex = 0;
  float onDot = 0.0f;
  engine::RoutineHandle hopping{};
  engine::TweenId popIn = 0;
};

/// The loading panel as the game draws it, under `parent` (an overlay canvas), switched off until a
/// loader shows it.
LoadingPanel& MakeLoadingPanel(engine::Object& parent, std::string name = "LoadingPanel");

}  // namespace foundation
