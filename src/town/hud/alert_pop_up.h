#pragma once
// The town's alert before a game: the score the friend should reach there, or, for a closed
// building, a coins panel. Its OK lets the game in. Beside the words stand the game's picture and
// the target drawn as that many pips, for a child who cannot read yet.
#include <string>
#include <vector>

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
    engine::Ref<engine::Image> gamePicture{};
    /// As many as the largest target; the first `count` show, in rows of kPipsPerRow.
    std::vector<engine::Ref<engine::Image>> pips{};
  };

  static constexpr int kPipsPerRow = 10;
  static constexpr float kPipGap = 6.0f;
  /// The pips' size: large for a few, smaller as the rows fill up.
  static constexpr float kLargePip = 64.0f;
  static constexpr float kSmallPip = 26.0f;

  AlertPopUp() = default;
  explicit AlertPopUp(Settings s) : settings(std::move(s)) {}

  engine::Event<> OnOkClick;

  void ShowTaskPanel(const std::string& description, int count, const std::string& sprite);
  void ShowCoinsPanel();
  /// The game the target is for, shown beside the words; hidden when empty.
  void SetGamePicture(const std::string& picture);
  void SetActive(bool state);
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;
  void ShowPips(int count, const std::string& sprite);

  Settings settings;
};

}  // namespace town
