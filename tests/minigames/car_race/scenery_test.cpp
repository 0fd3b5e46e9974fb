// The pieces round the road: the flying coins that count into a label, the backdrop strips that
// recycle their tiles as the camera moves, and the solid outline traced from the road's mesh.
#include <gtest/gtest.h>

#include "car_race_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_builders.h"
#include "minigames/car_race/car/camera_follow.h"
#include "minigames/car_race/coin_animator.h"
#include "minigames/car_race/level/scenery.h"

namespace car_race::testing {
namespace {

// The animator gets a canvas, label and picture of its own beside the level's, so nothing but the
// test's counts changes the number that is read.
class CoinCounting : public CarRaceTest {
 protected:
  // Call this after Start, since it builds in the running scene. The label begins at 10, not 0, to
  // show that a count is added to the number already there.
  CoinAnimator& MakeAnimator() {
    engine::Canvas& canvas = engine::MakeCanvas(Scene(), "Counting");
    engine::Label& total = engine::MakeLabel(canvas.object(), "10", {}, "Total");
    engine::Image& coin = engine::MakeImage(canvas.object(), "ui/icon_coin", "Coin");
    coin.object().SetActive(false);
    engine::Object& target = canvas.object().CreateChild("Target");
    auto& animator = canvas.object().CreateChild("Animator").Add<CoinAnimator>(CoinAnimator::Settings{
        .totalCoinsText = engine::Ref(total), .animationTarget = engine::Ref(target), .animatedCoin = engine::Ref(coin)});
    // Counts finished runs, so the tests can see one report per count and not one per coin
    // picture.
    animator.onAnimationComplete.Add(animator, [this] { ++completions; });
    label = &total;
    return animator;
  }
  engine::Label* label = nullptr;
  int completions = 0;
};

// 100 coins would make 100 / 5 = 20 pictures, but 15 is the limit. 100 does not divide evenly by
// 15, so the exact 10 + 100 = 110 at the end shows that no coins are lost to rounding.
TEST_F(CoinCounting, ACountFliesAPictureForEveryFiveCoinsAtMostFifteenAndEndsExactlyThatMuchHigher) {
  Start("Lunabel");
  CoinAnimator& animator = MakeAnimator();
  animator.StartAnimation(100);
  EXPECT_EQ(animator.animatedCoinsCount(), 15);
  // One second is chosen to fall in the middle of the flight: some coins have landed and some have
  // not, so the label must lie strictly between 10 and 110.
  Wait(1.0);
  EXPECT_GT(std::stoi(label->text()), 10) << "coins land one after another";
  EXPECT_LT(std::stoi(label->text()), 110);
  Wait(2.0);
  EXPECT_EQ(label->text(), "110");
  EXPECT_EQ(completions, 1);
  animator.StartAnimation(5);
  Wait(2.0);
  EXPECT_EQ(label->text(), "115") << "five coins fly as one";
  EXPECT_EQ(completions, 2);
}

// 40 coins make 40 / 5 = 8 pictures. 4 and 0 make none, and they must neither disturb the eight in
// flight nor add to the total: it ends at 10 + 40 = 50 with a single report.
TEST_F(CoinCounting, FewerThanFiveCoinsStartedWhileCoinsFlyChangeNothing) {
  Start("Lunabel");
  CoinAnimator& animator = MakeAnimator();
  animator.StartAnimation(40);
  Wait(0.2);
  animator.StartAnimation(4);
  animator.StartAnimation(0);
  EXPECT_EQ(animator.animatedCoinsCount(), 8);
  Wait(3.0);
  EXPECT_EQ(label->text(), "50");
  EXPECT_EQ(completions, 1);
}

TEST_F(CarRaceTest, AOneTileStripIsDoubledAndRecycledToTheRightWhileAnUpDownMoveLeavesItBe) {
  Start("Lunabel");
  engine::Camera* camera = engine::Camera::main();
  engine::Object& holder = Scene().Create("Strip");
  engine::Object& tile = holder.CreateChild("Tile");
  tile.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "carrace/cr_city_far"});
  auto& strip = holder.Add<ScrollingBackground>(ScrollingBackground::Settings{.speedRatio = 0.5f, .tileObjects = {engine::Ref(tile)}});
  // One tile was given and two are counted: a single tile could not be moved on without leaving a
  // gap, so the strip makes itself a second.
  ASSERT_EQ(strip.tileCount(), 2u);
  const float firstTileX = strip.tile(0)->transform().position().x;
  const float y = strip.tile(0)->transform().position().y;
  // The camera stops following the car, and is moved by hand: up, then far to the right.
  if (auto* follow = camera->object().Get<CameraFollow>()) follow->SetEnabled(false);
  // Only y changes here, so a tile that shifts in x would show that the strip reacts to the wrong
  // axis.
  camera->transform().SetPosition(camera->transform().position() + glm::vec3(0.0f, 3.0f, 0.0f));
  Wait(0.1);
  EXPECT_EQ(strip.tile(0)->transform().position().x, firstTileX);
  EXPECT_EQ(strip.tile(0)->transform().position().y, y) << "laid at the bottom, a strip keeps its height";
  // Forty steps of 5 take the camera 200 units to the right. The short wait in each gives the
  // strip time to recycle before its edges are read.
  for (int step = 0; step < 40; ++step) {
    camera->transform().SetPosition(camera->transform().position() + glm::vec3(5.0f, 0.0f, 0.0f));
    Wait(0.05);
    // The edges are measured against the screen, 0 at its left and 1 at its right, so these two
    // checks together say that the strip covers the full width.
    EXPECT_GT(strip.BackgroundRight(), 1.0f) << "the strip never ends on screen, step " << step;
    EXPECT_LE(strip.BackgroundLeft(), 0.0f);
  }
}

TEST_F(CarRaceTest, AQuadOfTwoTrianglesGivesOneFourCornerOutline) {
  Start("Lunabel");
  engine::Mesh quad;
  quad.positions = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
  // Normals, uvs and colours are kept per corner, so each list has to be as long as positions.
  quad.normals.assign(4, {0, 0, -1});
  quad.uvs.assign(4, {0, 0});
  quad.colors.assign(4, engine::Color::White());
  // The triangles have the edges 0-1, 1-2, 2-0 and 0-2, 2-3, 3-0. The edge between 0 and 2 occurs
  // twice and so lies inside; the other four close into one loop.
  quad.indices = {0, 1, 2, 0, 2, 3};
  engine::Object& o = Scene().Create("Quad");
  o.Add<engine::MeshRenderer>(engine::MeshRenderer::Settings{.mesh = engine::ShareMesh(std::move(quad))});
  // Added after the renderer, so the mesh is already on the object to be traced. The test adds no
  // PolygonCollider2D itself; the one found below is this component's work.
  o.Add<ColliderCreator>();
  Wait(0.05);
  auto* outline = o.Get<engine::PolygonCollider2D>();
  ASSERT_NE(outline, nullptr);
  ASSERT_EQ(outline->pathCount(), 1u);
  EXPECT_EQ(outline->path(0).size(), 4u) << "the shared diagonal is inside";
}

}  // namespace
}  // namespace car_race::testing
