/*
 * Writes the purse number and its colour into a label and can pulse the frame around it; if either
 * handle is dead, that half is skipped.
 */
#include "characters/dressing/coin_counter.h"

#include "engine/ui/label.h"

namespace characters {

void CoinCounter::SetCoins(const std::string& amount, bool scaling) {
  SetCoins(amount, engine::Color::White());
  if (!scaling) return;
  settings.frame.IfAlive([this](engine::Object& frame) {
    // A swell still under way is stopped and the scale put back to 1 first, so quick repeated
    // calls do not fight over it; growing to 1.2 and shrinking back take 0.3 s each.
    engine::tween::Cancel(swell);
    frame.transform().SetLocalScale(1.0f);
    swell = engine::tween::Sequence()
                .Append(engine::tween::ScaleTo(frame.transform(), kSwellScale, kSwellSeconds))
                .Append(engine::tween::ScaleTo(frame.transform(), 1.0f, kSwellSeconds))
                .id();
  });
}

void CoinCounter::SetCoins(const std::string& amount, engine::Color colour) {
  settings.label.IfAlive([&](engine::Label& label) {
    label.SetText(amount);
    label.SetColor(colour);
  });
}

std::string CoinCounter::text() const {
  engine::Label* label = settings.label.get();
  return label ? label->text() : std::string();
}

engine::Color CoinCounter::colour() const {
  engine::Label* label = settings.label.get();
  return label ? label->color() : engine::Color::White();
}

}  // namespace characters
