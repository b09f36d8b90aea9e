/*
 * Checks TVrList, a list that owns its elements through unique_ptr. Capacity starts at 10 and
 * grows by 10, and Clear frees the elements and returns the capacity to 10. Get outside the range
 * gives nullptr, and Remove of a pointer the list does not hold leaves it unchanged. A copy holds
 * copies of the elements, and the static_asserts require that lists of polymorphic elements cannot
 * be copied at all.
 */
#include "base/VrList.h"

#include <gtest/gtest.h>

namespace {

// Counts live instances so the test sees the list free its elements.
struct Tracked {
    // The counter is shared by all tests, so each test must leave it at zero for the next test's
    // counts to hold.
    static inline int alive = 0;
    int value;
    explicit Tracked(int v) : value(v) { ++alive; }
    ~Tracked() { --alive; }
};

} // namespace

TEST(VrList, GrowsInStepsOfTenAndOwnsItsElements) {
    {
        TVrList<Tracked> list;
        EXPECT_EQ(list.Capacity(), 10);
        // The eleventh Add is what pushes capacity from 10 to 20.
        for (int i = 0; i < 11; ++i)
            list.Add(std::make_unique<Tracked>(i));
        EXPECT_EQ(list.Capacity(), 20);
        EXPECT_EQ(list.Count(), 11);
        EXPECT_EQ(Tracked::alive, 11);
        list.Clear();
        EXPECT_EQ(Tracked::alive, 0);
        EXPECT_EQ(list.Capacity(), 10);
        // This element is freed when the list leaves scope, not by Clear, so the count outside the
        // block checks the destructor.
        list.Add(std::make_unique<Tracked>(1));
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(VrList, GetOutOfRangeAndRemoveOfAForeignElement) {
    TVrList<Tracked> list;
    Tracked* a = list.Add(std::make_unique<Tracked>(1));
    list.Add(std::make_unique<Tracked>(2));
    EXPECT_EQ(list.Get(-1), nullptr);
    EXPECT_EQ(list.Get(2), nullptr);
    Tracked foreign(3);
    EXPECT_FALSE(list.Remove(&foreign));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Get(0)->value, 2);
    // Remove destroyed the element it took out, leaving one in the list plus the stack object.
    EXPECT_EQ(Tracked::alive, 2); // the remaining element and `foreign`
}

namespace {

struct Plain {
    int value = 0;
};

struct Polymorphic {
    virtual ~Polymorphic() = default;
};

} // namespace

// A list of polymorphic elements would slice them when copied: it has no copy.
static_assert(std::is_copy_constructible_v<TVrList<Plain>>);
static_assert(!std::is_copy_constructible_v<TVrList<Polymorphic>>);
static_assert(!std::is_copy_assignable_v<TVrList<Polymorphic>>);

TEST(VrList, ACopyOwnsCopiesOfTheElementsAndKeepsTheCapacity) {
    TVrList<Plain> list;
    for (int i = 0; i < 12; ++i)
        list.Add(std::make_unique<Plain>(Plain{i}));
    // Twelve elements need a capacity of 20, and the copy keeps that capacity.
    TVrList<Plain> copy(list);
    ASSERT_EQ(copy.Count(), 12);
    EXPECT_EQ(copy.Capacity(), 20);
    for (int i = 0; i < 12; ++i) {
        EXPECT_NE(copy.Get(i), list.Get(i));
        EXPECT_EQ(copy.Get(i)->value, i);
    }
    copy.Get(0)->value = 100;
    copy.Remove(copy.Get(1));
    EXPECT_EQ(list.Get(0)->value, 0);
    EXPECT_EQ(list.Count(), 12);

    // Assignment replaces what the list held, capacity included.
    TVrList<Plain> small;
    small.Add(std::make_unique<Plain>(Plain{7}));
    // Assigning from a one-element list brings the capacity back down to 10.
    copy = small;
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy.Capacity(), 10);
    EXPECT_EQ(copy.Get(0)->value, 7);
    EXPECT_NE(copy.Get(0), small.Get(0));
    // Self-assignment must keep the element rather than free it before copying.
    copy = copy;
    EXPECT_EQ(copy.Count(), 1);
}
