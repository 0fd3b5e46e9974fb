#pragma once
// One slice of the fortune wheel with the prize painted on it: coins or spins with their number, or
// a gift without one. It ticks when a peg or the needle hits it.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "foundation/catalogues/prizes_info.h"

namespace economy {

class WheelPiece : public engine::Component {
 public:
  /// Ticks closer together than this are one tick.
  static constexpr double kTickGap = 0.2;
  static constexpr int kOnTopOrder = 100;

  struct Settings {
    engine::Ref<engine::SpriteRenderer> itemImage{};
    engine::Ref<engine::SpriteRenderer> itemImageWithoutAmount{};
    engine::Ref<engine::TextRenderer> amountLabel{};
    engine::Ref<engine::AudioSource> audioSource{};
  };

  WheelPiece() = default;
  explicit WheelPiece(Settings s) : settings(std::move(s)) {}

  void Init(const foundation::PrizeModel& prize);
  void SetOnTop(bool onTop);
  /// The picture the child sees on the slice.
  engine::SpriteRenderer* shownImage() const;
  /// How far the slice is turned, clockwise, 0 to 360.
  float Rotation() const;
  const std::string& id() const { return prizeId; }

 private:
  void OnCollisionEnter(const engine::Collision& c) override;

  Settings settings;
  std::string prizeId;
  double soundPlayedTime = -1.0e9;
};

}  // namespace economy
