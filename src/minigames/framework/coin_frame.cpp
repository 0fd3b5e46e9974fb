/*
 * Keeps an integer count and the label that displays it. Numbers and plain texts go through
 * ShowCount, which turns the label white and can pump the frame; the coloured text and the reset
 * write to the label directly. The text calls leave the count alone, so label and count can differ
 * until the next numeric call.
 */
#include "minigames/framework/coin_frame.h"

#include <string>

#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"

namespace minigames {

void CoinFrame::IncreeseCoins(int amount) {
  coins += amount;
  ShowCount(std::to_string(coins), true);
}

void CoinFrame::SetCoins(int amount, bool scaling) {
  coins = amount;
  ShowCount(std::to_string(coins), scaling);
}

void CoinFrame::SetCoins(std::string amount, bool scaling) { ShowCount(std::move(amount), scaling); }

// The colour stays until a call through ShowCount turns the label white; ResetCoins does not
// change it.
void CoinFrame::SetCoins(std::string amount, engine::Color color) {
  settings.text->SetColor(color);
  settings.text->SetText(std::move(amount));
}

void CoinFrame::ResetCoins() {
  coins = 0;
  settings.text->SetText("0");
}

void CoinFrame::Show() { object().SetActive(true); }
void CoinFrame::Hide() { object().SetActive(false); }

void CoinFrame::ShowCount(std::string text, bool pump) {
  settings.text->SetColor(engine::Color::White());
  settings.text->SetText(std::move(text));
  if (!pump) return;
  // The callback holds its own handle and checks it, because the frame may be gone when the first
  // leg ends.
  engine::Ref<engine::RectTransform> frame = settings.frame;
  engine::tween::ScaleTo(frame->transform(), kPumpScale, kPumpLegSeconds).OnComplete([frame] {
    if (frame) engine::tween::ScaleTo(frame->transform(), 1.0f, kPumpLegSeconds);
  });
}

CoinFrame& MakeCoinFrame(engine::Object& parent, std::string name) {
  engine::Image& plate = engine::MakeImage(parent, "ui/counter_coins", std::move(name));
  plate.rect().Place(engine::Anchor::TopRight, {-40.0f, -36.0f});
  // Used when the plate has no sprite or its sprite names no number anchor.
  glm::vec2 numberAt{26.0f, 0.0f};
  if (const engine::Sprite* s = plate.sprite())
    if (auto a = s->Anchor("number")) numberAt = *a * engine::CanvasPixelsPerUnit(*s);
  engine::RectTransform& box = engine::MakeRect(plate.object(), "Number");
  box.CentreOn(engine::Anchor::Centre, numberAt);
  box.SetSizeDelta({150.0f, 60.0f});
  engine::Label& number =
      engine::MakeLabel(box.object(), "0", {.size = 44.0f, .color = engine::Color::White(), .outline = 5.0f});
  return plate.object().Add<CoinFrame>(CoinFrame::Settings{.text = number, .frame = plate.rect()});
}

}  // namespace minigames
