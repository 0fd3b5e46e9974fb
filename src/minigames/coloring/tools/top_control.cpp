/*
 * Looks for one fill point per region colour of the page, then fills those points one after
 * another in random colours, both as routines spread over frames. A scan starts with the scene; a
 * wand click uses its result, waits for it or starts a new one. StartMagicFill borrows the shared
 * line config, the snapshot setting and the paint effect and gives them back at the end, with the
 * controls off in between.
 */
#include "minigames/coloring/tools/top_control.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/audio/sound_manager.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/ui/popups/are_you_sure_popup.h"
#include "minigames/coloring/canvas/canvas_controller.h"
#include "minigames/coloring/canvas/canvas_input_controller.h"
#include "minigames/coloring/canvas/page_config.h"
#include "minigames/coloring/tools/color_info.h"

namespace coloring {

void TopControl::OnSceneStart() {
  StartRoutine(PrepareMagicFillPoint({}));
  if (auto* input = settings.inputController.get()) input->PausePaintEffect = false;
  magicWandInProgress_ = false;
  controlEnabled_ = true;
}

void TopControl::MagicWandClicked() {
  if (!controlEnabled_) return;
  foundation::AnalyticsLogger::LogEvent("top_controls", "id", "magic_wand");
  // The map exists from early in a scan, so its presence alone does not mean it is complete.
  if (magicFillPoints_ && !preparing) {
    StartRoutine(StartMagicFill());
    return;
  }
  // While the points are still being found, the click waits for them.
  if (preparing) {
    engine::Ref<TopControl> self(this);
    // The handle is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda.
    StartRoutine([](engine::Ref<TopControl> me) -> engine::Routine {
      co_await engine::WaitUntil{[me] { return !me || !me->preparing; }};
      me.IfAlive([](TopControl& t) { t.StartRoutine(t.StartMagicFill()); });
    }(self));
    return;
  }
  engine::Ref<TopControl> self(this);
  // Reached when no scan has run, for example because the page had no region map at scene start.
  // If it still has none, the callback is not called and nothing is filled.
  StartRoutine(PrepareMagicFillPoint([self] { self.IfAlive([](TopControl& t) { t.StartRoutine(t.StartMagicFill()); }); }));
}

void TopControl::ResetClicked() {
  if (!controlEnabled_) return;
  foundation::SoundManager::Instance().PlayClickSound();
  if (auto* popup = settings.areYouSurePopup.get()) popup->Show();
  foundation::AnalyticsLogger::LogEvent("top_controls", "id", "reset");
}

engine::Routine TopControl::PrepareMagicFillPoint(std::function<void()> onInitDone) {
  auto* page = dynamic_cast<AdvancedPageConfig*>(AppData::SelectedPageConfig.get());
  if (!page || !page->RegionTexture()) co_return;
  preparing = true;
  // This reference and the page pointer are used across frame waits, so the page has to stay
  // loaded until the scan ends.
  const engine::PixelImage& region = *page->RegionTexture();
  co_await engine::NextFrame{};
  const engine::PixelImage* outline = page->OutlineTexture();
  co_await engine::NextFrame{};
  magicFillPoints_.emplace();
  int w = region.width(), h = region.height();
  float outlineScale = outline ? static_cast<float>(outline->width()) / static_cast<float>(w) : 1.0f;
  engine::Rgba8 previous{};
  float tenth = static_cast<float>(h) / 10.0f;
  for (int i = 0; i < h; i += kSampleStep) {
    for (int j = 0; j < w; j += kSampleStep) {
      engine::Rgba8 sample = region.pixels()[static_cast<size_t>(j) + static_cast<size_t>(i) * static_cast<size_t>(w)];
      engine::Rgba8 before = previous;
      previous = sample;
      if (outline) {
        auto at = static_cast<size_t>(std::floor(outlineScale * static_cast<float>(j + i * w)));
        if (at < outline->pixels().size() && outline->pixels()[at].a != 0) continue;
      }
      // Two samples in a row must match, which keeps points away from a region's left edge: red at
      // j 30 and again at 45 stores 45.
      if (!(sample == before)) continue;
      std::string key = fmt::format("{:02X}{:02X}{:02X}", sample.r, sample.g, sample.b);
      // White is the ink and the paper outside every region: nothing to fill there.
      if (key == "FFFFFF" || magicFillPoints_->contains(key)) continue;
      (*magicFillPoints_)[key] = glm::vec2(static_cast<float>(j), static_cast<float>(i));
    }
    // Gives the frame back now and then: a map 1500 high pauses at rows 0, 150, 300 and so on, ten
    // times in all.
    if (std::fmod(static_cast<float>(i), tenth) == 0.0f) co_await engine::NextFrame{};
  }
  preparing = false;
  if (onInitDone) onInitDone();
}

engine::Routine TopControl::StartMagicFill() {
  controlEnabled_ = false;
  // When several clicks waited for one scan, the later ones stop here and the running fill turns
  // the controls back on.
  if (magicWandInProgress_) co_return;
  magicWandInProgress_ = true;
  foundation::SoundManager::Instance().PlayRandomSound(settings.wandAudioClips);
  LineConfig& line = *settings.lineConfig;
  engine::Rgba8 colour = line.color;
  Brush brush = line.brush;
  auto texture = line.texture;
  line.brush = Brush::fill;
  CanvasInputController* input = settings.inputController.get();
  CanvasController* canvas = settings.canvas.get();
  if (input) input->PausePaintEffect = true;
  if (canvas) {
    canvas->autoSnapshots = false;
    canvas->StoreState();
    // The page is saved only at the closing step: a game killed mid-wand keeps the page as it was.
    canvas->ClearCanvas(false, false);
  }
  co_await engine::NextFrame{};
  std::vector<glm::vec2> points;
  for (const auto& [key, point] : *magicFillPoints_) {
    if (point != glm::vec2(0.0f)) points.push_back(point);
  }
  for (size_t n = 0; n < points.size(); ++n) {
    InitiateFill(points[n]);
    co_await engine::NextFrame{};
  }
  if (input) input->PausePaintEffect = false;
  // The last region is filled a second time, now with the paint effect no longer paused, so three
  // points make four fills.
  if (!points.empty()) InitiateFill(points.back());
  co_await engine::NextFrame{};
  if (canvas) {
    canvas->autoSnapshots = true;
    canvas->ForceSnapshot();
  }
  // InitiateFill picks a random tool and colour each time, so the child's own choice is put back
  // here.
  line.color = colour;
  line.brush = brush;
  line.texture = texture;
  magicWandInProgress_ = false;
  controlEnabled_ = true;
  // Raised last, so listeners find the wand idle and the controls on.
  OnMagicToolClick();
}

void TopControl::InitiateFill(glm::vec2 position) {
  if (auto* palette = settings.colorPicker.get()) palette->SetRandomToolAndColor();
  if (auto* input = settings.inputController.get()) input->PaintStroke(position, false);
}

}  // namespace coloring
