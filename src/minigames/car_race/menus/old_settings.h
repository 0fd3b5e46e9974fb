#pragma once
// Two small pieces of the older map screen. The settings panel: a sound switch and a music switch
// kept in "soundOff" and "musicOff" (apart from the town's own sound settings), and an exit to the
// start screen. The water map: a tap on its water makes a splash and a splash sound.
#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/pixel_image.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace car_race {

inline constexpr const char* kSoundOffKey = "soundOff";
inline constexpr const char* kMusicOffKey = "musicOff";
inline constexpr const char* kBackgroundMusicObject = "BackgroundMusic";
inline constexpr const char* kOtherAudioSourceObject = "OtherAudioSource";
inline constexpr const char* kIntroScene = "intro";

/// Opens a panel as it is switched on: its content shows and grows in; switched off it holds still.
/// The panel's close button switches it off and hides the content.
class PanelOpening : public engine::Component {
 private:
  void OnActivated() override;
};

class Settings : public engine::Component {
 public:
  static constexpr float kMusicOnVolume = 0.6f;

  struct Parts {
    /// Opens when its PanelOpening is switched on.
    engine::Ref<engine::Object> settingsPanel{};
    engine::Ref<engine::Object> soundButton{};
    engine::Ref<engine::Object> musicButton{};
    /// Objects whose audio sources the sound switch silences.
    std::vector<engine::Ref<engine::Object>> audioSources{};
    /// [0] on, [1] off.
    std::array<std::string, 2> musicSprites{};
    std::array<std::string, 2> soundSprites{};
  };

  explicit Settings(Parts parts) : parts(std::move(parts)) {}

  void CheckSound();
  void CheckMusic();
  void SettingsButtonOnClick();
  void SoundButtonOnClick();
  void MusicButtonOnClick();
  void ExitButtonOnClick();
  /// Shuts the open panel again, leaving the switches as they are.
  void CloseButtonOnClick();

 private:
  void OnSceneStart() override;
  void PlayClick();
  void SetSoundVolumes(float volume);
  static void ShowSprite(engine::Object* button, const std::string& sprite);
  engine::AudioSource* Music() const;

  Parts parts;
};

/// A map picture whose pixels are kept, shown at one pixel per unit from its bottom-left corner.
class MapController : public engine::Component, public engine::PointerClickHandler, public engine::PointerDownHandler {
 public:
  struct Parts {
    /// The splash made where the water is tapped.
    engine::Ref<engine::Object> waterSplashPref{};
    /// The picture's pixels, row 0 at the bottom; empty: the picture cannot be read.
    engine::PixelImage pixels{};
    std::string textureName{};
  };

  explicit MapController(Parts parts) : parts(std::move(parts)) {}

  /// Light blue: red under 0.15, green over 0.65, blue over 0.85.
  static bool IsWater(engine::Rgba8 colour);
  /// A tap on the picture: a splash where it meets water.
  void PointerClicked(glm::vec2 screenPosition);
  /// Where a screen point falls on the picture's drawn area, from 0 to 1 each way.
  bool GetPositionOnImage01(engine::Image& image, glm::vec2 screenPosition, glm::vec2& position);

  glm::vec2 mousePosInImage{0.0f};
  int splashes() const { return splashCount; }
  const engine::PixelImage& pixels() const { return parts.pixels; }

 private:
  void OnSceneStart() override {}
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData& e) override { PointerClicked(e.position); }

  Parts parts;
  int splashCount = 0;
};

/// A splash that rises, fades and goes.
class WaterSplash : public engine::Component {
 private:
  void OnActivated() override;
};

}  // namespace car_race
