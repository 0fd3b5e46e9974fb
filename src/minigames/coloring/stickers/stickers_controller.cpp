/*
 * Moves stickers between three parents, and the parent tells what state a sticker is in: under the
 * scroll it is stock, on the parent canvas it is being pulled out, on the stickers panel it is
 * placed. Drag trackers report start, move, stop and click here, and the handlers reparent the
 * sticker accordingly. The panel's children are the record of what is placed; saving writes their
 * names and positions as two parallel lists, and loading clones the strip sticker of each name.
 * Stored stickers have to be loaded before the first save, which the `loaded` flag sees to.
 */
#include "minigames/coloring/stickers/stickers_controller.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/sound_manager.h"
#include "minigames/coloring/stickers/drag_drop_tracker.h"
#include "minigames/coloring/stickers/sticker_arrays.h"

namespace coloring {

using Coloring::DragDropTracker;

void StickersController::OnSceneStart() {
  for (auto* tracker : object().GetAllInChildren<DragDropTracker>(true)) {
    AddDragDropTracker(tracker->object());
    // A strip sticker must not follow the finger yet; StickerMoved turns this on once the sticker
    // is pulled out.
    tracker->DisableLocationUpdate = true;
  }
  if (auto* bin = settings.trashBin.get()) {
    trashRect_ = bin->object().Get<engine::RectTransform>();
    bin->object().SetActive(false);
  }
  if (auto* scroll = settings.scroll.get()) scrollRectTransform_ = scroll->object().Get<engine::RectTransform>();
  gameScale_ = glm::vec2(kGameScale, kGameScale);
  // The delayed call holds a handle and not a bare `this`, so it does nothing if the controller is
  // gone when the delay ends.
  engine::Ref<StickersController> self(this);
  engine::tween::DelayedCall(kLoadDelay, [self] { self.IfAlive([](StickersController& c) { c.LoadStickers(); }); });
}

// Gives the object a tracker wired to this controller. The handlers are cleared first, so calling
// this again, or on a clone that already has a tracker, leaves one handler for each event and no
// double saves or double copies.
DragDropTracker& StickersController::AddDragDropTracker(engine::Object& obj) {
  DragDropTracker* tracker = obj.Get<DragDropTracker>();
  if (!tracker) tracker = &obj.Add<DragDropTracker>();
  tracker->OnStartDragHandler.Clear();
  tracker->OnMoveHandler.Clear();
  tracker->OnStopDragHandler.Clear();
  tracker->OnClickHandler.Clear();
  tracker->OnStartDragHandler.Add(*this, [this](DragDropTracker& t) { StickerStartDrag(t); });
  tracker->OnMoveHandler.Add(*this, [this](DragDropTracker& t) { StickerMoved(t); });
  tracker->OnStopDragHandler.Add(*this, [this](DragDropTracker& t) { StickerDrop(t); });
  tracker->OnClickHandler.Add(*this, [this](DragDropTracker& t) { StickerClicked(t); });
  return *tracker;
}

// Finds the strip sticker of a stored name; the first match wins. Null means no strip or no such
// sticker, and LoadStickers then skips that entry.
engine::Object* StickersController::Template(const std::string& name) const {
  auto* scroll = settings.scroll.get();
  if (!scroll || !scroll->content()) return nullptr;
  engine::Object& content = scroll->content()->object();
  for (size_t i = 0; i < content.childCount(); ++i) {
    if (content.child(i).name() == name) return &content.child(i);
  }
  return nullptr;
}

void StickersController::LoadStickers() {
  // What is stored is read before anything is written, so a sticker dropped in the first second
  // adds to the page's stickers instead of replacing them.
  if (loaded) return;
  // Set before anything else because SaveStickersInfo, called at the end, loads when this is
  // false; the two would otherwise call each other without end.
  loaded = true;
  auto positions = ReadPositions(PositionsKey());
  auto names = ReadNames(NamesKey());
  engine::Object& panel = settings.stickersPanel->object();
  std::vector<engine::Object*> placedEarly;
  // Noted before the clones join the panel, since afterwards early and restored stickers could not
  // be told apart.
  for (size_t i = 0; i < panel.childCount(); ++i) placedEarly.push_back(&panel.child(i));
  for (size_t i = 0; i < positions.size(); ++i) {
    // A position is useless without a name: with 5 positions and 3 names, the first 3 stickers are
    // restored.
    if (i >= names.size()) break;
    engine::Object* original = Template(names[i]);
    if (!original) continue;
    engine::Object& copy = scene().Clone(*original, &panel);
    copy.SetName(names[i]);
    auto* rect = copy.Get<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(glm::vec2(positions[i]));
    AddDragDropTracker(copy).DisableLocationUpdate = false;
    ResetStickerSize(copy);
  }
  // Moving each early sticker to the end in turn keeps their own order and puts them after the
  // restored ones: E1 E2 S1 S2 becomes S1 S2 E1 E2.
  for (engine::Object* early : placedEarly) early->SetAsLastSibling();
  if (!placedEarly.empty()) SaveStickersInfo();
}

// Writes the panel as it stands now, in child order, so stacking survives a reload. Loading first
// brings the stored stickers onto the panel; without that, an early save would overwrite them.
void StickersController::SaveStickersInfo() {
  if (!loaded) LoadStickers();
  std::vector<glm::vec3> positions;
  std::vector<std::string> names;
  engine::Object& panel = settings.stickersPanel->object();
  for (size_t i = 0; i < panel.childCount(); ++i) {
    engine::Object& sticker = panel.child(i);
    // A sticker waiting for destruction can still be a child of the panel and must not be stored
    // again.
    if (sticker.destroyRequested()) continue;
    auto* rect = sticker.Get<engine::RectTransform>();
    positions.emplace_back(rect ? rect->anchoredPosition() : glm::vec2(0.0f), 0.0f);
    names.push_back(sticker.name());
  }
  // The lists are matched by index, so both get an entry for each sticker, and positions are
  // written only once the names have been.
  if (WriteNames(NamesKey(), names)) WritePositions(PositionsKey(), positions);
}

size_t StickersController::placedCount() const {
  size_t n = 0;
  engine::Object& panel = settings.stickersPanel->object();
  for (size_t i = 0; i < panel.childCount(); ++i) n += panel.child(i).destroyRequested() ? 0 : 1;
  return n;
}

void StickersController::ClearStickers() {
  engine::Object& panel = settings.stickersPanel->object();
  // Taking the sticker off the panel is what lowers the child count and lets the loop end; Destroy
  // alone is only a request.
  while (panel.childCount() > 0) {
    engine::Object& sticker = panel.child(panel.childCount() - 1);
    sticker.SetParent(settings.parentCanvas.get());
    sticker.SetActive(false);
    sticker.Destroy();
  }
  // Marks the page as loaded so that neither the save below nor a delayed load still to come
  // brings the stored stickers back.
  loaded = true;
  SaveStickersInfo();
}

void StickersController::ResetStickerSize(engine::Object& sticker) {
  if (auto* image = sticker.Get<engine::Image>()) image->SetNativeSize();
  // The scale is 1080 / 1280 = 0.84375, so a picture 128 wide shows 108 wide. Z stays at 1.
  sticker.transform().SetLocalScale(glm::vec3(gameScale_.x, gameScale_.y, 1.0f));
}

bool StickersController::IsOnScroll(const engine::Object& sticker) const {
  auto* scroll = settings.scroll.get();
  return scroll && sticker.IsChildOf(scroll->object());
}

bool StickersController::InRect(const engine::RectTransform& rect, glm::vec2 point) const {
  // Corners 0 and 2 serve as the lowest and highest x and y, which holds for a rectangle that is
  // not rotated. Points on the edge count as inside.
  auto corners = rect.WorldCorners();
  return point.x >= corners[0].x && point.y >= corners[0].y && point.x <= corners[2].x && point.y <= corners[2].y;
}

void StickersController::StickerStartDrag(DragDropTracker& tracker) {
  draggedSticker_ = tracker;
  // A placed sticker comes to the front, which also puts it last in the saved order. A strip
  // sticker keeps its index, as that is its place in the row.
  if (!IsOnScroll(tracker.object())) tracker.object().SetAsLastSibling();
}

// Runs on each drag move and acts by the sticker's current parent. A sticker pulled out changes
// branch as it goes: strip, then canvas, then panel, one step per call at most.
void StickersController::StickerMoved(DragDropTracker& tracker) {
  if (!draggedSticker_) return;
  engine::Object& sticker = tracker.object();
  glm::vec2 finger(tracker.GetWorldPosition(engine::Input::PointerPosition()));
  engine::Object* canvasObject = settings.parentCanvas.get();
  if (sticker.parent() == canvasObject) {
    // The finger decides when the sticker joins the page. Its world position is read before the
    // parent changes and put back after, so it does not jump.
    if (InRect(*settings.dropAreaRect, finger)) {
      glm::vec3 at = sticker.transform().position();
      sticker.SetParent(&settings.stickersPanel->object());
      PlaceAtWorld(sticker, at);
      tracker.ParetChanged();
      ResetStickerSize(sticker);
    }
  } else if (IsOnScroll(sticker)) {
    auto* scrollRect = scrollRectTransform_ ? scrollRectTransform_.get() : settings.scroll->object().Get<engine::RectTransform>();
    // Only an upward pull that has left the strip takes a sticker out. From a start at y 100, a
    // finger at y 180 still inside the strip, or one that moves sideways at y 100, leaves the
    // sticker where it is.
    if (finger.y > tracker.DragStartLocation.y && scrollRect && !InRect(*scrollRect, finger)) {
      tracker.DisableLocationUpdate = false;
      CreateSticker();
      FreezeParentScroll();
    }
  } else if (!InRect(*settings.dropAreaRect, glm::vec2(sticker.transform().position()))) {
    // On the page it is the sticker's own position that counts: a move that would take it outside
    // the drop area is undone by going back to the previous location.
    PlaceAtWorld(sticker, tracker.PreviousLocation);
  }
  if (auto* bin = settings.trashBin.get()) {
    bool loose = !IsOnScroll(sticker);
    bin->object().SetActive(loose);
    auto* binRect = trashRect_ ? trashRect_.get() : bin->object().Get<engine::RectTransform>();
    // The bin's on state doubles as the flag StickerDrop reads to decide whether to remove the
    // sticker. It is set only when it changes.
    bool over = loose && binRect && InRect(*binRect, glm::vec2(sticker.transform().position()));
    if (bin->isOn() != over) bin->SetIsOn(over);
  }
}

// The dragged object itself leaves the strip and a clone takes its place, so the tracker in
// mid-drag stays the same. With index 2 of five, the clone goes to index 2 and the strip still
// holds five. Needs `draggedSticker_` to be set.
engine::Object& StickersController::CreateSticker() {
  engine::Object& dragged = draggedSticker_->object();
  engine::Object* parent = dragged.parent();
  int index = dragged.siblingIndex();
  engine::Object& copy = scene().Clone(dragged, parent);
  // The name is the key that saving stores and Template looks up, so the clone has to carry it
  // unchanged.
  copy.SetName(dragged.name());
  copy.SetSiblingIndex(index);
  glm::vec3 at = dragged.transform().position();
  dragged.SetParent(settings.parentCanvas.get());
  // Centre anchors match those LoadStickers sets, so a saved position means the same when it is
  // read back.
  if (auto* rect = dragged.Get<engine::RectTransform>()) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  PlaceAtWorld(dragged, at);
  AddDragDropTracker(copy).DisableLocationUpdate = true;
  return copy;
}

// Keeps the strip from scrolling under the drag that pulled a sticker out; StickerDrop enables it
// again.
void StickersController::FreezeParentScroll() {
  if (auto* scroll = settings.scroll.get()) {
    scroll->StopMovement();
    scroll->SetEnabled(false);
  }
}

void StickersController::ReleaseParentScroll() {
  if (auto* scroll = settings.scroll.get()) scroll->SetEnabled(true);
}

void StickersController::StickerDrop(DragDropTracker& tracker) {
  if (!draggedSticker_ || draggedSticker_.get() != &tracker) return;
  engine::Object& sticker = tracker.object();
  // The sticker never left the strip, so the scroll was not frozen, the bin was not shown and
  // there is nothing to save.
  if (IsOnScroll(sticker)) {
    draggedSticker_ = nullptr;
    return;
  }
  auto* bin = settings.trashBin.get();
  // Read before the bin is switched off below. A sticker still on the canvas never reached the
  // drop area, so it is removed just like a binned one.
  bool binned = (bin && bin->isOn()) || sticker.parent() == settings.parentCanvas.get();
  // A binned sticker leaves the panel at once, so the save right after no longer lists it.
  if (binned) {
    sticker.SetParent(settings.parentCanvas.get());
    sticker.SetActive(false);
    sticker.Destroy();
  }
  draggedSticker_ = nullptr;
  ReleaseParentScroll();
  SaveStickersInfo();
  if (bin) {
    bin->SetIsOn(false);
    bin->object().SetActive(false);
  }
}

void StickersController::StickerClicked(DragDropTracker& tracker) {
  engine::Object& original = tracker.object();
  // Taps on placed stickers do nothing; only a strip sticker is copied to the middle of the panel.
  if (!IsOnScroll(original)) return;
  engine::Object& panel = settings.stickersPanel->object();
  engine::Object& copy = scene().Clone(original, &panel);
  copy.SetName(original.name());
  auto* rect = copy.Get<engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  ResetStickerSize(copy);
  AddDragDropTracker(copy).DisableLocationUpdate = false;
  foundation::SoundManager::Instance().PlayClickSound();
  SaveStickersInfo();
}

}  // namespace coloring
