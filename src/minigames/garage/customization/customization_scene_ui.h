#pragma once
// The sliding panel of the dressing-up bay: a row of tabs, one per kind of part the car takes,
// each opening its shelves in one shared scroll view, and the OK button that ends the dressing up.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
class Toggle;
class Transform;
}  // namespace engine

namespace garage {

class CustomizationSceneUI : public engine::Component {
 public:
  /// One tab: its button (with a toggle) and the panel of shelves it opens.
  class CustomizationButton {
   public:
    foundation::PartType partType = foundation::PartType::Glass;
    engine::Ref<engine::Object> buttonObject{};
    engine::Ref<engine::CanvasGroup> customizationPanel{};

    void Init(std::function<void(engine::RectTransform&)> onToggleClick);
    void ManualActivate();

    foundation::PartType PartType() const { return partType; }
    engine::Object& ButtonObject() const { return *buttonObject; }
    engine::Toggle& Toggle() const;
    bool FirstClick() const { return firstClick; }

   private:
    engine::Ref<engine::RectTransform> panelContent{};
    engine::Ref<engine::Toggle> toggle{};
    bool firstClick = true;
  };

  struct Settings {
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    std::vector<CustomizationButton> customizationButtons{};
    engine::Ref<engine::ScrollView> scrollRect{};
    /// Holds the OK button, parked above the view until it drops in.
    engine::Ref<engine::RectTransform> okButtonHolder{};
    engine::Ref<engine::RectTransform> resetButton{};
  };

  static constexpr float kOkAfterSeconds = 7.0f;
  static constexpr float kOkDelaySeconds = 1.0f;
  static constexpr float kOkShowSeconds = 0.3f;
  static constexpr float kOkHideSeconds = 0.4f;
  static constexpr float kSlideInSeconds = 0.75f;
  static constexpr float kSlideOutSeconds = 0.4f;

  CustomizationSceneUI() = default;
  explicit CustomizationSceneUI(Settings s) : settings(std::move(s)) {}

  void Init(const std::vector<foundation::PartType>& partTypes);
  engine::Transform& GetRandomUsedButton();
  void AddListenerOnUsedButtons(std::function<void()> callback);
  void ShowCustomizationPanel(std::function<void()> onComplete);
  void ShowCustomizationButtons();
  void HideCustomizationButtons();
  void ShowOkButton();
  void HideOkButton();
  void TryToShowContinueButton();
  void UpdateScrollRectContent(engine::RectTransform& content);
  void HideCustomizationPanel(std::function<void()> onComplete);
  /// The OK tap: heard once; later taps while the panel leaves are ignored.
  void ClickOkButtonHandler();
  void HideUI();

  const std::vector<CustomizationButton*>& usedButtons() const { return usedButtons_; }
  int openedPanels() const { return openedPanels_; }
  bool okButtonShowed() const { return okButtonShowed_; }

  engine::Event<> OnCloseCustomizationUI;

 private:
  void Tick() override;
  void OnPanelSwitched(CustomizationButton& tab, engine::RectTransform& content);

  Settings settings;
  int openedPanels_ = 0;
  std::vector<CustomizationButton*> usedButtons_{};
  bool okButtonShowed_ = false;
  double timer = 0.0;
  bool inited = false;
  bool closing = false;
};

}  // namespace garage
