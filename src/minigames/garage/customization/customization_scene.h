#pragma once
// The dressing-up bay after a repair: the mended car's twin stands in the bay, the child opens a
// tab per kind of part, taps cards to put parts on, buys parts with coins or unlocks some by
// watching an advert, can take everything off again, and ends with OK. The look is kept per car
// model and worn by that model wherever it drives later. The photo follows, then the car leaves.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/cars_customization_repository.h"
#include "foundation/names.h"
#include "foundation/save/cars_data.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/garage/customization/list_customization_cars.h"

namespace engine {
class Button;
}

namespace minigames {
class CoinFrame;
class Helper;
}  // namespace minigames

namespace town {
class CustomizationCarBase;
class CustomizationManager;
}  // namespace town

namespace foundation {
class NoMoneyPopUp;
}  // namespace foundation

namespace garage {

class CustomizationGarageCar;
class CustomizationSceneUI;
class PartSelectionButton;
class PartsSelection;
class PhotoScene;

class CustomizationScene : public engine::Component {
 public:
  /// What the bay asks of the garage around it.
  struct Hooks {
    /// Lifts the rolling door, then calls back.
    std::function<void(std::function<void()>)> hideDoor{};
    std::function<void(const std::string&)> playSound{};
  };

  struct Settings {
    engine::Ref<engine::Object> carPoint{};
    engine::Ref<engine::Object> finishCarPoint{};
    engine::Ref<town::CustomizationManager> customizationManager{};
    engine::Ref<CustomizationSceneUI> customizationSceneUI{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<foundation::NoMoneyPopUp> noMoneyPopUp{};
    std::vector<engine::Ref<PartsSelection>> partsSelections{};
    engine::Ref<PhotoScene> photoScene{};
    /// The sparkle shown where a part goes on.
    engine::Template particles{};
    engine::Ref<engine::Button> resetCustomizationButton{};
    engine::Ref<minigames::Helper> pointerHelper{};
    Hooks hooks{};
  };

  static constexpr float kCoinDiffSeconds = 0.75f;
  static constexpr float kCoinCountSeconds = 0.5f;
  static constexpr float kTabHintSeconds = 3.0f;
  static constexpr const char* kTabHint = "click_on_customization_tab_";
  static constexpr const char* kShelfHint = "click_on_customization_SubTab_";

  CustomizationScene() = default;
  explicit CustomizationScene(Settings s) : settings(std::move(s)) {}
  void Construct(ListCustomizationCars& listCustomizationCars, foundation::AdsService& adsService, foundation::SaveSystem& saveSystem,
                 foundation::AudioService& audioService,
                 foundation::CarsCustomizationRepository& carsCustomizationRepository);

  void Init(foundation::CarType carType);
  void InitCoins();
  void InstantiateCar(foundation::CarType carType);
  void InitEvents();
  void InitCustomizationUI(const std::vector<foundation::PartType>& typesList);
  void LoadCustomization();
  void LoadCustomization(town::CustomizationCarBase& cc);
  void LoadCustomization(town::CustomizationCarBase& cc, const std::vector<foundation::PartType>& execludedParts);
  void ShowRewardAd(PartSelectionButton& partSelectionButton);
  void UnlockItem();
  void BuyItem(PartSelectionButton& partSelectionButton);
  void ShowNoMoneyWindow();
  void ShowResetButton(bool enable);
  engine::Object& CreateParticles();
  void SaveCustomizePartData(foundation::PartType partType, const std::string& partId);
  void SaveCustomizeData();
  void ResetCarCustomization();
  void HandlerCustomizationComplete();
  void HandlerCompleteScene();

  CustomizationGarageCar* customizationGarageCar() const { return car.get(); }
  /// The look being edited: the stored record takes it at OK.
  const foundation::CarData& carData() const { return carData_; }
  const std::vector<PartsSelection*>& usedPartsSelections() const { return usedPartsSelections_; }
  int coins() const { return coins_; }

  /// The car has driven off after the photo.
  engine::Event<> OnComplete;
  /// OK closed the dressing up.
  engine::Event<> OnCustomizationComplete;
  engine::Event<> OnPhotoComplete;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void OnCoinsChanged(int value);
  void OnPartChosen(foundation::PartType partType, const std::string& partId);
  void OnTabChanged();
  void OnOk();

  Settings settings;
  const ListCustomizationCars* listCustomizationCars = nullptr;
  engine::Ref<foundation::AdsService> adsService{};
  engine::Ref<foundation::SaveSystem> saveSystem{};
  engine::Ref<foundation::AudioService> audioService{};
  engine::Ref<foundation::CarsCustomizationRepository> carsCustomizationRepository{};
  engine::Ref<CustomizationGarageCar> car{};
  foundation::CarData carData_{};
  int coins_ = 0;
  engine::Ref<PartSelectionButton> partSelectionButtonToUnlock{};
  std::vector<PartsSelection*> usedPartsSelections_{};
  engine::Ref<engine::Object> tabHintTarget{};
  bool okHeard = false;
  uint64_t coinsSubscription = 0;
};

}  // namespace garage
