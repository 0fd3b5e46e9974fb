/*
 * Builds the character chooser shown before a mini game, with one row for each character the game
 * allows. A row unlocks its character or spends energy and raises OnStartGame; the chooser answers
 * by starting the game and hiding itself, which destroys the rows. Energy and unlocks live in
 * PlayerDatabase, and a row's own fields are copies for display.
 */
#include "minigames/car_race/menus/launcher.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "minigames/framework/mini_game.h"

namespace car_race {

void CharacterView::Init(CharactersName character, foundation::PlayerDatabase database) {
  animalCharacter = character;
  playerDatabase = database;
  if (settings.title) settings.title->SetText(std::string(foundation::Name(character)));
  // Read before the button is set, because a locked row shows the buy text and an open one its
  // energy.
  isUnlocked = foundation::PlayerDatabase::IsCharacterUnlocked(character);
  SetButtonState(character, isUnlocked);
}

void CharacterView::SetButtonState(CharactersName character, bool active) {
  if (!active) {
    if (settings.buttonTitle) settings.buttonTitle->SetText(kBuyText);
    return;
  }
  energy = foundation::PlayerDatabase::GetCharacterEnergy(character);
  if (settings.buttonTitle) settings.buttonTitle->SetText(std::to_string(energy));
}

void CharacterView::OnSceneStart() {
  if (settings.startGame) settings.startGame->OnClick.Add(*this, [this] { StartGamePressed(); });
  if (settings.addEnergy) settings.addEnergy->OnClick.Add(*this, [this] { AddEnergyPressed(); });
}

// The first press on a locked row only unlocks it and shows its energy; starting the game takes
// another press.
void CharacterView::StartGamePressed() {
  if (!isUnlocked) {
    foundation::PlayerDatabase::UnlockCharacter(animalCharacter);
    energy = foundation::PlayerDatabase::GetCharacterEnergy(animalCharacter);
    if (settings.buttonTitle) settings.buttonTitle->SetText(std::to_string(energy));
    isUnlocked = true;
    return;
  }
  // Read again at the press, since the copy in the row may be out of date.
  energy = foundation::PlayerDatabase::GetCharacterEnergy(animalCharacter);
  if (energy <= 0) return;
  // Energy is taken before the event is raised, because the handler hides the chooser and destroys
  // this row.
  foundation::PlayerDatabase::SubstractEnergy(animalCharacter, settings.energyAmount);
  OnStartGame(animalCharacter);
}

void CharacterView::AddEnergyPressed() {
  if (!isUnlocked) return;
  energy = foundation::PlayerDatabase::AddEnergy(animalCharacter, kEnergyStep);
  if (settings.buttonTitle) settings.buttonTitle->SetText(std::to_string(energy));
}

void ChooseGameCharacter::Show(minigames::MiniGame& miniGame) {
  object().SetActive(true);
  engine::Object* under = settings.parent ? settings.parent.get() : &object();
  // The handlers outlive this call, so they hold a Ref and skip the start if the game is gone.
  engine::Ref<minigames::MiniGame> game(miniGame);
  int row = 0;
  for (CharactersName character : miniGame.PosibleAnimals()) {
    engine::Object& made = scene().Instantiate(settings.characterView, "Row " + std::to_string(++row), under);
    auto* view = made.GetInChildren<CharacterView>(true);
    if (!view) continue;
    view->Init(character, playerDatabase);
    view->OnStartGame.Add(*this, [this, game](CharactersName who) {
      game.IfAlive([who](minigames::MiniGame& g) { g.StartGame(who); });
      Hide();
    });
  }
}

// Show adds new rows on each call, so the old ones have to go here or they would pile up. Children
// without a CharacterView are kept.
void ChooseGameCharacter::Hide() {
  object().SetActive(false);
  engine::Object* under = settings.parent ? settings.parent.get() : &object();
  for (size_t i = 0; i < under->childCount(); ++i) {
    if (under->child(i).GetInChildren<CharacterView>(true)) under->child(i).Destroy();
  }
}

void Menu::ChooseMiniGame(minigames::MiniGame& miniGame) {
  if (settings.chooseGameCharacter) settings.chooseGameCharacter->Show(miniGame);
  object().SetActive(false);
}

void GameCharacter::AddEnergy(int amount) {
  if (energy >= amount) energy += amount;
}

void GameCharacter::SubstactEnergy(int amount) {
  if (energy >= amount) energy -= amount;
}

}  // namespace car_race
