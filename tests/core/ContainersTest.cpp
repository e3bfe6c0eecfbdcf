/*
 * Checks the containers with short sequences worked out by hand, and the vector also against a
 * std::vector given the same random edits. The two contents() overloads copy a vector or a list
 * into a std::vector so that whole sequences compare in one expectation. List nodes are locals
 * declared before their list, so that they outlive it. The pool tests watch addresses and
 * destructor counts instead.
 */
#include "CHash.h"
#include "CLinkList.h"
#include "CManagedPool.h"
#include "CRect.h"
#include "CVector.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <random>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

static_assert(CVector<int>::kClassId == 0x36034282 && CHash<int>::kClassId == 0x0017E658);
static_assert(CPool::kClassId == 0x0016699C);

std::vector<int> contents(const CVector<int>& vector) {
    return {vector.begin(), vector.end()};
}

void fill(CVector<int>& vector, std::initializer_list<int> values) {
    for (const int value : values)
        vector.append(value);
}

TEST(Vector, KeepsRoomForTwiceItsCount) {
    CVector<int> vector;
    EXPECT_EQ(vector.getData(), nullptr);
    std::vector<int> capacities;
    // Capacity goes to twice the count, but not below 10. The sixth append gives 12 and the
    // seventh 14, though the old buffer still had room for both.
    for (int i = 0; i < 7; ++i) {
        vector.append(i);
        capacities.push_back(vector.getCapacity());
    }
    EXPECT_THAT(capacities, ElementsAre(10, 10, 10, 10, 10, 12, 14));

    vector.clear();
    vector.shrinkToFit();
    EXPECT_EQ(vector.getData(), nullptr);
}

TEST(Vector, InsertsAndRemovesLikeTheStandardOne) {
    std::mt19937 random(1);
    CVector<int> vector;
    std::vector<int> expected;
    for (int step = 0; step < 500; ++step) {
        const auto index = static_cast<int>(random() % (expected.size() + 1));
        // An index equal to the count has nothing to remove, so it always inserts; this covers the
        // empty vector too. Otherwise about two steps in three insert, which keeps the vector
        // growing.
        if (random() % 3 != 0 || index == vector.getCount()) {
            ASSERT_EQ(vector.insertAt(index, step), RESULT_OK);
            expected.insert(expected.begin() + index, step);
        } else {
            int removed = -1;
            ASSERT_EQ(vector.removeAt(index, &removed), RESULT_OK);
            EXPECT_EQ(removed, expected[index]);
            expected.erase(expected.begin() + index);
        }
    }
    EXPECT_THAT(contents(vector), ElementsAreArray(expected));
}

TEST(Vector, RefusesWhatItCannotDoAndStaysWhole) {
    CVector<int> vector;
    fill(vector, {1, 2});
    int value = 0;
    for (const int index : {-1, 2}) {
        EXPECT_EQ(vector.get(index, value), RESULT_OUT_OF_RANGE);
        EXPECT_EQ(vector.set(index, 9), RESULT_OUT_OF_RANGE);
        EXPECT_EQ(vector.removeAt(index), RESULT_OUT_OF_RANGE);
    }
    EXPECT_EQ(vector.insertAt(3, 9), RESULT_OUT_OF_RANGE);
    EXPECT_EQ(vector.removeValue(9), RESULT_NOT_FOUND);
    EXPECT_EQ(vector.reserve(-1), RESULT_NEGATIVE_SIZE);
    EXPECT_EQ(vector.resize(1 << 29), RESULT_OUT_OF_MEMORY);
    EXPECT_THAT(contents(vector), ElementsAre(1, 2));

    EXPECT_EQ(vector.set(1, 9), RESULT_OK);
    EXPECT_EQ(vector.get(1, value), RESULT_OK);
    EXPECT_EQ(value, 9);
}

TEST(Vector, SearchesFromEitherEnd) {
    CVector<int> vector;
    fill(vector, {7, 8, 7, 9});
    EXPECT_EQ(vector.indexOf(7), 0);
    EXPECT_EQ(vector.lastIndexOf(7), 2);
    // The start index comes first and the value second. Upwards from 1 the next 7 is at 2,
    // downwards it is at 0; a start at the count finds nothing.
    EXPECT_EQ(vector.indexOfFrom(1, 7), 2);
    EXPECT_EQ(vector.lastIndexOfFrom(1, 7), 0);
    EXPECT_EQ(vector.indexOfFrom(4, 9), -1);
    EXPECT_EQ(vector.lastIndexOfFrom(2, 9), -1);
    vector.removeValue(7);
    EXPECT_THAT(contents(vector), ElementsAre(8, 7, 9));
}

