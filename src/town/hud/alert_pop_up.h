#pragma once
// The town's alert before a game: the score the friend should reach there, or, for a closed
// building, a coins panel. Its OK lets the game in.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace town {

class AlertPopUp : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> coinsPanel{};
    engine::Ref<engine::Object> taskPanel{};
    engine::Ref<engine::Label> descriptionLabel{};
    engine::Ref<engine::Label> countLabel{};
    engine::Ref<engine::Image> taskSprite{};
    engine::Ref<engine::Button> okBtn{};
  };

  AlertPopUp() = default;
  explicit AlertPopUp(Settings s) : settings(std::move(s)) {}

  engine::Event<> OnOkClick;

  void ShowTaskPanel(const std::string& description, int count, const std::string& sprite);
  void ShowCoinsPanel();
  void SetActive(bool state);
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;

  Settings settings;
};

}  // namespace town
