// Jelvy's station played through by finger: the bad things to the bin, Done, the patches, the
// window and the paint, with the wrong moves a child makes on the way.
#include <set>

#include "../../../routes/garage_entry.h"
#include "../garage_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/garage/body/car_window.h"
#include "minigames/garage/body/dent.h"
#include "minigames/garage/body/jelvy_garage_gameplay.h"
#include "minigames/garage/body/patch_item.h"
#include "minigames/garage/body/spray.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/panel.h"
#include "minigames/garage/trash_bin.h"

namespace garage::testing {
namespace {

// Plays the body station with a finger from start to end: dents are cleared into the bin, Done
// brings the patch cards, then the window is changed and the patches are painted. Arrive opens the
// garage and presses the fix button, and ClearDents and PatchAll carry out whole stages so that
// later tests can start further on. The order matters, because each stage offers its cards or
// tools only when the one before is finished. Progress is read from the station's dents, the parts
// panel, the bar and the log.
constexpr const char* kJelvyPlays =
    R"({"characters":[{"name":3,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":3}})";

class BodyStationTest : public GarageTest {
 protected:
  void Arrive() {
    Open("", kJelvyPlays);
    Wait(5.0);
    Keep(p->Targets());
    const auto* fix = p->FindTarget("Fix Dents");
    // A failure here returns from Arrive only, so the test that called it still runs on.
    ASSERT_NE(fix, nullptr);
    Keep(p->Tap(fix->x, fix->y));
    Wait(3.0);
  }
  JelvyGarageGameplay& station() { return Find<JelvyGarageGameplay>(); }
  // The drop point is 1.7 above the bin's origin, at its opening.
  glm::vec3 BinMouth() { return Find<TrashBin>().transform().position() + glm::vec3(0.0f, 1.7f, 0.0f); }

  // The drag passes through the halfway point before the end: from (100, 100) to (300, 200) it
  // goes by (200, 150), so the finger does not jump the whole way in one move.
  void DragWindow(glm::vec2 from, glm::vec2 to, double hold = 0.2) {
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, from, {(from + to) * 0.5f, to}, {-20.0f, -10.0f}, hold);
  }
  void DragWorld(glm::vec3 from, glm::vec3 to, double hold = 0.2) { DragWindow(WindowOf(from), WindowOf(to), hold); }
  /// Drags a card of the parts strip, found by the end of its name, onto a point of the world.
  void DragCard(const std::string& card, glm::vec3 to, double hold = 0.2) {
    Keep(p->Targets());
    const auto* c = p->FindTarget(card);
    ASSERT_NE(c, nullptr) << card;
    DragWindow({c->x, c->y}, WindowOf(to), hold);
  }

  void ClearDents() {
    // Works on a copy of the list, so the loop does not depend on the station leaving its own list
    // unchanged while the drags run.
    std::vector<engine::Ref<Dent>> dents = station().dents();
    for (auto& d : dents) DragWorld(d->transform().position() + glm::vec3(0.0f, 0.1f, 0.0f), BinMouth());
  }
  std::string CardFor(PatchType t) {
    // A shape other than Romb or Circle falls through to the star card, so a new PatchType would
    // need its own branch here.
    return t == PatchType::Romb ? "patch_rhomb" : t == PatchType::Circle ? "patch_circle" : "patch_star";
  }
  void PatchAll() {
    std::vector<engine::Ref<Dent>> dents = station().dents();
    for (auto& d : dents) {
      DragCard(CardFor(d->dentData().patchType), d->transform().position(), 0.3);
      // Gives the patch time to set on its dent before the next card is dragged.
      Wait(1.3);
    }
  }
  glm::vec3 WindowMiddle() { return Find<GarageCar>().carWindow()->Middle(); }
  // The tests compare this with a value taken on arrival rather than with a fixed number, so the
  // bar's starting stage does not matter to them.
  int Cells() { return Find<minigames::ActivityProgressBar>().currentStage(); }
};

