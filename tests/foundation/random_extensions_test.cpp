/*
 * Pins down the random helpers: drawing one element, shuffling, and a lazy walk that keeps the
 * first element of each key. Where a FixedGenerator is passed, results and requested bounds can be
 * compared exactly. Without one, Shuffle() draws from the running engine's seeded generator.
 */
#include "foundation/random_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "../engine/core/test_support.h"

namespace foundation {
namespace {

/// A generator that always answers the same index and notes the bounds it was asked for.
struct FixedGenerator {
  int answer = 0;
  std::vector<int> bounds;
  // The upper bound is exclusive, so a draw among three elements asks for 3. The lower bound is
  // not recorded.
  int Range(int, int max) {
    bounds.push_back(max);
    return answer;
  }
};

TEST(RandomExtensions, RandomGivesTheEmptyValueWithoutElements) {
  FixedGenerator g;
  EXPECT_EQ(RandomExtensions::Random(std::vector<int>{}, g), 0);
  EXPECT_EQ(RandomExtensions::Random(std::vector<std::string>{}, g), "");
  // A null pointer to a sequence counts as an empty one: the empty value comes back and no draw is
  // made.
  const std::vector<int>* none = nullptr;
  EXPECT_EQ(RandomExtensions::Random(none, g), 0);
  EXPECT_TRUE(g.bounds.empty());

  EXPECT_EQ(RandomExtensions::Random(std::vector<std::string>{"only"}, g), "only");
  EXPECT_EQ(g.bounds, std::vector<int>{1});  // one element still takes its draw

  g.answer = 2;
  // A list has no index access, so the element has to be reached by walking; index 2 is 'c'.
  std::list<char> unindexed{'a', 'b', 'c', 'd'};
  EXPECT_EQ(RandomExtensions::Random(unindexed, g), 'c');
}

TEST(RandomExtensions, ShuffleSwapsFromTheEnd) {
  struct Case {
    std::vector<std::string> list;
    int answer;
    std::vector<std::string> shuffled;
    std::vector<int> bounds;
  };
  for (const Case& c : {
           // With every draw 0, the last place is swapped first: A B C becomes C B A, then the
           // middle swap gives B C A. The first place needs no draw, so the bounds are 3 and 2.
           Case{{"A", "B", "C"}, 0, {"B", "C", "A"}, {3, 2}},
           Case{{"A", "B", "C", "D"}, 0, {"B", "C", "D", "A"}, {4, 3, 2}},
           Case{{"A", "B"}, 1, {"A", "B"}, {2}},  // drawing the last place leaves it where it is
           Case{{"A"}, 0, {"A"}, {}},
           Case{{}, 0, {}, {}},
       }) {
    FixedGenerator g{c.answer, {}};
    std::vector<std::string> list = c.list;
    RandomExtensions::Shuffle(list, g);
    EXPECT_EQ(list, c.shuffled);
    EXPECT_EQ(g.bounds, c.bounds);
  }

  FixedGenerator g;
  const std::vector<std::string> source{"A", "B", "C"};
  // A const source cannot be changed in place, so this call returns a shuffled copy.
  EXPECT_EQ(RandomExtensions::Shuffle(source, g), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(source, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(RandomExtensions, TheSharedGeneratorIsTheGamesSeededOne) {
  auto shuffleOnce = [](uint64_t seed) {
    // The engine must be alive while Shuffle() draws. It ends with the lambda, so each call starts
    // the sequence of its seed afresh.
    engine::Engine e(engine::testing::ManualSettings(seed));
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    RandomExtensions::Shuffle(list);
    return list;
  };
  auto first = shuffleOnce(3);
  EXPECT_EQ(shuffleOnce(3), first);
  EXPECT_NE(shuffleOnce(4), first);
  // Sorting shows that the shuffle neither lost nor repeated an element.
  std::ranges::sort(first);
  EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(RandomExtensions, DistinctByKeepsTheFirstOfEachKeyLazily) {
  std::vector<std::string> fruit{"apple", "avocado", "banana", "blueberry", "cherry"};
  int keys = 0;
  auto firstLetters = RandomExtensions::DistinctBy(fruit, [&keys](const std::string& s) {
    ++keys;
    return s[0];
  });
  EXPECT_EQ(keys, 0);
  // Takes out "blueberry" after the view was made. Four elements remain, so two walks ask for 8
  // keys; a view holding its own copy would ask for 10.
  fruit.erase(fruit.begin() + 3);  // the walk sees the sequence as it is then
  for (int walk = 0; walk < 2; ++walk) {
    std::vector<std::string> seen;
    for (const std::string& f : firstLetters) seen.push_back(f);
    EXPECT_EQ(seen, (std::vector<std::string>{"apple", "banana", "cherry"}));
  }
  EXPECT_EQ(keys, 8);  // each element's key once a walk
}

}  // namespace
}  // namespace foundation
