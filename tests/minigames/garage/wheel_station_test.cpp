// Torvik's station in the real garage scene: the jack's lift, the side list's pull, the pliers
// and the stickers, the pay-day after the repair, and a friend without a stage list.
#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "garage_fixture.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/collect_coins.h"
#include "minigames/garage/fix_button_ui.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/trash_bin.h"
#include "minigames/garage/wheel/fix_wheel.h"
#include "minigames/garage/wheel/jack_controller.h"
#include "minigames/garage/wheel/pliers.h"
#include "minigames/garage/wheel/wheel_fix_ui.h"
#include "minigames/garage/wheel/wheel_repair.h"
#include "minigames/garage/wheel/wheel_sticker.h"
#include "minigames/garage/wheel/wheels.h"

namespace garage {
namespace {

// Plays the wheel repair in the garage scene with window presses and waits, then reads the
// objects' state and the log. The jack test goes the child's own way from the flat wheel, while
// the nail and sticker tests jump into the close-up through StartPlay. ReachStickers completes the
// nails by calls instead of strokes, so the pliers test, which needs its nails in place, does not
// use it. Pointer strokes are timed: a wait after a move lets the scene see that position before
// the next one comes.
class WheelStationTest : public testing::GarageTest {
 protected:
  /// The window point over an interface element's centre.
  glm::vec2 WindowOfUi(engine::Object& o) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre wherever the pivot is.
    // Corners at (100, 200) and (300, 260) give (200, 230), which is then turned from screen into
    // window pixels.
    auto c = o.Get<engine::RectTransform>()->WorldCorners();
    return engine::Screen::ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
  }
  /// The close-up with its nails pulled and the sticker list slid in.
  void ReachStickers() {
    auto& repair = Find<WheelRepair>();
    repair.StartPlay();
    Wait(0.1);
    // One call stands for one nail done, so the count reaches holesCount and the list comes in
    // during the wait below. The count starts over for the stickers: the sticker test still reads
    // 0 fixed holes after this.
    for (int i = 0; i < repair.holesCount(); ++i) repair.CheckCompletePliers();
    Wait(1.2);
  }
  // `n` must name an item that exists, since both lookups are dereferenced at once. A used item is
  // still found while switched off, which lets a test read its activeSelf.
  engine::Object& Item(int n) { return *scene().FindObjectOfType<WheelFixUI>(true)->object().FindDeep("Sticker " + std::to_string(n)); }
  /// Presses a sticker item, pulls it `dx` sideways and on to `to`, then lets go.
  void Pull(engine::Object& item, float dx, glm::vec2 to) {
    glm::vec2 at = WindowOfUi(item);
    Keep(p->Down(at.x, at.y));
    // The sideways move is a step of its own, because the list judges the direction of the pull
    // and a straight line to `to` could be mostly vertical. A `dx` of -100 in a 720 pixel high
    // window is 150 screen pixels, well past the fifty needed.
    Keep(p->Move(at.x + dx, at.y));
    Wait(0.1);
    Keep(p->Move(to.x, to.y));
    Wait(0.1);
    Keep(p->Up());
  }
};

TEST_F(WheelStationTest, TheJackLiftsAfterTwoPumpsAndIgnoresTapsWhileItPumps) {
  Open("Torvik");
  Wait(5.0);
  auto& car = Find<GarageCar>();
  TapWorld(car.FixWheels()->transform().position());
  Wait(3.0);
  auto& jack = Find<JackController>();
  ASSERT_TRUE(jack.isActive()) << "the jack has slid under the car";
  // A flat left tyre tips the car clockwise, a flat right one the other way.
  float sign = car.wheels()->CurrentWheelType() == WheelType::Left ? -1.0f : 1.0f;
  engine::Object& handle = *jack.object().Find("Handle");
  struct Step {
    int taps;
    float tilt;
  };
  // Each row is one more pump on the same jack, so the order matters. Pumps one and two leave the
  // car level, and each of the next two adds 2 degrees.
  for (Step step : {Step{1, 0.0f}, Step{2, 0.0f}, Step{3, 2.0f}, Step{4, 4.0f}}) {
    TapWorld(handle.transform().position());
    TapWorld(handle.transform().position());  // while the handle is down: ignored
    Wait(1.0);
    EXPECT_EQ(jack.jackState(), step.taps);
    float z = car.transform().euler().z;
    // The angle can be read as 0 to 360, where a clockwise tilt of 2 degrees is 358. Taking 360
    // off gives -2, which can be compared with the signed tilt.
    if (z > 180.0f) z -= 360.0f;
    EXPECT_NEAR(z, sign * step.tilt, 0.01f) << "after " << step.taps << " pumps";
  }
  TapWorld(handle.transform().position());
  Wait(0.6);
  EXPECT_EQ(jack.jackState(), 5);
  EXPECT_FALSE(jack.isActive()) << "the fifth pump finishes the jack";
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Torvik","value":"jack")"));
}