TEST_F(BodyStationTest, ThreeDifferentDentsWithTheirItemsAndABrokenWindow) {
  Open("", kJelvyPlays);
  // Stops before the fix button is pressed, unlike Arrive, because the items must still be locked
  // for the checks below.
  Wait(1.0);
  const auto& dents = station().dents();
  ASSERT_EQ(dents.size(), 3u);
  // Sets drop duplicates, so a size of 3 proves that no dent was picked twice and that no two
  // dents ask for the same shape.
  std::set<Dent*> distinct;
  std::set<PatchType> shapes;
  for (const auto& d : dents) {
    distinct.insert(d.get());
    shapes.insert(d->dentData().patchType);
    EXPECT_TRUE(d->object().activeSelf());
    EXPECT_TRUE(d->IsActive());
    EXPECT_FALSE(d->dentItem()->canMoveNow()) << "the items wait for the fix button";
  }
  EXPECT_EQ(distinct.size(), 3u);
  EXPECT_EQ(shapes.size(), 3u);
  EXPECT_EQ(Find<GarageCar>().dents().size(), 1u) << "the picked dents leave the car's list";
  CarWindow& window = *Find<GarageCar>().carWindow();
  // The whole pane is hidden by switching off its renderer, the broken one by switching off its
  // object, so the two are checked differently.
  EXPECT_FALSE(window.Glass()->enabled());
  EXPECT_TRUE(window.BrokenGlass()->object().activeSelf());
}

TEST_F(BodyStationTest, ItemsGoToTheBinThenDoneThenPatchesOfTheRightShape) {
  Arrive();
  int before = Cells();
  auto& bin = Find<TrashBin>();
  ASSERT_TRUE(bin.object().activeSelf());
  auto* done = scene().FindObjectOfType<minigames::Button2D>(true);
  std::vector<engine::Ref<Dent>> dents = station().dents();

  // Let go beside the bin: it comes back and nothing counts.
  DragWorld(dents[0]->transform().position(), BinMouth() + glm::vec3(4.0f, 2.0f, 0.0f));
  EXPECT_TRUE(dents[0]->IsActive());

  DragWorld(dents[0]->transform().position() + glm::vec3(0.0f, 0.1f, 0.0f), BinMouth());
  DragWorld(dents[1]->transform().position() + glm::vec3(0.0f, 0.1f, 0.0f), BinMouth());
  EXPECT_FALSE(dents[0]->IsActive());
  // Two of the three items are in, and the bin has to stay until the last one.
  EXPECT_TRUE(bin.object().activeSelf());
  DragWorld(dents[2]->transform().position() + glm::vec3(0.0f, 0.1f, 0.0f), BinMouth());
  EXPECT_FALSE(bin.object().activeSelf()) << "the bin goes as Done comes";
  Keep(p->Targets());
  const auto* doneTarget = p->FindTarget("Done");
  ASSERT_NE(doneTarget, nullptr);
  (void)done;
  Keep(p->Tap(doneTarget->x, doneTarget->y));
  Wait(0.3);
  EXPECT_EQ(Find<Panel>().Items().size(), 3u);

  // A patch of another shape touches the first dent: it is not taken, and goes back to its card.
  PatchType wrong = dents[0]->dentData().patchType == PatchType::Star ? PatchType::Circle : PatchType::Star;
  // The wrong shape is Circle for a star dent and Star for the others, so it never matches the
  // first dent by chance.
  DragCard(CardFor(wrong), dents[0]->transform().position());
  EXPECT_EQ(dents[0]->dentState(), Dent::DentState::WithItem);
  EXPECT_EQ(Find<Panel>().Items().size(), 3u);
  for (auto& card : Find<Panel>().Items()) {
    // Each card must still exist and its dragged sprite must be hidden again, which shows that the
    // refused patch went back to the strip.
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->spriteItem()->object().activeSelf());
  }

  PatchAll();
  for (auto& d : dents) {
    EXPECT_EQ(d->dentState(), Dent::DentState::Fixed);
    ASSERT_NE(d->patchItem(), nullptr);
    // The patch becomes a child of its dent and so moves along with it.
    EXPECT_TRUE(d->patchItem()->object().IsChildOf(d->object()));
  }
  EXPECT_TRUE(Logged("bad_items_removal_and_dent_fixer"));
  EXPECT_EQ(Cells(), before) << "the bar waits for the glass";
}

