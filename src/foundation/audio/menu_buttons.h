#pragma once
// The older screens' menu buttons. Each sits on a button and answers its click with the sound
// manager's click and its own step: back, play, the store page, the settings panel.
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace foundation {

/// Back to the previous menu panel or scene.
class BackButton : public engine::Component {
 public:
  void ButtonClicked();

 private:
  void OnCreated() override;
};

/// On to the next menu panel or scene.
class PlayButton : public engine::Component {
 public:
  void ButtonClicked();

 private:
  void OnCreated() override;
};

/// Opens the game's page in the store.
class RateUsButton : public engine::Component {
 public:
  struct Settings {
    std::string url{};
    /// The other phone platform's page; this build does not read it.
    std::string iosUrl{};
  };

  explicit RateUsButton(Settings settings) : settings(std::move(settings)) {}
  void ButtonClicked();

 private:
  void OnCreated() override;

  Settings settings;
};

/// Opens the settings panel, made from its template on the first tap.
class SettingsButton : public engine::Component {
 public:
  struct Settings {
    engine::Template settingsTemplate{};
  };

  explicit SettingsButton(Settings settings) : settings(std::move(settings)) {}
  void OnClick();
  engine::Object* panel() const { return settingsInstance_.get(); }

 private:
  void OnCreated() override;

  Settings settings;
  engine::Ref<engine::Object> settingsInstance_;
};

}  // namespace foundation
