/*
 * Fills the front of the card from a friend's record and clears its activity icons again.
 * Initialized writes the texts and the picture and passes the activities on to the
 * ActivitiesPanel; parts whose handles are no longer alive are skipped.
 */
#include "characters/card/front_side.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace characters {

void FrontSide::Initialized(foundation::CharactersName name, const foundation::CharactersRepository& characterRepository) {
  const foundation::CharactersData* info = characterRepository.GetInfo(name);
  // For a name the repository does not know, the texts and cardName() stay as they were.
  if (!info) return;
  const foundation::PersonalInfo& personal = info->personalInfo;
  settings.charCost.IfAlive([&](engine::Label& l) { l.SetText(std::to_string(personal.characterCost)); });
  cardName_ = name;
  settings.charName.IfAlive([&](engine::Label& l) { l.SetText(personal.displayName); });
  settings.character.IfAlive([&](engine::Image& i) { i.SetSprite(info->avatarInfo.clothsIcon); });
  settings.birthday.IfAlive([&](engine::Label& l) { l.SetText(kBirthdayPrefix + personal.birthday); });
  settings.description.IfAlive([&](engine::Label& l) { l.SetText(personal.description); });
  settings.activitiesPanel.IfAlive([&](ActivitiesPanel& panel) { panel.Init(personal.activities); });
}

// Clears the panel's pages first, then switches off the icon slots themselves.
void FrontSide::ResetActivities() {
  settings.activitiesPanel.IfAlive([](ActivitiesPanel& panel) { panel.ClearPages(); });
  for (auto& image : settings.activities) image.IfAlive([](engine::Image& i) { i.object().SetActive(false); });
}

void FrontSide::ScrollToFirstPage() {
  engine::ScrollView* scroll = settings.activitiesScroll.get();
  if (!scroll || !scroll->content()) return;
  engine::tween::AnchorMove(*scroll->content(), glm::vec2(0.0f), kScrollBackSeconds);
}

}  // namespace characters
