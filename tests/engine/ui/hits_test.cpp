// Where presses land: the hit order across canvases and the world, pointer-target flags, canvas
// groups that block, and the targets the playtest driver lists.
#include "ui_fixture.h"

#include "engine/render/camera.h"

namespace engine::testing {
namespace {

/// A world collider standing in for physics: a square round a world point.
class FakeCollider : public Component {
 public:
  // half is half the side in world units: 1.0 gives a square two units wide.
  explicit FakeCollider(float half) : half(half) {}
  float half;
};

class FakeColliders : public HitProvider {
 public:
  // Turns the screen point into a world point 10 units in front of the camera. With the test
  // camera at z = -10 that is the plane z = 0, where the colliders stand.
  void Raycast(const PointerQuery& q, std::vector<PointerHit>& hits) override {
    Camera* cam = Camera::main();
    if (!cam) return;
    glm::vec3 at = cam->ScreenToWorldPoint({q.screen, 10.0f});
    for (FakeCollider* c : FindObjectsOfType<FakeCollider>()) {
      glm::vec3 d = glm::abs(at - c->transform().position());
      // Depth is ignored, and a point exactly on the edge counts as a hit.
      if (d.x > c->half || d.y > c->half) continue;
      PointerHit h;
      h.object = c->object();
      h.source = *c;
      h.kind = HitKind::Collider2D;
      h.rank = PointerHit::WorldRank(false, 0, 0, 10.0f);
      hits.push_back(h);
    }
  }
  // Lists nothing, so the targets a test reads come from the interface alone.
  void Targets(std::vector<TargetBounds>&) override {}
};

class InterfaceHitsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Added after the base SetUp, which provides input and the scene. From then on each query also
    // asks the fake colliders.
    input->AddProvider<FakeColliders>();
    Object& cam = scene().Create("Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
  }

  Button& Clicky(Object& parent, const std::string& name, glm::vec2 offset = {0, 0}) {
    Button& b = MakeButton(parent, "ui/button_ok", [this, name] { journal.push_back(name); }, name);
    b.rect().Place(Anchor::Centre, offset);
    return b;
  }

