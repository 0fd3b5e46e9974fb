#pragma once
// Inside the physics module: which colliders touch, and the enter, stay and exit calls that follow.
// Pairs are named by the two colliders' creation orders, so rebuilding a collider's shapes, moving
// it to another body or re-parenting it never looks like a new contact.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace engine::detail {

enum class Channel : uint8_t { Trigger2D, Collision2D, Trigger3D };
using Phase = Lifecycle::Contact;

struct PairKey {
  uint64_t low = 0;
  uint64_t high = 0;
  auto operator<=>(const PairKey&) const = default;
};

/// A solid contact as seen from the pair's lower collider.
struct SolidInfo {
  glm::vec2 normal{0.0f};  // from the lower collider towards the higher one
  glm::vec2 relativeVelocity{0.0f};  // the higher one's velocity minus the lower one's
  std::vector<glm::vec2> points;
  std::vector<float> separations;
};

/// A pair found touching in this step; `a` is the collider made first.
struct Found {
  PairKey key;
  Component* a = nullptr;
  Component* b = nullptr;
  SolidInfo info;
};

uint64_t NextColliderSerial();
/// The scene being torn down, if any: colliders leaving then tell no one in it.
const Scene*& UnloadingScene();

class ContactBook {
 public:
  /// Compares a channel's pairs found in this step (sorted by key) with the last step's.
  void Update(Channel channel, std::vector<Found>& found);
  /// Delivers what Update queued, in pair order; a pair that ended meanwhile gets nothing more.
  void Deliver();
  /// A collider leaves: its pairs end now, and each side that heard the enter hears the exit at once.
  void Forget(uint64_t serial, bool notify);
  bool Touching(uint64_t a, uint64_t b, bool flat) const;
  /// Drops everything without a word (the world is going away).
  void Clear();

 private:
  struct Pair {
    Ref<Component> a, b;
    uint64_t generation = 0;
    bool enteredA = false;
    bool enteredB = false;
    SolidInfo info;
  };
  struct Queued {
    Channel channel;
    Phase phase;
    PairKey key;
    uint64_t generation;
    Ref<Component> a, b;
    bool toA, toB;
    SolidInfo info;
  };
  using Key = std::tuple<Channel, uint64_t, uint64_t>;

  Pair* Live(Channel channel, PairKey key, uint64_t generation);
  // Takes its own copies: a callback may end the pair they came from.
  static void DeliverSide(Channel channel, Phase phase, Ref<Component> self, Ref<Component> other, SolidInfo info,
                          bool selfIsA);

  std::map<Key, Pair> pairs;
  std::vector<Queued> queue;
  uint64_t nextGeneration = 1;
};

}  // namespace engine::detail
