// The big wheel: the free ride of each day and its countdown, the advert spins of the hour, and a
// ride that always stops with the drawn cabin under the pointer.
#include <cmath>
#include <string>

#include "../economy_fixture.h"
#include "economy/scene/ferris_wheel_scene.h"
#include "economy/wheels/fer_kid_animation.h"
#include "economy/wheels/ferris_counter_panel.h"
#include "economy/wheels/ferris_wheel_controller.h"
#include "economy/wheels/non_canvas_btn.h"
#include "economy/wheels/spin_wheel.h"
#include "economy/wheels/spinn_wheel_view.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/physics/physics_system.h"

namespace economy {
namespace {

// Drives the wheel's real scene on a clock the test sets, so days and hours pass on demand.
// StartRide writes the save first and loads the scene second, because the free ride, the countdown
// and the advert button are worked out from the saved date and spins. Tests then tap the handle
// through Ride or call the counter panel directly, and read the results from the save, the panel
// and the controller. The figure and the countdown text are tested without that scene.
class FerrisWheelTest : public testing::EconomyTest {
 protected:
  // The big wheel's scene at `now`, with the free ride due at `freeSpin`.
  void StartRide(const char* now, const char* freeSpin, int spins, bool received = false) {
    // The clock is set before anything starts, so the scene compares the free ride's date with the
    // test's time from its first frame.
    clock->SetNow(*engine::DateTime::Parse(now));
    engine->AddSystem<engine::PhysicsSystem>();
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs");
    engine->RegisterScene("FerrisWheel", economy::BuildFerrisWheel);
    engine->RegisterScene("TownScene", [](engine::Scene&) {});
    build = [](engine::Scene&) {};
    // An empty scene comes first because the save can only be prepared once the engine is running;
    // the wheel is loaded after the save is filled.
    engine->Start("Scene");
    foundation::SpinData& data = save().userData.freeSpinData;
    data.freeSpinDate = *engine::DateTime::Parse(freeSpin);
    data.isReceived = received;
    // ChangeSpin adds to the balance, so `spins` is the starting number only because the save
    // begins with none.
    save().userData.ChangeSpin(spins);
    save().userData.gameData.gameBuilding = foundation::BuildingName::FerrisWheel;
    save().userData.gameData.gameCharacter = foundation::CharactersName::Torvik;
    engine::LoadScene("FerrisWheel");
    // The load takes effect over the next frames, so the panel and controller are looked up after
    // them.
    Run(0.2);
    panel = engine::FindObjectOfType<FerrisCounterPanel>();
    controller = engine::FindObjectOfType<FerrisWheelController>();
    ASSERT_NE(panel, nullptr);
  }
  bool CountdownShown() { return panel->TimePanel()->activeSelf(); }
  bool AdvertShown() { return panel->AdsButton()->activeSelf(); }
  // Taps the handle and lets the ride run to its end.
  void Ride() {
    engine::FindObjectOfType<SpinnWheelView>()->Click();
    // Long enough for the whole ride, since callers expect the controller to be Ready again
    // straight afterwards.
    Run(20.0);
  }

