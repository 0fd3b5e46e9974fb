#pragma once
// The purse picture with its number, as the dressing room shows it: a white number that can swell
// for a moment, or a coloured one for a change.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/render/color.h"
#include "engine/ui/label.h"

namespace characters {

class CoinCounter : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> label{};
    /// What swells.
    engine::Ref<engine::Object> frame{};
  };

  static constexpr float kSwellScale = 1.2f;
  static constexpr float kSwellSeconds = 0.3f;

  CoinCounter() = default;
  explicit CoinCounter(Settings settings) : settings(std::move(settings)) {}

  /// In white; `scaling` swells the frame and lets it go back.
  void SetCoins(const std::string& amount, bool scaling);
  void SetCoins(const std::string& amount, engine::Color colour);

  std::string text() const;
  engine::Color colour() const;

 private:
  Settings settings;
  engine::TweenId swell = 0;
};

}  // namespace characters
