/*
 * Turns the touching pairs found in a step into enter, stay and exit calls on the components of
 * both objects. Update merges a channel's findings with the remembered pairs and only queues
 * messages; Deliver later takes the queue and runs the callbacks. A callback may end pairs that
 * still have messages waiting, so enter and stay messages are checked against the stored pair by
 * generation number first. Forget bypasses the queue and sends its exits at once.
 */
#include "engine/physics/contact_book.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics3d.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

// Counting starts at 1, so a key of zeros sorts before any pair built from these serials.
uint64_t NextColliderSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

// Returns a reference to the one shared pointer, so a caller sets it by assignment and Forget
// reads the same value.
const Scene*& UnloadingScene() {
  static const Scene* scene = nullptr;
  return scene;
}

namespace {
bool HasStay(Channel channel) { return channel != Channel::Collision2D; }
}  // namespace

void ContactBook::Update(Channel channel, std::vector<Found>& found) {
  // The merge below needs ascending keys without repeats: the second entry of a repeated pair
  // would be taken for a new contact.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
  found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.key == y.key; }),
              found.end());

  auto it = pairs.lower_bound(Key{channel, 0, 0});
  // For Trigger3D this is 3, which names no channel but still sorts after every pair of that
  // channel.
  auto end = pairs.lower_bound(Key{static_cast<Channel>(static_cast<uint8_t>(channel) + 1), 0, 0});
  size_t i = 0;
  auto endPair = [&](std::map<Key, Pair>::iterator at) {
    Pair& p = at->second;
    PairKey key{std::get<1>(at->first), std::get<2>(at->first)};
    // A pair that ended before its enter was delivered to either side goes without an exit.
    if (p.enteredA || p.enteredB) queue.push_back({channel, Phase::Exit, key, p.generation, p.a, p.b, p.enteredA, p.enteredB, p.info});
    return pairs.erase(at);
  };
  while (it != end || i < found.size()) {
    PairKey existing = it != end ? PairKey{std::get<1>(it->first), std::get<2>(it->first)} : PairKey{};
    // A remembered pair that sorts before the next finding was not found this time. With (1,2) and
    // (3,4) remembered and (1,2) and (2,5) found, (1,2) stays, (2,5) enters and (3,4) ends.
    if (i >= found.size() || (it != end && existing < found[i].key)) {
      it = endPair(it);
      continue;
    }
    Found& f = found[i];
    if (it != end && existing == f.key) {
      Pair& p = it->second;
      // A pair whose collider was swapped for another under the same order cannot happen, but a dead
      // one can: end it rather than speak for it.
      if (!p.a || !p.b) {
        // The finding is not consumed, so it is compared again and starts a new pair with its own
        // generation.
        it = endPair(it);
        continue;
      }
      // Normal and points stay as they were at first touch; the exit carries the last velocity
      // seen.
      if (channel == Channel::Collision2D) p.info.relativeVelocity = f.info.relativeVelocity;
      if (HasStay(channel)) queue.push_back({channel, Phase::Stay, f.key, p.generation, p.a, p.b, true, true, {}});
      ++it;
      ++i;
      continue;
    }
    Pair p;
    p.a = f.a;
    p.b = f.b;
    p.generation = nextGeneration++;
    p.info = std::move(f.info);
    // The info is copied into the queue before the next line moves the pair away. The new pair
    // lands before the iterator, so this loop does not visit it.
    queue.push_back({channel, Phase::Enter, f.key, p.generation, p.a, p.b, true, true, p.info});
    pairs.emplace(Key{channel, f.key.low, f.key.high}, std::move(p));
    ++i;
  }
}

ContactBook::Pair* ContactBook::Live(Channel channel, PairKey key, uint64_t generation) {
  auto it = pairs.find(Key{channel, key.low, key.high});
  // If a pair ended as generation 5 and came back as 9, messages queued for 5 find nothing here.
  if (it == pairs.end() || it->second.generation != generation) return nullptr;
  return &it->second;
}

