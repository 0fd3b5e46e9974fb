#include "foundation/ui/popups/loading_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_builders.h"

namespace foundation {
namespace {

using engine::Object;

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Three stepping stones under the backdrop's faint rainbow.
constexpr int kDotCount = 3;
constexpr float kDotSpacing = 200.0f;
constexpr glm::vec2 kDotsAt{0.0f, -220.0f};

/// Pivots the picture's rectangle where its drawing has its pivot, so placing it places that spot.
void PivotAtDrawing(engine::Image& image) {
  if (const engine::Sprite* s = image.sprite()) {
    image.rect().SetPivot(s->pivot / glm::vec2(static_cast<float>(s->rect.w), static_cast<float>(s->rect.h)));
  }
}

}  // namespace

void LoadingPanel::OnCreated() {
  if (engine::Image* b = Backdrop()) {
    engine::Color c = b->color();
    backdropColor = {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  }
}

void LoadingPanel::OnActivated() {
  if (engine::Image* b = Backdrop()) b->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  if (Object* content = Content()) content->transform().SetLocalScale(0.0f);
  engine::log::Info("Loading aimation enable");
  hopping = StartRoutine(Hop());
}

void LoadingPanel::OnDeactivated() {
  engine::log::Info("Loading aimation disable");
  StopRoutine(hopping);
  // A pop-in still under way would go on growing the hidden content.
  engine::tween::Cancel(popIn);
}

engine::Routine LoadingPanel::Hop() {
  co_await engine::Seconds{settings.loadingShowdelay};
  if (engine::Image* b = Backdrop()) {
    b->SetColor(engine::Color{backdropColor.r / 255.0f, backdropColor.g / 255.0f, backdropColor.b / 255.0f,
                              backdropColor.a / 255.0f});
  }
  if (Object* content = Content()) {
    content->transform().SetLocalScale(0.0f);
    popIn = engine::tween::ScaleTo(content->transform(), 1.0f, kPopInSeconds).Ease(engine::Ease::OutBack).id();
  }
  dotIndex = 0;
  onDot = 0.0f;
  co_await engine::EndOfFrame{};
  PlaceOnDot();
  for (;;) {
    co_await engine::EndOfFrame{};
    onDot += engine::Time::delta();
    if (Object* glue = settings.glue.get()) glue->transform().SetLocalAngle(glue->transform().localAngle() + kTurnPerFrame);
    if (onDot > kSecondsOnADot) {
      onDot = 0.0f;
      if (!settings.dots.empty()) dotIndex = (dotIndex + 1) % static_cast<int>(settings.dots.size());
    }
    PlaceOnDot();
  }
}

void LoadingPanel::PlaceOnDot() {
  if (settings.dots.empty()) return;
  Object* dot = settings.dots[static_cast<size_t>(dotIndex)].get();
  if (!dot) return;
  // Laid out first: a later layout pass this tick would put the two back in their own places.
  if (auto* rect = dot->Get<engine::RectTransform>()) rect->rect();
  glm::vec3 at = dot->transform().position();
  if (Object* mascot = settings.mabbo.get()) mascot->transform().SetPosition(at);
  if (Object* glue = settings.glue.get()) glue->transform().SetPosition(at);
}

engine::Image* LoadingPanel::Backdrop() const { return Get<engine::Image>(); }

Object* LoadingPanel::Content() const { return object().childCount() > 0 ? &object().child(0) : nullptr; }

LoadingPanel& MakeLoadingPanel(Object& parent, std::string name) {
  Object& root = parent.CreateChild(std::move(name));
  auto& rect = root.Add<engine::RectTransform>();
  rect.Stretch();
  // Drawn for the widest screen: it covers narrower ones, cut at the sides, never squashed.
  root.Add<engine::Image>(engine::Image::Settings{.sprite = "brand/loading_backdrop"});
  root.Add<engine::AspectFitter>(engine::AspectFitter::Settings{.mode = engine::AspectFitter::Mode::EnvelopeParent});

  engine::RectTransform& content = engine::MakeRect(root, "Content");
  engine::RectTransform& row = engine::MakeRect(content.object(), "Dots");
  row.Place(engine::Anchor::Centre, kDotsAt, glm::vec2(0.0f));
  LoadingPanel::Settings s;
  for (int i = 0; i < kDotCount; ++i) {
    engine::Image& dot = engine::MakeImage(row.object(), "ui/loading_dot", "Dot" + std::to_string(i));
    dot.rect().CentreOn(engine::Anchor::Centre, {(i - (kDotCount - 1) * 0.5f) * kDotSpacing, 0.0f});
    s.dots.emplace_back(dot.object());
  }
  // The flower covers the dot it turns on; the mascot, pivoted at the spot under it, hangs above.
  engine::Image& piece = engine::MakeImage(content.object(), "brand/loading_piece", "Piece");
  engine::Image& mascot = engine::MakeImage(content.object(), "brand/loading_mascot", "Mascot");
  for (engine::Image* picture : {&piece, &mascot}) {
    picture->SetRaycastTarget(false);
    PivotAtDrawing(*picture);
  }
  s.glue = piece.object();
  s.mabbo = mascot.object();
  LoadingPanel& panel = root.Add<LoadingPanel>(std::move(s));
  root.SetActive(false);
  return panel;
}

}  // namespace foundation
