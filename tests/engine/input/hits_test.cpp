/*
 * Checks which objects a press or a raycast reaches, and in what order, when interface boxes and
 * world colliders overlap. The tests build boxes of a chosen hit kind and rank, then either drive
 * the pointer or query the result directly. For presses, the listeners write to the fixture's
 * shared journal as the engine ticks, and Take returns the entries and empties it. For order and
 * reach, Input::RaycastAll and Targets are asked without any press.
 */
#include "input_fixture.h"

namespace engine {
namespace {

using testing::InputTest;
using testing::Journal;
using testing::Recorder;

class HitsTest : public InputTest {};

// Raw-channel listener only: the style game code writes for a thing in the world.
class Tappable : public Component, public PressListener {
 public:
  explicit Tappable(Journal& j) : journal(&j) {}

 private:
  // name() is the object's name, so two of these on one object write the same entry twice, which
  // lets the tests count listeners.
  void MousePressed() override { journal->push_back(name() + ":MousePressed"); }
  void MouseDragged() override { journal->push_back(name() + ":MouseDragged"); }
  void MouseReleased() override { journal->push_back(name() + ":MouseReleased"); }
  Journal* journal;
};

// The raw channel follows the press, moved or held, on every listener of the collider's object;
// a press that lands on the interface (a popup's backdrop over the world) never reaches it.
TEST_F(HitsTest, TheRawChannelFollowsThePressButStopsAtTheInterface) {
  Build([&](Scene& s) {
    Object& duck = Box(s, "Duck", {500, 500}, {400, 200}, nullptr, HitKind::Collider2D);
    duck.Add<Tappable>(journal);
    duck.Add<Tappable>(journal);
    Box(s, "Shade", {1060, 540}, {1000, 1080});  // covers the duck's right half
  });
  Down({400, 500});
  engine.Tick();
  engine.Tick();  // held still: no MouseDragged
  Move({420, 500});
  engine.Tick();
  Up({420, 500});
  engine.Tick();
  EXPECT_EQ(Take(), (Journal{"Duck:MousePressed", "Duck:MousePressed", "Duck:MouseDragged", "Duck:MouseDragged",
                             "Duck:MouseReleased", "Duck:MouseReleased"}));
  // x = 650 lies on both the duck (300 to 700) and the shade (560 to 1560), and the shade gets the
  // press.
  Down({650, 500});
  engine.Tick();
  EXPECT_TRUE(Input::IsPointerOverInterface());
  // The receiver is fixed at the press: x = 400 is open duck, yet it gets neither drag nor
  // release.
  Move({400, 500});  // carried off the shade onto the open half
  engine.Tick();
  Up({400, 500});
  engine.Tick();
  EXPECT_TRUE(Take().empty()) << "the shade took the press";
}

TEST_F(HitsTest, TheRawChannelGoesToTheTopColliderOnlyAndSkipsDisabledComponents) {
  Build([&](Scene& s) {
    Box(s, "Back", {500, 500}, {400, 400}, nullptr, HitKind::Collider2D, PointerHit::WorldRank(false, 0, 0, 5))
        .Add<Tappable>(journal);
    // Sorting order 1 beats order 0 under an orthographic camera, so Front is on top although it
    // is farther away, 9 against 5.
    Object& front =
        Box(s, "Front", {500, 500}, {200, 200}, nullptr, HitKind::Collider3D, PointerHit::WorldRank(false, 0, 1, 9));
    front.Add<Tappable>(journal);
    front.Add<Tappable>(journal).SetEnabled(false);
  });
  Tap({500, 500});
  EXPECT_EQ(Take(), (Journal{"Front:MousePressed", "Front:MouseReleased"}));
  EXPECT_FALSE(Input::IsPointerOverInterface());
}

TEST_F(HitsTest, AllHitsFollowTheHitOrder) {
  using R = std::array<double, 4>;
  struct Case {
    const char* what;
    std::vector<std::pair<HitKind, R>> boxes;  // named 0, 1, 2... in this order
    std::vector<std::string> order;
  };
  auto ortho = [](int layer, int order, float distance) { return PointerHit::WorldRank(false, layer, order, distance); };
  auto persp = [](int layer, int order, float distance) { return PointerHit::WorldRank(true, layer, order, distance); };
  // In the orthographic case box 1 leads on layer 1 despite distance 9; the others tie on layer
  // and order, so 0.5 comes before 1. In the perspective case distance 4 leads, and at 10 layer 3
  // beats layer 0 with order 2.
  const Case cases[] = {
      {"interface above every world hit",
       {{HitKind::Collider2D, ortho(9, 9, 0)}, {HitKind::Interface, PointerHit::InterfaceRank(0, 0, 0)}},
       {"1", "0"}},
      {"canvas order, then draw index",
       {{HitKind::Interface, PointerHit::InterfaceRank(0, 1, 0)},
        {HitKind::Interface, PointerHit::InterfaceRank(0, 0, 7)},
        {HitKind::Interface, PointerHit::InterfaceRank(0, 1, 2)}},
       {"2", "0", "1"}},
      {"orthographic: sorting layer, order, then distance",
       {{HitKind::Collider2D, ortho(0, 5, 1)}, {HitKind::Collider2D, ortho(1, 0, 9)},
        {HitKind::Collider3D, ortho(0, 5, 0.5f)}},
       {"1", "2", "0"}},
      {"perspective: distance first",
       {{HitKind::Collider2D, persp(3, 0, 10)}, {HitKind::Collider3D, persp(0, 0, 4)},
        {HitKind::Collider2D, persp(0, 2, 10)}},
       {"1", "0", "2"}},
      {"ties keep the provider's order",
       {{HitKind::Collider2D, ortho(0, 0, 1)}, {HitKind::Collider2D, ortho(0, 0, 1)}},
       {"0", "1"}},
  };
  for (const Case& c : cases) {
    Build([&](Scene& s) {
      // Same place and size for all, so rank alone can decide the order.
      for (size_t i = 0; i < c.boxes.size(); ++i)
        Box(s, std::to_string(i), {500, 500}, {200, 200}, nullptr, c.boxes[i].first, c.boxes[i].second);
    });
    std::vector<std::string> got;
    for (auto& h : Input::RaycastAll({500, 500})) got.push_back(h.object->name());
    EXPECT_EQ(got, c.order) << c.what;
  }
}

TEST_F(HitsTest, TargetsListWhatAPressCouldReachInWindowPixels) {
  Build([&](Scene& s) {
    Object& hud = s.Create("HUD");
    Box(s, "Shop", {400, 200}, {100, 60}, &hud).Add<Recorder>(journal);
    Box(s, "Picture", {800, 200}, {100, 100}, &hud);  // nothing listens
    Box(s, "Hidden", {1200, 200}, {100, 100}, &hud).Add<Recorder>(journal);
    // The cover's higher canvas order puts it over Hidden and Under, both centred at (1200, 200);
    // it has no listener, so neither it nor they are listed.
    Box(s, "Cover", {1200, 200}, {300, 300}, &hud, HitKind::Interface, PointerHit::InterfaceRank(0, 1, 0));
    Box(s, "Duck", {400, 800}, {200, 200}, nullptr, HitKind::Collider2D).Add<Tappable>(journal);  // raw only
    Box(s, "Kerb", {1000, 800}, {200, 200}, nullptr, HitKind::Collider2D);  // nothing listens
    Box(s, "Under", {1200, 200}, {100, 100}, nullptr, HitKind::Collider2D).Add<Tappable>(journal);  // the cover's
    Box(s, "Off", {800, 800}, {200, 200}, &hud).Add<Recorder>(journal);
    s.Find("HUD/Off")->SetActive(false);
  });
  auto targets = input->Targets();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].path, "HUD/Shop");
  // Window pixels are half the logical ones and y counts down from the top: 400 / 2 = 200, (1080 -
  // 200) / 2 = 440. Sizes are only halved.
  EXPECT_EQ(targets[0].centre, glm::vec2(200, 440));
  EXPECT_EQ(targets[0].size, glm::vec2(50, 30));
  EXPECT_EQ(targets[1].path, "Duck");
}

}  // namespace
}  // namespace engine