TEST(Vector, AnExactCapacityBelowTheCountCutsTheCount) {
    CVector<int> vector;
    fill(vector, {1, 2, 3});
    vector.setCapacity(2, true);
    EXPECT_THAT(contents(vector), ElementsAre(1, 2));
    vector.resize(3);
    EXPECT_THAT(contents(vector), ElementsAre(1, 2, 0));
    vector.setCapacity(0, true);
    EXPECT_TRUE(vector.isEmpty());
}

struct Item : CLinkListNode<Item> {
    explicit Item(int itemValue) : value(itemValue) {}
    int value;
};

/// Also checks that the list reads the same backwards.
std::vector<int> contents(const CLinkList<Item>& list) {
    std::vector<int> forwards;
    for (const Item& item : list)
        forwards.push_back(item.value);
    std::vector<int> backwards;
    for (const auto* node = list.getTail(); node; node = node->getPrevious())
        backwards.insert(backwards.begin(), node->getData()->value);
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(list.getCount(), std::ssize(forwards));
    return forwards;
}

TEST(LinkList, InsertsAtEveryPlaceAndRemovesFromTheRealOwner) {
    std::array items{Item(0), Item(1), Item(2), Item(3), Item(4), Item(5)};
    CLinkList<Item> list;
    list.insertBefore(nullptr, &items[2]);
    list.prepend(&items[0]);
    list.insertAfter(nullptr, &items[4]);
    list.insertBefore(&items[2], &items[1]);
    list.insertAfter(&items[2], &items[3]);
    list.append(&items[5]);
    EXPECT_THAT(contents(list), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_DEATH(list.append(&items[0]), "ASSERT FAILED");

    CLinkList<Item> other;
    // `other` does not hold item 0, yet the call takes it out of `list`: the node's own owner
    // decides.
    other.remove(&items[0]);
    // Detaching the current item must not break the walk, so the iterator cannot depend on that
    // item's links afterwards.
    for (Item& item : list) {
        if (item.value % 2 != 0)
            item.detach();
    }
    EXPECT_THAT(contents(list), ElementsAre(2, 4));
    list.removeAll();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(items[2].getOwner(), nullptr);
}

TEST(LinkList, SortsAndFinds) {
    std::array items{Item(5), Item(9), Item(1), Item(5)};
    CLinkList<Item> list;
    // The comparison is element minus key, and the order comes out descending. The second 5
    // belongs after 9 (difference 4) and lands in front of the first 5 (difference 0).
    for (Item& item : items)
        list.insertSorted([](const Item& element, const Item& key) { return element.value - key.value; },
                          &item);
    EXPECT_THAT(contents(list), ElementsAre(9, 5, 5, 1));

    const int five = 5;
    const auto hasValue = [](const auto& node, int value) { return node.getData()->value == value; };
    EXPECT_EQ(list.find(nullptr, hasValue, &five), &items[3]) << "a newcomer goes before its equals";
    EXPECT_EQ(list.find(nullptr, &items[0]), &items[0]);
    EXPECT_EQ(list.find(&items[2], &items[0]), nullptr);
    list.reset();
    EXPECT_EQ(list.getHead(), nullptr);
}

TEST(LinkList, ANodeMayCarryDataThatIsNotItself) {
    int value = 7;
    CLinkListNode<int> node;
    CLinkList<int> list;
    list.append(nullptr, &value);
    list.append(&node, &value);
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.find(nullptr, &value), &node);
    EXPECT_EQ(list.find(nullptr, nullptr), nullptr);
}

TEST(Hash, HasAPrimeNumberOfBuckets) {
    // Results are odd, so 2 moves on to 3. The hints 9 and 24 lead past 9 and 25, squares of
    // primes that a divisor search stopping short of the root would let through.
    for (const auto& [hint, prime] :
         std::map<int, int>{{0, 1}, {2, 3}, {9, 11}, {20, 23}, {24, 29}, {100, 101}})
        EXPECT_EQ(CHash<int>::nextPrime(hint), prime);
}