  FerrisCounterPanel* panel = nullptr;
  FerrisWheelController* controller = nullptr;
};

TEST_F(FerrisWheelTest, AWeekAwayGivesOneFreeRideAndCountsDownToMidnight) {
  // The ride was due seven days ago, yet one is given, not seven. The next is due at the coming
  // midnight: from 09:00 that is 15 hours, or 54000 seconds, and the tolerance of 1 covers the
  // frames already run.
  StartRide("2027-01-31T09:00:00+01:00", "2027-01-24T00:00:00+01:00", 0);
  EXPECT_EQ(save().userData.GetSpins(), 1);
  EXPECT_EQ(save().userData.freeSpinData.freeSpinDate.ToIso(), "2027-02-01T00:00:00.0000000+01:00");
  EXPECT_FALSE(save().userData.freeSpinData.isReceived);
  EXPECT_NEAR(panel->remainTime(), 15 * 3600, 1);
  EXPECT_TRUE(CountdownShown());
}

// At midnight inside the scene the ride is added and the countdown hides until the next ride ends.
TEST_F(FerrisWheelTest, TheCountdownEndingInTheSceneAddsARideAndRestartsAfterIt) {
  StartRide("2027-01-31T23:59:57+01:00", "2027-02-01T00:00:00+01:00", 0);
  EXPECT_EQ(save().userData.GetSpins(), 0);
  EXPECT_TRUE(AdvertShown());
  // Three seconds are left at the start; with the 0.2 from StartRide this run reaches 3.7, just
  // past midnight.
  Run(3.5);
  EXPECT_EQ(save().userData.GetSpins(), 1);
  EXPECT_FALSE(CountdownShown());
  Ride();
  EXPECT_EQ(controller->state(), WheelState::Ready);
  EXPECT_TRUE(CountdownShown());
  EXPECT_EQ(save().userData.freeSpinData.freeSpinDate.ToIso(), "2027-02-02T00:00:00.0000000+01:00");
}

TEST_F(FerrisWheelTest, TheRideStopsWithTheDrawnCabinUnderThePointer) {
  // Three spins for three rides, with the free one not due until the next day, so none is added
  // along the way.
  StartRide("2027-01-31T09:00:00+01:00", "2027-02-01T00:00:00+01:00", 3);
  auto* wheel = engine::FindObjectOfType<SpinWheel>();
  engine::Object& turning = *engine::ActiveScene().FindByName("Wheel");
  for (int ride = 0; ride < 3; ++ride) {
    Ride();
    // The pointer is at 270 degrees and each cabin lies one step further round. If the step were
    // 45, cabin 2 would be under the pointer with the wheel at 270 - 90 = 180.
    float expected = 270.0f - wheel->anglePerItem() * static_cast<float>(wheel->itemNumber());
    // Angles are compared on the circle, as the wheel may have made whole turns. A difference of
    // -0.005 becomes 359.995 after wrapping, and the smaller of that and its complement is 0.005
    // again.
    float off = std::fmod(turning.transform().localAngle() - expected, 360.0f);
    if (off < 0) off += 360.0f;
    EXPECT_NEAR(std::min(off, 360.0f - off), 0.0f, 0.01f) << "ride " << ride;
  }
}

// While a ride waits the handle's glow swells every few seconds; a ride puts it out at once.
TEST_F(FerrisWheelTest, TheHandleGlowsWhileARideWaitsAndGoesOutWhenToldTo) {
  StartRide("2027-01-31T09:00:00+01:00", "2027-02-01T00:00:00+01:00", 1);
  engine::Object& glow = *engine::ActiveScene().FindByName("Glow");
  auto* animator = glow.Get<engine::Animator>();
  auto* rig = glow.Get<engine::Rig>();
  ASSERT_TRUE(animator && rig);
  auto lit = [&] { return rig->FindSlot("glow") && rig->FindSlot("glow")->showing(); };
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_FALSE(lit()) << "dark at first";
  // Counting the 0.2 seconds from StartRide, the glow is looked at 5.5, 8.5 and 10.7 seconds into
  // the scene: lit, dark, lit.
  Run(5.3);
  EXPECT_EQ(animator->state(), "Glow");
  EXPECT_TRUE(lit()) << "it calls the child";
  Run(3.0);
  EXPECT_EQ(animator->state(), "Idle") << "three swells, then dark again";
  EXPECT_FALSE(lit());
  Run(2.2);
  // Fatal on purpose: putting out a glow that is already dark would prove nothing.
  ASSERT_TRUE(lit()) << "and again a few seconds on";
  engine::FindObjectOfType<SpinWheel>()->StopHandlerGlow();
  Run(0.05);
  EXPECT_EQ(animator->state(), "Idle") << "a starting ride puts it out at once";
  EXPECT_FALSE(lit());
}

// The figure by hand: it walks, settles into its idle, and turns to face the other way and back.
TEST_F(FerrisWheelTest, AFigureWalksSettlesAndTurnsRound) {
  engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs");
  FerKidAnimation* kid = nullptr;
  // The lambda only runs inside Start, which is when `kid` gets its value. The rig and the
  // armature share one object, so the rig can be fetched through the armature below.
  build = [&](engine::Scene& s) {
    engine::Object& o = s.Create("Kid");
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = "torvik"});
    auto& armature = o.Add<engine::Armature>(engine::Armature::Settings{.clips = "ferris_kid"});
    kid = &o.Add<FerKidAnimation>(FerKidAnimation::Settings{.skeletonData = "cast", .armature = armature, .armatureName = "ferris_kid"});
  };
  Start();
  ASSERT_NE(kid, nullptr);
  engine::Armature& armature = *kid->parts().armature;
  engine::Rig& rig = *armature.Get<engine::Rig>();
  kid->Drive();
  Run(0.2);
  EXPECT_EQ(armature.clip(), "walking");
  EXPECT_TRUE(armature.isPlaying());
  kid->Stop();
  // The idle clip is read only once the cross-fade from walking is over.
  Run(FerKidAnimation::kFadeSeconds + 0.1);
  EXPECT_EQ(armature.clip(), "idle_1");
  EXPECT_TRUE(armature.isPlaying()) << "it breathes on";
  // Each call toggles the facing, so the first turns the figure left and the second brings it
  // back.
  for (bool left : {true, false}) {
    kid->FlipXAnimation();
    EXPECT_EQ(rig.facingLeft(), left);
  }
  EXPECT_TRUE(engine::log::TakeErrors().empty()) << "both clips are there";
}