TEST_F(WheelStationTest, OnlyASidewaysPullPastFiftyPixelsTakesAnItemOutOfTheList) {
  Open("Torvik");
  ReachStickers();
  auto& item = Item(1);
  auto& button = *item.Get<FixButtonUI>();
  auto& scroll = *scene().FindObjectOfType<WheelFixUI>(true)->object().GetInChildren<engine::ScrollView>(true);
  int pulls = 0;
  button.OnItemOutOfBounds.Add([&] { ++pulls; });
  struct Case {
    // The pull in screen pixels; the loop scales it to the driver's pixels.
    float dx, dy;
    bool pulled;
  };
  // The first two rows stay under fifty sideways pixels, one of them with a long vertical pull
  // that must not count instead. The third is just past the limit, and the last shows that a
  // little vertical drift does no harm.
  for (Case c : {Case{-40, -300, false}, Case{-46, 0, false}, Case{-56, 0, true}, Case{-160, 40, true}}) {
    pulls = 0;
    glm::vec2 at = WindowOfUi(item);
    // The driver's pixels are two thirds of the screen's at this window size.
    float k = 720.0f / 1080.0f;
    Keep(p->Down(at.x, at.y));
    // Half the way first, so the drag arrives in two moves. For -56 this stop is at -28 screen
    // pixels, still inside the limit, and only the second move crosses it.
    Keep(p->Move(at.x + c.dx * k * 0.5f, at.y + c.dy * k * 0.5f));
    Wait(0.05);
    Keep(p->Move(at.x + c.dx * k, at.y + c.dy * k));
    Wait(0.05);
    // Read before the release, so it is the pull itself that is judged. More than one call is
    // accepted, as the question is only whether the item came out.
    EXPECT_EQ(pulls > 0, c.pulled) << c.dx << " sideways, " << c.dy << " up";
    Keep(p->Up());
    Wait(0.6);
    EXPECT_TRUE(scroll.enabled()) << "letting go always gives the list back";
    // The next case starts with the item's picture on, whatever this pull did to it.
    item.Get<engine::Image>()->SetEnabled(true);
  }
}

TEST_F(WheelStationTest, AStickerFliesIntoTheHoleItWasLetGoOverAndIsCountedOnce) {
  Open("Torvik");
  ReachStickers();
  auto& repair = Find<WheelRepair>();
  auto& sticker = Find<WheelSticker>();
  NailHole& hole = *Find<FixWheel>().ActiveHoles().front();
  ASSERT_TRUE(hole.TriggerEnabled()) << "the holes take stickers now";

  // Beside every hole: dropped, and its item is back in the list.
  Pull(Item(1), -100, WindowOf({0.0f, 3.2f, 0.0f}));
  Wait(0.6);
  EXPECT_EQ(repair.fixedHoles(), 0);
  EXPECT_FALSE(sticker.following());
  EXPECT_TRUE(Item(1).Get<engine::Image>()->enabled());

  // Over a hole: the flight switches its trigger off, yet the sticker still lands in it.
  Pull(Item(1), -100, WindowOf(hole.transform().position()));
  Wait(0.6);
  EXPECT_TRUE(hole.HasSticker());
  EXPECT_FALSE(hole.TriggerEnabled());
  EXPECT_EQ(repair.fixedHoles(), 1);
  EXPECT_EQ(sticker.hole(), nullptr) << "nothing is left chosen for the next sticker";
  EXPECT_FALSE(Item(1).activeSelf()) << "the used item leaves the list";
}

TEST_F(WheelStationTest, AnItemPulledWhileAStickerFliesStaysInTheList) {
  Open("Torvik");
  ReachStickers();
  auto& repair = Find<WheelRepair>();
  // The flag is set by hand instead of timing a real flight, so it holds through the whole stroke.
  repair.movingSticker = true;
  Pull(Item(2), -100, WindowOf({0.0f, 3.2f, 0.0f}));
  Wait(0.2);
  EXPECT_TRUE(Item(2).Get<engine::Image>()->enabled());
  EXPECT_FALSE(Find<WheelSticker>().following());
}

