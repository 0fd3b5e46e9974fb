/*
 * Moves the bar towards the measured share of the page and rewards the first good result. A line's
 * end starts a measurement on the canvas, whose callback starts FillProgress; that steps the fill
 * once a frame and rewrites the label. Several fills may be started close together, so the filling
 * flag lets one run while the others wait. When the settled bar first reaches the reward share,
 * the coin counter slides in, takes the coins and slides out again.
 */
#include "minigames/coloring/progress/coloring_progressbar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/coloring/canvas/canvas_controller.h"
#include "minigames/coloring/canvas/canvas_input_controller.h"
#include "minigames/coloring/coloring_scene_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/framework/helper.h"

namespace coloring {

namespace {
constexpr const char* kFlows = "art_school_flows";
}

// Reads the drawn bar, not the last measured share, and gives 0 when there is no image.
float ColoringProgressbar::fill() const { return settings.progress ? settings.progress->fillAmount() : 0.0f; }

void ColoringProgressbar::OnSceneStart() {
  int character = engine::Prefs::GetInt("current_art_character", 0);
  charactersName = static_cast<foundation::CharactersName>(character);
  std::string who(foundation::Name(charactersName));
  foundation::AnalyticsLogger::LogEvent(kFlows, who, "coloring_start");
  if (auto* scene = settings.sceneController.get()) {
    scene->OnBackClicked.Add(*this, [this] {
      // The share is reported as a whole percentage: a fill of 0.374 gives 37.4 and is logged as
      // 37.
      int progress = static_cast<int>(std::nearbyint(fill() * 100.0f));
      foundation::AnalyticsLogger::LogEvent(kFlows, "coloring_progress", progress);
    });
    scene->OnBackClicked.Add(*this, [this, who] { foundation::AnalyticsLogger::LogEvent(kFlows, who, "coloring_exit"); });
  }
  if (auto* input = settings.inputController.get()) lineEnds = input->OnLineEnds.Add(*this, [this] { UpdateProgress(); });
  // The first measurement needs no stroke, so a page coloured on an earlier visit shows its share.
  // The bar may be gone when the delay ends, hence the checked reference.
  engine::tween::DelayedCall(kFirstMeasureDelay, [self = engine::Ref<ColoringProgressbar>(this)] { self.IfAlive([](ColoringProgressbar& b) { b.UpdateProgress(); }); });
}

void ColoringProgressbar::OnDestroyed() {
  if (auto* input = settings.inputController.get()) input->OnLineEnds.Remove(lineEnds);
  if (tween) engine::tween::Cancel(tween);
}

void ColoringProgressbar::UpdateProgress() {
  auto* canvas = settings.canvasController.get();
  if (!canvas) return;
  engine::Ref<ColoringProgressbar> self(this);
  canvas->StartRoutine(canvas->GetActiveDrawPercentage(
      [self](float share) { self.IfAlive([share](ColoringProgressbar& b) { b.StartRoutine(b.FillProgress(share)); }); }, false));
}

void ColoringProgressbar::UpdateProgressAndCountZero() {
  auto* canvas = settings.canvasController.get();
  if (!canvas) return;
  engine::Ref<ColoringProgressbar> self(this);
  canvas->StartRoutine(canvas->GetActiveDrawPercentage(
      [self](float share) { self.IfAlive([share](ColoringProgressbar& b) { b.StartRoutine(b.FillProgress(share)); }); }, true));
}

void ColoringProgressbar::ResetProgress() {
  if (settings.progress) settings.progress->SetFillAmount(0.0f);
  ShowLabel();
}

void ColoringProgressbar::ShowLabel() {
  if (settings.percentageText) settings.percentageText->SetText(fmt::format("{:.1f}%", fill() * 100.0f));
}

engine::Routine ColoringProgressbar::FillProgress(float amount) {
  // A later fill waits here until the running one has finished; two at once would both step the
  // same image. Every way out below must lower the flag, or the waiting fills never start.
  co_await engine::WaitUntil{[this] { return !filling; }};
  filling = true;
  // An exact zero jumps straight to an empty bar, without steps and without the reward check.
  if (amount == 0.0f) {
    ResetProgress();
    filling = false;
    co_return;
  }
  engine::Image& bar = *settings.progress;
  // The steps are 32-bit floats, so the bar settles a hair under a whole step, as it is drawn.
  float value = bar.fillAmount();
  // The remaining distance d is counted down beside the value. From 0.50 to 0.523, d goes 0.023,
  // 0.013, 0.003, -0.007 while the bar climbs to 0.53; the second loop then takes one step back to
  // 0.52. A share between two steps therefore settles on the lower one.
  float d = amount - value;
  while (d > 0.0f) {
    co_await engine::EndOfFrame{};
    value = std::min(1.0f, value + kStep);
    bar.SetFillAmount(value);
    d -= kStep;
    ShowLabel();
  }
  while (d < 0.0f) {
    co_await engine::EndOfFrame{};
    value = std::max(0.0f, value - kStep);
    bar.SetFillAmount(value);
    d += kStep;
    ShowLabel();
  }
  // From 0.9 upwards the page counts as full: a bar that settles at 0.93 is shown as 100.0%.
  if (value >= kFullShare) bar.SetFillAmount(1.0f);
  ShowLabel();
  // The latch is set once and ResetProgress does not clear it, so wiping the page and colouring it
  // again pays nothing more while this bar lives.
  if (!rewareded && bar.fillAmount() >= kRewardShare) {
    rewareded = true;
    engine::Prefs::SetInt("number_of_colorings", engine::Prefs::GetInt("number_of_colorings", 0) + 1);
    if (auto* hand = settings.pointer.get(); hand && settings.homeButton) hand->SetHint(*settings.homeButton, "click_on_home_button");
    if (auto* stack = settings.coinsStack.get()) HandleCoinsStack(*stack);
    foundation::AnalyticsLogger::LogEvent(kFlows, foundation::Name(charactersName), "coloring_complete");
  }
  filling = false;
}

// Without a counter the stack is not started at all. Otherwise the steps are chained by callbacks:
// the counter slides in for half a second, the coins fly, the counter stays one second, then
// slides out and is hidden. Each callback checks its references again, because any of the objects
// may be gone by then.
void ColoringProgressbar::HandleCoinsStack(minigames::CoinsStack& stack) {
  auto* frame = settings.coinFrame.get();
  auto* frameRect = frame ? frame->object().Get<engine::RectTransform>() : nullptr;
  if (!frameRect) return;
  engine::RectTransform& rect = *frameRect;
  // The resting place is read before the counter is moved 300 units aside; both the slide in and
  // the slide out are worked out from it.
  glm::vec2 home = rect.anchoredPosition();
  frame->object().SetActive(true);
  frame->Show();
  rect.SetAnchoredPosition(home + glm::vec2(kCounterSlide, 0.0f));
  engine::Ref<ColoringProgressbar> self(this);
  engine::Ref<minigames::CoinsStack> stackRef(stack);
  tween = engine::tween::AnchorMove(rect, home, kCounterSlideSeconds)
              .Ease(engine::Ease::InOutBounce)
              .OnComplete([self, stackRef, home] {
                self.IfAlive([&](ColoringProgressbar& b) {
                  auto* s = stackRef.get();
                  auto* f = b.settings.coinFrame.get();
                  if (!s || !f) return;
                  s->object().SetActive(true);
                  // The listener is added before the move starts, so the end of the move cannot be
                  // missed.
                  s->CompleteMoving.Add(b, [self, home] {
                    self.IfAlive([home](ColoringProgressbar& bar) {
                      engine::Ref<minigames::CoinFrame> frameRef = bar.settings.coinFrame;
                      // The field now holds the delay instead of the finished slide, so
                      // OnDestroyed cancels whichever of the two is pending.
                      bar.tween = engine::tween::DelayedCall(kCounterStays, [frameRef, home] {
                                    frameRef.IfAlive([home](minigames::CoinFrame& f) {
                                      if (auto* r = f.object().Get<engine::RectTransform>()) {
                                        engine::Ref<minigames::CoinFrame> fr(f);
                                        engine::tween::AnchorMove(*r, home + glm::vec2(kCounterSlide, 0.0f), kCounterSlideSeconds)
                                            .OnComplete([fr] { fr.IfAlive([](minigames::CoinFrame& c) { c.Hide(); }); });
                                      }
                                    });
                                  }).id();
                    });
                  });
                  s->StartMoveTo(minigames::CoinsStack::CoinsType::World, *f, kCoinValue);
                });
              })
              .id();
}

}  // namespace coloring