  // Names what lies under a point in the order the input system ranks it, with the front object
  // first.
  std::vector<std::string> HitNames(glm::vec2 at) {
    std::vector<std::string> out;
    for (auto& h : input->RaycastAll(at)) out.push_back(h.object->name());
    return out;
  }
};

constexpr glm::vec2 kCentre{960, 540};

TEST_F(InterfaceHitsTest, OverlaysComeFirstThenCanvasesByOrderThenTheWorld) {
  // In the world at the middle of the screen: a collider, a world canvas and a camera canvas.
  Object& rock = scene().Create("Rock");
  // Rock stays at the origin, straight ahead of the camera, so it lies under the middle of the
  // screen.
  rock.Add<FakeCollider>(1.0f);
  Canvas& sign = MakeCanvas(scene(), "Sign", {.mode = Canvas::Mode::World, .sortingOrder = 0});
  sign.transform().SetLocalScale(0.01f);
  // 200 units at a scale of 0.01 make the sign two world units wide, round the same middle point.
  sign.Get<RectTransform>()->SetSizeDelta({200, 200});
  Clicky(sign.object(), "SignButton");
  Canvas& board = MakeCanvas(scene(), "Board", {.mode = Canvas::Mode::Camera, .sortingOrder = 5});
  Clicky(board.object(), "BoardButton");
  // Over everything: the HUD, with a picture on its button and a nested canvas that sorts itself.
  Canvas& hud = Hud();
  Button& play = Clicky(hud.object(), "Play");
  MakeImage(play.object(), "ui/icon_star", "Badge");
  // Glint is drawn over the button but is no raycast target, so it must be absent from the hits
  // below.
  MakeImage(play.object(), "ui/sparkle_star", "Glint").SetRaycastTarget(false);
  Canvas& tip = MakeCanvas(scene(), "Tip");
  tip.object().SetParent(&hud.object(), false);
  tip.SetOverrideSorting(true);
  // The lowest order number of all. Hand must still come before BoardButton, whose canvas has
  // order 5, because overlays rank ahead of camera and world canvases whatever their numbers.
  tip.SetSortingOrder(-1);
  MakeImage(tip.object(), "ui/hand_pointer", "Hand").rect().Place(Anchor::Centre, {80, -80});
  engine->Tick();

  EXPECT_EQ(HitNames(kCentre), (Journal{"Badge", "Play", "Hand", "BoardButton", "SignButton", "Rock"}));

  Tap(kCentre);
  EXPECT_EQ(journal, Journal{"Play"}) << "the badge has no handler: the press rises to its button";

  // Without the HUD a press reaches the camera canvas, then the world canvas.
  hud.object().SetActive(false);
  journal.clear();
  Tap(kCentre);
  board.object().SetActive(false);
  Tap(kCentre);
  EXPECT_EQ(journal, (Journal{"BoardButton", "SignButton"}));
  sign.object().SetActive(false);
  EXPECT_EQ(HitNames(kCentre), Journal{"Rock"});
  // The pointer is held down over a tick, so the question below is asked during the press and not
  // after it.
  Down(kCentre);
  engine->Tick();
  EXPECT_FALSE(Input::IsPointerOverInterface()) << "a collider is not the interface";
  Up(kCentre);
  hud.object().SetActive(true);
  Down(kCentre);
  engine->Tick();
  EXPECT_TRUE(Input::IsPointerOverInterface());
  Up(kCentre);
  engine->Tick();
}

TEST_F(InterfaceHitsTest, AGroupThatBlocksStopsPressesBehindItEvenWhenItsButtonsAreDead) {
  Canvas& hud = Hud();
  Clicky(hud.object(), "Behind");
  Image& sheet = MakePanel(hud.object(), "ui/panel_popup", {600, 400});
  // Being interactable and blocking are separate flags. This group starts dead but still blocks,
  // so a tap reaches neither Front nor Behind.
  auto& group = sheet.object().Add<CanvasGroup>(CanvasGroup::Settings{.interactable = false});
  Button& front = Clicky(sheet.object(), "Front");
  engine->Tick();
  EXPECT_TRUE(front.Get<Image>()->greyscale()) << "a dead button looks it";

  Tap(kCentre);
  EXPECT_TRUE(journal.empty());

  group.SetInteractable(true);
  Tap(kCentre);
  EXPECT_EQ(journal, Journal{"Front"});
  EXPECT_FALSE(front.Get<Image>()->greyscale());

  journal.clear();
  // Front could be used now, but its group no longer catches presses, so the tap goes on to
  // Behind.
  group.SetBlocksRaycasts(false);
  Tap(kCentre);
  EXPECT_EQ(journal, Journal{"Behind"}) << "a group that does not block lets presses through";
}

TEST_F(InterfaceHitsTest, TargetsListUsableControlsWhereTheyCanBePressed) {
  Canvas& hud = Hud();
  Button& home = Clicky(hud.object(), "Home");
  home.rect().Place(Anchor::TopLeft, {40, -40});
  Button& locked = Clicky(hud.object(), "Locked", {-300, 0});
  locked.SetInteractable(false);
  MakeImage(hud.object(), "ui/icon_coin", "Coin");  // a picture without a handler
  ScrollView& shelf = MakeScrollView(hud.object(), {300, 200}, {.horizontal = true, .vertical = false});
  // The shelf's window spans x 1110 to 1410. Slots 200 wide put Slot0 at 1110 to 1310 and Slot1 at
  // 1310 to 1510, while Slot2 begins beyond the edge.
  shelf.rect().Place(Anchor::Centre, {300, 0});
  shelf.content()->object().Add<HorizontalLayout>(RowLayout::Settings{.fitWidth = true});
  for (int i = 0; i < 4; ++i) {
    Button& slot = Clicky(shelf.content()->object(), "Slot" + std::to_string(i));
    slot.rect().SetSizeDelta({200, 150});
  }
  engine->Tick();

  auto targets = input->Targets();
  std::vector<std::string> paths;
  for (auto& t : targets) paths.push_back(t.path);
  EXPECT_EQ(paths, (Journal{"HUD/Home", "HUD/Scroll/Content/Slot0", "HUD/Scroll/Content/Slot1"}))
      << "not the dead one, not the picture, not the slots out of view";
  // Window pixels: half the logical ones, from the top left; the second slot cut to the window.
  EXPECT_NEAR(targets[0].centre.x, (40 + 64.5f) / 2, 0.01f);
  // The button is 129 by 141, so its centre is 70.5 below its top edge, which is itself 40 below
  // the top of the screen.
  EXPECT_NEAR(targets[0].centre.y, (40 + 70.5f) / 2, 0.01f);
  EXPECT_NEAR(targets[0].size.x, 129 / 2.0f, 0.01f);
  // Only 1310 to 1410 of Slot1 is in view: 100 logical pixels wide with its middle at 1360. The
  // centre given is that of the visible part, so a press there hits the slot.
  EXPECT_NEAR(targets[2].size.x, 100 / 2.0f, 0.01f);
  EXPECT_NEAR(targets[2].centre.x, (960 + 300 + 100) / 2.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing
