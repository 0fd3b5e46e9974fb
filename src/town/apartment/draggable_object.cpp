/*
 * Lets a room piece be dragged within the room's limits and remembers where it was put down. On
 * creation it gathers or adds the tracker, collider and body, subscribes to the tracker and
 * restores the saved place. A drag then suspends physics, each move clamps the piece, and a drop
 * turns physics back on and schedules a save. The place is stored as text under a key made from
 * the piece's name.
 */
#include "town/apartment/draggable_object.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "town/apartment/room_character_creator.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/street/street_character_controller.h"
#include "engine/ui/canvas.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "foundation/services/analytics_logger.h"

namespace town {
namespace {

// The result is a view into the caller's text, not a copy. Only spaces and tabs go; a line break
// stays and makes ParseNumber refuse the text.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<float> ParseNumber(std::string_view s) {
  s = Trimmed(s);
  // `from_chars` does not accept a leading plus, so it is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float value = 0.0f;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up, so "1.5m" is refused, and so are "inf" and "nan", which
  // `from_chars` itself would read.
  if (s.empty() || error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

void AppendNumber(std::string& out, float value) {
  std::array<char, 32> buffer{};
  // Without a format, `to_chars` writes the shortest text that reads back as the same float, so
  // saving and restoring does not drift.
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), error == std::errc{} ? end : buffer.data());
}

}  // namespace

// The key depends on the name: a renamed piece no longer finds its saved place.
std::string DraggableObject::PlayerPrefKey() const { return name() + kKeySuffix; }

engine::SpriteRenderer* DraggableObject::GetSpriteRenderer() {
  // Looked up at the first request and kept; an empty handle makes the next call search again.
  if (!spriteRenderer) spriteRenderer = object().GetInChildren<engine::SpriteRenderer>(true);
  return spriteRenderer.get();
}

std::string DraggableObject::FormatPosition(glm::vec3 position) {
  std::string text;
  AppendNumber(text, position.x);
  text += ',';
  AppendNumber(text, position.y);
  text += ',';
  AppendNumber(text, position.z);
  return text;
}

std::optional<glm::vec3> DraggableObject::ParsePosition(std::string_view text) {
  std::array<std::string_view, 3> parts;
  for (size_t i = 0; i < parts.size(); ++i) {
    size_t comma = text.find(',');
    if (i + 1 < parts.size() && comma == std::string_view::npos) return std::nullopt;
    parts[i] = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  // Text left after the third part means too many parts: "1,2,3,4" stops here with "4" over, while
  // "1,2" already failed for want of a second comma.
  if (!text.empty()) return std::nullopt;
  auto x = ParseNumber(parts[0]);
  auto y = ParseNumber(parts[1]);
  auto z = ParseNumber(parts[2]);
  if (!x || !y || !z) return std::nullopt;
  return glm::vec3{*x, *y, *z};
}

void DraggableObject::OnCreated() {
  auto* tracker = Get<characters::DragDropTracker>();
  if (!tracker) tracker = &object().Add<characters::DragDropTracker>();
  collider = Get<engine::Collider3D>();
  if (!collider) collider = &object().Add<engine::BoxCollider3D>();
  rigidBody = Get<engine::Rigidbody3D>();
  // The drag handlers use the body and the collider without checking, so both must exist before
  // the subscriptions below.
  if (!rigidBody) rigidBody = &object().Add<engine::Rigidbody3D>();
  // Bodies of the room never turn, so the rotation needs no freezing.
  object().SetLayer(kDraggableObjectsLayer);
  // The room has one creator; a piece not told of it finds it.
  if (!settings.roomCharacterCreator) settings.roomCharacterCreator = scene().FindObjectOfType<characters::RoomCharacterCreator>(true);
  tracker->OnStopDragHandler.Add(*this, &DraggableObject::Dropped);
  tracker->OnStartDragHandler.Add(*this, &DraggableObject::DragStarted);
  tracker->OnMoveHandler.Add(*this, &DraggableObject::Moved);
  RestorePosition();
}

void DraggableObject::RestorePosition() {
  std::string text = engine::Prefs::GetString(PlayerPrefKey());
  if (text.empty()) return;
  engine::log::Info("Object position restore: {}", text);
  std::optional<glm::vec3> position = ParsePosition(text);
  if (!position) {
    engine::log::Warning("{} keeps its place: its saved place \"{}\" is not three numbers", name(), text);
    return;
  }
  transform().SetPosition(*position);
}

void DraggableObject::DragStarted(characters::DragDropTracker& /*tracker*/) {
  // With gravity off and the speed cleared, the held piece neither falls nor drifts on its own;
  // Dropped restores gravity and the collider.
  rigidBody->SetUseGravity(false);
  rigidBody->SetVelocity(glm::vec3{0.0f});
  collider->SetEnabled(false);
}

void DraggableObject::Moved(characters::DragDropTracker& /*tracker*/) {
  auto* room = settings.roomCharacterCreator.get();
  if (!room) return;
  glm::vec3 p = transform().position();
  // Only x and z are limited, height stays free. With x limits of -4 and 4, a drag to 5.2 ends at
  // 4. Without a room there is no limit.
  p.x = std::clamp(p.x, room->charactersDragAreaMinValues.x, room->charactersDragAreaMaxValues.x);
  p.z = std::clamp(p.z, room->charactersDragAreaMinValues.z, room->charactersDragAreaMaxValues.z);
  transform().SetPosition(p);
}

void DraggableObject::Dropped(characters::DragDropTracker& /*tracker*/) {
  rigidBody->SetUseGravity(true);
  collider->SetEnabled(true);
  // The place is read when the timer fires, not at the drop. The handle lets the call do nothing
  // if the piece is gone by then. Each drop starts its own timer, and a later save overwrites an
  // earlier one.
  engine::tween::DelayedCall(kSaveDelay, [self = engine::Ref<DraggableObject>(this)] { self.IfAlive([](auto& o) { o.SavePosition(); }); });
  if (!settings.id.empty()) foundation::AnalyticsLogger::LogEvent("Draggables", "dropped", settings.id);
}

void DraggableObject::SavePosition() {
  std::string text = FormatPosition(transform().position());
  engine::log::Info("Object position save: {}", text);
  engine::Prefs::SetString(PlayerPrefKey(), text);
  engine::Prefs::Save();
}

}  // namespace town
