// The colouring canvas: a bucket fills exactly the region under the finger, undo goes back one
// step at a time, the coloured share is measured against the white present when the page opened
// (also for a page with none left, and after a wipe), the painted page survives a reopening, and
// a bucket stroke ends in a splash of sparkles in its colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "coloring_fixture.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/storage/files.h"

namespace coloring::testing {
namespace {

// Two regions side by side under a line, four pixels of each a row.
const std::vector<std::string> kTwoRegions = {
    "11110222",
    "11110222",
    "11110222",
    "00000000",
    "11110222",
    "11110222",
};

int Count(const engine::PixelImage& image, engine::Rgba8 colour) {
  int n = 0;
  for (engine::Rgba8 p : image.pixels()) n += p == colour ? 1 : 0;
  return n;
}

TEST_F(CanvasTest, ABucketFillsOnlyTheRegionUnderTheFinger) {
  auto page = std::make_shared<DrawnPage>(kTwoRegions);
  Open(page);
  struct Case {
    glm::ivec2 at;
    bool fills;
    int red;
  };
  // The left region is 20 pixels; a tap on the ink or off the page paints nothing.
  for (const Case& c : {Case{{1, 1}, true, 20}, Case{{4, 1}, false, 20}, Case{{-3, 2}, false, 20}, Case{{2, 9}, false, 20}}) {
    EXPECT_EQ(canvasController->Fill(c.at, Bucket(kRed)), c.fills) << c.at.x << "," << c.at.y;
    EXPECT_EQ(Count(canvasController->paint(), kRed), c.red);
  }
  EXPECT_TRUE(canvasController->Fill({6, 5}, Bucket(kBlue)));
  EXPECT_EQ(Count(canvasController->paint(), kBlue), 15);
  EXPECT_EQ(canvasController->paint().Get(4, 0), kWhite) << "the ink column stays unpainted";
}

// A bucket stroke's points go through the region step: the press only anchors the stroke, a
// temporary point changes the page's picture and not the page, and where two ready points share
// a region the stroke's first one is drawn last and stays.
TEST_F(CanvasTest, TheRegionStepPaintsReadyPointsAndOnlyShowsTemporaryOnes) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  auto point = [&](glm::vec2 at, engine::Rgba8 colour, StrokePoint::State state, bool base = false) {
    return StrokePoint{.position = at, .material = Bucket(colour), .basePoint = base, .state = state};
  };
  using State = StrokePoint::State;
  StrokeContext stroke{.points = {}, .fromScreenInput = true};
  stroke.points.push_back(point({6.5f, 1.5f}, kBlue, State::ReadyToApply, true));
  stroke.points.push_back(point({1.5f, 1.5f}, kRed, State::ReadyToApply));
  stroke.points.push_back(point({2.5f, 4.5f}, kBlue, State::ReadyToApply));
  stroke.points.push_back(point({4.5f, 1.5f}, kBlue, State::ReadyToApply));
  EXPECT_TRUE(canvasController->brushPipeline.Run(stroke, *canvasController)) << "a point on the ink still lets the stroke stand";
  EXPECT_EQ(Count(canvasController->paint(), kRed), 20);
  EXPECT_EQ(Count(canvasController->paint(), kBlue), 0) << "the anchor fills nothing";
  EXPECT_EQ(stroke.points[0].state, State::ReadyToApply);
  for (size_t i = 1; i < stroke.points.size(); ++i) EXPECT_EQ(stroke.points[i].state, State::CopiedToCanvas) << i;

  for (bool fromScreen : {false, true}) {
    StrokeContext shown{.points = {}, .fromScreenInput = fromScreen};
    shown.points.push_back(point({6.5f, 1.5f}, kBlue, State::Temporary));
    canvasController->brushPipeline.Run(shown, *canvasController);
    EXPECT_EQ(canvasController->HasTemporary(), fromScreen) << "only a finger's stroke shows temporary points";
    EXPECT_EQ(shown.points[0].state, State::Temporary);
    EXPECT_EQ(Count(canvasController->paint(), kBlue), 0);
  }
  EXPECT_NE(canvasController->brushPipeline.Find<RenderSwatchWithPointMaterial_regions>()->lastUsedFrame, -1);
  canvasController->ClearTemporary();
  EXPECT_FALSE(canvasController->HasTemporary());
}

// A finger's bucket press shows the fill at once and the page takes it as the finger lifts; a
// press that slides far enough becomes a pan and leaves the page as it was.
TEST_F(CanvasTest, ABucketPressShowsItsFillUntilItLandsOrBecomesAPan) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  line->brush = Brush::fill;
  line->color = kRed;
  glm::vec2 left = canvasController->PageToScreen({1.5f, 1.5f});
  engine::PointerEventData press;
  press.position = left;
  auto& handler = static_cast<engine::PointerDownHandler&>(*input);
  auto& lifter = static_cast<engine::PointerUpHandler&>(*input);
  auto& dragger = static_cast<engine::DragHandler&>(*input);
  auto& ender = static_cast<engine::EndDragHandler&>(*input);
  handler.OnPointerDown(press);
  EXPECT_TRUE(canvasController->HasTemporary());
  EXPECT_EQ(Count(canvasController->paint(), kRed), 0);
  lifter.OnPointerUp(press);
  EXPECT_FALSE(canvasController->HasTemporary());
  EXPECT_EQ(Count(canvasController->paint(), kRed), 20);

