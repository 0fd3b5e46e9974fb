#pragma once
// The little panel that steps through the child's friends one at a time: the friend's face, a
// marker when it is in the other place, back and forward arrows, and a tap on the face to go to
// the friend. In the testing mode three sliders show and set the friend's needs.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/names.h"

namespace characters {

class CharactersNeedsController;

using foundation::CharacterNeedType;
using foundation::CharactersName;

/// Friends in the order they are shown, each with whether it is in this place.
using CharacterPlaces = std::vector<std::pair<CharactersName, bool>>;

class CharacterNavigator : public engine::Component {
 public:
  /// The testing sliders are refreshed from the needs this often.
  static constexpr float kRefreshSeconds = 1.0f;

  struct Settings {
    engine::Ref<engine::Button> _characterButton;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _previousButton;
    /// Each has its fill picture as its first child.
    engine::Ref<engine::Slider> energySlider;
    engine::Ref<engine::Slider> bathroomSlider;
    engine::Ref<engine::Slider> satiationSlider;
    engine::Ref<engine::Label> energyValueText;
    engine::Ref<engine::Label> bathroomValueText;
    engine::Ref<engine::Label> satiationValueText;
    engine::Ref<engine::Object> characterLocationIcon;
  };

  CharacterNavigator() = default;
  explicit CharacterNavigator(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::CharactersRepository& _charactersRepository, CharactersNeedsController& _charactersNeedsController);

  /// The tap on the face: the friend shown and whether it is in this place.
  engine::Event<CharactersName, bool> onCharacterClick;

  void SetCharacters(const CharacterPlaces& characters);
  /// Lists a friend that has just arrived; one listed already only has its place updated.
  void AddNewCharacter(CharactersName character, bool onScene);
  void SetIcon();
  void SetNeedsUI();
  void OnNextClick();
  void OnPreviousClick();
  void CharacterClicked();
  void SliderValueChange(float value, CharacterNeedType need);

  const std::vector<CharactersName>& characters() const { return _characters; }
  int currentCharacterIndex() const { return _currentCharacterIndex; }
  bool IsCharacterOnScene(CharactersName character) const;
  /// The text a slider's label shows for a need value: percent, two decimals, halves to even.
  static std::string PercentText(float value);

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnSceneStart() override;
  engine::Routine RefreshNeeds();
  void FillSlider(engine::Slider* slider, engine::Label* label, float value);

  Settings settings;
  engine::Ref<foundation::CharactersRepository> _charactersRepository;
  engine::Ref<CharactersNeedsController> _charactersNeedsController;
  CharacterPlaces _isCharacterOnScene;
  std::vector<CharactersName> _characters;
  int _currentCharacterIndex = 0;
  bool sliderChangesEnabled = false;
};

}  // namespace characters