void ContactBook::Deliver() {
  std::vector<Queued> batch = std::exchange(queue, {});
  // Stable, so messages of one pair and channel keep the order they were queued in, such as an
  // exit before the enter that follows it.
  std::stable_sort(batch.begin(), batch.end(), [](const Queued& x, const Queued& y) {
    if (x.key != y.key) return x.key < y.key;
    return x.channel < y.channel;
  });
  for (Queued& q : batch) {
    if (q.phase == Phase::Exit) {
      if (q.toA) DeliverSide(q.channel, Phase::Exit, q.a, q.b, q.info, true);
      if (q.toB) DeliverSide(q.channel, Phase::Exit, q.b, q.a, q.info, false);
      continue;
    }
    // Enter and stay speak only for a pair still touching: one that ended in an earlier callback
    // (a collider switched off) is dropped.
    Pair* p = Live(q.channel, q.key, q.generation);
    if (!p) continue;
    if (q.phase == Phase::Enter) {
      // Set before the call: if the callback ends the pair through Forget, this side is owed an
      // exit and the other side is not.
      p->enteredA = true;
      DeliverSide(q.channel, q.phase, p->a, p->b, p->info, true);
      // The callback may have erased the pair, so the old pointer must not be used again.
      p = Live(q.channel, q.key, q.generation);
      if (!p) continue;
      p->enteredB = true;
      DeliverSide(q.channel, q.phase, p->b, p->a, p->info, false);
    } else {
      if (p->enteredA) DeliverSide(q.channel, q.phase, p->a, p->b, p->info, true);
      p = Live(q.channel, q.key, q.generation);
      if (p && p->enteredB) DeliverSide(q.channel, q.phase, p->b, p->a, p->info, false);
    }
  }
}

void ContactBook::Forget(uint64_t serial, bool notify) {
  std::vector<Queued> exits;
  for (auto it = pairs.begin(); it != pairs.end();) {
    auto [channel, low, high] = it->first;
    if (low != serial && high != serial) {
      ++it;
      continue;
    }
    Pair& p = it->second;
    if (notify && (p.enteredA || p.enteredB)) {
      // Exits are gathered first and delivered after the loop, because a callback may change the
      // map being walked.
      exits.push_back({channel, Phase::Exit, PairKey{low, high}, p.generation, p.a, p.b, p.enteredA, p.enteredB, p.info});
    }
    it = pairs.erase(it);
  }
  // The leaver's own object hears it only if it stays in play (its collider alone was switched off),
  // and nothing in a scene being torn down hears anything.
  auto hears = [&](const Ref<Component>& r, bool leaves) {
    if (!r) return false;
    if (leaves && r->object().destroyRequested()) return false;
    return &r->scene() != UnloadingScene();
  };
  for (Queued& q : exits) {
    bool aLeaves = q.key.low == serial;
    if (q.toA && hears(q.a, aLeaves)) DeliverSide(q.channel, Phase::Exit, q.a, q.b, q.info, true);
    if (q.toB && hears(q.b, !aLeaves)) DeliverSide(q.channel, Phase::Exit, q.b, q.a, q.info, false);
  }
}

bool ContactBook::Touching(uint64_t a, uint64_t b, bool flat) const {
  // Keys hold the lower serial first, so the arguments may come in either order.
  uint64_t low = std::min(a, b), high = std::max(a, b);
  if (flat) return pairs.count(Key{Channel::Trigger2D, low, high}) > 0 || pairs.count(Key{Channel::Collision2D, low, high}) > 0;
  return pairs.count(Key{Channel::Trigger3D, low, high}) > 0;
}

void ContactBook::Clear() {
  pairs.clear();
  queue.clear();
}

void ContactBook::DeliverSide(Channel channel, Phase phase, Ref<Component> self, Ref<Component> other, SolidInfo info,
                              bool selfIsA) {
  if (!self || !other) return;
  Object& object = self->object();
  if (!object.activeInHierarchy()) return;
  std::vector<Ref<Component>> receivers;
  receivers.reserve(object.componentCount());
  // A snapshot of handles, since a callback may add or remove components while the list is walked.
  for (size_t i = 0; i < object.componentCount(); ++i) receivers.emplace_back(object.component(i));

  Collision collision;
  if (channel == Channel::Collision2D) {
    auto& otherCollider = static_cast<Collider&>(*other);
    collision.collider = &otherCollider;
    collision.ownCollider = &static_cast<Collider&>(*self);
    collision.rigidbody = otherCollider.attachedRigidbody();
    collision.relativeVelocity = selfIsA ? info.relativeVelocity : -info.relativeVelocity;
    if (phase == Phase::Enter) {
      // Either side gets a normal pointing from the other collider towards itself. A stored (0, 1)
      // reaches the lower collider as (0, -1) and the higher one as (0, 1).
      glm::vec2 normal = selfIsA ? -info.normal : info.normal;
      for (size_t i = 0; i < info.points.size(); ++i) collision.contacts.push_back({info.points[i], normal, info.separations[i]});
    }
  }
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c || !Lifecycle::Created(*c)) continue;
    if (!other || !self) return;  // a callback destroyed one of the pair outright
    switch (channel) {
      case Channel::Trigger2D:
        Lifecycle::DeliverTrigger(*c, static_cast<Collider&>(*other), phase);
        break;
      case Channel::Collision2D:
        Lifecycle::DeliverCollision(*c, collision, phase);
        break;
      case Channel::Trigger3D:
        Lifecycle::DeliverTrigger3D(*c, static_cast<Collider3D&>(*other), phase);
        break;
    }
  }
}

}  // namespace engine::detail