  line->color = kBlue;
  press.position = canvasController->PageToScreen({6.5f, 1.5f});
  handler.OnPointerDown(press);
  EXPECT_TRUE(canvasController->HasTemporary());
  engine::PointerEventData slide = press;
  slide.position = press.position + glm::vec2(0.0f, 200.0f);
  dragger.OnDrag(slide);
  EXPECT_FALSE(canvasController->HasTemporary()) << "the pan takes the shown fill away";
  ender.OnEndDrag(slide);
  EXPECT_EQ(Count(canvasController->paint(), kBlue), 0);
  EXPECT_EQ(line->brush, Brush::fill) << "the bucket is back once the pan ends";
}

TEST_F(CanvasTest, UndoGoesBackOneStepAtATimeAndAWipeIsAStepToo) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  canvasController->Fill({1, 1}, Bucket(kRed));
  canvasController->ForceSnapshot();
  canvasController->Fill({6, 1}, Bucket(kBlue));
  canvasController->ForceSnapshot();
  canvasController->ClearCanvas(true);
  EXPECT_EQ(Count(canvasController->paint(), kWhite), 48);
  ASSERT_TRUE(canvasController->Undo());
  EXPECT_EQ(Count(canvasController->paint(), kRed), 20);
  EXPECT_EQ(Count(canvasController->paint(), kBlue), 15);
  ASSERT_TRUE(canvasController->Undo());
  EXPECT_EQ(Count(canvasController->paint(), kBlue), 0);
  EXPECT_EQ(Count(canvasController->paint(), kRed), 20);
  ASSERT_TRUE(canvasController->Undo());
  EXPECT_EQ(Count(canvasController->paint(), kWhite), 48);
  EXPECT_FALSE(canvasController->Undo());
}

TEST_F(CanvasTest, UndoStepsAreBounded) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  for (size_t i = 0; i < CanvasController::kUndoSteps + 5; ++i) {
    canvasController->Fill({1, 1}, Bucket(i % 2 ? kRed : kBlue));
    canvasController->ForceSnapshot();
  }
  size_t undone = 0;
  while (canvasController->Undo()) ++undone;
  EXPECT_EQ(undone, CanvasController::kUndoSteps);
}

TEST_F(CanvasTest, TheShareIsMeasuredAgainstTheWhiteOfTheOpening) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  EXPECT_FLOAT_EQ(prefs().GetFloat("currentColoringPagePercentage", -1.0f), 0.0f) << "the baseline of a blank page";
  EXPECT_FALSE(prefs().HasKey("drawn_coloredPixels")) << "the baseline stores nothing for the page";
  canvasController->Fill({1, 1}, Bucket(kRed));
  // The thumbnail is 4 x 3; the left region covers its two left columns but for the ink row.
  float share = Measure();
  EXPECT_GT(share, 0.5f);
  EXPECT_LT(share, 1.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("currentColoringPagePercentage", -1.0f), share);
  EXPECT_FLOAT_EQ(prefs().GetFloat("drawn_coloredPixels", -1.0f), 1.0f - share);
  canvasController->Fill({6, 1}, Bucket(kBlue));
  EXPECT_FLOAT_EQ(Measure(), 1.0f);
}

// The thumbnail is cut from the whole page even when the page is not a whole number of thumbnail
// pixels wide (2048 pixels over a 480-pixel thumbnail in the game): a region at the right edge is
// in the thumbnail, so painting it moves the share.
TEST_F(CanvasTest, TheThumbnailCoversThePageToItsEdges) {
  class OddPage : public DrawnPage {
   public:
    using DrawnPage::DrawnPage;
    glm::vec2 GetSize() override { return {30.0f, 22.0f}; }  // a thumbnail of 15 x 11
  };
  // The last thumbnail column holds the five page columns past the line, all of the right region.
  std::vector<std::string> rows(48, std::string(58, '1') + "0" + std::string(5, '2'));
  Open(std::make_shared<OddPage>(rows));
  ASSERT_EQ(canvasController->TmpTextureIcon2D().width(), 15);
  EXPECT_TRUE(canvasController->Fill({62, 10}, Bucket(kRed)));
  float share = Measure();
  EXPECT_GT(share, 0.05f);
  EXPECT_LT(share, 0.1f) << "one thumbnail column of fifteen";
  EXPECT_NE(canvasController->TmpTextureIcon2D().Get(14, 5), kWhite);
}

