/*
 * Builds the interface shared by the games on a single canvas and returns pointers to its parts.
 * The order follows the wiring: the popup is given the coin frame and home button, and the stage
 * bar is given the popup as well, so each is made after what it refers to. The returned pointers
 * are plain ones and keep nothing alive.
 */
#include "minigames/framework/scene/scene_kit.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/input_controller.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"

namespace minigames {

Kit AddKit(engine::Scene& s, std::string game) {
  Kit kit;
  kit.canvas = &engine::MakeCanvas(s, "Canvas", engine::Canvas::Settings{.sortingOrder = 10});
  engine::Object& ui = kit.canvas->object();
  kit.coinFrame = &MakeCoinFrame(ui);
  kit.gameView = &MakeGameView(ui);
  // A game view may have no home button; the popup and the bar then receive null in its place.
  engine::Object* home = kit.gameView->home() ? &kit.gameView->home()->object() : nullptr;
  kit.result = &MakeResultView(ui, kit.coinFrame, home);
  kit.bar = &MakeActivityProgressBar(
      ui, StageBarWiring{.game = std::move(game), .miniGameCounter = kit.coinFrame, .resultView = kit.result, .toHideWhenGiftStart = {home}});
  // The bar draws under the game's buttons and popups, so a popup's backdrop dims it too.
  kit.bar->object().SetSiblingIndex(kit.gameView->object().siblingIndex());
  kit.helper = &MakeHelper(ui, {}, "Pointer Helper");
  s.Create("Input").Add<InputController>(InputController::Settings{.graphicRaycaster = *kit.canvas});
  return kit;
}

}  // namespace minigames
