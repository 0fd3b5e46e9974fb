/*
 * Keeps the tabs, the garment panels and the dressed figure on one and the same friend.
 * Initialized sets cardName_ and refreshes the rest from it; after that a tab's toggle leads to
 * ShowClothPanel, and a panel's OnSkinChanged leads back to UpdateDressedCharacter.
 * currentCharacter is the view found for cardName_ and is handed to the panel, so it has to be
 * looked up before a panel is filled. Initialized leaves the tab strip closed, and OpenTabs brings
 * it in.
 */
#include "characters/card/back_side.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"

namespace characters {

using foundation::ClothState;

void BackSide::Construct(foundation::ClothersRepositoty& repository, foundation::SaveSystem& system,
                         foundation::CharactersRepository& charactersRepository, SkinsManager& skinsManager) {
  _repository = repository;
  _system = system;
  _charactersRepository = charactersRepository;
  _skinsManager = skinsManager;
}

void BackSide::OnCreated() {
  for (size_t i = 0; i < settings.category.size(); ++i) {
    settings.category[i].toggle.IfAlive([this, i](engine::Toggle& toggle) {
      toggle.OnValueChanged.Add(*this, [this, i](bool on) {
        // A tab going off needs no work here, because ShowClothPanel hides all the panels before
        // it shows the new one.
        if (on) ShowClothPanel(settings.category[i]);
      });
    });
  }
  if (!settings.category.empty()) _currentGroup = settings.category.front();
  MeasureTabs();
}

void BackSide::OnActivated() {
  for (auto& entry : settings.category) {
    entry.panel.IfAlive([this](DressPanel& panel) { panel.OnSkinChanged.Add(*this, [this] { UpdateDressedCharacter(); }); });
  }
}

void BackSide::OnDeactivated() {
  // Undoes OnActivated; otherwise each reopening would add another handler and one garment change
  // would redraw the friend several times.
  for (auto& entry : settings.category) entry.panel.IfAlive([this](DressPanel& panel) { panel.OnSkinChanged.RemoveAll(*this); });
}

void BackSide::MeasureTabs() {
  engine::RectTransform* strip = settings.tabsTransform.get();
  // Measured once, while the strip still stands in its open place; the largest float means not
  // measured yet. A strip at x = 0 with a width of 300 gets a closed position of 300, and OpenTabs
  // brings it back to 300 - 300 = 0. Measuring again with the strip slid out would push the closed
  // position further right.
  if (!strip || tabsClosedPositionX_ != std::numeric_limits<float>::max()) return;
  tabsClosedPositionX_ = strip->anchoredPosition().x + strip->sizeDelta().x;
}

void BackSide::PutTabs(bool inFront) {
  engine::RectTransform* strip = settings.tabsTransform.get();
  if (!strip) return;
  engine::Object& frame = strip->object().parent() ? *strip->object().parent() : strip->object();
  if (inFront) {
    frame.SetAsLastSibling();
  } else {
    frame.SetSiblingIndex(0);
  }
}

const foundation::KidCloth* BackSide::Wardrobe() const {
  if (!_repository) return nullptr;
  for (const foundation::KidCloth& kid : _repository->kidCloths) {
    if (kid.kidName == cardName_) return &kid;
  }
  return nullptr;
}

void BackSide::Initialized(foundation::CharactersName characterName) {
  cardName_ = characterName;
  const foundation::CharactersData* info = _charactersRepository ? _charactersRepository->GetInfo(characterName) : nullptr;
  settings.charName.IfAlive([&](engine::Label& label) { label.SetText(info ? info->personalInfo.displayName : std::string()); });

  ShowAllSkeletons(false);
  UpdateDressedCharacter();

  if (!settings.category.empty()) {
    settings.category.front().toggle.IfAlive([](engine::Toggle& toggle) { toggle.SetIsOn(true); });
    // Called directly as well, since a toggle that is already on may have no change to report.
    ShowClothPanel(settings.category.front());
  }
  InitCategoryIcons();

  if (engine::RectTransform* strip = settings.tabsTransform.get()) {
    MeasureTabs();
    // A slide still running would go on moving the strip away from the closed position set below.
    engine::tween::Cancel(tabsSlide);
    PutTabs(false);
    strip->SetAnchoredPosition({tabsClosedPositionX_, strip->anchoredPosition().y});
  }
}

void BackSide::OpenTabs() {
  engine::RectTransform* strip = settings.tabsTransform.get();
  if (!strip) return;
  PutTabs(true);
  engine::tween::Cancel(tabsSlide);
  const glm::vec2 open{tabsClosedPositionX_ - strip->sizeDelta().x, strip->anchoredPosition().y};
  tabsSlide = engine::tween::AnchorMove(*strip, open, kTabsSlideSeconds).Ease(engine::Ease::OutBack).id();
}

void BackSide::UpdateDressedCharacter() {
  currentCharacter = nullptr;
  for (auto& view : settings.charsForDressing) {
    DressingCharacter* v = view.get();
    if (v && v->CharacterName() == cardName_) {
      currentCharacter = *v;
      break;
    }
  }
  engine::Image* picture = settings.character.get();
  if (DressingCharacter* view = currentCharacter.get()) {
    if (picture) picture->SetEnabled(false);
    view->ReloadSkin();
    return;
  }
  if (!picture) return;
  const foundation::CharactersData* info = _charactersRepository ? _charactersRepository->GetInfo(cardName_) : nullptr;
  if (info) picture->SetSprite(info->avatarInfo.defaultIcon);
  picture->SetEnabled(true);
  picture->object().SetActive(true);
}

void BackSide::ShowClothPanel(const GroupEntry& entry) {
  // The entry can be _currentGroup itself, as when ResetClothes calls this, so that field must not
  // be cleared before the entry has been read.
  _currentGroup = entry;
  for (auto& tab : settings.category) tab.panel.IfAlive([](DressPanel& panel) { panel.object().SetActive(false); });
  DressPanel* panel = entry.panel.get();
  if (!panel) return;
  const foundation::KidCloth* wardrobe = Wardrobe();
  // A friend with no wardrobe entry gets one holding just the name, so the panel is still
  // initialised for this friend.
  panel->Initialize(wardrobe ? *wardrobe : foundation::KidCloth{.kidName = cardName_}, entry.group, cardName_, currentCharacter);
  panel->object().SetActive(true);
}

void BackSide::InitCategoryIcons() {
  const foundation::KidCloth* wardrobe = Wardrobe();
  if (!wardrobe) return;
  for (size_t i = 0; i < settings.category.size(); ++i) {
    // Icons are matched to tabs by position, so the two lists must keep the same order; tabs past
    // the end of the icon list keep the picture they have.
    if (i < wardrobe->categoryIcons.size()) {
      settings.category[i].clothesGroupIcon.IfAlive([&](engine::Image& icon) { icon.SetSprite(wardrobe->categoryIcons[i]); });
    }
    engine::log::Debug("setting icon: {} {}", i, foundation::Name(cardName_));
  }
}

void BackSide::ShowAllSkeletons(bool state) {
  for (auto& view : settings.charsForDressing) view.IfAlive([state](DressingCharacter& v) { v.Show(state); });
}

void BackSide::ResetClothes() {
  currentCharacter = nullptr;
  for (auto& view : settings.charsForDressing) {
    DressingCharacter* v = view.get();
    if (v && v->CharacterName() == cardName_) {
      currentCharacter = *v;
      break;
    }
  }
  const foundation::CharacterData* data = _system ? _system->userData.GetCharacter(cardName_) : nullptr;
  if (!data) return;
  const bool wearing = std::ranges::any_of(data->clothers, [](const foundation::Clothers& c) { return c.state == ClothState::Selected; });
  if (!wearing) return;
  // Taken by value, so that ClearSelectedClothes receives the garments as they stood at the check
  // above, whatever the calls in between do to the saved data.
  const foundation::CharacterData character = *data;
  // A friend without a dressing view still has its clothes put away in the save.
  DressingCharacter* view = currentCharacter.get();
  if (view) {
    view->RemoveSkin(foundation::ClothesGroup::Hat);
    view->RemoveSkin(foundation::ClothesGroup::Outfit);
    view->RemoveSkin(foundation::ClothesGroup::Other);
  }
  _system->ClearSelectedClothes(character);
  ShowClothPanel(_currentGroup);
  if (view) {
    view->RestoreDefaultSkin();
    view->ReloadSkin();
  }
}

}  // namespace characters
