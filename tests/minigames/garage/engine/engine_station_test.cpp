// Dabbit's engine station in the real garage scene: which parts go missing, how a pulled part
// lands or comes back, two parts in the air at once, the oil can, the grease, and the hand-over.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "../garage_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/engine/engine.h"
#include "minigames/garage/engine/engine_cleaning.h"
#include "minigames/garage/engine/engine_detail.h"
#include "minigames/garage/engine/engine_detail_object.h"
#include "minigames/garage/engine/engine_dirt.h"
#include "minigames/garage/engine/engine_fix_button_ui.h"
#include "minigames/garage/engine/engine_oil_can.h"
#include "minigames/garage/engine/engine_repair.h"
#include "minigames/garage/engine/engine_spray.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/framework/button_2d.h"

namespace garage {
namespace {

// Plays the garage scene through the playtest driver, with real presses and moves at window
// points, and reads the result from the scene's own pieces. A test first calls ReachParts, or
// OpenOn for another window size, because the other helpers need the running game in `p` and the
// close-up on screen. From there Pull carries a part from its list button to a point in the world,
// and the checks compare places, buttons and the progress bar. Time moves through the waits, whose
// lengths follow the slides, glides and clips they have to outlast or stop short of.
constexpr const char* kDabbit = R"({"gameData":{"gameCharacter":7},"characters":[{"name":7,"clothers":[],"carriedPrizes":[]}]})";
// Where the nozzle's spray lands, from the point of the can the finger holds.
constexpr glm::vec3 kNozzleReach{0.94f, 2.55f, 0.0f};

class EngineStationTest : public testing::GarageTest {
 protected:
  // Averages two opposite corners to get the middle of the element, so the press lands on it
  // wherever its pivot is, then converts the point to the window coordinates the driver takes.
  glm::vec2 WindowOfUi(engine::Object& o) {
    auto c = o.Get<engine::RectTransform>()->WorldCorners();
    return engine::Screen::ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
  }
  /// Drives the car in, presses the engine button and waits for the side list.
  void ReachParts() {
    Open("Dabbit", kDabbit);
    Wait(5.0);
    // The tap point is worked out once from where the motor is now, so the car must have stopped
    // by the end of the wait above.
    TapWorld(Find<GarageCar>().FixMotor()->transform().position());
    Wait(3.5);
  }
  // A place counts as empty while shown() is true; it turns false once its part has landed. The
  // list is a copy taken now, so it does not follow later changes.
  std::vector<EngineDetail*> EmptyPlaces() {
    std::vector<EngineDetail*> out;
    for (auto* d : FindAll<EngineDetail>())
      if (d->shown()) out.push_back(d);
    return out;
  }
  // Finds buttons of inactive objects too, which lets a test look at the button of a part already
  // placed. Gives null when no button has that type.
  EngineFixButtonUI* Button(EngineDetailType type) {
    for (auto* b : FindAll<EngineFixButtonUI>())
      if (b->EngineDetailType() == type) return b;
    return nullptr;
  }
  /// Pulls a part's button sideways out of the list, carries it to `to` and lets go there.
  void Pull(EngineDetailType type, glm::vec3 to, bool letGo = true) {
    glm::vec2 at = WindowOfUi(Button(type)->object());
    Keep(p->Down(at.x, at.y));
    // The list lies along the right edge, so 90 pixels to the left takes the part out of it before
    // it is carried on.
    Keep(p->Move(at.x - 90, at.y));
    Wait(0.1);
    glm::vec2 w = WindowOf(to);
    Keep(p->Move(w.x, w.y));
    Wait(0.1);
    // With letGo false the finger stays down, and the caller must move it on and lift it before
    // the next pull.
    if (letGo) Keep(p->Up());
  }
  void PlaceAll() {
    // The loop runs over a snapshot, so places that fill up meanwhile do not disturb it. The 0.8 s
    // wait outlasts the 0.55 s glide, so a part has landed before the next is pulled.
    for (auto* place : EmptyPlaces()) {
      Pull(place->EngineDetailType(), place->transform().position());
      Wait(0.8);
    }
  }
  /// The garage for Dabbit on a window of another size.
  void OpenOn(int width, int height) {
    dir = routes::Fresh("garage-engine-" + std::to_string(width));
    {
      // The store lives in its own block so that it is saved and closed before the game starts on
      // the same folder.
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", kDabbit);
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir, width, height);
    o.scene = "Garage";
    o.character = "Dabbit";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
  }
  void ShotAs(const std::string& what) {
    Keep(p->Shot((std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("engine_station_" + what + ".png")).string()));
  }
  /// Somewhere on the engine that is no part's place.
  static glm::vec3 Nowhere() { return {0.0f, -3.6f, 0.0f}; }
};

TEST_F(EngineStationTest, ThreeToFiveDifferentPartsGoMissingAndOnlyTheirButtonsShow) {
  ReachParts();
  auto& repair = Find<EngineRepair>();
  int count = repair.detailsCount();
  EXPECT_GE(count, 3);
  EXPECT_LE(count, 5);
  std::set<EngineDetailType> missing;
  for (auto* d : EmptyPlaces()) missing.insert(d->EngineDetailType());
  // A set drops duplicates: four missing parts with two of one type would give 3 here, not 4.
  EXPECT_EQ(static_cast<int>(missing.size()), count) << "as many different places as missing parts";
  EXPECT_EQ(static_cast<int>(Find<Engine>().ActiveDetails().size()), count);
  for (auto* b : FindAll<EngineFixButtonUI>())
    EXPECT_EQ(b->object().activeInHierarchy(), missing.count(b->EngineDetailType()) == 1);
}

TEST_F(EngineStationTest, APartLandsOnlyWhenLetGoOverItsOwnPlace) {
  ReachParts();
  auto places = EmptyPlaces();
  ASSERT_GE(places.size(), 3u);
  EngineDetail& own = *places[0];
  EngineDetail& other = *places[1];
  EngineDetailType type = own.EngineDetailType();
  auto& repair = Find<EngineRepair>();
  struct Case {
    const char* what;
    glm::vec3 via;
    glm::vec3 release;
    bool placed;
  };
  // The two misses come first because a placed part's button goes away and could not be pulled
  // again. The second case passes over the right place and the third starts away from it, so the
  // point of release is what decides, not the path.
  const Case cases[] = {
      {"over another part's place", other.transform().position(), other.transform().position(), false},
      {"over its place, then away", own.transform().position(), Nowhere(), false},
      {"over its own place", Nowhere(), own.transform().position(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pull(type, c.via, false);
    glm::vec2 w = WindowOf(c.release);
    Keep(p->Move(w.x, w.y));
    Wait(0.1);
    Keep(p->Up());
    Wait(0.8);
    EXPECT_EQ(repair.fixedDetails(), c.placed ? 1 : 0);
    EXPECT_EQ(own.shown(), !c.placed);
    EXPECT_TRUE(other.shown());
    EngineFixButtonUI* button = Button(type);
    EXPECT_EQ(button->object().activeInHierarchy(), !c.placed) << "a placed part's button goes";
    if (!c.placed) {
      // An active button object is not enough: its picture is switched separately and must be
      // showing again too.
      EXPECT_TRUE(button->Get<engine::Image>()->enabled()) << "a missed part comes back to the list";
    }
  }
  // Three cases make three pulls, and the extra move inside a pull must not create another part.
  EXPECT_EQ(FindAll<EngineDetailObject>().size(), 3u) << "one part for each pull, however long the pull moves";
}

TEST_F(EngineStationTest, ASecondPartPulledWhileTheFirstGlidesKeepsItsOwnButton) {
  ReachParts();
  auto places = EmptyPlaces();
  ASSERT_GE(places.size(), 2u);
  EngineDetailType first = places[0]->EngineDetailType();
  EngineDetailType second = places[1]->EngineDetailType();
  // A pull ends when the finger lifts, and the next one waits just 0.1 s twice, so the second part
  // is let go about 0.2 s into the first one's 0.55 s glide.
  Pull(first, places[0]->transform().position());
  // The first part is still gliding in (0.55 s) while the second is taken and dropped off.
  Pull(second, Nowhere());
  Wait(1.0);
  EXPECT_EQ(Find<EngineRepair>().fixedDetails(), 1);
  EXPECT_FALSE(Button(first)->object().activeInHierarchy()) << "the placed part's own button is the one removed";
  ASSERT_TRUE(Button(second)->object().activeInHierarchy());
  EXPECT_TRUE(Button(second)->Get<engine::Image>()->enabled());
  // And the dropped one can be tried again.
  Pull(second, places[1]->transform().position());
  Wait(0.8);
  EXPECT_EQ(Find<EngineRepair>().fixedDetails(), 2);
}

TEST_F(EngineStationTest, PartsOilAndGreaseMendTheEngineThenDabbitGetsReadyToRace) {
  ReachParts();
  auto* bar = Find<Garage>().progressBar();
  ASSERT_NE(bar, nullptr);
  // Later checks are relative to this stage, so steps the bar made before the engine do not
  // matter.
  int stage = bar->currentStage();
  PlaceAll();
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dabbit","value":"engine_repair")"));
  EXPECT_EQ(bar->currentStage(), stage + 1) << "the parts move the bar one step";

  // The can slides in (1.2 s) and is dragged onto the tank's filler.
  Wait(1.5);
  auto& can = Find<EngineOilCan>();
  ASSERT_TRUE(can.IsInteractable());
  engine::Object* filler = scene().Find("Oil Filler");
  ASSERT_NE(filler, nullptr);
  glm::vec2 from = WindowOf(can.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
  glm::vec2 to = WindowOf(filler->transform().position() + glm::vec3(0.3f, 0.9f, 0.0f));
  Keep(p->Drag(from.x, from.y, to.x, to.y, 0.5));
  // It pours for the filling clip (2 s), waits 0.2 s and slides back for 1.2 s.
  Wait(3.0);
  // Pouring, pause and slide back add up to 2 + 0.2 + 1.2 = 3.4 s, so the step is still open at 3
  // s and closed at 4 s.
  EXPECT_FALSE(Logged(R"("value":"engine_refill")")) << "not before the can has gone back";
  Wait(1.0);
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dabbit","value":"engine_refill")"));
  EXPECT_FALSE(can.object().activeInHierarchy());
  EXPECT_EQ(bar->currentStage(), stage + 1) << "the oil does not move the bar";

