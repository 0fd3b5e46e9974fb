#include "characters/navigator/character_navigator.h"
#include <string>
#include <type_traits>

namespace characters {

void CharacterNavigator::Construct(foundation::CharactersRepository&, CharactersNeedsController&) {}
void CharacterNavigator::SetCharacters(const CharacterPlaces&) {}
void CharacterNavigator::AddNewCharacter(CharactersName, bool) {}
void CharacterNavigator::SetIcon() {}
void CharacterNavigator::SetNeedsUI() {}
void CharacterNavigator::OnNextClick() {}
void CharacterNavigator::OnPreviousClick() {}
void CharacterNavigator::CharacterClicked() {}
void CharacterNavigator::SliderValueChange(float, CharacterNeedType) {}
bool CharacterNavigator::IsCharacterOnScene(CharactersName) const { return {}; }
std::string CharacterNavigator::PercentText(float) { return {}; }
void CharacterNavigator::OnCreated() {}
void CharacterNavigator::OnActivated() {}
void CharacterNavigator::OnDeactivated() {}
void CharacterNavigator::OnSceneStart() {}
engine::Routine CharacterNavigator::RefreshNeeds() { co_return; }
void CharacterNavigator::FillSlider(engine::Slider*, engine::Label*, float) {}

}  // namespace characters
