/*
 * Keeps the one table of slots that handles are checked against. Constructing an entity takes a
 * slot, the latest freed one first, and destroying it raises the slot's generation before the slot
 * goes back on the free list. The queries compare a handle's generation with the slot's: a handle
 * {5, 1} reads as gone once slot 5 holds generation 2, even if a new entity lives there.
 */
#include "engine/core/handle.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Slot {
  uint32_t generation = 1;
  bool used = false;
  bool ticking = false;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a zero handle is empty
  std::vector<uint32_t> free;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

Entity::Entity() {
  auto& t = table();
  uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[slot].used = true;
  id = {slot, t.slots[slot].generation};
}

Entity::~Entity() {
  auto& t = table();
  auto& s = t.slots[id.slot];
  s.used = false;
  s.ticking = false;
  ++s.generation;  // every handle that saw the old generation now reads as empty
  t.free.push_back(id.slot);
}

namespace detail {

bool IsAlive(HandleId id) {
  auto& t = table();
  return id.slot != 0 && id.slot < t.slots.size() && t.slots[id.slot].used && t.slots[id.slot].generation == id.generation;
}

SlotState StateOf(HandleId id) {
  auto& t = table();
  if (id.slot == 0 || id.slot >= t.slots.size()) return SlotState::Gone;
  const Slot& s = t.slots[id.slot];
  if (!s.used || s.generation != id.generation) return SlotState::Gone;
  return s.ticking ? SlotState::Ticking : SlotState::Resting;
}

// A stale handle is ignored, so it cannot mark whichever entity has since taken the slot.
void SetTicking(HandleId id, bool ticking) {
  if (IsAlive(id)) table().slots[id.slot].ticking = ticking;
}

void ThrowEmpty(const char* type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type, nullptr, nullptr, &status), std::free);
  throw EmptyHandle(std::string("empty handle of ") + (status == 0 && name ? name.get() : type) + " was used");
}

}  // namespace detail
}  // namespace engine