TEST_F(CanvasTest, APageWithNoWhiteLeftCountsAsDone) {
  // Painted all over on an earlier visit: the opening finds nothing white to colour.
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  canvasController->Fill({1, 1}, Bucket(kRed));
  canvasController->Fill({6, 1}, Bucket(kBlue));
  canvasController->ForceSnapshot();
  canvasController->FinishSaving();
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  EXPECT_FLOAT_EQ(canvasController->totalWhitePixelsToColor, 0.0f);
  EXPECT_FLOAT_EQ(Measure(), 1.0f) << "no division by nothing, and the visit can finish";
}

TEST_F(CanvasTest, AWipeMeasuresTheBaselineAnew) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  canvasController->Fill({1, 1}, Bucket(kRed));
  ASSERT_GT(Measure(), 0.5f);
  canvasController->ClearCanvas(true);
  EXPECT_FALSE(prefs().HasKey("drawn_coloredPixels")) << "a wipe forgets the page's share";
  float after = -1.0f;
  canvasController->StartRoutine(canvasController->MeasureBaselineAnew([&](float s) { after = s; }));
  Run(1.5);
  EXPECT_FLOAT_EQ(after, 0.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("currentColoringPagePercentage", -1.0f), 0.0f) << "a blank page never returns finished";
}

TEST_F(CanvasTest, ThePaintedPageIsKeptBetweenVisitsAndABrokenOneStartsBlank) {
  // Wide enough that the JPEG's blur round the red stays far from the white it is checked at.
  const std::vector<std::string> wide(16, std::string(16, '1') + "0" + std::string(15, '2'));
  Open(std::make_shared<DrawnPage>(wide));
  canvasController->Fill({1, 1}, Bucket(kRed));
  canvasController->ForceSnapshot();
  canvasController->FinishSaving();
  Open(std::make_shared<DrawnPage>(wide));
  EXPECT_EQ(canvasController->paint().Get(30, 8), kWhite) << "near-white JPEG pixels are white again";
  engine::Rgba8 kept = canvasController->paint().Get(4, 8);
  EXPECT_GT(kept.r, 200);
  EXPECT_LT(kept.g, 60);

  std::ofstream(folder.path() / "Saves/drawn.jpg", std::ios::binary) << "not a picture";
  Open(std::make_shared<DrawnPage>(wide));
  EXPECT_EQ(Count(canvasController->paint(), kWhite), 32 * 16);
  bool setAside = false;
  for (const auto& f : std::filesystem::directory_iterator(folder.path() / "Saves")) {
    setAside = setAside || f.path().filename().string().find("drawn.jpg.damaged") == 0;
  }
  EXPECT_TRUE(setAside) << "the broken file is kept aside, not overwritten";
}

TEST_F(CanvasTest, AZoomStrokeNeverMovesTheBarAndABucketDragPans) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  int ends = 0;
  input->OnLineEnds.Add([&] { ++ends; });
  line->brush = Brush::magnifier;
  input->PaintStroke({1.0f, 1.0f}, true);
  EXPECT_EQ(ends, 0);
  line->brush = Brush::fill;
  input->PaintStroke({1.0f, 1.0f}, true);
  EXPECT_EQ(ends, 1);
  input->PaintStroke({6.0f, 1.0f}, false);
  EXPECT_EQ(ends, 1) << "the wand's strokes keep the bar out of it";
}

