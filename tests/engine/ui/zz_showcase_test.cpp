// A screen built the way a scene builder would build it, drawn to ui_showcase.png in the build
// folder so the look can be held against the art standard.
#include "ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/ui/mask.h"

namespace engine::testing {
namespace {

// Puts together a full screen, with a camera, a row of counters, a progress bar and an open popup
// holding a paged shelf, and saves it as a picture at three window shapes. The helpers add their
// parts to one canvas, and the popup comes last. It is opened and given time to grow before the
// first shot. The pictures are meant for the eye; the automatic check is a single pixel of the
// panel in each shape.
constexpr Color kInk = Color::Hex(0x3B2C4A);
constexpr Color kCream = Color::Hex(0xFFF6E5);

class ShowcaseTest : public UiTest {
 protected:
  void AddSky() {
    Object& cam = scene().Create("Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.Add<Camera>();
  }

  void AddHud(Canvas& hud) {
    // Offsets count from the named corner with y upwards, so this is 36 pixels in from the left
    // and 30 down from the top.
    MakeButton(hud.object(), "ui/button_home", nullptr, "Home").rect().Place(Anchor::TopLeft, {36, -30});
    Image& coins = MakeImage(hud.object(), "ui/counter_coins", "Coins");
    coins.rect().Place(Anchor::TopRight, {-330, -40});
    Label& amount = MakeLabel(coins.object(), "1250", {.size = 42, .color = kInk, .align = Anchor::Left});
    amount.rect().Stretch({95, 0, 40, 4});
    Image& spins = MakeImage(hud.object(), "ui/counter_spins", "Spins");
    spins.rect().Place(Anchor::TopRight, {-40, -36});
    MakeLabel(spins.object(), "<color=#9B7EDE>3</color>", {.size = 42, .align = Anchor::Left}).rect().Stretch({95, 0, 40, 4});
    Image& bar = MakeImage(hud.object(), "ui/loading_bar_frame", "Progress");
    bar.rect().Place(Anchor::Bottom, {0, 40});
    Image& fill = MakePanel(bar.object(), "ui/loading_bar_fill", {578, 41}, "Fill");
    fill.SetFill(FillMethod::Horizontal);
    // The bar and its text are set separately: 0.6 here has to agree with the 60 written in the
    // label below.
    fill.SetFillAmount(0.6f);
    MakeLabel(bar.object(), "<b>60</b>%", {.size = 34, .color = kCream, .outline = 5, .outlineColor = kInk});
  }

  // Returns the popup still closed; the caller opens it and runs the time it needs to grow.
  Popup& AddChoosingPopup(Canvas& hud) {
    Popup& popup = MakePopup(hud.object(), "Choose");
    Object& window = popup.window();
    Image& ribbon = MakeImage(window, "ui/ribbon_title", "Ribbon");
    ribbon.rect().CentreOn(Anchor::Top, {0, 6});
    MakeImage(ribbon.object(), "ui/icon_trophy", "Trophy").rect().CentreOn(Anchor::Centre, {0, 8});

    // Room for five slots of 155, the four gaps of 18 between them and 10 of padding at either
    // end: 775 + 72 + 20 = 867. Change the spacing or padding below and this sum must follow.
    ScrollView& shelf = MakeScrollView(window, {5 * 155 + 4 * 18 + 20, 180}, {.horizontal = true, .vertical = false, .paged = true});
    shelf.rect().Place(Anchor::Centre, {0, 95});
    shelf.content()->object().Add<HorizontalLayout>(RowLayout::Settings{
        .padding = {.left = 10, .right = 10}, .spacing = 18, .childAlignment = Anchor::Left, .fitWidth = true});
    // Sprite of each slot, read with the same index as the icons below. The loop runs to 10, so
    // both arrays need ten entries.
    const char* looks[] = {"ui/slot_character_selected", "ui/slot_character", "ui/slot_character", "ui/slot_character_locked",
                           "ui/slot_character_locked", "ui/slot_character", "ui/slot_character", "ui/slot_character_locked",
                           "ui/slot_character", "ui/slot_character_locked"};
    const char* icons[] = {"ui/task_joy", "ui/task_food", "ui/task_sleep", "", "", "ui/task_shower", "ui/task_building", "", "ui/icon_star", ""};
    for (int i = 0; i < 10; ++i) {
      Button& slot = MakeButton(shelf.content()->object(), looks[i], nullptr, "Slot" + std::to_string(i));
      // The picture lies over its slot, so it is taken out of the press test and the button
      // beneath still gets the touch.
      if (*icons[i]) MakeImage(slot.object(), icons[i]).SetRaycastTarget(false);
    }
    PageIndicator& pages = MakePageIndicator(window, shelf);
    (void)pages;

    MakeButton(window, "ui/button_advert", nullptr, "Advert").rect().Place(Anchor::Bottom, {-90, 70});
    Button& play = MakeButton(window, "ui/button_play", nullptr, "Play");
    play.rect().Place(Anchor::Bottom, {90, 70});
    MakeImage(play.object(), "ui/hand_pointer", "Hand").rect().CentreOn(Anchor::Centre, {95, -10});
    return popup;
  }
};

TEST_F(ShowcaseTest, DrawsTheChoosingScreen) {
  AddSky();
  Canvas& hud = Hud();
  AddHud(hud);
  Popup& popup = AddChoosingPopup(hud);
  popup.Open();
  // Longer than the popup's growth of about 0.4 s, so the shots show it at full size.
  engine->RunSeconds(0.6);

  struct Shape {
    const char* name;
    int width, height;
  };
  // All three share the height of 1080 and differ in width: 1440 gives 4:3 and 2520 gives 21:9.
  // The name becomes the ending of the file, as in ui_showcase_4x3.png.
  for (Shape s : {Shape{"", 1920, 1080}, Shape{"_4x3", 1440, 1080}, Shape{"_21x9", 2520, 1080}}) {
    Resize(s.width, s.height);
    // The interface needs a tick at the new size before the picture is taken.
    engine->Tick();
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / (std::string("ui_showcase") + s.name + ".png");
    ASSERT_TRUE(render->Screenshot(path));
    PixelImage shot = render->ReadPixels();
    // Counted from the middle, because the popup stays centred as the width changes: x is 510, 270
    // and 810 for the three shapes.
    Rgba8 cream = shot.Get(s.width / 2 - 450, 540);
    EXPECT_GT(cream.r, 200) << s.name << ": the panel's cream shows left of the middle";
    EXPECT_GT(cream.g, 200) << s.name;
  }
}

}  // namespace
}  // namespace engine::testing