TEST(Hash, TheLatestEntryHidesEarlierOnes) {
    CHash<int> hash;
    EXPECT_FALSE(hash.insert(1, 1));
    ASSERT_TRUE(hash.init(2, 2, true));
    for (int key = 0; key < 20; ++key)
        hash.insert(key, key);
    // Equal keys coexist: 70 covers the earlier 7, and one remove takes away just the newest
    // entry.
    hash.insert(7, 70);
    EXPECT_EQ(*hash.find(7), 70);
    hash.remove(7);
    EXPECT_EQ(*hash.find(7), 7);
    hash.remove(0);
    EXPECT_EQ(hash.find(0), nullptr) << "from the far end of its chain";

    uint32_t key = 0;
    hash.insertByName("CCrc32", 100, key);
    EXPECT_EQ(key, 0x02744002U);

    int sum = 0;
    // The callback removes the entry being visited, so the walk must not need it afterwards. Keys
    // 1 to 19 add up to 190 and the named entry adds 100.
    hash.forEach([&](uint32_t visited, int value) {
        sum += value;
        hash.remove(visited);
    });
    EXPECT_EQ(sum, 290);
    EXPECT_EQ(hash.find(7), nullptr);
}

TEST(Pool, GrowsOnlyWhenAllowedAndShrinksAgain) {
    CPool fixed(1, 8, false);
    void* only = fixed.alloc(8);
    EXPECT_EQ(fixed.alloc(8), nullptr);
    fixed.free(only);
    EXPECT_EQ(fixed.alloc(8), only);
    EXPECT_DEATH(fixed.free(&only), "ASSERT FAILED");

    CPool growable(1, 8, true);
    const std::array items{growable.alloc(8), growable.alloc(8), growable.alloc(8)};
    EXPECT_THAT(items, testing::Each(testing::NotNull()));
    growable.free(items[2]);
    // Two of the three items lie beyond the single one the pool began with; the overflow lasts
    // until both are back.
    EXPECT_TRUE(growable.hasOverflow());
    growable.free(items[1]);
    EXPECT_FALSE(growable.hasOverflow());
}

TEST(ManagedPool, DestroysTheObjectsThatAreLeft) {
    // The pool is told a size, not a type, so it can reach this destructor only through the
    // virtual one of CClass.
    struct Counted : CClass {
        explicit Counted(int& counter) : destroyed(counter) {}
        ~Counted() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    {
        CManagedPool pool(3, 2, sizeof(Counted), true);
        for (int i = 0; i < 5; ++i)
            new (pool.alloc(sizeof(Counted))) Counted(destroyed);
        // This slot never holds an object; a destructor run on it would touch raw memory and spoil
        // the count of 5.
        pool.free(pool.alloc(sizeof(Counted)));
    }
    EXPECT_EQ(destroyed, 5);
}

TEST(Rect, CombinesWithAnother) {
    struct Case {
        void (CRect::*operation)(const CRect&);
        CRect other;
        CRect expected;
    };
    const CRect rect(10, 20, 30, 40);
    // Rectangles are x, y, width and height, so `rect` spans 10 to 40 and 20 to 60. The first case
    // overlaps in 10 to 25 and 30 to 60, giving {10, 30, 15, 30}; the second only touches at 40
    // and keeps width 0.
    for (const Case& c : std::initializer_list<Case>{
             {&CRect::intersect, {0, 30, 25, 100}, {10, 30, 15, 30}},
             {&CRect::intersect, {40, 20, 5, 40}, {10, 20, 0, 40}},
             {&CRect::unite, {0, 50, 5, 20}, {0, 20, 40, 50}},
             {&CRect::unite, {0, 0, 0, 9}, rect},
             {&CRect::cutBy, {6, 20, 9, 9}, {14, 20, 26, 40}},
             {&CRect::cutBy, {31, 20, 9, 9}, {10, 20, 21, 40}},
             {&CRect::cutBy, {10, 51, 9, 9}, {10, 20, 30, 31}},
         }) {
        CRect result = rect;
        (result.*c.operation)(c.other);
        EXPECT_EQ(result, c.expected) << c.other.x << ", " << c.other.y;
    }

    EXPECT_TRUE(rect.overlaps({40, 60, 1, 1}));
    EXPECT_FALSE(rect.overlaps({0, 20, 9, 9}));
    EXPECT_TRUE(rect.contains(rect));
    EXPECT_FALSE(rect.contains({11, 20, 30, 40}));

    CRect empty(1, 1, 5, 0);
    empty.unite(rect);
    EXPECT_EQ(empty, rect);

    CRect moved = rect;
    // The right margin lies at 36 - 2 = 34, so x becomes 34 - 30 = 4. The height of 40 cannot fit
    // into 30, and then the top margin wins with y = 2.
    moved.moveInside({0, 0, 36, 30}, 2);
    EXPECT_EQ(moved, CRect(4, 2, 30, 40));
}

} // namespace