  // The spray comes; each smudge fades by a fixed share a frame while the nozzle is on it.
  Wait(1.5);
  auto& cleaning = Find<EngineCleaning>();
  auto dirt = FindAll<EngineDirt>();
  ASSERT_FALSE(dirt.empty());
  engine::Object* spray = scene().Find("Cleaning Spray");
  ASSERT_NE(spray, nullptr);
  glm::vec2 grip = WindowOf(spray->transform().position() + glm::vec3(0.0f, 1.2f, 0.0f));
  Keep(p->Down(grip.x, grip.y));
  Keep(p->Move(grip.x + 20, grip.y - 20));
  Wait(0.1);
  EngineDirt& first = *dirt.front();
  // The finger goes where the nozzle's reach ends on the smudge: for a smudge at (2, 1) it holds
  // at (1.06, -1.55).
  glm::vec2 over = WindowOf(first.transform().position() - kNozzleReach);
  Keep(p->Move(over.x, over.y));
  // Kept very short, since at 0.15 a frame a smudge is gone after seven frames and nothing half
  // done would be left to check.
  Wait(0.04);
  float part = first.alpha();
  EXPECT_GT(part, 0.0f);
  EXPECT_LT(part, 1.0f);
  // Turns the lost alpha back into frames: 0.55 left gives 0.45 / 0.15 = 3. A fade scaled by time
  // would not come out whole.
  float steps = (1.0f - part) / 0.15f;
  EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "0.15 off per frame";
  glm::vec2 away = WindowOf(glm::vec3(-6.0f, -4.0f, 0.0f));
  Keep(p->Move(away.x, away.y));
  Wait(0.1);
  // Read after the nozzle has left, because the smudge may lose a few more steps on the way out.
  float left = first.alpha();
  EXPECT_GT(left, 0.0f);
  Wait(0.3);
  EXPECT_FLOAT_EQ(first.alpha(), left) << "a smudge left half done keeps what it had";
  for (auto* spot : dirt) {
    glm::vec2 w = WindowOf(spot->transform().position() - kNozzleReach);
    Keep(p->Move(w.x, w.y));
    Wait(0.3);
    // Seven steps take off 1.05, so reaching exactly zero shows that the fade stops there instead
    // of going negative.
    EXPECT_FLOAT_EQ(spot->alpha(), 0.0f);
    EXPECT_FALSE(spot->collider()->enabled());
  }
  Keep(p->Up());
  EXPECT_EQ(cleaning.countCleared(), cleaning.count()) << "each smudge counted once";
  EXPECT_TRUE(Logged(R"("name":"garage_flows","parameter":"Dabbit","value":"engine_cleaning")"));
  EXPECT_EQ(bar->currentStage(), stage + 1) << "the bar waits for the spray to leave";
  Wait(1.8);
  // Two steps in all: one for the parts and one for the cleaning, taken once the spray has left.
  EXPECT_EQ(bar->currentStage(), stage + 2);

