/*
 * Builds the dressing room in one pass: the wardrobe holder and its installer, sounds, camera and
 * room first, then two canvases with the controls. The card sits on a canvas tied to the camera,
 * while the purse, back button and popups sit on a separate HUD canvas. DressingSceneController
 * joins them, since the HUD's back button and the card's close callback both end in its
 * BackButtonClicked. Objects are created before whatever refers to them, so the order inside
 * BuildDressingRoom matters.
 */
#include "characters/scene/dressing_room_scene.h"

#include "foundation/scene/scene_pieces.h"
#include "characters/card/card.h"
#include "characters/card/card_layout.h"
#include "characters/dressing/coin_counter.h"
#include "characters/dressing/dress_layout.h"
#include "characters/scene/template_installer.h"
#include "characters/dressing/dressing_scene_controller.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/scene_mono_installer.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/panel_frame.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace characters {

using foundation::AddSprite;
using foundation::AddTiled;
using foundation::AddCamera;

namespace {

using engine::Anchor;
using engine::Object;
using engine::Scene;

// Height where wall meets floor; the wall, floor and skirting are all placed from it, so they move
// together.
constexpr float kWallFoot = -1.6f;
constexpr float kRoomWidth = 25.2f;
// One repeat of the wall's paper, from the skirting up.
constexpr float kWallHeight = 6.8f;
constexpr glm::vec2 kNoMoneyWindow{640.0f, 460.0f};

void AddRoom(Scene& s) {
  Object& room = s.Create("Room");
  AddTiled(s, &room, "Back Wall", "apartment/back_wall", "Background", 0, {0, kWallFoot}, {kRoomWidth, kWallHeight});
  // The paper runs on to the top of the screen upside down, so its panelling does not show again.
  Object& above = AddTiled(s, &room, "Back Wall Above", "apartment/back_wall", "Background", 0, {0, kWallFoot + 2.0f * kWallHeight},
                           {kRoomWidth, kWallHeight});
  // The flip makes this piece hang down from its position instead of rising from it. It is placed
  // at -1.6 + 2 * 6.8 = 12.0 and reaches down to 5.2, exactly where the upright wall ends (-1.6 +
  // 6.8).
  above.transform().SetLocalScale({1.0f, -1.0f, 1.0f});
  AddTiled(s, &room, "Floor", "apartment/floor", "Background", 1, {0, kWallFoot}, {kRoomWidth, 4.61f});
  AddTiled(s, &room, "Skirting", "apartment/skirting", "Background", 2, {0, kWallFoot}, {kRoomWidth, 0.34f});
  AddSprite(s, &room, "Picture", "apartment/picture_heart", "Props", 0, {-9.2f, 2.6f});
  AddSprite(s, &room, "Shelf", "apartment/wall_shelf", "Props", 0, {9.4f, 2.0f});
  AddSprite(s, &room, "Plant Left", "apartment/plant_quiet", "Props", 2, {-10.6f, -2.9f});
  AddSprite(s, &room, "Plant Right", "apartment/plant_quiet", "Props", 2, {10.9f, -2.9f});
}

foundation::NoMoneyPopUp& AddNoMoney(Object& canvas) {
  foundation::PanelFrame frame = foundation::MakePanelFrame(canvas, "NoMoneyPopUp", kNoMoneyWindow);
  Object& window = frame.window.object();
  engine::Image& ribbon = engine::MakeImage(window, "ui/ribbon_title");
  ribbon.rect().CentreOn(Anchor::Top, {0.0f, 6.0f});
  engine::MakeImage(ribbon.object(), "ui/icon_coin").rect().CentreOn(Anchor::Centre, {0.0f, 10.0f});
  engine::MakeImage(window, "ui/coin_pile").rect().CentreOn(Anchor::Centre, {0.0f, -10.0f});
  engine::MakeImage(window, "ui/icon_lock").rect().CentreOn(Anchor::Centre, {120.0f, 40.0f});
  // No click handler is given here, because the button is handed to the popup below as its
  // closeBt.
  engine::Button& close = engine::MakeCornerButton(frame.window, "ui/button_close", nullptr);
  auto& popup = frame.root.Add<foundation::NoMoneyPopUp>(foundation::NoMoneyPopUp::Settings{.closeBt = close});
  // Starts hidden; the card's noMoneyWindow callback is what shows it.
  frame.root.SetActive(false);
  return popup;
}

characters::CoinCounter& AddPurse(Object& canvas) {
  engine::Image& frame = engine::MakeImage(canvas, "ui/counter_coins", "Coins");
  frame.rect().Place(Anchor::TopRight, {-50.0f, -50.0f});
  engine::Label& number = engine::MakeLabel(frame.object(), "0", {.size = 44, .outline = 4}, "Number");
  number.rect().Stretch({80, 0, 24, 0});
  // The counter gets both the label with the number and the frame around it, and lives on the
  // frame's own object.
  return frame.object().Add<characters::CoinCounter>(characters::CoinCounter::Settings{.label = number, .frame = frame.object()});
}

void AddSounds(Scene& s) {
  Object& sounds = s.Create("Sounds");
  auto& table = sounds.Add<foundation::AudioSceneData>(foundation::AudioSceneData::Settings{.clips = {"click", "pop", "coins_paying"}});
  // The installer refers to the clip table, so the table has to be added first.
  sounds.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = table});
}

}  // namespace

void BuildDressingRoom(Scene& s) {
  // The holder is inactive, so a garment made under it stays inactive too until a list moves it
  // elsewhere.
  Object& waiting = s.Create("Wardrobe Items");
  waiting.SetActive(false);
  s.Create("Installer").Add<characters::TemplateInstaller>(
      characters::TemplateInstaller::Settings{._dressCellTemplate = characters::DressItemTemplate(), .itemsParent = waiting});
  AddSounds(s);
  engine::Camera& camera = AddCamera(s, 0.0f, engine::Color::Hex(0xFBE3CF));
  AddRoom(s);

  // The card stands before the camera, so the friends' rigs can stand on it.
  engine::Canvas& cardCanvas =
      engine::MakeCanvas(s, "Card Canvas", engine::Canvas::Settings{.mode = engine::Canvas::Mode::Camera, .camera = camera});
  engine::Canvas& hud = engine::MakeCanvas(s, "HUD");
  // AddPurse runs while the settings are being filled, so the purse already exists when the
  // controller is constructed.
  auto& controller = hud.object().Add<characters::DressingSceneController>(
      characters::DressingSceneController::Settings{.coinsCounter = AddPurse(hud.object())});
  // The handlers here and on the card keep a plain reference to the controller, which therefore
  // has to outlive the button and the card.
  engine::MakeButton(hud.object(), "ui/button_back", [&controller] { controller.BackButtonClicked(); }, "Back")
      .rect()
      .Place(Anchor::TopLeft, {50.0f, -50.0f});
  foundation::BasicPopup& confirmation = foundation::MakeBasicPopup(hud.object(), "ConfirmationPopup");
  foundation::NoMoneyPopUp& noMoney = AddNoMoney(hud.object());

  // The card takes both popups by reference, which is why they are built before it.
  characters::Card& card = characters::MakeCard(cardCanvas.object(), {.confirmation = confirmation, .noMoney = noMoney});
  card.callbackClose = [&controller] { controller.BackButtonClicked(); };
  card.noMoneyWindow = [&noMoney] { noMoney.Show(); };
  // Switched on last, once both callbacks are in place, so the card is not put in use without
  // them.
  card.object().SetActive(true);
}

}  // namespace characters
