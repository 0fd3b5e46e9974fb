#pragma once
// An early street friend: it walks to and fro between two points of a sidewalk without end, is
// drawn smaller on the far sidewalk, can be sent across the road, and carries a speech bar that
// invites the child to a building. The street's own friends walk by other rules; this one is whole
// but nothing drives it.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "foundation/names.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace characters {
class CharacterBlueprint;
}

namespace car_race {

/// A speech bar over a friend.
class TalkingBar : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> talkingPlace{};
    engine::Ref<engine::Label> text{};
  };

  explicit TalkingBar(Settings settings) : settings(std::move(settings)) {}

  void DoSay(const std::string& building);
  void Hide();

 private:
  Settings settings;
};

class Character : public engine::Component {
 public:
  /// Above this local height a friend is on the far sidewalk.
  static constexpr float kFarSidewalk = -2.26f;
  /// The crossing target that means the far sidewalk.
  static constexpr float kFarCrossing = -2.25f;
  static constexpr float kFarScale = 0.8f;
  static constexpr float kSecondsPerUnit = 0.5f;
  static constexpr float kCrossingDelay = 1.5f;
  static constexpr float kCrossingSeconds = 3.0f;
  static constexpr float kAfterCrossing = 1.0f;

  enum class CharacterView { Front = 0, Back = 1, FrontLeft = 2, FrontRight = 3 };

  class CharacterViewInfo {
   public:
    CharacterViewInfo(engine::Ref<characters::CharacterBlueprint> view, CharacterView facing)
        : associatedCharacter(std::move(view)), currentView(facing) {}
    characters::CharacterBlueprint* AssociatedCharacter() const { return associatedCharacter.get(); }
    CharacterView CurrentView() const { return currentView; }

   private:
    engine::Ref<characters::CharacterBlueprint> associatedCharacter;
    CharacterView currentView;
  };

  struct Settings {
    std::vector<CharacterViewInfo> viewInfos{};
    engine::Ref<TalkingBar> bar{};
    float posXLeft = -5.0f;
    float posXRight = 5.0f;
    engine::Ref<characters::CharacterBlueprint> currentView{};
  };

  Character() = default;
  explicit Character(Settings settings);

  void Init(foundation::CharactersName name, float direction);
  void CalculateTime();
  void StartMove();
  void GoBack();
  void Flip() { CheckLayer(); }
  void Click() { OnClick(*this); }
  void CheckLayer();
  void SwitchLayer(int sortingLayer);
  void GoThroughtCrossRoad(float point);

  const std::vector<CharacterViewInfo>& ViewInfos() const { return viewInfos; }
  TalkingBar* bar() const { return bar_.get(); }

  engine::Event<Character&> OnClick;
  engine::Event<> OnCrossedRoad;

  foundation::CharactersName Name = foundation::CharactersName::None;
  float posXLeft = -5.0f;
  float posXRight = 5.0f;
  float _direction = 0.0f;
  engine::TweenId id = 0;
  float time = 0.0f;
  engine::Ref<characters::CharacterBlueprint> currentView;

 private:
  void Walk();
  int SortingOrder() const;
  void ApplySortingOrder(int order);

  std::vector<CharacterViewInfo> viewInfos;
  engine::Ref<TalkingBar> bar_;
};

}  // namespace car_race
