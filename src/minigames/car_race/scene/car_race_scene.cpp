/*
 * Builds the scene of one run and registers it under two names. The widgets come first and the
 * controller after them, because its settings hold references to the labels, gauge, popups and
 * result view. From there control runs the other way: a press on a driving button calls the
 * controller, and a press on a popup's button calls that popup's own LevelPopup. The handlers
 * reach their target through IfAlive, so a press does nothing once the target is gone. No state of
 * the run is kept here; the helper structs only carry references out of the builders.
 */
#include "minigames/car_race/scene/car_race_scene.h"

#include "minigames/car_race/scene/menu_scenes.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builders.h"
#include "characters/views/blueprint_spawner.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/menu_buttons.h"
#include "foundation/services/ads_service.h"
#include "foundation/audio/scene_controller.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/names.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/services/ad_wrapper.h"
#include "foundation/session/session_data.h"
#include "minigames/car_race/car/camera_follow.h"
#include "minigames/car_race/car_race_installer.h"
#include "minigames/car_race/game_controller.h"
#include "minigames/car_race/level_popup.h"
#include "minigames/car_race/records/records.h"
#include "minigames/car_race/scene/car_colours.h"
#include "minigames/framework/panel.h"
#include "minigames/framework/result_view.h"

namespace car_race {
namespace {

using engine::Anchor;
using engine::Color;
using engine::Object;
using engine::Scene;

// The driving buttons as drawn, at 0.9: 176 across, far over what a finger needs.
constexpr glm::vec2 kDriveButton{187.0f, 194.0f};
constexpr int kFuelPips = 5;
// Sets how many number pictures LevelPictures names, cr_num_1 to cr_num_10; it equals the default
// levelCount of a MapInfo, and a map with more levels would need more pictures as well.
constexpr int kLevels = 10;

engine::Label::Settings Numbers(float size) { return {.size = size, .color = kCream, .outline = 6.0f, .outlineColor = kInk}; }

// A clip that does not load is left out, so the list can be shorter than the names given, or
// empty; its indices need not match theirs.
std::vector<engine::ClipRef> Clips(std::initializer_list<const char*> names) {
  std::vector<engine::ClipRef> out;
  for (const char* name : names) {
    if (auto clip = engine::AudioClip::Load(name)) out.push_back(std::move(clip));
  }
  return out;
}

// The size comes from the sprite's size on its sheet times the scale, so a picture needs no size
// from the caller. When the sprite is not found the rectangle keeps the size MakeImage gave it.
// The picture is taken out of raycasts, so it does not catch touches meant for a button.
engine::Image& Picture(Object& parent, const std::string& sprite, const std::string& name, Anchor at, glm::vec2 offset, float scale = 1.0f) {
  auto& image = engine::MakeImage(parent, sprite, name);
  image.rect().CentreOn(at, offset);
  if (const engine::Sprite* drawn = image.sprite()) image.rect().SetSizeDelta(drawn->sheetSize() * scale);
  image.SetRaycastTarget(false);
  return image;
}

// The old scenes' sound and advert services, for a run started straight in this scene; the
// copies the splash made win and these remove themselves.
void AddLegacyServices(Scene& s) {
  s.Create("Ad Wrapper").Add<foundation::AdWrapper>();
  foundation::MakeSoundManager(s);
}

// The foundation's camera with CameraFollow added to the same object. The background is the same
// blue as the menus' kSky, so the two should be changed together.
engine::Camera& AddCamera(Scene& s) {
  engine::Camera& camera = foundation::AddCamera(s, 0.0f, Color::Hex(0xBFE8F7));
  camera.object().Add<CameraFollow>(CameraFollow::Settings{.position = {0.3f, 0.5f}});
  return camera;
}

// The parts of the HUD that the scene wires up later. The members are references, so a Hud can
// only be made whole, and AddHud's closing braces must list them in this order. The level member
// is the number picture, not the map picture it stands on.
struct Hud {
  engine::Button& back;
  engine::Label& coins;
  engine::Label& fuel;
  engine::Slider& gauge;
  engine::Image& level;
  minigames::Panel& forward;
  minigames::Panel& backward;
  engine::Button& jump;
};

// A button that answers being held: its picture shows pressed while a finger is on it.
minigames::Panel& HeldButton(Object& canvas, const char* name, const std::string& sprite, Anchor at, glm::vec2 offset) {
  auto& image = engine::MakeImage(canvas, sprite, name);
  image.rect().CentreOn(at, offset);
  image.rect().SetSizeDelta(kDriveButton);
  auto& panel = image.object().Add<minigames::Panel>();
  engine::Ref<engine::Image> picture(image);
  // The pressed look is found by name: "carrace/cr_button_forward" needs a sprite
  // "carrace/cr_button_forward_pressed" beside it. Both handlers keep their own copy of the name,
  // as the argument is gone by the time a finger comes down.
  panel.PointerDown.Add(panel, [picture, sprite] { picture.IfAlive([&](engine::Image& i) { i.SetSprite(sprite + "_pressed"); }); });
  panel.PointerUp.Add(panel, [picture, sprite] { picture.IfAlive([&](engine::Image& i) { i.SetSprite(sprite); }); });
  return panel;
}

Hud AddHud(Object& canvas, const std::string& map) {
  auto& back = engine::MakeButton(canvas, "ui/button_back", nullptr, "Back");
  back.rect().CentreOn(Anchor::TopLeft, {110, -110});
  back.object().Add<foundation::BackButton>();

  auto& counter = Picture(canvas, "ui/counter_coins", "Coins", Anchor::TopLeft, {380, -110});
  auto& coins = engine::MakeLabel(counter.object(), "0", Numbers(56), "Count");
  coins.rect().Place(Anchor::Right, {-30, 0}, glm::vec2{150, 80});

  auto& frame = Picture(canvas, "carrace/cr_fuel_frame", "Fuel", Anchor::Top, {0, -90});
  auto& fill = engine::MakeImage(frame.object(), "carrace/cr_fuel_fill", "Fill");
  fill.SetRaycastTarget(false);
  fill.rect().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  fill.rect().SetPivot({0.0f, 0.5f});
  fill.rect().SetAnchoredPosition({80.0f, 0.0f});
  fill.rect().SetSizeDelta({316.0f, 60.0f});
  Object& fillArea = frame.object().CreateChild("Fill Area");
  auto& area = fillArea.Add<engine::RectTransform>();
  area.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  area.SetPivot({0.0f, 0.5f});
  area.SetAnchoredPosition({88.0f, 0.0f});
  area.SetSizeDelta({300.0f, 60.0f});
  // Moved under the fill area and stretched, the fill takes its extent from the area's 300 by 60
  // and no longer from the rectangle set above, so the gauge is resized by changing the area.
  fill.object().SetParent(&fillArea, false);
  fill.rect().Stretch();
  auto& gauge = frame.object().Add<engine::Slider>(engine::Slider::Settings{
      .min = 0.0f, .max = static_cast<float>(GameController::kFullTank), .value = static_cast<float>(GameController::kFullTank),
      .wholeNumbers = true, .fill = engine::Ref(fill.rect())});
  // The slider is only a display: the controller is handed it to show the fuel, and a finger must
  // not be able to drag it.
  gauge.SetInteractable(false);
  auto& fuel = engine::MakeLabel(frame.object(), "100", Numbers(40), "Amount");
  fuel.rect().Place(Anchor::Right, {-24, 0}, glm::vec2{90, 60});
  // Five pips under the gauge say how full it is without a number.
  for (int i = 0; i < kFuelPips; ++i) {
    // The integer division 5 / 2 gives 2, so the pips run from -2 to 2 steps of 56, at x = -112,
    // -56, 0, 56 and 112, centred under the frame. An even count would stand off centre.
    Picture(frame.object(), "carrace/cr_fuel_pip", "Pip " + std::to_string(i + 1), Anchor::Bottom,
            {static_cast<float>(i - kFuelPips / 2) * 56.0f, -30.0f});
  }

  // The map's name completes the sprite's name, so a new map needs its own cr_level_picture_
  // sprite. The number is a child of this picture and starts as 1; the controller receives it
  // together with the list of number pictures.
  auto& levelPicture = Picture(canvas, "carrace/cr_level_picture_" + map, "Level", Anchor::TopRight, {-120, -120});
  auto& number = Picture(levelPicture.object(), "carrace/cr_num_1", "Number", Anchor::Centre, {0, 0}, 0.5f);

  auto& backward = HeldButton(canvas, "Backward", "carrace/cr_button_backward", Anchor::BottomLeft, {150, 150});
  // The centre is 176 and a gap of 60 to the right of the other button's, at x = 386. The
  // rectangles are 187 wide, so 49 units stay free between them.
  auto& forward = HeldButton(canvas, "Forward", "carrace/cr_button_forward", Anchor::BottomLeft, {150 + 176 + 60, 150});
  // Jumping is a single click, so this is an ordinary button, while the two driving buttons are
  // panels that report both the press and the release.
  auto& jump = engine::MakeButton(canvas, "carrace/cr_button_jump", nullptr, "Jump");
  jump.rect().CentreOn(Anchor::BottomRight, {-150, 150});
  jump.rect().SetSizeDelta(kDriveButton);
  return {back, coins, fuel, gauge, number, forward, backward, jump};
}

// What a popup builder hands back to the scene. The coins pointer is null for a popup without a
// coin count, so check it before use; only the game over popup sets it.
struct RunPopup {
  engine::Popup& popup;
  LevelPopup& controls;
  engine::Label* coins;
};

// The position is measured from the middle of the popup's window. The button is made with no
// handler, since the LevelPopup it calls is added only after the buttons exist.
engine::Button& PopupButton(engine::Popup& popup, const char* sprite, const char* name, glm::vec2 at) {
  auto& b = engine::MakeButton(popup.window(), sprite, nullptr, name);
  b.rect().CentreOn(Anchor::Centre, at);
  return b;
}

// After a trap: carry on by a video, start the level again, or go home. The coins of the run stand
// on the window.
RunPopup AddGameOverPopup(Object& canvas) {
  auto& popup = engine::MakePopup(canvas, "Game Over", engine::PopupLook{.size = {900, 620}, .closeSprite = ""});
  auto& face = Picture(popup.window(), "carrace/cr_face_closed", "Face", Anchor::Top, {0, -120}, 1.6f);
  (void)face;
  auto& coinIcon = Picture(popup.window(), "ui/icon_coin", "Coin", Anchor::Centre, {-60, 40}, 1.3f);
  (void)coinIcon;
  auto& coins = engine::MakeLabel(popup.window(), "0", Numbers(64), "Coins");
  coins.rect().CentreOn(Anchor::Centre, {60, 40});
  coins.rect().SetSizeDelta({160, 90});
  auto& resume = PopupButton(popup, "ui/button_advert", "resume", {-250, -170});
  auto& restart = PopupButton(popup, "ui/button_restart", "restart", {0, -170});
  auto& home = PopupButton(popup, "ui/button_home", "Home", {250, -170});
  // The pop order follows the buttons from left to right, at x = -250, 0 and 250. The advert
  // button is listed twice, because it is also the one that offers a video; a new button has to be
  // added to the lists it belongs to.
  auto& controls = popup.object().Add<LevelPopup>(LevelPopup::Settings{
      .rewarderVideoButtons = {engine::Ref(resume.object())},
      .buttonsPopOrder = {engine::Ref(resume.object()), engine::Ref(restart.object()), engine::Ref(home.object())},
      .analyticEventsPrefix = "game_over"});
  engine::Ref<LevelPopup> ref(controls);
  resume.OnClick.Add(controls, [ref] { ref.IfAlive([](LevelPopup& p) { p.ResumeButtonClicked(); }); });
  restart.OnClick.Add(controls, [ref] { ref.IfAlive([](LevelPopup& p) { p.Restart(); }); });
  home.OnClick.Add(controls, [ref] { ref.IfAlive([](LevelPopup& p) { p.LoadPreviousScene(); }); });
  return {popup, controls, &coins};
}

// An empty tank: fill up by a video, or go home.
RunPopup AddOutOfFuelPopup(Object& canvas) {
  auto& popup = engine::MakePopup(canvas, "Out Of Fuel", engine::PopupLook{.size = {820, 560}, .closeSprite = ""});
  Picture(popup.window(), "carrace/cr_fuel_can", "Can", Anchor::Top, {0, -170}, 1.6f);
  auto& resume = PopupButton(popup, "ui/button_advert", "resume", {-150, -150});
  auto& home = PopupButton(popup, "ui/button_home", "Home", {150, -150});
  // The same arrangement as the game over popup without a restart button, so the pop order has two
  // entries and no coin label is returned.
  auto& controls = popup.object().Add<LevelPopup>(LevelPopup::Settings{
      .rewarderVideoButtons = {engine::Ref(resume.object())},
      .buttonsPopOrder = {engine::Ref(resume.object()), engine::Ref(home.object())},
      .analyticEventsPrefix = "out_of_fuel"});
  engine::Ref<LevelPopup> ref(controls);
  resume.OnClick.Add(controls, [ref] { ref.IfAlive([](LevelPopup& p) { p.ResumeButtonClicked(); }); });
  home.OnClick.Add(controls, [ref] { ref.IfAlive([](LevelPopup& p) { p.LoadPreviousScene(); }); });
  return {popup, controls, nullptr};
}

// The list counts from 0 and the levels from 1: level 1 is at index 0 and level 10 at index 9.
std::vector<std::string> LevelPictures() {
  std::vector<std::string> out;
  for (int i = 1; i <= kLevels; ++i) out.push_back("carrace/cr_num_" + std::to_string(i));
  return out;
}

// Pressing forward or backward calls a method of its own, but letting go of either calls the same
// ReleaseGasButton, which is not told which button was released.
void WireDriving(const Hud& hud, GameController& controller) {
  engine::Ref<GameController> c(controller);
  hud.forward.PointerDown.Add(controller, [c] { c.IfAlive([](GameController& g) { g.ForwardButtonClick(); }); });
  hud.backward.PointerDown.Add(controller, [c] { c.IfAlive([](GameController& g) { g.BackwardButtonClick(); }); });
  for (minigames::Panel* held : {&hud.forward, &hud.backward}) {
    held->PointerUp.Add(controller, [c] { c.IfAlive([](GameController& g) { g.ReleaseGasButton(); }); });
  }
  hud.jump.OnClick.Add(controller, [c] { c.IfAlive([](GameController& g) { g.JumpButtonClick(); }); });
}

}  // namespace

void BuildCarRace(Scene& s) {
  // The records come before the components that may ask for them, and a run that already went
  // through the menus keeps the registries it has.
  AddRecords(s);
  AddLegacyServices(s);
  s.Create("Installer").Add<CarRaceInstaller>();
  AddCamera(s);
  Object& world = s.Create("World");

  // Five characters drive under the city picture and everyone else under the nature one. Here the
  // choice reaches only the HUD's level picture; the level itself is not loaded in this function.
  const bool city = [] {
    switch (foundation::SessionData::Instance().ActiveCharacter) {
      case foundation::CharactersName::Tibbet:
      case foundation::CharactersName::Grizzet:
      case foundation::CharactersName::Scowlox:
      case foundation::CharactersName::Lunabel:
      case foundation::CharactersName::Fennaby:
        return true;
      default:
        return false;
    }
  }();
  engine::Canvas& canvas = engine::MakeCanvas(s, "HUD");
  Hud hud = AddHud(canvas.object(), city ? "city" : "nature");
  RunPopup gameOver = AddGameOverPopup(canvas.object());
  RunPopup outOfFuel = AddOutOfFuelPopup(canvas.object());
  minigames::ResultView& result = minigames::MakeResultView(canvas.object(), nullptr, &hud.back.object());

  Object& scenes = s.Create("Scene Controller");
  scenes.Add<foundation::SceneController>(
      foundation::SceneController::Settings{.previousScene = std::string(foundation::Name(foundation::BuildingName::ApartmentScene))});

  Object& run = s.Create("Game Controller");
  // The warning loops, and its source sits on the controller's own object and is handed over as
  // timeoutAudioSource.
  auto& warning = run.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "car_warning", .loop = true});
  // The coin label can be dereferenced without a check because AddGameOverPopup always sets it;
  // outOfFuel.coins is null and must not be used this way.
  auto& controller = run.Add<GameController>(GameController::Settings{
      .outOfFuelMenu = engine::Ref(outOfFuel.popup),
      .gameOverMenu = engine::Ref(gameOver.popup),
      .resultView = engine::Ref(result),
      .coinsCountText = engine::Ref(hud.coins),
      .fuelAmount = engine::Ref(hud.fuel),
      .gameOverCoinsCountText = engine::Ref(*gameOver.coins),
      .levelLabel = engine::Ref(hud.level),
      .levelLabels = LevelPictures(),
      .fuelSlider = engine::Ref(hud.gauge),
      .coinSound = engine::AudioClip::Load("coin_pickup"),
      .jumpSound = engine::AudioClip::Load("car_jump"),
      .startClip = engine::AudioClip::Load("engine_start"),
      .levelFailClips = Clips({"oops"}),
      .levelSuccessClips = Clips({"race_finish"}),
      .backgroundClips = Clips({"car_tune"}),
      .excitedClips = Clips({"car_takeoff"}),
      .painClips = Clips({"car_pain"}),
      .timeoutAudioSource = engine::Ref(warning),
      .world = engine::Ref(world)});
  // It places the car and moves the level before the lift and the ferry note where they stand.
  controller.SetStartOrder(-10);
  WireDriving(hud, controller);
}

// Both names lead to the same builder, so a menu that asks for "PlayScene" gets the same run as
// one that asks for "CarRace". The menu scenes are registered along with them.
void RegisterScenes(engine::Engine& e) {
  e.RegisterScene(kCarRaceScene, BuildCarRace);
  e.RegisterScene(kPlayScene, BuildCarRace);
  RegisterMenuScenes(e);
}

}  // namespace car_race
