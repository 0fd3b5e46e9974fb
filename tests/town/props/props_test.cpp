// The props that liven up a scene: a prop's act on a tap and on its own clock, the plane waiting for
// its flying picture, and a sign cell's burst.
#include "../town_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/services/analytics.h"
#include "engine/render/sprite_renderer.h"
#include "town/props/airplane.h"
#include "town/props/sign_cell.h"
#include "town/props/working_object.h"

namespace town {
namespace {

// Plays props in small scenes and watches the sounds, analytics events, positions and active flags
// they produce. Time is advanced in spans placed just before and just after an expected moment, so
// each check pins down when something happens as well as that it does.
class PropsTest : public testing::TownTest {
 protected:
  // Taking the sounds empties the list, so each call counts what was played since the previous
  // one. Other clips taken along with it are dropped.
  int Played(const std::string& clip) {
    auto played = sounds->TakePlayedSounds();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
};

TEST_F(PropsTest, APropWithoutAColliderGetsOneAndATapPlaysItsActAndIsCounted) {
  WorkingObject* prop = nullptr;
  Build([&](engine::Scene& s) {
    AddMainCamera(s);
    engine::Object& o = s.Create("Mailbox");
    o.Add<engine::AudioSource>();
    prop = &o.Add<WorkingObject>(WorkingObject::Settings{.clip = "wink"});
  });
  EXPECT_NE(prop->Get<engine::Collider3D>(), nullptr);
  // The result is ignored on purpose: the call clears earlier sounds, so the next count belongs to
  // the tap.
  Played("wink");
  // The prop stands at the origin under a camera at x 0, which puts it at the centre of the
  // 1920x1080 window.
  Down({960, 540});
  Up({960, 540});
  EXPECT_EQ(Played("wink"), 1);
  const auto& events = services->analytics().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (engine::AnalyticsEvent{"WorkingObjects", "clicked", std::string("Mailbox")}));
}

TEST_F(PropsTest, APropActsByItselfFirstWithinTenSecondsOfItsIntervalThenEveryInterval) {
  engine::Object* prop = nullptr;
  Build([&](engine::Scene& s) {
    prop = &s.Create("Pot");
    prop->Add<engine::BoxCollider2D>();
    prop->Add<engine::AudioSource>();
    prop->Add<WorkingObject>(WorkingObject::Settings{.clip = "pop", .interval = 30});
  });
  Played("pop");
  engine->RunSeconds(30.9);
  EXPECT_EQ(Played("pop"), 0);
  engine->RunSeconds(9.2);
  EXPECT_EQ(Played("pop"), 1) << "the first act comes between 31 and 40 seconds";
  // If the first act came at 35 s, the next ones come at 65 and 95 s. The span from 40.1 to 100.1
  // s holds exactly two for any first act between 31 and 40 s.
  engine->RunSeconds(60.0);
  EXPECT_EQ(Played("pop"), 2);
  // Shown again after being put away, it acts only when tapped.
  prop->SetActive(false);
  prop->SetActive(true);
  // 200 s is more than six intervals, so a clock still running would have been heard.
  engine->RunSeconds(200.0);
  EXPECT_EQ(Played("pop"), 0);
}

TEST_F(PropsTest, ThePlaneWaitsForItsFlyingPictureThenShuttlesBetweenItsEnds) {
  Airplane* plane = nullptr;
  engine::SpriteRenderer* look = nullptr;
  Build([&](engine::Scene& s) {
    engine::Object& from = s.Create("From");
    engine::Object& to = s.Create("To");
    to.transform().SetLocalPosition(10, 0);
    engine::Object& o = s.Create("Plane");
    // It starts with a picture other than the active one, which is what keeps the plane at its
    // start during the first second.
    look = &o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "town/cloud_1"});
    plane = &o.Add<Airplane>(Airplane::Settings{.activeSpriteId = "town/plane", .startPoint = from, .endPoint = to, .speed = 2});
  });
  engine->RunSeconds(1.0);
  EXPECT_FALSE(plane->inRoute());
  EXPECT_FLOAT_EQ(plane->transform().position().x, 0);
  look->SetSprite("town/plane");
  engine->RunTicks(2);
  EXPECT_TRUE(plane->inRoute());
  // The ends are 10 apart at speed 2, so a leg takes 5 s: 2.5 s is halfway, 5.1 s just past the
  // turn, 10.1 s back near the start, and 12.6 s on the second way out.
  engine->RunSeconds(2.5);
  EXPECT_NEAR(plane->transform().position().x, 5, 0.1f) << "two units a second";
  engine->RunSeconds(2.6);
  EXPECT_LT(plane->transform().localScale().x, 0) << "it turns at the far end";
  engine->RunSeconds(5.0);
  EXPECT_NEAR(plane->transform().position().x, 0, 0.5f) << "and back";
  engine->RunSeconds(2.5);
  EXPECT_GT(plane->transform().position().x, 3) << "and flies out again";
  EXPECT_GT(plane->transform().localScale().x, 0);
}

TEST_F(PropsTest, ACompletedSignCellBurstsHalfASecondAfterItsTrigger) {
  SignCell* cell = nullptr;
  engine::Object* burst = nullptr;
  Build([&](engine::Scene& s) {
    burst = &s.Create("Burst");
    burst->SetActive(false);
    cell = &s.Create("Cell").Add<SignCell>(SignCell::Settings{.particles = *burst});
  });
  cell->Complete();
  engine->RunSeconds(0.45);
  EXPECT_FALSE(burst->activeSelf());
  engine->RunSeconds(0.1);
  EXPECT_TRUE(burst->activeSelf());
  // Hidden again first, so the last check can pass just through CompleteAnimation. No tick runs in
  // between, which shows there is no delay on this path.
  cell->SetActiveParticles(false);
  cell->CompleteAnimation();
  EXPECT_TRUE(burst->activeSelf()) << "the animation's own signal shows it at once";
}

}  // namespace
}  // namespace town
