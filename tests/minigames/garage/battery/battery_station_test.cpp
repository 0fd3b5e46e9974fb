// Dunmo's battery station in the real garage scene: plugs go only into sockets of their colour,
// the cables step waits for the last lamp, the clamps keep below the bay's edge and bite only on
// their own terminal, and the pedal fills the charge bar one press at a time.
#include <algorithm>
#include <cmath>
#include <string>

#include "../garage_fixture.h"
#include "engine/ui/rect_transform.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/garage/battery/battery_charger.h"
#include "minigames/garage/battery/battery_scene.h"
#include "minigames/garage/battery/cable.h"
#include "minigames/garage/battery/cable_item.h"
#include "minigames/garage/battery/clamp.h"
#include "minigames/garage/battery/dunmo_gameplay.h"
#include "minigames/garage/battery/energy_point.h"
#include "minigames/garage/battery/pedal.h"
#include "minigames/garage/battery/pedal_charger.h"
#include "minigames/garage/battery/progress_bar.h"
#include "minigames/garage/battery/sensor.h"
#include "minigames/garage/collect_coins.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/panel.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/framework/button_2d.h"

namespace garage {
namespace {

// Plays the battery station by pointer input and scene time, then reads the results from the live
// components. The helpers build on one another: ReachCables opens the close-up, PlugAll fills the
// three sockets, and ReachClamps waits until the clamps can be dragged. Each stage unlocks the
// next, so a test that skips a wait would press on things that are not there yet. This save puts
// character 2 in the game and is what the tests here open the garage with.
constexpr const char* kDunmo = R"({"gameData":{"gameCharacter":2},"characters":[{"name":2,"clothers":[],"carriedPrizes":[]}]})";
// A plug settles in a second, then its lamp flashes seven passes of 0.4 s.
constexpr double kSettle = 1.0;
constexpr double kFlash = 7 * 0.4;

class BatteryStationTest : public testing::GarageTest {
 protected:
  // Corners 0 and 2 are opposite, so their average is the centre of the element. The result is
  // turned into window coordinates because that is what the pointer calls take.
  glm::vec2 WindowOfUi(engine::Object& o) {
    auto c = o.Get<engine::RectTransform>()->WorldCorners();
    return engine::Screen::ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
  }
  /// Drives the car in, presses the energy button and waits for the cable cards.
  void ReachCables() {
    Open("Dunmo", kDunmo);
    Wait(5.0);
    TapWorld(Find<GarageCar>().FixEnergy()->transform().position());
    // The close-up needs this time after the tap before its cards can be dragged.
    Wait(3.5);
  }
  Cable& Socket(CableType type) {
    for (auto* c : FindAll<Cable>())
      if (c->CableType() == type) return *c;
    // Throwing lets the helper return a reference, and a missing socket ends the test with a
    // message instead of a null dereference.
    throw std::runtime_error("no socket of that colour");
  }
  CablePartUIItem* Card(CableType type) {
    // A card already marked for destruction is passed over even while the scene still lists it.
    // Null therefore means that the card is used up, which one test expects, so this does not
    // throw as Socket does.
    for (auto* c : FindAll<CablePartUIItem>())
      if (c->CableType() == type && !c->object().destroyRequested()) return c;
    return nullptr;
  }
  /// Carries a card from the strip to a point of the world and lets go there.
  void Plug(CableType type, glm::vec3 to) {
    CablePartUIItem* card = Card(type);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_NE(card, nullptr);
    glm::vec2 at = WindowOfUi(card->object());
    Keep(p->Down(at.x, at.y));
    // A short sideways move and a pause come before the long jump, so the drag is under way before
    // the card heads for its target.
    Keep(p->Move(at.x - 60, at.y));
    Wait(0.1);
    glm::vec2 w = WindowOf(to);
    Keep(p->Move(w.x, w.y));
    Wait(0.2);
    Keep(p->Up());
    Wait(0.1);
  }
  void PlugAll() {
    // Plug waits only about 0.4 s in total, less than one plug needs to settle and flash. The
    // three lamps therefore overlap, and the yellow one, plugged last, is the last to finish.
    for (CableType type : {CableType::Green, CableType::Red, CableType::Yellow}) Plug(type, Socket(type).transform().position());
  }
  EnergyPoint& Terminal(EnergyPointType type) {
    for (auto* t : FindAll<EnergyPoint>())
      if (t->EnergyPointType() == type) return *t;
    throw std::runtime_error("no terminal of that sign");
  }
  Clamp& ClampOf(EnergyPointType type) {
    for (auto* c : FindAll<Clamp>())
      if (c->EnergyPointType() == type) return *c;
    throw std::runtime_error("no clamp of that sign");
  }
  /// Presses a clamp, carries it through `via` in small steps, and lets go unless told not to.
  void Drag(Clamp& clamp, std::initializer_list<glm::vec3> via, bool letGo = true) {
    // The press lands 0.9 above the clamp's origin, on its body. Once dragged, the origin goes to
    // the finger itself and the 0.9 is not kept: a finger at start.y + 0.4 puts the clamp at
    // start.y + 0.4.
    glm::vec2 at = WindowOf(clamp.transform().position() + glm::vec3(0.0f, 0.9f, 0.0f));
    Keep(p->Down(at.x, at.y));
    Wait(0.05);
    for (glm::vec3 point : via) {
      glm::vec2 w = WindowOf(point);
      Keep(p->Move(w.x, w.y));
      Wait(0.1);
    }
    // With letGo false the pointer stays down, so the caller has to send the Up before starting
    // another press.
    if (letGo) Keep(p->Up());
  }
  void ReachClamps() {
    ReachCables();
    PlugAll();
    // That is 1.0 + 2.8 + 1.3 = 5.1 s after the last plug, enough for the last lamp to finish and
    // the cover to slide aside.
    Wait(kSettle + kFlash + 1.3);
  }
  // The garage's overall progress, not the charge bar: in these tests it reads 0 at the cables, 1
  // once they are done and 2 when the battery is charged.
  int BarStage() { return Find<minigames::ActivityProgressBar>().currentStage(); }
  float NeedleAngle() {
    engine::Object& gauge = Find<Sensor>().object();
    for (size_t i = 0; i < gauge.childCount(); ++i)
      if (gauge.child(i).name() == "Needle") {
        // Brings the angle into the range from -180 up to 180, so that readings can be subtracted
        // without a jump at the full turn. For example, 350 + 540 = 890, which leaves 170 after
        // fmod, and 170 - 180 = -10.
        float a = std::fmod(gauge.child(i).transform().localAngle() + 540.0f, 360.0f) - 180.0f;
        return a;
      }
    throw std::runtime_error("the gauge has no needle");
  }
};

TEST_F(BatteryStationTest, APlugGoesOnlyIntoTheSocketOfItsColour) {
  ReachCables();
  auto& scene = Find<BatteryScene>();
  ASSERT_EQ(FindAll<CablePartUIItem>().size(), 3u) << "one card per colour in the strip";
  Plug(CableType::Green, Socket(CableType::Red).transform().position());
  // Waits as long as a correct plug would take, so a wrongly accepted cable would have been
  // counted by the checks below.
  Wait(kSettle + kFlash);
  EXPECT_NE(Card(CableType::Green), nullptr) << "the wrong socket leaves the card in the strip";
  EXPECT_EQ(scene.countCableFix(), 0);

  Plug(CableType::Green, Socket(CableType::Green).transform().position());
  // The card goes at once but the cable is counted later, so the card is checked now and the count
  // only after the lamp has flashed.
  Wait(0.2);
  EXPECT_EQ(Card(CableType::Green), nullptr) << "the card is used up as the plug goes in";
  Wait(kSettle + kFlash);
  EXPECT_EQ(scene.countCableFix(), 1);
  EXPECT_EQ(BarStage(), 0) << "one cable of three is no step yet";
}

TEST_F(BatteryStationTest, TheCablesStepComesWhenTheLastLampHasFlashedAndTheCoverSlidesAway) {
  ReachCables();
  auto& scene = Find<BatteryScene>();
  auto& charger = Find<BatteryCharger>();
  PlugAll();
  // This is 3.2 s after the last plug, while its lamp runs until about 3.8 s. The next wait ends
  // at 4.0 s, just past the flash, and the one after it at 5.2 s, when the cover is aside.
  Wait(kSettle + kFlash - 0.6);
  EXPECT_EQ(BarStage(), 0) << "the last lamp is still flashing";
  EXPECT_FALSE(charger.object().activeSelf());
  Wait(0.8);
  EXPECT_EQ(scene.countCableFix(), 3);
  EXPECT_EQ(BarStage(), 1);
  EXPECT_FALSE(Find<Panel>().object().activeSelf()) << "the strip is put away";
  Wait(1.2);
  EXPECT_TRUE(charger.object().activeSelf()) << "the clamps come once the cover is aside";
  EXPECT_EQ(charger.clamps().size(), 2u);
  EXPECT_EQ(BarStage(), 1) << "the step is counted once";
}

TEST_F(BatteryStationTest, AClampStaysBelowTheBaysEdgeAndBitesOnlyOnItsOwnTerminal) {
  ReachClamps();
  Clamp& plus = ClampOf(EnergyPointType::Plus);
  Clamp& minus = ClampOf(EnergyPointType::Minus);
  glm::vec3 start = minus.transform().position();

  // Pulled up past the edge it keeps the height it had there; below the clamp again it follows.
  Drag(minus, {start + glm::vec3(0.0f, 1.5f, 0.0f), {start.x, 2.0f, 0.0f}, {start.x + 0.5f, 3.0f, 0.0f}}, false);
  // The finger now rests at height 3.0 and half a unit to the right. Only the height is held back,
  // while x keeps following, so the two axes are checked separately.
  float held = minus.transform().position().y;
  EXPECT_LE(held, Clamp::kCeiling + 0.01f);
  // Guards against a clamp that passes the ceiling check merely because it never moved: it must
  // have risen by more than one unit.
  EXPECT_GT(held, start.y + 1.0f);
  EXPECT_NEAR(minus.transform().position().x, start.x + 0.5f, 0.05f) << "sideways it still follows";
  glm::vec2 low = WindowOf({start.x, start.y + 0.4f, 0.0f});
  Keep(p->Move(low.x, low.y));
  Wait(0.1);
  EXPECT_NEAR(minus.transform().position().y, start.y + 0.4f, 0.05f);
  Keep(p->Up());
  Wait(0.1);
  EXPECT_NEAR(glm::distance(minus.transform().position(), start), 0.0f, 0.01f) << "let go, it jumps back";

  // Over the other sign's terminal it is ignored and comes back; on its own it bites on.
  glm::vec3 plusPost = Terminal(EnergyPointType::Plus).transform().position();
  glm::vec3 minusPost = Terminal(EnergyPointType::Minus).transform().position();
  // The path goes to the post's x at height -2.0 first and then up to -1.2, so the clamp meets the
  // terminal from below.
  Drag(minus, {{plusPost.x, -2.0f, 0.0f}, {plusPost.x, -1.2f, 0.0f}});
  Wait(0.7);
  EXPECT_FALSE(minus.isComplete());
  EXPECT_NEAR(glm::distance(minus.transform().position(), start), 0.0f, 0.01f);
  Drag(plus, {{plusPost.x, -2.0f, 0.0f}, {plusPost.x, -1.2f, 0.0f}});
  Wait(0.7);
  EXPECT_TRUE(plus.isComplete());
  EXPECT_NEAR(plus.transform().position().x, plusPost.x, 0.01f);
  // A clamp that has bitten sits 0.76 above the terminal's origin, whatever height the finger let
  // go at.
  EXPECT_NEAR(plus.transform().position().y, plusPost.y + 0.76f, 0.01f);
  // The list holds the clamps still to be attached, so it drops from 2 to 1 here.
  EXPECT_EQ(Find<BatteryCharger>().clamps().size(), 1u);
  // An attached clamp no longer answers the finger.
  Drag(plus, {{0.0f, -4.0f, 0.0f}});
  Wait(0.2);
  EXPECT_NEAR(plus.transform().position().y, plusPost.y + 0.76f, 0.01f);
  EXPECT_FALSE(Find<PedalCharger>().object().activeSelf()) << "the charger waits for both clamps";
  Drag(minus, {{minusPost.x, -2.0f, 0.0f}, {minusPost.x, -1.2f, 0.0f}});
  Wait(0.7);
  EXPECT_TRUE(Find<PedalCharger>().object().activeSelf());
}

TEST_F(BatteryStationTest, TheClampHintSlidesTowardsTheChargerNotATerminal) {
  ReachCables();
  PlugAll();
  // Adds up to 5.8 s after the last plug, at which point the hint must be showing and its hand
  // already well along its slide.
  Wait(kSettle + kFlash + 1.0 + 0.1 + 0.9);
  auto& helper = Find<minigames::Helper>();
  ASSERT_TRUE(helper.object().activeSelf());
  glm::vec3 hand = helper.transform().position();
  // The hand lives in screen space and the charger and terminal in the world, so both are
  // converted before distances are compared.
  glm::vec3 charger = ScreenPointOf(Find<PedalCharger>().transform().position());
  glm::vec3 post = ScreenPointOf(Terminal(EnergyPointType::Plus).transform().position());
  EXPECT_LT(glm::distance(hand, charger), glm::distance(hand, post));
}

TEST_F(BatteryStationTest, EachPedalPressFillsOneCellAndAFullBarEndsTheStation) {
  ReachClamps();
  for (EnergyPointType type : {EnergyPointType::Plus, EnergyPointType::Minus}) {
    glm::vec3 post = Terminal(type).transform().position();
    Drag(ClampOf(type), {{post.x, -2.0f, 0.0f}, {post.x, -1.2f, 0.0f}});
    Wait(0.7);
  }
  auto& pedal = Find<Pedal>();
  auto& bar = Find<ProgressBar>();
  auto& gauge = Find<Sensor>();
  auto& station = Find<DunmoGameplay>();
  float empty = NeedleAngle();
  // With a single cell the first press would already fill the bar, and the checks of a partly
  // filled bar below could not hold.
  ASSERT_GT(bar.cellCount(), 1u);
  glm::vec3 at = pedal.transform().position() + glm::vec3(0.0f, 0.5f, 0.0f);

  // A press while the pedal is still down counts nothing.
  TapWorld(at);
  Wait(0.4);
  TapWorld(at);
  Wait(1.5);
  EXPECT_EQ(bar.Stage(), 1);
  EXPECT_NEAR(NeedleAngle(), empty - gauge.angleStep(), 0.5f) << "the needle steps once per counted press";
  // Stops one press short of full. With five cells, i runs from 1 to 3, and those three presses on
  // top of the one already counted give stage 4.
  for (size_t i = 1; i + 1 < bar.cellCount(); ++i) {
    TapWorld(at);
    // The pedal has to be up again before the next tap, or the press would be ignored like the
    // second one above.
    Wait(1.2);
  }
  EXPECT_EQ(bar.Stage(), static_cast<int>(bar.cellCount()) - 1);
  EXPECT_FALSE(station.isComplete());
  EXPECT_EQ(BarStage(), 1);
  TapWorld(at);
  Wait(1.9);
  EXPECT_EQ(bar.Stage(), static_cast<int>(bar.cellCount()));
  // Measured from the first reading, so a single missed or doubled needle step during the run
  // would show up here.
  EXPECT_NEAR(NeedleAngle(), empty - gauge.angleStep() * static_cast<float>(bar.cellCount()), 0.5f);
  EXPECT_EQ(pedal.State(), PedalState::Complete);
  EXPECT_TRUE(station.isComplete());
  EXPECT_EQ(BarStage(), 2);
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dunmo","value":"battery")"));
  TapWorld(at);
  Wait(1.2);
  EXPECT_EQ(bar.Stage(), static_cast<int>(bar.cellCount())) << "a full bar takes no more";

  // The door brings the workshop back, and the coins come.
  Wait(3.0);
  EXPECT_FALSE(Find<BatteryScene>().object().activeSelf());
  EXPECT_TRUE(Find<GarageScene>().object().activeSelf());
  EXPECT_TRUE(Find<GarageCar>().object().activeSelf());
}

}  // namespace
}  // namespace garage