// Advert rides: at most a few an hour; past the limit a tap on the handle makes the countdown pulse.
TEST_F(FerrisWheelTest, AdvertRidesStopAtTheLimitUntilTheHourHasPassed) {
  StartRide("2027-01-31T09:00:00+01:00", "2027-02-01T00:00:00+01:00", 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(AdvertShown()) << i;
    panel->AddSpinAfterWatchAd();
    // The ride is spent by hand instead of being played. That returns the balance to 0, so the
    // hour's limit is the only thing left that can hide the advert button.
    save().userData.ChangeSpin(-1);
    panel->CheckOnShowAdButton();
  }
  EXPECT_FALSE(AdvertShown()) << "the hour's three are taken";
  // The scale is taken before the tap and compared 0.2 seconds after it, while the pulse is still
  // under way.
  float before = panel->TimePanel()->transform().localScale().x;
  engine::FindObjectOfType<SpinnWheelView>()->Click();
  Run(0.2);
  EXPECT_GT(panel->TimePanel()->transform().localScale().x, before) << "the countdown pulses instead";
  EXPECT_EQ(controller->state(), WheelState::Ready);
  // One second past the hour. Moving the clock runs no frames, so the panel has to be told to look
  // again.
  clock->Advance(3601.0);
  panel->CheckOnShowAdButton();
  EXPECT_TRUE(AdvertShown());
}

struct ClockCase {
  int seconds;
  const char* shown;
};

TEST(FerrisCountdown, ReadsHoursMinutesAndSecondsWithDaysInFront) {
  // The first case is 25509 seconds. In the last, 86461 seconds is one day and 61 seconds, and the
  // day is put in front with a dot only when there is one.
  for (ClockCase c : {ClockCase{7 * 3600 + 5 * 60 + 9, "07:05:09"}, ClockCase{0, "00:00:00"},
                      ClockCase{86400 + 61, "1.00:01:01"}}) {
    EXPECT_EQ(FerrisCounterPanel::FormatRemainTime(c.seconds), c.shown);
  }
}

}  // namespace
}  // namespace economy