TEST_F(WheelStationTest, ThePliersPullOneNailAtATimeAndTheBinCountsItOnce) {
  Open("Torvik");
  auto& repair = Find<WheelRepair>();
  repair.StartPlay();
  Wait(3.8);
  auto& fixWheel = Find<FixWheel>();
  ASSERT_GE(fixWheel.ActiveHoles().size(), 2u);
  NailHole& first = *fixWheel.ActiveHoles()[0];
  NailHole& second = *fixWheel.ActiveHoles()[1];
  auto& pliers = Find<Pliers>();
  engine::Object& jaws = *pliers.object().Find("Jaws");
  // The pointer leads the pliers, not their jaws, so jawsTo takes this offset off its target. With
  // jaws at (0.5, 1, 0) from the pliers, a nail at (2, 3, 0) needs the pliers at (1.5, 2, 0).
  glm::vec3 reach = jaws.transform().position() - pliers.transform().position();
  auto jawsTo = [&](glm::vec3 world) {
    glm::vec2 w = WindowOf(world - reach);
    Keep(p->Move(w.x, w.y));
    Wait(0.1);
  };
  glm::vec2 button = WindowOfUi(*scene().FindObjectOfType<WheelFixUI>(true)->pliersButton()->object().parent()->Find("Pliers Button"));
  // This press is held until the Up at the end, so the jawsTo moves in between are one single
  // drag.
  Keep(p->Down(button.x, button.y));
  Wait(0.1);
  ASSERT_TRUE(pliers.grabbed());
  // Measured again now that the pliers are in the hand, in case the grab changed their pose. The
  // lambda holds `reach` by reference and so uses the new value.
  reach = jaws.transform().position() - pliers.transform().position();

  jawsTo(first.transform().position());
  EXPECT_FALSE(first.HasNail());
  EXPECT_EQ(pliers.state(), Pliers::PliersState::TakeNail);
  jawsTo(second.transform().position());
  EXPECT_TRUE(second.HasNail()) << "one nail in the jaws at a time";

  glm::vec3 mouth = Find<TrashBin>().transform().position() + glm::vec3(0.0f, 1.7f, 0.0f);
  jawsTo(mouth);
  // Moving off the mouth and back makes a second touch within a few tenths of a second, while the
  // first nail is still on its way.
  jawsTo(mouth + glm::vec3(1.5f, 1.5f, 0.0f));
  jawsTo(mouth);
  Wait(0.6);
  EXPECT_EQ(repair.fixedHoles(), 1) << "touching the bin twice while the nail flies counts it once";
  jawsTo(first.transform().position());
  EXPECT_NE(pliers.state(), Pliers::PliersState::TakeNail) << "a pulled hole has nothing more to give";
  Keep(p->Up());
}

TEST_F(WheelStationTest, PayDayClosesTheDoorTwiceAndPaysTenACoinOnce) {
  Open("Torvik");
  Wait(5.0);
  auto& coins = Find<CollectCoins>();
  auto& frame = Find<minigames::CoinFrame>();
  // Hidden first, so that finding it active below proves StartScene brought it up.
  frame.Hide();
  int finished = 0;
  // Added before the scene starts, and counted rather than flagged, so that a second finish would
  // show as 2.
  coins.CompleteCollectCoin.Add([&] { ++finished; });
  coins.StartScene(Find<GarageCar>(), Find<CharacterGarage>());
  EXPECT_TRUE(frame.object().activeSelf()) << "the counter shows for the coins";
  Wait(14.0);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(frame.Coins(), 50);
  EXPECT_FALSE(Find<GarageCar>().object().activeSelf()) << "the car is put away behind the door";
}

TEST_F(WheelStationTest, AFriendWithoutAStageListPlaysWithoutABarAndCanLeave) {
  Open("ToChange", R"({"characters":[{"name":8,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":8}})");
  // The bar says once that it has nothing to show.
  std::erase_if(errors, [](const std::string& e) { return e.find("No stages data") != std::string::npos; });
  Wait(1.0);
  auto* bar = scene().FindObjectOfType<minigames::ActivityProgressBar>(false);
  EXPECT_EQ(bar, nullptr) << "no bar";
  Keep(p->Targets());
  const auto* home = p->FindTarget("GameView/Home");
  ASSERT_NE(home, nullptr);
  Keep(p->Tap(home->x, home->y));
  Wait(0.8);
  // The targets are listed again because the exit button came with the press on Home and was not
  // there to be found before.
  Keep(p->Targets());
  const auto* exit = p->FindTarget("Exit");
  ASSERT_NE(exit, nullptr);
  Keep(p->Tap(exit->x, exit->y));
  Wait(1.5);
  EXPECT_EQ(Keep(p->Wait(0.1)).scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Garage","value":"ToChange")"));
  // The street has no picture of this stand-in friend.
  std::erase_if(errors, [](const std::string& e) { return e.find("Blueprint") != std::string::npos; });
  EXPECT_EQ(Garage::PlaySound("CarComing"), nullptr) << "the garage's sounds went with its scene";
}

}  // namespace
}  // namespace garage
