/*
 * Pins down the edge cases of the collection helpers: indexes outside a list, empty lists, missing
 * keys, and what a full buffer or cache drops. Most tests call free functions on small lists whose
 * results can be followed by hand. The two container tests go through a sequence of calls on one
 * object, where each expectation depends on the calls before it.
 */
#include <gmock/gmock.h>

#include <map>

#include "framework/foundation/collections/array_extension.h"
#include "framework/foundation/collections/circular_buffer.h"
#include "framework/foundation/collections/dictionary_extension.h"
#include "framework/foundation/collections/list_util.h"
#include "framework/foundation/collections/list_wrapper.h"
#include "framework/foundation/collections/lru_cache.h"

namespace Orvane {
namespace {

using namespace ArrayExtension;
using testing::ElementsAre;

TEST(CollectionsTest, IndexesWrapClampOrAreIgnored) {
  std::vector list{1, 2, 3, 2};
  // Get wraps in both directions: with four elements, -2 is index 2, and 4 and -8 are index 0.
  EXPECT_THAT((std::array{Get(list, -2), Get(list, 4), Get(list, -8)}), ElementsAre(3, 1, 1));
  // A count beyond the end is cut to what is there, and a start beyond it gives an empty list.
  EXPECT_THAT(Splice(list, 2, 9), ElementsAre(3, 2));
  EXPECT_TRUE(Splice(list, 7, 1).empty());
  // The third argument is the start and the fourth a count, so the 3 at index 2 is not among the
  // two elements searched.
  EXPECT_THAT((std::array{IndexOf(list, 2, 2), IndexOf(list, 3, 0, 2), LastIndexOf(list, 2, 2)}),
              ElementsAre(3, -1, 1));
  // An index outside the list leaves it as it was.
  ListExtension::Swap(list, 0, 4);
  ListExtension::Swap(list, 0, 2);
  EXPECT_THAT(Add(list, 5), ElementsAre(3, 2, 1, 2, 5));
  // Order and repetition do not matter to SimilarTo.
  EXPECT_TRUE(SimilarTo(list, std::array{1, 2, 3}));
  EXPECT_FALSE(SimilarTo(list, std::array{1, 2, 3, 4}));

  std::vector<int> none;
  EXPECT_EQ(Choice(none), 0);
  EXPECT_THROW(Get(none, 0), std::out_of_range);
}

TEST(CollectionsTest, ShuffleMakesEveryOrderEquallyOften) {
  std::map<std::string, int> counts;
  for (int i = 0; i < 12000; ++i) {
    std::array list{1, 2, 3};
    Shuffle(list);
    ++counts[Join(list, "")];
  }
  EXPECT_EQ(counts.size(), 6u);
  // Swapping every place with any other at random would give some orders 4/27 and others 5/27 of
  // the runs, about 1778 and 2222, both outside this tolerance.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150) << order;
}

TEST(CollectionsTest, TextsOfElements) {
  EXPECT_EQ(Join(std::array{1.5f, 2.f}, ", ") + Join(std::vector<int>(), ", "), "1.5, 2");
  EXPECT_THAT(ListExtension::ToIntArray(std::array{"7", " -8"}), ElementsAre(7, -8));
  EXPECT_THROW(ListExtension::ToIntArray(std::array{1.5f}), FormatException);
  const std::map<int, std::string> names{{1, ""}, {2, "two"}};
  // Has is false for a key with an empty text, while Get uses its default only when the key is
  // missing. The empty text and "!" therefore join to "!".
  EXPECT_FALSE(DictionaryExtension::Has(names, 1));
  EXPECT_TRUE(DictionaryExtension::Has(names, 2));
  EXPECT_EQ(DictionaryExtension::Get(names, 1, "?") + DictionaryExtension::Get(names, 3, "!"), "!");
}

TEST(CollectionsTest, NumericListsCollapseRepetitionsOnlyWithExceptions) {
  // The arguments are count, start and step, so 10, 12, 14 and 16 lose the excepted 12.
  EXPECT_THAT(ListUtil::NumericArray(4, 10, 2, std::vector{12}), ElementsAre(10, 14, 16));
  // Passing a list of exceptions, even an empty one, also removes repeated numbers.
  EXPECT_THAT(ListUtil::NumericList(2, 5, 0), ElementsAre(5, 5));
  EXPECT_THAT(ListUtil::NumericList(2, 5, 0, std::vector<int>()), ElementsAre(5));
}

TEST(CollectionsTest, ListsOfListsLoadFromData) {
  const auto node = Engine::DataNode::Parse(R"([{"items": [1, 2]}, {}])", "lists.json");
  const auto lists = Engine::ReadValue<std::vector<IntList>>(node);
  EXPECT_THAT(lists.at(0).items, ElementsAre(1, 2));
  EXPECT_TRUE(lists.at(1).items.empty());
}

TEST(CircularBufferTest, KeepsTheLatestOldestFirst) {
  CircularBuffer<char> buffer(3);
  std::string states;
  for (const char added : {'a', 'b', 'c', 'd'}) {
    buffer.Add(added);
    for (const char held : buffer) states += held;
    states += ' ';
  }
  EXPECT_EQ(states, "a ab abc bcd ");
  // ToString runs from the newest to the oldest, the reverse of iterating.
  EXPECT_EQ(buffer.ToString(), "d, b, c");
  buffer.Clear();
  EXPECT_THROW(buffer[0], std::out_of_range);
  buffer.Add('e');
  EXPECT_EQ(buffer[0], 'e');
}

TEST(LRUCacheTest, OnlyReadingAndFirstAddingCountAsUse) {
  LRUCache<char, int> cache(2);
  cache['a'] = 1;
  cache['b'] = 2;
  EXPECT_EQ(cache.Get('a'), 1);
  EXPECT_TRUE(cache.Has('b'));
  cache.Add('b', 20);
  cache.Add('c', 3);
  // Only the Get of 'a' counted as use, so 'c' pushed out 'b'. Reading the missing 'b' gives 0 and
  // stores nothing, or it would have cost 'a' or 'c' its place.
  EXPECT_THAT((std::array<int, 3>{cache['a'], cache['b'], cache['c']}), ElementsAre(1, 0, 3));
  cache.Remove('c');
  cache.Add('d', 4);
  // Remove freed a place, so adding 'd' pushes nothing out.
  EXPECT_TRUE(cache.Has('a'));
}

}  // namespace
}  // namespace Orvane
