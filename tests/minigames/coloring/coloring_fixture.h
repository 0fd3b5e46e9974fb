#pragma once
// A colouring canvas to drive with small pages drawn in the test: an engine with the interface on
// a fresh data folder, and a scene holding a canvas, its finger input and the line settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "minigames/coloring/canvas/canvas_controller.h"
#include "minigames/coloring/canvas/canvas_input_controller.h"
#include "minigames/coloring/canvas/page_config.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace coloring::testing {

constexpr engine::Rgba8 kWhite{255, 255, 255, 255};
constexpr engine::Rgba8 kRed{255, 0, 0, 255};
constexpr engine::Rgba8 kBlue{0, 0, 255, 255};

/// A page drawn from rows of region digits, top row first: '0' is ink, '1'..'9' regions.
class DrawnPage : public AdvancedPageConfig {
 public:
  explicit DrawnPage(std::vector<std::string> rows, std::string id = "drawn") {
    UniqueId = std::move(id);
    int h = static_cast<int>(rows.size()), w = static_cast<int>(rows.front().size());
    region = engine::PixelImage(w, h);
    outline = engine::PixelImage(w, h);
    for (int row = 0; row < h; ++row) {
      for (int x = 0; x < w; ++x) {
        int index = rows[static_cast<size_t>(row)][static_cast<size_t>(x)] - '0';
        int y = h - 1 - row;
        region.Set(x, y, index == 0 ? kWhite : engine::Rgba8{static_cast<uint8_t>(index), 0, 0, 255});
        outline.Set(x, y, index == 0 ? engine::Rgba8{59, 44, 74, 255} : engine::Rgba8{});
      }
    }
  }
  glm::vec2 GetSize() override { return {static_cast<float>(region.width()), static_cast<float>(region.height())}; }
  const engine::PixelImage* OutlineTexture() override { return &outline; }
  const engine::PixelImage* RegionTexture() override { return &region; }

  engine::PixelImage region;
  engine::PixelImage outline;
};

class CanvasTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.render = drawing, .ui = true});
    engine->RegisterScene("Page", [this](engine::Scene& s) {
      engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
      engine::RectTransform& area = engine::MakeRect(canvas.object(), "Page");
      area.CentreOn(engine::Anchor::Centre);
      area.SetSizeDelta({1024.0f, 768.0f});
      engine::RectTransform& paper = engine::MakeRect(area.object(), "Paper");
      paper.Stretch();
      engine::Object& paintObject = paper.object().CreateChild("Paint");
      paintObject.Add<engine::RectTransform>().Stretch();
      auto& paint = paintObject.Add<engine::Image>();
      engine::Object& inkObject = paper.object().CreateChild("Ink");
      inkObject.Add<engine::RectTransform>().Stretch();
      auto& ink = inkObject.Add<engine::Image>();
      engine::Object& tools = s.Create("Tools");
      line = &tools.Add<LineConfig>();
      canvasController = &area.object().Add<CanvasController>(
          CanvasController::Settings{.paintImage = paint, .outlineImage = ink, .paper = paper, .area = area, .lineConfig = *line});
      input = &paintObject.Add<CanvasInputController>(CanvasInputController::Settings{.canvas = *canvasController, .lineConfig = *line});
    });
    engine->Start("Page");
    Run(0.05);
  }

  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }

  /// Opens a page and lets the baseline measurement run to its end.
  void Open(std::shared_ptr<AdvancedPageConfig> page) {
    ASSERT_TRUE(canvasController->Open(std::move(page)));
    Run(1.5);
  }

  /// The share a measurement reports once it has run.
  float Measure(bool countZero = false) {
    float share = -1.0f;
    canvasController->StartRoutine(canvasController->GetActiveDrawPercentage([&](float s) { share = s; }, countZero));
    Run(1.5);
    return share;
  }

  LineConfig Bucket(engine::Rgba8 colour) const {
    LineConfig l;
    l.brush = Brush::fill;
    l.color = colour;
    return l;
  }

  /// Draw with a GPU, off screen; without one nothing is drawn and the thumbnail is averaged.
  bool drawing = false;
  LineConfig* line = nullptr;
  CanvasController* canvasController = nullptr;
  CanvasInputController* input = nullptr;
};

}  // namespace coloring::testing
