#pragma once
// The small counter of the coins earned in the game being played. It only counts: the player's
// own coins change when the result popup or the stage bar's gift collects this count.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace minigames {

class CoinFrame : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Label> text{};
    /// The part that pumps when the count changes.
    engine::Ref<engine::RectTransform> frame{};
  };

  static constexpr float kPumpScale = 1.2f;
  static constexpr float kPumpLegSeconds = 0.3f;

  CoinFrame() = default;
  explicit CoinFrame(Settings s) : settings(std::move(s)) {}

  void IncreeseCoins(int amount);
  void SetCoins(int amount, bool scaling);
  /// Shows a text in place of the count; the count stays.
  void SetCoins(std::string amount, bool scaling);
  void SetCoins(std::string amount, engine::Color color);
  void ResetCoins();
  void Show();
  void Hide();

  engine::RectTransform* Frame() const { return settings.frame.get(); }
  int Coins() const { return coins; }
  engine::Label* text() const { return settings.text.get(); }

 private:
  void ShowCount(std::string text, bool pump);

  Settings settings;
  int coins = 0;
};

/// The counter as every game draws it (the coin plate with its number), under `parent`, an
/// overlay canvas, in the top right corner.
CoinFrame& MakeCoinFrame(engine::Object& parent, std::string name = "CoinFrame");

}  // namespace minigames
