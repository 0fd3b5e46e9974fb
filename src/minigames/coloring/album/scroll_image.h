#pragma once
// A page a child can open for colouring, named after the page: a tap notes the page and the
// friend, builds the page's configuration and opens the colouring screen behind a loading cover.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}

namespace coloring {

class ScrollImage : public engine::Component {
 public:
  ScrollImage() = default;
  explicit ScrollImage(engine::ClipRef clickSound) : clickSound(std::move(clickSound)) {}

  engine::Ref<engine::Image> imageSlot;
  engine::ClipRef clickSound;

  void OnClick();
  engine::Routine SetPageConfig();
  /// Opens the colouring screen at once, without a page of its own.
  void loadColoringScene();
  const std::string& pageId() const { return object().name(); }

 private:
  bool opening = false;
};

namespace Coloring {

/// The cover shown while the colouring screen loads.
class LoadingPanel : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> background{};
    engine::Ref<engine::Object> loadingText{};
  };
  explicit LoadingPanel(Settings s) : settings(std::move(s)) {}

  void Show();
  void Hide();
  bool shown() const;

 private:
  void OnSceneStart() override { Hide(); }
  Settings settings;
};

/// Starts a page-choosing scene on its first page.
class StartSceneController : public engine::Component {
 private:
  void OnSceneStart() override;
};

}  // namespace Coloring

/// The scene that opened the colouring screen, where its back button returns; empty before any.
struct ColoringOpener {
  static std::string scene;
};

}  // namespace coloring
