#pragma once
// One place in Dabbit's engine where a part belongs. While the part is missing the place shows an
// empty ring and reacts to a part held over it; once the part is in, both go away.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace garage {

/// Names a part of the engine and the place it goes in.
enum class EngineDetailType : int {
  Detail1 = 0,
  Detail2 = 1,
  Detail3 = 2,
  Detail4 = 3,
  Detail5 = 4,
  Detail6 = 5,
  Detail7 = 6,
  Detail8 = 7,
  Detail9 = 8,
  Detail10 = 9,
};

class EngineDetail : public engine::Component {
 public:
  EngineDetail() = default;
  /// `fitted` is the part's own picture in the place, seen once the place is filled.
  explicit EngineDetail(garage::EngineDetailType type, engine::Ref<engine::SpriteRenderer> fitted = {})
      : engineDetailType(type), fittedPart(std::move(fitted)) {}

  /// Shows or hides the empty place and its trigger together.
  void Show(bool state);
  void Activate() { Show(false); }
  void Init();

  garage::EngineDetailType EngineDetailType() const { return engineDetailType; }
  bool shown() const;

 private:
  garage::EngineDetailType engineDetailType = garage::EngineDetailType::Detail1;
  bool isInit = false;
  engine::Ref<engine::SpriteRenderer> detailPlaceHolder;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::SpriteRenderer> fittedPart;
};

}  // namespace garage
