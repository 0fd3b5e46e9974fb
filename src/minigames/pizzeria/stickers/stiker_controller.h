#pragma once
// The box: the pizza goes in, and the child sticks stickers from the sticker book on the lid. The
// first sticker that stays brings the last coin; then the friend takes the box home, or Grizzet
// rides off to deliver it.
#include <any>
#include <utility>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "characters/views/skins_manager.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/interaction/interactable_element.h"
#include "minigames/framework/state.h"

namespace engine {
class Button;
class ParticleEmitter;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace characters {
class SkinsManager;
}

namespace pizzeria {

class Client;
class DecoratePackage;
class Pizza;

/// A sticker of the book, dragged onto the box.
class Stickers : public minigames::InteractableElement {
 public:
  struct Parts {
    /// The page it comes from, and goes back under when it leaves the box.
    engine::Ref<engine::Object> page{};
    std::vector<engine::ClipRef> feedbacks{};
  };

  Stickers(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  void HandleBeginDrag() override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void DroppedToTarget(engine::Transform&) override {}
  void HandPointerUp() override {}

  /// The sticker's collider meets or leaves the box's.
  void Overlap(bool entered, DecoratePackage* box);

  bool set = false;
  bool arrived() const { return arrivedToTarget; }
  glm::vec3 positionOnPackage{0.0f};

  engine::Event<> StickerSet;

 private:
  Parts parts;
  bool canChangePosition = true;
  bool drag = false;
  bool arrivedToTarget = false;
};

/// Tells its sticker when it meets the box.
class StickerTrigger : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

/// The book; says when the first sticker is on the box. Its page buttons come and go with it.
class StickersObject : public engine::Component {
 public:
  engine::Event<> IsComplete;
  engine::Ref<engine::Object> controls{};

 private:
  void OnActivated() override {
    if (auto* c = controls.get()) c->SetActive(true);
  }
  void OnDeactivated() override {
    if (auto* c = controls.get()) c->SetActive(false);
  }
};

/// The box's lid, taking stickers.
class DecoratePackage : public engine::Component {
 public:
  struct Settings {
    engine::Ref<StickersObject> stickersObject{};
    engine::Ref<engine::ParticleEmitter> stars{};
  };

  DecoratePackage() = default;
  explicit DecoratePackage(Settings s) : settings(std::move(s)) {}

  void AddStickerToList(Stickers& sticker);
  /// Every sticker that stayed, with where it stayed.
  const std::vector<std::pair<engine::Ref<Stickers>, glm::vec3>>& GetPackageStickers() const { return stickers; }

 private:
  Settings settings;
  std::vector<std::pair<engine::Ref<Stickers>, glm::vec3>> stickers;
};

class StickersPages : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<Stickers>> allStickers{};
    engine::Ref<DecoratePackage> package{};
  };

  StickersPages() = default;
  explicit StickersPages(Settings s) : settings(std::move(s)) {}

 private:
  void OnSceneStart() override;
  Settings settings;
};

class Page : public engine::Component {};

/// The book's page buttons.
class PagesButtons : public engine::Component {
 public:
  struct Settings {
    engine::ClipRef click{};
    engine::Ref<engine::Button> back{};
    engine::Ref<engine::Button> fwd{};
    std::vector<engine::Ref<engine::Object>> pages{};
  };

  PagesButtons() = default;
  explicit PagesButtons(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  void OnBackClicked();
  void OnFwdClicked();
  int page() const { return index; }

 private:
  void OnSceneStart() override;
  void Turn(int to);

  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
  int index = 0;
};

using PackageStickers = std::vector<std::pair<engine::Ref<Stickers>, glm::vec3>>;

class StikerController : public minigames::State {
 public:
  struct Settings {
    engine::Ref<StickersObject> stickersObject{};
    engine::Ref<DecoratePackage> package{};
    engine::Ref<Stickers> firstSticker{};
    engine::Ref<Pizza> pizza{};
  };

  StikerController() = default;
  explicit StikerController(Settings s) : settings(std::move(s)) {}
  void Construct(characters::SkinsManager& skins) { skinsManager = skins; }

  void StartState(std::any args) override;
  void ActivateCoin();
  void EndState() override;

 private:
  void CoinsArrived();

  Settings settings;
  engine::Ref<characters::SkinsManager> skinsManager;
  engine::Ref<Client> payer;
  bool paid = false;
};

}  // namespace pizzeria
