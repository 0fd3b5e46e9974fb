#pragma once
// The second stage: the friend sits at the counter, seen from the side, and the child picks the
// pizza's shape from a row of buttons. A shape is free, opened for this choice by an advert, or
// bought with coins of the old purse; the choice travels on to the dough and the decoration.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/color.h"
#include "foundation/names.h"
#include "minigames/framework/state.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace foundation {
class AdsService;
class AudioService;
class PlayerDatabase;
}  // namespace foundation

namespace characters {
class SkinsManager;
}

namespace minigames {
class Helper;
}

namespace pizzeria {

enum class ShapeType : int { Circle = 0, Batterfly = 1, Pippadoo = 2, Pine = 3, Bear = 4, Snow = 5, Star = 6, Heart = 7 };
std::string_view Name(ShapeType shape);

/// Also the drink machines' lock kinds.
enum class AvariableType : int { Avariable = 0, WatchVideo = 1, Buy = 2 };

/// The chosen shape, as the dough and the decoration need it.
struct FormData {
  ShapeType shapeType = ShapeType::Circle;
  /// Picture names: the shape, its crust and its dotted cutting guide.
  std::string sprite;
  std::string crast;
  std::string DottedShape;
  engine::Color color = engine::Color::White();
  /// Makes the cutting path: an object whose first child holds the waypoints in order.
  engine::Template waypoint{};
};

class FormButton : public engine::Component {
 public:
  struct Settings {
    engine::ClipRef click{};
    ShapeType shapeType = ShapeType::Circle;
    AvariableType avariableType = AvariableType::Avariable;
    int price = 0;
    engine::Ref<engine::Label> priceText{};
    /// The lock over a shape that is not free, with the price; may carry a button of its own.
    engine::Ref<engine::Object> lockObject{};
    engine::Template templateWaypoint{};
    std::string dottedShape{};
    std::string crast{};
    /// The shape's picture on the button; empty: the button's own image.
    engine::Ref<engine::Image> picture{};
  };

  static constexpr float kTurnSeconds = 0.5f;

  FormButton() = default;
  explicit FormButton(Settings s) : settings(std::move(s)), avariableType(settings.avariableType) {}
  void Construct(foundation::AdsService& ads, foundation::AudioService& sound);

  /// `asker` is shared by the row: only the button that asked for the latest advert answers it.
  void Init(foundation::PlayerDatabase& playerDatabase, std::shared_ptr<engine::Ref<FormButton>> asker = {});
  void UpdateForm();
  void HandlePressed();
  void AdsButtonHandler();
  void AddSpinAfterWatchAd();

  ShapeType shapeType() const { return settings.shapeType; }
  AvariableType kind() const { return avariableType; }
  const FormData* formData() const { return form.get(); }

  engine::Event<FormData> SelectForm;

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;

  Settings settings;
  AvariableType avariableType = AvariableType::Avariable;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<foundation::AudioService> soundController;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  std::string sprite;
  std::unique_ptr<FormData> form;
  foundation::PlayerDatabase* playerDatabase = nullptr;
  std::shared_ptr<engine::Ref<FormButton>> lastAsker;
  bool subscribed = false;
};

class FormCreator : public minigames::State {
 public:
  struct Settings {
    engine::Ref<engine::Object> background{};
    engine::Ref<engine::Object> spawnPosition{};
    engine::Ref<engine::Label> coinsText{};
    std::vector<engine::Ref<FormButton>> buttons{};
    /// The hint hand shared by the stages.
    engine::Ref<minigames::Helper> pointer{};
    int sideViewOrder = 3;
  };

  FormCreator() = default;
  explicit FormCreator(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::PlayerDatabase& playerDatabase, characters::SkinsManager& skinsManager);

  void Init(minigames::StateSwitcher& switcher, characters::CharacterBlueprint& view, minigames::Client& client) override;
  void StartState(std::any args) override;
  void Show();
  void UpdateCountCoins();
  void Hide();
  void EndState() override;

 private:
  void Chosen(const FormData& form);

  Settings settings;
  engine::Ref<foundation::PlayerDatabase> playerDatabase;
  engine::Ref<characters::SkinsManager> skinsManager;
  foundation::CharactersName who = foundation::CharactersName::None;
  bool started = false;
};

}  // namespace pizzeria
