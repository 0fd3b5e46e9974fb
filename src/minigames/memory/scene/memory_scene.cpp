/*
 * Builds the memory game's scene in code and registers the builder under the scene's name. The
 * builder lays out the room, then the sound objects, then the canvas from the mat and cards up to
 * the pause and victory panels, since what is made later on the canvas is drawn over what came
 * before. The controller follows, because its settings refer to the template card, the grid, both
 * panels, the coin counter and the result view. The click handlers are joined last, when the
 * components they call exist.
 */
#include "minigames/memory/scene/memory_scene.h"

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/backgorund_scene_audio.h"
#include "foundation/save/save_system.h"
#include "foundation/scene/scene_pieces.h"
#include "foundation/services/ads_service.h"
#include "foundation/ui/popups/panel_frame.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/result_view.h"
#include "minigames/memory/memory_game.h"
#include "minigames/memory/memory_parts.h"

namespace QuoppleGame {

using engine::Anchor;
using engine::Object;
using foundation::CharactersName;

namespace {

// A card as drawn, and the room the grid has under the top bar.
constexpr glm::vec2 kCard{240.0f, 300.0f};
// The mat is this area plus 80 in each direction, 1380 by 940, which leaves a rim of 40 units
// round the cards. Mat and grid take the same size and the same shift, and have to go on sharing
// them to stay concentric.
constexpr glm::vec2 kGridArea{1300.0f, 860.0f};
// Used with a minus sign, since a positive offset points up: the middle of the grid lies 70 units
// below the middle of the canvas.
constexpr float kGridDown = 70.0f;
constexpr float kPortraitScale = 0.62f;

// Each entry is the tail of a sprite path, so "apple" stands for memory/mem_pic_apple, and a new
// entry needs a sprite named to match.
const std::vector<std::string> kPictures = {"apple", "banana", "grapes", "carrot", "fish",   "frog",     "pig",    "teddy",  "penguin",
                                            "elephant", "ball", "car",    "boat",   "sun", "icecream", "rocket", "flower", "tree"};

std::vector<std::string> Pictures() {
  std::vector<std::string> out;
  for (const auto& p : kPictures) out.push_back("memory/mem_pic_" + p);
  return out;
}

// The friend's face on the back of the cards; neighbours and nobody get the plain back.
std::map<CharactersName, std::string> CardBacks() {
  // The plain back is laid down for the values from 0 to None first, and the friends then
  // overwrite theirs; in the other order the portraits would be lost. The loop counts through the
  // enum's numbers, so a value placed after None would get no entry here.
  std::map<CharactersName, std::string> backs;
  for (int i = 0; i <= static_cast<int>(CharactersName::None); ++i) backs[static_cast<CharactersName>(i)] = "memory/mem_card_background";
  for (CharactersName friendName : foundation::kFriends) {
    std::string id(foundation::Name(friendName));
    // std::tolower is undefined for negative characters, hence the step through unsigned char. A
    // friend named "Abc" would get cast/portrait_abc, so portrait files need lower-case names.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    backs[friendName] = "cast/portrait_" + id;
  }
  return backs;
}

// The image fills its parent less the margins; negative margins push it out past the parent's
// edges, as the card's glow needs. It lets touches through, so that on a card they reach the root,
// which carries the button.
engine::Image& Stretched(Object& parent, const char* sprite, const char* name, glm::vec4 margins = glm::vec4(0.0f)) {
  engine::Image& i = engine::MakeImage(parent, sprite, name);
  i.rect().Stretch(margins);
  i.SetRaycastTarget(false);
  return i;
}

// One card, face down: the face with its field, picture and name, the back over it, and the glow.
Object& MakeCard(Object& grid) {
  // The card's whole rectangle takes the finger.
  engine::Image& root = engine::MakeBox(grid, engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, kCard, "Card");
  engine::Image& face = Stretched(root.object(), "memory/mem_card_front", "CardFront");
  Stretched(face.object(), "memory/mem_card_background", "Field", {12.0f, 12.0f, 12.0f, 12.0f});
  engine::Image& picture = Stretched(face.object(), "memory/mem_pic_apple", "Image", {30.0f, 60.0f, 30.0f, 60.0f});
  picture.SetPreserveAspect(true);
  // The name starts empty and inactive, so a card as built has just its picture on the face.
  engine::Label& name = engine::MakeLabel(face.object(), "", {.size = 34.0f, .color = foundation::kInk}, "Text");
  name.rect().StretchWidth(Anchor::Bottom, 50.0f, {0.0f, 14.0f});
  name.object().SetActive(false);
  // The back is a child of the face, made after the picture and the name, so it covers them while
  // it is active. The names CardFront, CardBack and Background form a path that BuildMemoryGame
  // looks up.
  engine::Image& back = Stretched(face.object(), "memory/mem_card_back", "CardBack");
  Stretched(back.object(), "memory/mem_card_background", "Background", {26.0f, 22.0f, 26.0f, 22.0f}).SetPreserveAspect(true);
  Stretched(back.object(), "memory/mem_card_back_frame", "Frame", {-2.0f, -2.0f, -2.0f, -2.0f});
  // The glow hangs on the root and comes after the face, so it is drawn over the whole card, and
  // it starts switched off.
  engine::Image& glow = Stretched(root.object(), "memory/mem_card_select", "Glow", {-22.0f, -24.0f, -22.0f, -24.0f});
  glow.object().SetActive(false);
  root.object().Add<engine::Button>(engine::Button::Settings{.target = root, .look = engine::Button::Look::None, .sound = ""});
  root.object().Add<CardLook>(CardLook::Settings{.back = back.object(), .frame = glow});
  return root.object();
}

// The offset runs from the anchor to the button's centre. The pause and victory panels use it with
// Anchor::Centre too, to set their buttons in a row.
engine::Button& CornerButton(Object& parent, const char* sprite, const char* name, Anchor at, glm::vec2 offset) {
  engine::Button& b = engine::MakeButton(parent, sprite, nullptr, name);
  b.rect().CentreOn(at, offset);
  return b;
}

}  // namespace

void BuildMemoryGame(engine::Scene& s) {
  foundation::AddCamera(s, 0.0f, engine::Color::Hex(0xFFF6E5));
  // The room the game opens from, wider than any screen.
  Object& room = s.Create("Room");
  // The wall's y less its height, 5.4 - 6.8 = -1.4, is the y of the floor and the skirting, so
  // these numbers move together. The orders 0 to 3 stack the pieces within one layer: the skirting
  // covers the joint, and the window and plant stand in front.
  foundation::AddTiled(s, &room, "Back Wall", "apartment/back_wall", "Background", 0, {0.0f, 5.4f}, {30.0f, 6.8f});
  foundation::AddTiled(s, &room, "Floor", "apartment/floor", "Background", 1, {0.0f, -1.4f}, {30.0f, 4.61f});
  foundation::AddTiled(s, &room, "Skirting", "apartment/skirting", "Background", 2, {0.0f, -1.4f}, {30.0f, 0.34f});
  foundation::AddSprite(s, &room, "Window", "apartment/window", "Background", 3, {-9.6f, 1.6f});
  foundation::AddSprite(s, &room, "Plant", "apartment/plant", "Background", 3, {9.8f, -2.6f});

  Object& sound = s.Create("Game Sounds");
  // "Sound" is the default tag in the settings of the load buttons, the sound player and the sound
  // switch. The switch below keeps that default, so another tag here would part it from this
  // source.
  sound.SetTag("Sound");
  sound.Add<engine::AudioSource>();
  Object& music = s.Create("Global Music");
  // The tag matches the default musicTag of QPLGlobalMusic. The tune of this scene is set on the
  // separate object below.
  music.SetTag("Music");
  music.Add<QPLGlobalMusic>();
  s.Create("Memory Music").Add<foundation::BackgorundSceneAudio>(foundation::BackgorundSceneAudio::Settings{.soundTrack = "memory", .audioVolume = 0.6f});

  auto& canvas = engine::MakeCanvas(s, "Canvas", engine::Canvas::Settings{.sortingOrder = 10});
  Object& ui = canvas.object();

  engine::Image& mat = engine::MakePanel(ui, "memory/mem_mat", kGridArea + glm::vec2(80.0f), "Mat");
  mat.rect().CentreOn(Anchor::Centre, {0.0f, -kGridDown});
  mat.SetRaycastTarget(false);
  engine::RectTransform& gridRect = engine::MakeRect(ui, "Cards");
  gridRect.CentreOn(Anchor::Centre, {0.0f, -kGridDown});
  gridRect.SetSizeDelta(kGridArea);
  // With two fixed rows the number of columns follows from the number of cards. Ten cards make
  // five columns, 5 * 240 + 4 * 20 = 1280 wide and 2 * 300 + 20 = 620 high, which fits the area of
  // 1300 by 860; a sixth column would need 1540.
  auto& grid = gridRect.object().Add<engine::GridLayout>(engine::GridLayout::Settings{
      .cellSize = kCard, .spacing = {20.0f, 20.0f}, .constraint = engine::GridLayout::Constraint::FixedRows, .count = 2, .childAlignment = Anchor::Centre});
  // The template is built by the same function the controller receives as makeCard, so a change to
  // MakeCard reaches both the template and the cards made through that callback.
  Object& cardTemplate = MakeCard(gridRect.object());
  cardTemplate.SetName("Template");
  // The path repeats the names given in MakeCard and the result is dereferenced at once, so a
  // piece renamed there has to be renamed here as well.
  engine::Image* background = cardTemplate.Find("CardFront/CardBack/Background")->Get<engine::Image>();

  engine::Label& level = engine::MakeLabel(ui, "ROUND 1", {.size = 64.0f, .color = foundation::kCream, .outline = 8.0f}, "LevelText");
  level.rect().CentreOn(Anchor::Top, {-480.0f, -72.0f});
  level.rect().SetSizeDelta({420.0f, 100.0f});
  level.object().Add<QPLAnimateColors>(QPLAnimateColors::Settings{
      .colorList = {engine::Color::Hex(0xFF9D45), engine::Color::Hex(0x9B7EDE), engine::Color::Hex(0x3FA9E0), engine::Color::Hex(0x8CCB52)}, .changeTime = 1.5f});

  engine::Image& timer = engine::MakeImage(ui, "memory/mem_timer_icon", "TimerIcon");
  timer.rect().CentreOn(Anchor::Top, {0.0f, -80.0f});
  // The scale carries over to the children: the bar's 124 units show as 74.4 on the canvas, and
  // its offset of -9 as -5.4. Sizes inside the timer are therefore written for the unscaled icon.
  timer.transform().SetLocalScale(0.6f);
  timer.SetRaycastTarget(false);
  engine::Image& bar = Stretched(timer.object(), "memory/mem_timer_bar", "Bar");
  // CentreOn and the fixed size replace the stretch that Stretched has just set; what stays from
  // it is that the bar ignores touches.
  bar.rect().CentreOn(Anchor::Centre, {0.0f, -9.0f});
  bar.rect().SetSizeDelta({124.0f, 124.0f});
  bar.SetType(engine::ImageType::Filled);
  bar.SetFill(engine::FillMethod::Radial360, engine::FillOrigin::Top, false);
  engine::Label& seconds = engine::MakeLabel(timer.object(), "10", {.size = 84.0f, .color = foundation::kInk}, "Text");
  seconds.rect().CentreOn(Anchor::Centre, {0.0f, -9.0f});

  minigames::CoinFrame& coins = minigames::MakeCoinFrame(ui);

  // The pause button lies under the result popup; the pause and victory panels over everything.
  // Beside the coin counter, whatever the width of the screen.
  engine::Button& pause = CornerButton(ui, "ui/button_settings", "Pause Button", Anchor::TopRight, {-370.0f, -72.0f});
  pause.transform().SetLocalScale(0.8f);
  minigames::ResultView& result = minigames::MakeResultView(ui, &coins, nullptr);

  // The pause panel: go on playing, the sound switch, and home.
  engine::Image& shade = engine::MakeBox(ui, engine::Color{0.23f, 0.17f, 0.29f, 0.45f}, {10.0f, 10.0f}, "Pause");
  shade.rect().Stretch();
  engine::Image& pausePanel = engine::MakePanel(shade.object(), "ui/panel_popup", {760.0f, 420.0f}, "Window");
  pausePanel.rect().CentreOn(Anchor::Centre);
  engine::Button& resume = CornerButton(pausePanel.object(), "ui/button_play", "Continue", Anchor::Centre, {-220.0f, 0.0f});
  engine::Button& soundSwitch = CornerButton(pausePanel.object(), "ui/button_sound_on", "Sound", Anchor::Centre, {0.0f, 0.0f});
  // The switch's picture is drawn smaller than the round buttons beside it.
  soundSwitch.transform().SetLocalScale(1.45f);
  // The default settings apply: the sound object is sought by its tag, and the state is kept under
  // the key "SoundVolume".
  auto& toggle = soundSwitch.object().Add<QPLToggleSound>(QPLToggleSound::Settings{});
  engine::Button& home = CornerButton(pausePanel.object(), "ui/button_home", "Home", Anchor::Centre, {220.0f, 0.0f});
  auto& homeLoad = home.object().Add<QPLLoadLevel>(QPLLoadLevel::Settings{.loadDelay = 0.3f, .levelName = QPLGameController::kApartment});

  // The victory panel, for a finite list of pictures; this room deals for ever.
  engine::Image& won = engine::MakeBox(ui, engine::Color{0.23f, 0.17f, 0.29f, 0.45f}, {10.0f, 10.0f}, "Victory");
  won.rect().Stretch();
  engine::Image& wonPanel = engine::MakeImage(won.object(), "memory/mem_victory_panel", "Panel");
  wonPanel.rect().CentreOn(Anchor::Centre, {0.0f, -60.0f});
  // This rect stretches over the whole panel, so the offsets of the two score labels count from
  // the panel's own centre.
  engine::RectTransform& scores = engine::MakeRect(wonPanel.object(), "ScoreTexts");
  scores.Stretch();
  engine::MakeLabel(scores.object(), "SCORE 0", {.size = 56.0f, .color = foundation::kInk}, "TextScore").rect().CentreOn(Anchor::Centre, {0.0f, 80.0f});
  engine::MakeLabel(scores.object(), "HIGH SCORE 0", {.size = 44.0f, .color = foundation::kInk}, "TextHighScore").rect().CentreOn(Anchor::Centre, {0.0f, -10.0f});
  engine::Button& again = CornerButton(wonPanel.object(), "ui/button_restart", "Again", Anchor::Centre, {-130.0f, -170.0f});
  // No level name is set because this button calls RestartLevel, while both home buttons call
  // LoadLevel and so need one.
  auto& againLoad = again.object().Add<QPLLoadLevel>(QPLLoadLevel::Settings{.loadDelay = 0.3f});
  engine::Button& wonHome = CornerButton(wonPanel.object(), "ui/button_home", "Home", Anchor::Centre, {130.0f, -170.0f});
  auto& wonHomeLoad = wonHome.object().Add<QPLLoadLevel>(QPLLoadLevel::Settings{.loadDelay = 0.3f, .levelName = QPLGameController::kApartment});


  Object& controllerObject = s.Create("Memory Game");
  controllerObject.SetTag("GameController");
  // The settings are filled from objects made above, so a new piece the controller needs must be
  // created before this point.
  auto& controller = controllerObject.Add<QPLGameController>(QPLGameController::Settings{
      .cardObject = cardTemplate,
      .cardColors = {engine::Color::Hex(0xFFE08F), engine::Color::Hex(0xA9E6CC), engine::Color::Hex(0xBDEBFA)},
      .cardsGridObject = grid,
      .endlessMode = true,
      .pauseCanvas = shade.object(),
      .victoryCanvas = won.object(),
      .mainMenuLevelName = QPLGameController::kApartment,
      .soundSelect = "tap",
      .soundCorrect = "right_chime",
      .soundWrong = "oops",
      .soundTimeUp = "whoosh",
      .soundLevelUp = "prize",
      .soundGameOver = "oops",
      .soundVictory = "happy",
      .cardBackground = *background,
      .coinsCounter = coins,
      .resultView = result,
      .characterCardsMap = CardBacks(),
      .makeCard = MakeCard});
  controllerObject.Add<QPLPairsImage>(Pictures());

  // The handlers outlive this function, so they capture a Ref by value and not the local
  // reference. IfAlive skips the call once the component is gone.
  engine::Ref<QPLGameController> ref = controller;
  pause.OnClick.Add([ref] { ref.IfAlive([](QPLGameController& c) { c.Pause(true); }); });
  resume.OnClick.Add([ref] { ref.IfAlive([](QPLGameController& c) { c.Unpause(); }); });
  engine::Ref<QPLToggleSound> toggleRef = toggle;
  soundSwitch.OnClick.Add([toggleRef] { toggleRef.IfAlive([](QPLToggleSound& t) { t.ToggleSound(); }); });
  // Each loader sits on the same object as its button, which is how the loop gets from one to the
  // other. A fresh Ref is made on every pass, so each handler keeps its own loader.
  for (QPLLoadLevel* load : {&homeLoad, &wonHomeLoad}) {
    engine::Ref<QPLLoadLevel> l = *load;
    load->object().Get<engine::Button>()->OnClick.Add([l] { l.IfAlive([](QPLLoadLevel& x) { x.LoadLevel(); }); });
  }
  engine::Ref<QPLLoadLevel> againRef = againLoad;
  again.OnClick.Add([againRef] { againRef.IfAlive([](QPLLoadLevel& x) { x.RestartLevel(); }); });
}

// The builder is passed as a function and does not run here; the name comes from the shared
// constant, so code that opens the scene can use the same one.
void RegisterScenes(engine::Engine& e) { e.RegisterScene(kMemoryScene, BuildMemoryGame); }

}  // namespace QuoppleGame
