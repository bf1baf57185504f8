// The effect lists: objects remove themselves, others and everything while a walk is on.
#include "effects/effect_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// onVisit lets one item act on the list from inside the walk.
struct Item {
  int id = 0;
  std::function<void(Item&)> onVisit;
};

using List = TEffectList<Item>;

// visited is the order seen by the walk that ran the action; left is what a second walk finds
// afterwards.
struct Walked {
  std::vector<int> visited;
  std::vector<int> left;
};

// Five items 1..5; item `actor` does `action` when visited.
Walked walkWith(int actor, const std::function<void(List&, std::vector<std::shared_ptr<Item>>&, Item&)>& action) {
  List list;
  // items keeps an owner for each entry, so pointers taken from it stay valid after the list drops
  // them.
  std::vector<std::shared_ptr<Item>> items;
  for (int id = 1; id <= 5; ++id) {
    auto item = std::make_shared<Item>();
    item->id = id;
    items.push_back(item);
    list.add(item);
  }
  // actor counts from 1, so actor 3 is items[2].
  items[static_cast<std::size_t>(actor - 1)]->onVisit = [&](Item& self) { action(list, items, self); };
  Walked out;
  list.each([&](Item& item) {
    out.visited.push_back(item.id);
    if (item.onVisit) item.onVisit(item);
  });
  list.each([&](Item& item) { out.left.push_back(item.id); });
  // The list's size must agree with what a walk still finds.
  EXPECT_EQ(list.size(), out.left.size());
  return out;
}

TEST(EffectList, ToleratesChangesDuringAWalk) {
  struct Case {
    std::string name;
    int actor;
    std::function<void(List&, std::vector<std::shared_ptr<Item>>&, Item&)> action;
    std::vector<int> visited, left;
  };
  // In the second case item 2 removes items[3], which is id 4, before the walk reaches it, so 4 is
  // never visited. An item added by the last one is visited in the same walk. Clearing at item 2
  // ends the walk there.
  const std::vector<Case> cases = {
      {"removes itself", 3, [](List& l, auto&, Item& self) { l.remove(&self); }, {1, 2, 3, 4, 5}, {1, 2, 4, 5}},
      {"removes a later one, which is skipped", 2, [](List& l, auto& items, Item&) { l.remove(items[3].get()); },
       {1, 2, 3, 5}, {1, 2, 3, 5}},
      {"removes an earlier one", 4, [](List& l, auto& items, Item&) { l.remove(items[0].get()); }, {1, 2, 3, 4, 5},
       {2, 3, 4, 5}},
      {"appends one, which is visited", 5,
       [](List& l, auto&, Item&) {
         auto extra = std::make_shared<Item>();
         extra->id = 6;
         l.add(extra);
       },
       {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
      {"clears the list", 2, [](List& l, auto&, Item&) { l.clear(); }, {1, 2}, {}},
      {"removes itself twice", 1,
       [](List& l, auto&, Item& self) {
         EXPECT_TRUE(l.remove(&self));
         // A second removal of the same object reports false.
         EXPECT_FALSE(l.remove(&self));
       },
       {1, 2, 3, 4, 5}, {2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walked w = walkWith(c.actor, c.action);
    EXPECT_EQ(w.visited, c.visited);
    EXPECT_EQ(w.left, c.left);
  }
}

TEST(EffectList, KeepsAnObjectThatRemovedItselfAliveUntilTheWalkEnds) {
  List list;
  std::weak_ptr<Item> watch;
  {
    auto item = std::make_shared<Item>();
    item->id = 7;
    watch = item;
    // Once this block ends, the list holds the only owner.
    list.add(item);
  }
  bool aliveAfterRemoval = false;
  list.each([&](Item& self) {
    list.remove(&self);
    aliveAfterRemoval = !watch.expired() && self.id == 7;
  });
  EXPECT_TRUE(aliveAfterRemoval);
  // When the walk ends the removal takes effect. The list's owner was the last one, so the item is
  // gone.
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(list.empty());
}

TEST(EffectList, NestedWalksSettleOnlyWhenTheOuterOneEnds) {
  List list;
  for (int id = 1; id <= 3; ++id) {
    auto item = std::make_shared<Item>();
    item->id = id;
    list.add(item);
  }
  std::vector<int> outer;
  list.each([&](Item& item) {
    outer.push_back(item.id);
    // The inner walk removes item 1 while the outer walk is still at it; the outer walk still goes
    // on to 2 and 3.
    if (item.id == 1) list.each([&](Item& inner) {
        if (inner.id == 1) list.remove(&inner);
      });
  });
  EXPECT_EQ(outer, (std::vector<int>{1, 2, 3}));
  // The removal has settled by the end of the outer walk.
  EXPECT_EQ(list.size(), 2u);
  EXPECT_FALSE(list.contains(nullptr));
}

}  // namespace
