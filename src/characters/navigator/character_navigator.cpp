/*
 * Keeps a list of friends and an index into it, and redraws the panel for the friend at that
 * index. SetCharacters and AddNewCharacter fill two parallel lists, one of names and one of names
 * with their places; the arrows move the index and end in SetIcon, which draws the face and the
 * marker and then calls SetNeedsUI. In testing mode a routine rereads the needs on a timer, and
 * slider drags are written back to the needs controller.
 */
#include "characters/navigator/character_navigator.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "characters/needs/characters_needs_controller.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "foundation/save/user_data.h"

namespace characters {
namespace {

constexpr engine::Color kEmptyNeed{1, 0, 0, 1};
constexpr engine::Color kFilledNeed{0, 1, 0, 1};

}  // namespace

void CharacterNavigator::Construct(foundation::CharactersRepository& charactersRepository,
                                   CharactersNeedsController& charactersNeedsController) {
  _charactersRepository = charactersRepository;
  _charactersNeedsController = charactersNeedsController;
}

void CharacterNavigator::OnCreated() {
  // The arrows belong to the navigator alone, so it wires them itself.
  if (settings._nextButton) settings._nextButton->OnClick.Add(*this, &CharacterNavigator::OnNextClick);
  if (settings._previousButton) settings._previousButton->OnClick.Add(*this, &CharacterNavigator::OnPreviousClick);
}

// Paired with OnDeactivated: the face's listener is added on activation and removed on
// deactivation, so hiding and showing the panel again does not leave two listeners and a doubled
// event.
void CharacterNavigator::OnActivated() {
  if (settings._characterButton) settings._characterButton->OnClick.Add(*this, &CharacterNavigator::CharacterClicked);
}

void CharacterNavigator::OnDeactivated() {
  if (settings._characterButton) settings._characterButton->OnClick.RemoveAll(*this);
}

void CharacterNavigator::OnSceneStart() {
  const bool testing = foundation::UserData::testingMode;
  const std::pair<engine::Slider*, CharacterNeedType> sliders[] = {
      {settings.energySlider.get(), CharacterNeedType::Energy},
      {settings.bathroomSlider.get(), CharacterNeedType::Bathroom},
      {settings.satiationSlider.get(), CharacterNeedType::Satiation},
  };
  for (auto [slider, need] : sliders) {
    if (!slider) continue;
    slider->object().SetActive(testing);
    // The need is captured by value, because the slider table is local and gone by the time a
    // slider moves.
    slider->OnValueChanged.Add(*this, [this, need](float value) { SliderValueChange(value, need); });
  }
  if (testing) StartRoutine(RefreshNeeds());
}

engine::Routine CharacterNavigator::RefreshNeeds() {
  co_await engine::NextFrame{};
  for (;;) {
    // The flag starts false and is raised only here, so slider events are ignored until the first
    // refresh is done, and outside testing mode, where this routine is not started, for good.
    sliderChangesEnabled = false;
    SetNeedsUI();
    sliderChangesEnabled = true;
    co_await engine::Seconds{kRefreshSeconds};
  }
}

void CharacterNavigator::SetCharacters(const CharacterPlaces& characters) {
  object().SetActive(true);
  _characters.clear();
  _isCharacterOnScene.clear();
  for (auto [name, onScene] : characters) {
    // Names without a catalogue entry are left out of both lists, which keeps them in step. With
    // no repository set, every name is accepted.
    if (_charactersRepository && !_charactersRepository->GetInfo(name)) {
      engine::log::Warning("The navigator leaves out {}: the cast catalogue does not know it", foundation::Name(name));
      continue;
    }
    _characters.push_back(name);
    _isCharacterOnScene.emplace_back(name, onScene);
  }
  _currentCharacterIndex = 0;
  SetIcon();
}

void CharacterNavigator::AddNewCharacter(CharactersName character, bool onScene) {
  auto listed = std::find_if(_isCharacterOnScene.begin(), _isCharacterOnScene.end(),
                             [character](const auto& entry) { return entry.first == character; });
  if (listed != _isCharacterOnScene.end()) {
    listed->second = onScene;
    // The friend just updated may be the one on show, so its marker is redrawn.
    SetIcon();
    return;
  }
  if (_characters.empty()) {
    SetCharacters({{character, onScene}});
    return;
  }
  // Appending leaves the index on the same friend, so nothing needs redrawing.
  _characters.push_back(character);
  _isCharacterOnScene.emplace_back(character, onScene);
}

bool CharacterNavigator::IsCharacterOnScene(CharactersName character) const {
  for (auto& [name, onScene] : _isCharacterOnScene) {
    if (name == character) return onScene;
  }
  return false;
}

void CharacterNavigator::SetIcon() {
  if (_characters.empty()) return;
  // The index is in range whenever the list is not empty: SetCharacters resets it to 0, additions
  // only append, and the arrows wrap it.
  CharactersName current = _characters[static_cast<size_t>(_currentCharacterIndex)];
  if (settings._characterButton && _charactersRepository) {
    const foundation::CharactersData* info = _charactersRepository->GetInfo(current);
    auto* image = settings._characterButton->Get<engine::Image>();
    if (info && image) image->SetSprite(info->avatarInfo.smallIcon);
  }
  if (settings.characterLocationIcon) settings.characterLocationIcon->SetActive(!IsCharacterOnScene(current));
  SetNeedsUI();
}

std::string CharacterNavigator::PercentText(float value) {
  // Hundredths of a percent, halves to the even neighbour.
  const int previous = std::fegetround();
  // nearbyint follows the current rounding mode, so the mode is set for this one call and then put
  // back for the rest of the program. For example, 0.03125 gives 312.5, which goes to the even 312
  // and shows as 3.12%, while 0.09375 gives 937.5, which goes to 938 and shows as 9.38%.
  std::fesetround(FE_TONEAREST);
  double hundredths = std::nearbyint(static_cast<double>(value) * 100.0 * 100.0);
  std::fesetround(previous);
  return fmt::format("{}%", hundredths / 100.0);
}

void CharacterNavigator::FillSlider(engine::Slider* slider, engine::Label* label, float value) {
  if (slider) {
    // Set without notifying, so that drawing a value is not taken for a tester's drag and written
    // back to the needs.
    slider->SetValueWithoutNotify(value);
    if (slider->object().childCount() > 0) {
      if (auto* fill = slider->object().child(0).Get<engine::Image>()) fill->SetColor(value == 0.0f ? kEmptyNeed : kFilledNeed);
    }
  }
  if (label) label->SetText(PercentText(value));
}

void CharacterNavigator::SetNeedsUI() {
  if (_characters.empty() || !_charactersNeedsController) return;
  NeedValues needs = _charactersNeedsController->GetCharacterNeedsValues(_characters[static_cast<size_t>(_currentCharacterIndex)]);
  FillSlider(settings.energySlider.get(), settings.energyValueText.get(), needs[CharacterNeedType::Energy]);
  FillSlider(settings.bathroomSlider.get(), settings.bathroomValueText.get(), needs[CharacterNeedType::Bathroom]);
  FillSlider(settings.satiationSlider.get(), settings.satiationValueText.get(), needs[CharacterNeedType::Satiation]);
}

void CharacterNavigator::OnNextClick() {
  if (_characters.empty()) return;
  const int last = static_cast<int>(_characters.size()) - 1;
  // Wraps at the end: with three friends the index goes 0, 1, 2, 0. With one friend it stays at 0.
  _currentCharacterIndex = _currentCharacterIndex >= last ? 0 : _currentCharacterIndex + 1;
  SetIcon();
}

void CharacterNavigator::OnPreviousClick() {
  if (_characters.empty()) return;
  const int last = static_cast<int>(_characters.size()) - 1;
  _currentCharacterIndex = _currentCharacterIndex <= 0 ? last : _currentCharacterIndex - 1;
  SetIcon();
}

void CharacterNavigator::CharacterClicked() {
  if (_characters.empty()) return;
  CharactersName current = _characters[static_cast<size_t>(_currentCharacterIndex)];
  onCharacterClick(current, IsCharacterOnScene(current));
}

// Stores a drag as the need's new level, without the friend's change multiplier.
void CharacterNavigator::SliderValueChange(float value, CharacterNeedType need) {
  if (!sliderChangesEnabled || _characters.empty() || !_charactersNeedsController) return;
  _charactersNeedsController->SetCharacterNeedValue(_characters[static_cast<size_t>(_currentCharacterIndex)], need, value);
}

}  // namespace characters
