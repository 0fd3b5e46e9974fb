// The colouring page at its full 2048x1536 on the real systems, drawn off screen: a bucket fill of
// the largest region of each shipped page with its upload and the next drawn frame (and that frame
// alone), a pencil segment, an undo with its frame, one fiftieth of a share measurement, and the
// page's JPEG encode and decode.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "engine/render/pixel_image.h"
#include "engine/render/render_system.h"
#include "engine/runtime/game_app.h"
#include "engine/storage/prefs.h"
#include "minigames/coloring/canvas/canvas_controller.h"
#include "minigames/coloring/canvas/page_config.h"

namespace {

const char* kPages[] = {"page_garage_car", "page_town_house"};

std::unique_ptr<engine::GameApp> OpenPage(const std::string& page) {
  engine::RunOptions o;
  auto dir = std::filesystem::temp_directory_path() / ("puddlewick-bench-coloring-" + page + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  o.headless = true;
  o.width = 1280;
  o.height = 720;
  o.scene = "ColoringScene";
  o.character = "Tibbet";
  o.now = engine::DateTime::Parse("2027-01-31T09:00:00+01:00");
  coloring::AppData::SelectedPageConfig = coloring::ColoringPageConfig::ForPage(page);
  auto app = std::make_unique<engine::GameApp>(o, app::Game());
  app->Step(90);
  // The first picture uploads every sheet; the fills are timed on the frames after it.
  if (auto* render = app->engine().system<engine::RenderSystem>()) render->Render();
  return app;
}

coloring::CanvasController* CanvasOf(engine::GameApp&) { return engine::FindObjectOfType<coloring::CanvasController>(); }

coloring::LineConfig Bucket(engine::Rgba8 c) {
  coloring::LineConfig l;
  l.brush = coloring::Brush::fill;
  l.color = c;
  return l;
}

void BM_FillLargestRegion(benchmark::State& state) {
  auto app = OpenPage(kPages[state.range(0)]);
  auto* canvas = CanvasOf(*app);
  auto* render = app->engine().system<engine::RenderSystem>();
  const auto& spans = canvas->regionSpans();
  size_t largest = 1;
  size_t most = 0;
  for (size_t r = 1; r < spans.spans.size(); ++r) {
    size_t n = 0;
    for (const auto& s : spans.spans[r]) n += static_cast<size_t>(s.x1 - s.x0 + 1);
    if (n > most) most = n, largest = r;
  }
  const auto& first = spans.spans[largest].front();
  glm::ivec2 at(first.x0, first.y);
  int i = 0;
  for (auto _ : state) {
    canvas->Fill(at, Bucket(i++ % 2 ? engine::Rgba8{255, 107, 94, 255} : engine::Rgba8{63, 169, 224, 255}));
    // The upload happens when the frame is drawn.
    render->Render();
  }
  state.counters["region_px"] = static_cast<double>(most);
}
BENCHMARK(BM_FillLargestRegion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame drawn with nothing filled: what a fill adds to a frame is the difference.
void BM_PageFrameAlone(benchmark::State& state) {
  auto app = OpenPage(kPages[state.range(0)]);
  auto* render = app->engine().system<engine::RenderSystem>();
  for (auto _ : state) {
    render->Invalidate();
    render->Render();
  }
}
BENCHMARK(BM_PageFrameAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FillLargestRegionWithoutDrawing(benchmark::State& state) {
  auto app = OpenPage(kPages[state.range(0)]);
  auto* canvas = CanvasOf(*app);
  const auto& spans = canvas->regionSpans();
  size_t largest = 1, most = 0;
  for (size_t r = 1; r < spans.spans.size(); ++r) {
    size_t n = 0;
    for (const auto& s : spans.spans[r]) n += static_cast<size_t>(s.x1 - s.x0 + 1);
    if (n > most) most = n, largest = r;
  }
  glm::ivec2 at(spans.spans[largest].front().x0, spans.spans[largest].front().y);
  int i = 0;
  for (auto _ : state) canvas->Fill(at, Bucket(i++ % 2 ? engine::Rgba8{255, 107, 94, 255} : engine::Rgba8{63, 169, 224, 255}));
}
BENCHMARK(BM_FillLargestRegionWithoutDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PencilSegment(benchmark::State& state) {
  auto app = OpenPage(kPages[0]);
  auto* canvas = CanvasOf(*app);
  coloring::LineConfig pencil;
  pencil.brush = coloring::Brush::pencil;
  pencil.scale = 40.0f;
  float x = 200.0f;
  for (auto _ : state) {
    canvas->StrokeSegment({x, 700.0f}, {x + 60.0f, 760.0f}, pencil);
    x = x > 1800.0f ? 200.0f : x + 60.0f;
  }
}
BENCHMARK(BM_PencilSegment)->Unit(benchmark::kMicrosecond);

void BM_Undo(benchmark::State& state) {
  auto app = OpenPage(kPages[0]);
  auto* canvas = CanvasOf(*app);
  const auto& spans = canvas->regionSpans();
  glm::ivec2 at(spans.spans[1].front().x0, spans.spans[1].front().y);
  auto* render = app->engine().system<engine::RenderSystem>();
  for (auto _ : state) {
    state.PauseTiming();
    canvas->Fill(at, Bucket({255, 208, 74, 255}));
    canvas->ForceSnapshot();
    render->Render();
    state.ResumeTiming();
    // Timed with its upload and the frame that shows it, as a fill is.
    canvas->Undo();
    render->Render();
  }
  canvas->FinishSaving();
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

void BM_ThumbnailAndMeasureSlice(benchmark::State& state) {
  auto app = OpenPage(kPages[0]);
  auto* canvas = CanvasOf(*app);
  for (auto _ : state) {
    // The thumbnail is rendered once a measurement; the count is spread over fifty frames.
    canvas->RefreshTmpTextureIcon2D(false);
  }
}
BENCHMARK(BM_ThumbnailAndMeasureSlice)->Unit(benchmark::kMillisecond);

void BM_JpegEncode(benchmark::State& state) {
  auto app = OpenPage(kPages[0]);
  const engine::PixelImage& page = CanvasOf(*app)->paint();
  for (auto _ : state) benchmark::DoNotOptimize(page.EncodeJpeg(92));
}
BENCHMARK(BM_JpegEncode)->Unit(benchmark::kMillisecond);

void BM_JpegDecode(benchmark::State& state) {
  auto app = OpenPage(kPages[0]);
  auto bytes = CanvasOf(*app)->paint().EncodeJpeg(92);
  for (auto _ : state) benchmark::DoNotOptimize(engine::PixelImage::Decode(bytes));
}
BENCHMARK(BM_JpegDecode)->Unit(benchmark::kMillisecond);

}  // namespace
