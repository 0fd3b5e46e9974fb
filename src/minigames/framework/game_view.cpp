#include "minigames/framework/game_view.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/exit_popup.h"

namespace minigames {

void GameView::OnSceneStart() {
  settings.home->OnClick.Add(*this, [this, exitPopup = settings.exitPopup] {
    // The question comes in front of the buttons and the hand the game built after this view.
    object().SetAsLastSibling();
    exitPopup->Show();
  });
  settings.exitPopup->ExitGame.Add(*this, [this] { ExitGame(); });
}

GameView& MakeGameView(engine::Object& parent, std::string name) {
  engine::Object& root = parent.CreateChild(std::move(name));
  root.Add<engine::RectTransform>().Stretch();
  engine::Button& home = engine::MakeButton(root, "ui/button_home", nullptr, "Home");
  home.rect().Place(engine::Anchor::TopLeft, {40.0f, -36.0f});
  ExitPopup& popup = MakeExitPopup(root);
  return root.Add<GameView>(GameView::Settings{.home = home, .exitPopup = popup});
}

}  // namespace minigames