  // The engine runs for 2 s, the door comes down on the car, then the coins.
  Wait(4.0);
  EXPECT_TRUE(Find<GarageCar>().object().activeInHierarchy());
  EXPECT_FALSE(Find<Engine>().object().activeInHierarchy());
}

TEST_F(EngineStationTest, TheCloseUpAndItsListStayWholeOnNarrowAndWideScreens) {
  for (auto [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // ReachParts would open the default window, so its steps are repeated here after OpenOn.
    OpenOn(width, height);
    Wait(5.0);
    ShotAs("car_" + std::to_string(width));
    TapWorld(Find<GarageCar>().FixMotor()->transform().position());
    Wait(3.5);
    ShotAs("parts_" + std::to_string(width));
    glm::vec2 window{static_cast<float>(width), static_cast<float>(height)};
    for (auto* place : FindAll<EngineDetail>()) {
      glm::vec2 w = WindowOf(place->transform().position());
      EXPECT_TRUE(w.x > 0 && w.y > 0 && w.x < window.x && w.y < window.y);
    }
    for (auto* b : FindAll<EngineFixButtonUI>()) {
      if (!b->object().activeInHierarchy()) continue;
      glm::vec2 w = WindowOfUi(b->object());
      // The list must lie in the right quarter of the window: beyond 960 of 1280, or beyond 1890
      // of 2520.
      EXPECT_TRUE(w.x > window.x * 0.75f && w.x < window.x && w.y > 0 && w.y < window.y) << "the list has slid fully in";
    }
    Keep(p->Quit());
    // Drops the game before the next size opens; assigning over `p` would build the second game
    // while the first still existed.
    p.reset();
  }
}

}  // namespace
}  // namespace garage
