// User power and usage records: the validity texts of a power and the keyed archiving of a
// usage entry.
#include "UserPowerItem.h"
#include "subType103Item.h"

#include "Foundation/KeyedArchiver.h"

#include <gtest/gtest.h>

namespace UserPowerItem_test {

using yrk::UserPowerItem;

TEST(UserPowerItem, DateTextsFromPackedPowerDate) {
  const auto half = [](uint32_t year, uint32_t month, uint32_t day) { return (year - 2000) | month << 7 | day << 11; };
  UserPowerItem power;
  power.setPowerDate(static_cast<int32_t>(half(2016, 6, 5) | half(2017, 12, 31) << 16));
  EXPECT_EQ(power.beginyear, 2016);
  EXPECT_EQ(power.endday, 31);
  EXPECT_EQ(power.getBegindateString(), "2016/06/05");
  EXPECT_EQ(power.strbegindate(), "2016/06/05");

  // Asking twice gives the same text and keeps it.
  EXPECT_EQ(power.getEnddateString(), "2017/12/31");
  EXPECT_EQ(power.getEnddateString(), "2017/12/31");
  EXPECT_EQ(power.strenddate(), "2017/12/31");

  // A zero day or month shows "--" even when the rest is set; a changed part is seen again.
  power.beginday = 0;
  EXPECT_EQ(power.getBegindateString(), "--");
  EXPECT_EQ(power.strbegindate(), "--");
  power.endmonth = 0;
  EXPECT_EQ(power.getEnddateString(), "--");
  EXPECT_EQ(UserPowerItem().getBegindateString(), "--");

  power.setStrprompt("Level-2 行情");
  EXPECT_EQ(power.getPowerPromptString(), "Level-2 行情");
}

TEST(subType103Item, ArchiveRoundTrip) {
  fnd::ClassRegistry registry;
  yrk::registerStockRecordClasses(registry);

  yrk::subType103Item entry;
  entry.setTime(1449000000);
  entry.setFuncId(-2);
  entry.setUsetimes(32767);
  entry.setStkCode("SH600000");
  std::string error;
  const fnd::Bytes data = fnd::archivedData(entry, &error);
  ASSERT_FALSE(data.empty()) << error;
  auto back = std::dynamic_pointer_cast<yrk::subType103Item>(fnd::unarchiveObject(data, &error, registry));
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->time(), 1449000000);
  EXPECT_EQ(back->funcId(), -2);
  EXPECT_EQ(back->usetimes(), 32767);
  EXPECT_EQ(back->stkCode(), "SH600000");
}

}  // namespace UserPowerItem_test
