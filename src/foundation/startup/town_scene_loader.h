#pragma once
// The splash's bar: it picks the first playable scene (the apartment until the child owns a friend,
// then the configured one), loads it held back, fills the bar over at least a second, waits for the
// run's configuration fetch (never more than a few seconds) and lets the scene in.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"

namespace foundation {

class TownSceneLoader : public engine::Component {
 public:
  /// Written with the number of owned friends whenever the child is given one.
  static constexpr const char* kCharactersCountKey = "rc_characters_count";
  static constexpr const char* kApartmentScene = "ApartmentScene";
  /// Each move of the bar takes this long, and so does the last one, to full.
  static constexpr float kBarStepSeconds = 1.0f;
  /// A fetch that never says it has ended keeps the bar no longer than this after it is full.
  static constexpr double kFetchWaitSeconds = 5.0;

  struct Settings {
    /// A filled image; its fill runs from 0 to 1.
    engine::Ref<engine::Image> progressImage{};
  };

  explicit TownSceneLoader(Settings settings) : settings(std::move(settings)) {}

  /// The scene the child lands in now. A configured name the game does not have is logged and
  /// gives the apartment.
  static std::string FirstPlayableScene();
  /// Starts reading the pictures that place shows on worker threads, so they are in by the time it
  /// opens (the logo plays meanwhile); a place it does not know reads its pictures as it opens.
  static void ReadAheadPictures(const std::string& scene);
  /// Moves the bar with the load, then fills it, waits for the fetch and lets the scene in.
  engine::Routine UpdateProgress(std::shared_ptr<engine::LoadOperation> load);

 private:
  void OnSceneStart() override;
  void MoveBar(float to);

  Settings settings;
};

}  // namespace foundation
