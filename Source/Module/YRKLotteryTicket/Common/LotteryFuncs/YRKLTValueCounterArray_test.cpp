// The ordered multiset of chosen matches, and the game names and logos by game type id.
#include <gtest/gtest.h>

#include "YRKLTValueCounterArray.h"

namespace yrk {
namespace YRKLTValueCounterArray_test {

TEST(ValueCounterArray, CountsKeepFirstInsertionOrder) {
  YRKLTValueCounterArray set;
  set.addObject("m2");
  set.addObject("m1");
  // The second m2 raises the count from 1 to 2 and leaves the entry in its place, ahead of m1.
  set.addObject("m2");
  EXPECT_EQ(set.values(), (std::vector<fnd::Value>{"m2", "m1"}));
  EXPECT_EQ(set.counterOf("m2"), 2u);
  set.removeObject("m2");
  EXPECT_EQ(set.counterOf("m2"), 1u);
  set.removeObject("m2");
  EXPECT_FALSE(set.containsObject("m2"));
  // Only m1 is left here, and removing an absent value must not touch it.
  set.removeObject("absent");
  EXPECT_EQ(set.count(), 1u);

  set.setObjectWithCounter("m3", 0);
  EXPECT_EQ(set.count(), 1u) << "a new value with count 0 is not added";
  set.setObjectWithCounter("m3", 4);
  set.setObjectWithCounter("m1", 0);
  // m3 was appended behind m1 with count 4; count 0 then erased m1 whatever its own count was.
  EXPECT_EQ(set.values(), (std::vector<fnd::Value>{"m3"}));
  EXPECT_EQ(set.indexOfObject("m1"), YRKLTValueCounterArray::kNotFound);

  set.addObject(int64_t{7});
  size_t visited = 0;
  set.enumerateObjectsUsingBlock([&](const fnd::Value&, size_t, bool& stop) {
    ++visited;
    stop = true;
  });
  // Two entries are present by now, m3 and the number 7, so a walk that ignored the flag would
  // give 2.
  EXPECT_EQ(visited, 1u) << "the block's stop flag ends the walk";
}

TEST(GameNames, NamesAndLogosByGameType) {
  struct Case {
    int64_t id;
    const char* name;
    const char* logo;
  };
  // 113 has both texts, while 110, 125 and 207 have a name only. 126 lies in the gap between two
  // known ids and, like -1, gives two empty strings.
  const Case cases[] = {{1, "福彩3D", "3DIcon.png"},      {110, "北京单场", ""}, {113, "北京单场", "bJSingleIcon.png"},
                        {125, "世界杯冠军", ""},          {128, "竞彩足球", "footballIcon.png"},
                        {207, "快乐扑克3", ""},           {126, "", ""},        {-1, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(c.id), c.name) << c.id;
    EXPECT_EQ(YRKLTLotteryInfoGetAndConvert::lotteryLogoFileNameFromGameTypeId(c.id), c.logo) << c.id;
  }
}

}  // namespace YRKLTValueCounterArray_test
}  // namespace yrk
