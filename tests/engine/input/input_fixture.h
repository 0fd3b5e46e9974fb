#pragma once
// A small world for input tests: an engine with an input system, a fake hit provider that reads
// rectangles off FakeHitbox components, and a recorder that journals every event it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/test_support.h"
#include "engine/input/input_system.h"
#include "engine/input/selectable.h"

namespace engine::testing {

/// A pressable rectangle on the logical screen, standing in for a graphic or a collider.
class FakeHitbox : public Component {
 public:
  FakeHitbox(glm::vec2 centre, glm::vec2 size, HitKind kind = HitKind::Interface, std::array<double, 4> rank = {})
      : centre(centre), size(size), kind(kind), rank(rank) {}
  glm::vec2 centre, size;
  HitKind kind;
  std::array<double, 4> rank;
};

class FakeProvider : public HitProvider {
 public:
  void Raycast(const PointerQuery& q, std::vector<PointerHit>& hits) override {
    for (FakeHitbox* b : FindObjectsOfType<FakeHitbox>()) {
      if (!b->enabled()) continue;
      glm::vec2 d = glm::abs(q.screen - b->centre);
      if (d.x > b->size.x / 2 || d.y > b->size.y / 2) continue;
      PointerHit h;
      h.object = b->object();
      h.source = *b;
      h.kind = b->kind;
      h.rank = b->rank;
      hits.push_back(h);
    }
  }
  void Targets(std::vector<TargetBounds>& out) override {
    for (FakeHitbox* b : FindObjectsOfType<FakeHitbox>()) out.push_back({b->object(), b->kind, b->centre, b->size});
  }
};

/// Journals "name:Event" for every pointer, raw and selection event.
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler,
                 public SubmitHandler,
                 public Interactable {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal(&journal) {}
  bool interactable = true;
  std::vector<glm::vec2> dragDeltas;
  Object* selectedAtClick = nullptr;

 private:
  void Note(const std::string& what) { journal->push_back(object().name() + ":" + what); }
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override {
    selectedAtClick = Input::SelectedObject();
    Note("Click");
  }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    dragDeltas.push_back(e.delta);
    Note("Drag");
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(PointerEventData&) override { Note("Drop"); }
  void OnSubmit() override { Note("Submit"); }
  bool IsInteractable() const override { return interactable; }
  void MousePressed() override { Note("MousePressed"); }
  void MouseDragged() override { Note("MouseDragged"); }
  void MouseReleased() override { Note("MouseReleased"); }

  std::vector<std::string>* journal;
};

/// A plain button: press, release and click, and a greyed-out switch.
class Clicker : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerClickHandler,
                public Interactable {
 public:
  explicit Clicker(std::vector<std::string>& journal) : journal(&journal) {}
  bool interactable = true;

 private:
  void Note(const std::string& what) { journal->push_back(object().name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  bool IsInteractable() const override { return interactable; }

  std::vector<std::string>* journal;
};

/// The window is half the logical size, so every test also crosses the window-to-screen mapping:
/// window (x, y) is the logical point (2x, 1080 - 2y).
class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = &engine.AddSystem<InputSystem>();
    input->AddProvider<FakeProvider>();
    input->SetWindowSize(960, 540);
  }

  /// Builds a scene and starts it.
  void Build(std::function<void(Scene&)> build) {
    engine.RegisterScene("Test", std::move(build));
    engine.Start("Test");
    engine.Tick();
    journal.clear();
  }

  /// A box that takes presses, by its centre and size in logical pixels.
  Object& Box(Scene& s, const std::string& name, glm::vec2 centre, glm::vec2 size = {200, 200},
              Object* parent = nullptr, HitKind kind = HitKind::Interface, std::array<double, 4> rank = {}) {
    Object& o = s.Create(name, parent);
    o.Add<FakeHitbox>(centre, size, kind, rank);
    return o;
  }

  // Samples at logical points, converted to the window pixels the feed takes.
  glm::vec2 W(glm::vec2 screen) { return input->screen().ScreenToWindow(screen); }
  void Down(glm::vec2 p, int finger = 0) { input->Feed(finger, PointerPhase::Down, W(p)); }
  void Move(glm::vec2 p, int finger = 0) { input->Feed(finger, PointerPhase::Move, W(p)); }
  void Up(glm::vec2 p, int finger = 0) { input->Feed(finger, PointerPhase::Up, W(p)); }
  void Cancel(int finger = 0) { input->Feed(finger, PointerPhase::Cancel, {0, 0}); }
  void Tap(glm::vec2 p, int finger = 0) {
    Down(p, finger);
    Up(p, finger);
    engine.Tick();
  }

  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  Engine engine{ManualSettings()};
  InputSystem* input = nullptr;
};

using Journal = std::vector<std::string>;

}  // namespace engine::testing
