#pragma once
// Random choices over collections: one element, a shuffle in place or of a copy, and the first
// element of each key. The forms without a generator draw from the game's one seeded generator, so
// a run with the same seed makes the same choices.
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/time.h"

namespace foundation {

class RandomExtensions {
 public:
  /// The shared generator.
  static engine::Random& rand() { return engine::Rand(); }

  /// An element at a uniformly drawn index; the element type's empty value for an empty sequence.
  /// A one-element sequence still takes its draw.
  template <std::ranges::forward_range Seq, class G>
  static auto Random(const Seq& sequence, G& generator) {
    using T = std::ranges::range_value_t<Seq>;
    auto n = std::ranges::distance(sequence);
    if (n <= 0) return T{};
    int i = generator.Range(0, static_cast<int>(n));
    return T(*std::ranges::next(std::ranges::begin(sequence), i));
  }
  template <std::ranges::forward_range Seq>
  static auto Random(const Seq& sequence) {
    return Random(sequence, rand());
  }
  /// No sequence at all gives the empty value too.
  template <std::ranges::forward_range Seq, class G>
  static auto Random(const Seq* sequence, G& generator) {
    return sequence ? Random(*sequence, generator) : std::ranges::range_value_t<Seq>{};
  }
  template <std::ranges::forward_range Seq>
  static auto Random(const Seq* sequence) {
    return Random(sequence, rand());
  }

  /// Fisher-Yates from the end: draws below n, n-1, ... 2, each swapping that last place with the drawn one.
  template <class T, class G>
  static void Shuffle(std::vector<T>& list, G& generator) {
    int n = static_cast<int>(list.size());
    if (n < 2) return;
    do {
      int k = generator.Range(0, n);
      --n;
      std::swap(list[n], list[k]);
    } while (n > 1);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, rand());
  }
  /// A shuffled copy; the sequence itself keeps its order.
  template <std::ranges::input_range Seq, class G>
  static auto Shuffle(const Seq& sequence, G& generator) {
    std::vector<std::ranges::range_value_t<Seq>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
    Shuffle(copy, generator);
    return copy;
  }
  template <std::ranges::input_range Seq>
  static auto Shuffle(const Seq& sequence) {
    return Shuffle(sequence, rand());
  }

  /// The elements whose key has not come before, in order. Lazy: nothing runs until it is walked,
  /// and each walk starts afresh. The sequence must outlive the result.
  template <std::ranges::input_range Seq, class KeyFn>
  static auto DistinctBy(const Seq& sequence, KeyFn keySelector);
  template <std::ranges::input_range Seq, class KeyFn>
  static auto DistinctBy(const Seq&& sequence, KeyFn keySelector) = delete;
};

template <std::ranges::input_range Seq, class KeyFn>
class DistinctByRange {
  using Inner = std::ranges::iterator_t<const Seq>;
  using Key = std::remove_cvref_t<std::invoke_result_t<KeyFn&, std::ranges::range_reference_t<const Seq>>>;

 public:
  DistinctByRange(const Seq& sequence, KeyFn key) : sequence(&sequence), key(std::move(key)) {}

  class iterator {
   public:
    using value_type = std::ranges::range_value_t<Seq>;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(const DistinctByRange* owner, Inner at)
        : owner(owner), at(std::move(at)), seen(std::make_shared<std::unordered_set<Key>>()) {
      SkipSeen();
    }
    decltype(auto) operator*() const { return *at; }
    iterator& operator++() {
      ++at;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return at == std::ranges::end(*owner->sequence); }

   private:
    /// Moves to the next element whose key is new; each key is computed once.
    void SkipSeen() {
      for (; at != std::ranges::end(*owner->sequence); ++at)
        if (seen->insert(owner->key(*at)).second) return;
    }
    const DistinctByRange* owner = nullptr;
    Inner at{};
    std::shared_ptr<std::unordered_set<Key>> seen;
  };

  iterator begin() const { return iterator(this, std::ranges::begin(*sequence)); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const Seq* sequence;
  mutable KeyFn key;
};

template <std::ranges::input_range Seq, class KeyFn>
auto RandomExtensions::DistinctBy(const Seq& sequence, KeyFn keySelector) {
  return DistinctByRange<Seq, KeyFn>(sequence, std::move(keySelector));
}

}  // namespace foundation