TEST_F(BodyStationTest, GlassThenPaintFinishTheCarAndMoveTheBarTwice) {
  Arrive();
  int before = Cells();
  ClearDents();
  Keep(p->Targets());
  const auto* done = p->FindTarget("Done");
  ASSERT_NE(done, nullptr);
  Keep(p->Tap(done->x, done->y));
  Wait(0.3);
  Keep(p->Shot(PUDDLEWICK_BUILD_DIR "/body_station_patches.png"));
  PatchAll();
  Wait(0.5);
  CarWindow& window = *Find<GarageCar>().carWindow();

  // The broken pane goes to the bin like the dent items; only then are the new panes offered.
  DragWorld(WindowMiddle(), BinMouth());
  EXPECT_FALSE(window.BrokenGlass()->object().activeSelf());
  Wait(1.2);
  ASSERT_EQ(Find<Panel>().Items().size(), 3u) << "every pane is offered";
  EXPECT_FALSE(Find<TrashBin>().object().activeSelf());

  // Pane names count from 1 while the type counts from 0. For type 2 the right pane is "Pane 3",
  // and the wrong one wraps round: (2 + 1) % 3 + 1 gives "Pane 1".
  std::string own = "Pane " + std::to_string(static_cast<int>(window.garageCarType()) + 1);
  std::string other = "Pane " + std::to_string((static_cast<int>(window.garageCarType()) + 1) % 3 + 1);
  DragCard(other, WindowMiddle());
  Wait(1.2);
  EXPECT_FALSE(window.Glass()->enabled()) << "a pane of another kind does not fit";
  DragCard(own, WindowMiddle());
  Wait(1.3);
  EXPECT_TRUE(window.Glass()->enabled());
  EXPECT_TRUE(Logged("glass_changer"));
  // Patches and glass together make one step of the bar; the paint makes the second.
  EXPECT_EQ(Cells(), before + 1);

  Wait(2.2);
  Keep(p->Shot(PUDDLEWICK_BUILD_DIR "/body_station_spray.png"));
  Spray* spray = scene().FindObjectOfType<Spray>(true);
  ASSERT_NE(spray, nullptr);
  std::vector<glm::vec3> patches;
  // Positions are copied before painting starts, because the station's list of dents is empty once
  // the paint is done.
  for (auto& d : station().dents()) patches.push_back(d->transform().position());
  ASSERT_EQ(patches.size(), 3u);
  // The can hangs below the finger's mist: aim the mist at each patch in turn.
  glm::vec3 grab = spray->transform().position() + glm::vec3(-0.2f, 1.2f, 0.0f);
  // Where the mist sits relative to the finger. Subtracting it from the target puts the mist on
  // the patch: for a patch at (1, 0) the finger goes to (1.72, -2.2).
  glm::vec3 mist = glm::vec3(-0.72f, 2.2f, 0.0f);
  glm::vec2 from = WindowOf(grab);
  Keep(p->Down(from.x, from.y));
  Keep(p->Move(from.x - 20.0f, from.y));
  Wait(0.1);
  // The finger stays down between patches and rests 1.4 s on each, which is long enough to paint
  // it fully.
  for (glm::vec3 at : patches) {
    glm::vec2 to = WindowOf(at - mist);
    Keep(p->Move(to.x, to.y));
    Wait(1.4);
  }
  Keep(p->Up());
  Wait(0.3);
  EXPECT_TRUE(station().dents().empty());
  EXPECT_TRUE(Logged("car_painting"));
  EXPECT_EQ(Cells(), before + 2);
}

// The work view on a wide phone: the strip keeps to the right edge, the car and bin in view.
TEST_F(BodyStationTest, WideScreenWorkView) {
  // Builds its own run at 2520 by 1080 instead of calling Arrive. The save must be on disk before
  // the Playtest is made, so the preference store is written and closed in its own block first.
  dir = routes::Fresh("garage-body-wide");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", kJelvyPlays);
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = "Garage";
  o.width = 2520;
  o.height = 1080;
  // Replaces the fixture's run, so Keep, Wait and ClearDents below act on the wide window.
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  Wait(5.0);
  Keep(p->Targets());
  const auto* fix = p->FindTarget("Fix Dents");
  ASSERT_NE(fix, nullptr);
  Keep(p->Tap(fix->x, fix->y));
  Wait(3.0);
  ClearDents();
  Keep(p->Targets());
  const auto* done = p->FindTarget("Done");
  ASSERT_NE(done, nullptr);
  Keep(p->Tap(done->x, done->y));
  Wait(0.5);
  Keep(p->Shot(PUDDLEWICK_BUILD_DIR "/body_station_wide.png"));
  Keep(p->Targets());
  for (const char* card : {"patch_rhomb", "patch_circle", "patch_star"}) {
    const auto* c = p->FindTarget(card);
    ASSERT_NE(c, nullptr) << card;
    // The card's centre must lie in the last fifth of the width, between 2016 and 2520.
    EXPECT_GT(c->x, 2520.0f * 0.8f) << "the strip keeps to the right edge";
    EXPECT_LT(c->x, 2520.0f);
  }
}

}  // namespace
}  // namespace garage::testing