TEST_F(CanvasTest, ABucketStrokeThrowsItsColouredSparklesWhereItEnded) {
  Open(std::make_shared<DrawnPage>(kTwoRegions));
  auto& world = engine->activeScene();
  engine::Object& camObject = world.Create("Effect Camera");
  camObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = camObject.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 3.6f});
  auto& effect = world.Create("Effect").Add<engine::ParticleEmitter>(
      engine::ParticleEmitter::Settings{.rate = 0.0f, .speedMin = 2.0f, .speedMax = 2.0f, .startSize = 0.5f, .maxParticles = 500, .playOnStart = false});
  auto* area = canvasController->object().Get<engine::RectTransform>();
  engine::Object& picture = world.Create("Effect Picture");
  input->SetPaintEffect(effect, camera, *area, &picture);
  EXPECT_FALSE(picture.activeSelf()) << "nothing flies yet";

  line->brush = Brush::fill;
  line->color = kRed;
  // The page's right half, a quarter of the way up.
  glm::vec2 page(canvasController->paint().width() * 0.75f, canvasController->paint().height() * 0.25f);
  input->PaintStroke(page, true);
  EXPECT_EQ(effect.particleCount(), 100u);
  EXPECT_EQ(effect.settings.startColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  glm::vec3 at = effect.transform().position();
  float halfWidth = camera.HalfExtent().x;
  EXPECT_NEAR(at.x, 0.5f * halfWidth, 0.02f) << "a quarter of the view right of its middle";
  EXPECT_NEAR(at.y, -0.5f * 3.6f, 0.02f);
  EXPECT_FLOAT_EQ(at.z, CanvasInputController::kPaintEffectDepth);
  EXPECT_FLOAT_EQ(effect.settings.startSize, 0.5f * 0.15f * 3.6f) << "sized by what its camera sees";

  line->color = kBlue;
  input->PaintStroke(page, true);
  EXPECT_EQ(effect.particleCount(), 100u) << "the last splash is cleared before the next";
  EXPECT_FLOAT_EQ(effect.settings.startSize, 0.5f * 0.15f * 3.6f) << "scaled from its own size, not again";
  EXPECT_EQ(effect.settings.startColor, engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_TRUE(picture.activeSelf() && camObject.activeSelf()) << "shown while the sparkles fly";
  Run(2.0);
  EXPECT_EQ(effect.particleCount(), 0u);
  EXPECT_FALSE(picture.activeSelf() || camObject.activeSelf()) << "the still page rests the effect's picture and camera";

  struct Case {
    const char* what;
    Brush brush;
    bool paused;
  };
  for (const Case& c : {Case{"a pencil stroke", Brush::pencil, false}, Case{"the wand's quiet fill", Brush::fill, true}}) {
    effect.ClearParticles();
    line->brush = c.brush;
    input->PausePaintEffect = c.paused;
    input->PaintStroke(page, true);
    EXPECT_EQ(effect.particleCount(), 0u) << c.what << " throws no sparkles";
  }
}

// With a GPU the thumbnail is what the thumbnail's camera draws of its copy of the page: exactly
// white where nothing is painted, so the share is the same as counted without one. The camera is
// made once, kept switched off, and no other camera sees the copy.
class DrawnCanvasTest : public CanvasTest {
 protected:
  DrawnCanvasTest() { drawing = true; }
};

TEST_F(DrawnCanvasTest, TheThumbnailIsDrawnByACameraOfItsOwn) {
  ASSERT_NE(render, nullptr);
  ASSERT_TRUE(render->drawing());
  engine::Object& screenObject = engine->activeScene().Create("Main Camera");
  screenObject.SetTag("MainCamera");
  auto& screen = screenObject.Add<engine::Camera>();
  // Regions and line on whole thumbnail pixels: 3 columns of one region, the line, 4 of the other.
  Open(std::make_shared<DrawnPage>(std::vector<std::string>(12, "1111110022222222")));
  engine::Camera* camera = canvasController->DuplicateCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(canvasController->DuplicateCamera(), camera) << "made once for the scene";
  EXPECT_FALSE(camera->enabled()) << "it draws only when a thumbnail is taken";
  EXPECT_EQ(screen.settings.cullingMask & (1u << CanvasController::kThumbnailLayer), 0u);
  EXPECT_EQ(camera->object().Find("Page/Paint")->Get<CanvasInputController>(), nullptr) << "the copy takes no input";

  canvasController->Fill({12, 5}, Bucket(kRed));
  EXPECT_NEAR(Measure(), 1.0f - 18.0f / 42.0f, 1e-6f);
  const engine::PixelImage& icon = canvasController->TmpTextureIcon2D();
  ASSERT_EQ(icon.width(), 8);
  ASSERT_EQ(icon.height(), 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      engine::Rgba8 want = x < 3 ? kWhite : x == 3 ? engine::Rgba8{59, 44, 74, 255} : kRed;
      EXPECT_EQ(icon.Get(x, y), want) << x << "," << y;
    }
  }
  EXPECT_EQ(camera->object().tag(), "Untagged");
  EXPECT_FLOAT_EQ(camera->settings.depth, -1.0f);
  EXPECT_EQ(camera->settings.target, nullptr) << "its picture is let go";

  // What the thumbnail shows is what the camera sees: without the copy's ink, no line.
  camera->object().Find("Page/Ink")->SetActive(false);
  canvasController->RefreshTmpTextureIcon2D(false);
  EXPECT_EQ(canvasController->TmpTextureIcon2D().Get(3, 2), kWhite);
}

}  // namespace
}  // namespace coloring::testing
