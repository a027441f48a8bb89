// Every row reader of the Level-2, plate, attention, pool, fund and option records against its
// own fixture: the whole fixture reads to its end, and every shorter prefix gives no record.
// Also the class registration: the records and fund replies are found by name, and a plate row
// archived with the list item's keyed coding comes back as a plate row.
#include "YRKMarketRecordClasses.h"

#include "GradingFundItem.h"
#include "IndexBigOrderDetailItem.h"
#include "Level2CatterItem.h"
#include "Level2IndexItem.h"
#include "MRDPackageData2310.h"
#include "OptionListItem.h"
#include "SPoolPoolInfoItem.h"
#include "SPoolStockListItem.h"
#include "StockAnalysisBlocks.h"
#include "YRKOpenFundHolderStructureItem.h"
#include "YRKOpenFundListItem.h"
#include "YRKOpenFundShareholdingItem.h"
#include "YRKOpenFundSharesItem.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockAttentionItem.h"
#include "YRKStockAttentionListItem.h"
#include "YRKStockPlateItem.h"

#include "DLCommonFunc.h"
#include "Foundation/KeyedArchiver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace YRKMarketRecordClasses_test {

using fnd::Bytes;
using yrk::DLCommonFunc;

// Builds a fixture from a compact layout: 'b' byte, 's' short, 'i' int, 't' text.
Bytes fixture(const std::string& layout) {
  Bytes b;
  int n = 1;
  for (char c : layout) {
    switch (c) {
      case 'b': DLCommonFunc::writeByte(b, static_cast<int8_t>(n)); break;
      case 's': DLCommonFunc::writeShort(b, static_cast<int16_t>(n)); break;
      case 'i': DLCommonFunc::writeIntNum(b, 1000 + n); break;
      default: DLCommonFunc::writeString(b, "T" + std::to_string(n)); break;
    }
    ++n;
  }
  return b;
}

Bytes cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes count(int16_t n) {
  Bytes b;
  DLCommonFunc::writeShort(b, n);
  return b;
}

Bytes mask32(uint32_t m) {
  Bytes b;
  DLCommonFunc::writeIntNum(b, static_cast<int32_t>(m));
  return b;
}

struct Reader {
  const char* name;
  Bytes data;
  std::function<bool(const Bytes&, int32_t&)> read;  // true: a record came back
};

template <class F>
std::function<bool(const Bytes&, int32_t&)> row(F f) {
  return [f](const Bytes& d, int32_t& p) { return f(d, p) != nullptr; };
}

template <class F>
std::function<bool(const Bytes&, int32_t&)> list(F f) {
  return [f](const Bytes& d, int32_t& p) { return f(d, p).has_value(); };
}

std::vector<Reader> readers() {
  using namespace yrk;
  const std::string quote = "ttbbiiiiii";
  // A 2951 row with one membership and a chart of one K-line point given by count.
  Bytes poolInfo = cat(fixture("ttbbsiiiiiii"), count(1));
  poolInfo = cat(poolInfo, fixture("sii"));
  poolInfo.push_back(0x82);
  poolInfo = cat(poolInfo, mask32(1));
  poolInfo = cat(poolInfo, fixture("iiiii"));
  Bytes catter = cat(count(2), fixture("bsibsi"));
  Bytes analysis = cat(count(0x0F), fixture("biiiis"));
  analysis = cat(cat(analysis, count(1)), fixture("ttbiisi"));
  analysis = cat(analysis, fixture("iiissbbiiii"));
  return {
      {"Level2 2918", fixture("is"), row([](auto& d, auto& p) { return Level2IndexItem::readPoint(d, p, 2918); })},
      {"Level2 2920", fixture("isbb"), row([](auto& d, auto& p) { return Level2IndexItem::readPoint(d, p, 2920); })},
      {"Level2 2923", fixture("sb"), row([](auto& d, auto& p) { return Level2IndexItem::readPoint(d, p, 2923); })},
      {"Level2 2924", fixture("ii"), row([](auto& d, auto& p) { return Level2IndexItem::readPoint(d, p, 2924); })},
      {"Level2 series", cat(count(2), fixture("ss")),
       list([](auto& d, auto& p) { return Level2IndexItem::readSeries(d, p, 2922); })},
      {"big orders", catter, list([](auto& d, auto& p) { return Level2CatterItem::readOrderList(d, p); })},
      {"index big orders", cat(cat(count(1), count(1)), fixture("ttbsi")),
       list([](auto& d, auto& p) { return IndexBigOrderDetailItem::readList(d, p); })},
      {"plate row", fixture(quote + "s" + "si" + "ss" + "sss" + "ii" + "ttbii" + "ttbii"),
       row([](auto& d, auto& p) { return YRKStockPlateItem::readPlateRow(d, p, 113, 0x3F0001); })},
      {"plate info", fixture("ttbiisttbii"), row([](auto& d, auto& p) { return YRKPlateItemInfo::readRow(d, p); })},
      {"attention 2959", fixture("ttib"),
       row([](auto& d, auto& p) { return YRKStockAttentionListItem::readRow(d, p, 2959); })},
      {"attention day", fixture("iii"), row([](auto& d, auto& p) { return YRKStockAttentionItem::readRow(d, p); })},
      {"pool stock", fixture("ttbbsiiiiiiii"), row([](auto& d, auto& p) { return SPoolStockListItem::readRow(d, p); })},
      {"pool info", poolInfo, row([](auto& d, auto& p) { return SPoolPoolInfoItem::readRow(d, p, true); })},
      {"fund trend 2311", fixture("iii"),
       row([](auto& d, auto& p) { return YRKOpenFundTrendItem::readPoint(d, p, 2311); })},
      {"fund holding", fixture("ttiiii"),
       row([](auto& d, auto& p) { return YRKOpenFundShareholdingItem::readRow(d, p); })},
      {"fund shares", fixture("iiii"), row([](auto& d, auto& p) { return YRKOpenFundSharesItem::readRow(d, p); })},
      {"fund holders", fixture("iiiii"),
       row([](auto& d, auto& p) { return YRKOpenFundHolderStructureItem::readRow(d, p); })},
      {"fund list money", cat(Bytes{5}, cat(count(9), cat(count(1), fixture("ttiiiiii")))),
       list([](auto& d, auto& p) { return YRKOpenFundListItem::readPage(d, p); })},
      {"option row", fixture("ttbbsiii"),
       row([](auto& d, auto& p) { return OptionListItem::readRow(d, p, 0x13); })},
      {"graded 2992", fixture("tttbiiiiiiiiiiiii"),
       row([](auto& d, auto& p) { return GradingFundItem::readRow(d, p, 2992); })},
  };
}

TEST(MarketRecordRows, WholeRowsReadToTheEndAndCutRowsGiveNothing) {
  for (const Reader& r : readers()) {
    SCOPED_TRACE(r.name);
    int32_t pos = 0;
    ASSERT_TRUE(r.read(r.data, pos));
    EXPECT_EQ(static_cast<size_t>(pos), r.data.size());
    for (size_t n = 0; n < r.data.size(); ++n) {
      const Bytes cut(r.data.begin(), r.data.begin() + static_cast<std::ptrdiff_t>(n));
      pos = 0;
      EXPECT_FALSE(r.read(cut, pos)) << "prefix of " << n << " bytes";
      EXPECT_LE(static_cast<size_t>(pos), n);
    }
  }
}

TEST(YRKMarketRecordClasses, RecordsAndFundRepliesAreFoundByName) {
  fnd::ClassRegistry registry;
  yrk::registerMarketRecordClasses(registry);
  for (int type = 2310; type <= 2316; ++type) {
    const std::string name = "MRDPackageData" + std::to_string(type);
    auto reply = registry.createAs<yrk::YRKMarketResponseDataBase>(name);
    ASSERT_TRUE(reply) << name;
    EXPECT_EQ(reply->className(), name);
  }
  EXPECT_TRUE(registry.isSubclassOf("MRDPackageData2311", "MRDNormalDataResult1"));
  EXPECT_TRUE(registry.isSubclassOf("StockAnalysisPlateItem", "YRKStockAttentionListItem"));
  EXPECT_TRUE(registry.isSubclassOf("YRKOpenFundListItem", "YRKOpenFundTrendItem"));
  EXPECT_TRUE(registry.isSubclassOf("GradingFundItem", "YRKStockModel"));
  auto fund = registry.createAs<yrk::GradingFundItem>("GradingFundItem");
  ASSERT_TRUE(fund);
  EXPECT_EQ(fund->type(), 11);
}

TEST(YRKMarketRecordClasses, PlateRowArchivesAsItsOwnClass) {
  fnd::ClassRegistry registry;
  yrk::registerMarketRecordClasses(registry);
  yrk::YRKStockPlateItem plate;
  plate.setCode("BK0475");
  plate.setName("银行");
  plate.setDecimal(2);
  plate.setVolume(777);
  plate.setUpJ(30);  // not archived: reads back 0
  std::string error;
  const Bytes data = fnd::archivedData(plate, &error);
  ASSERT_FALSE(data.empty()) << error;
  auto back = std::dynamic_pointer_cast<yrk::YRKStockPlateItem>(fnd::unarchiveObject(data, &error, registry));
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->code(), "BK0475");
  EXPECT_EQ(back->marketType(), 0);
  EXPECT_EQ(back->name(), "银行");
  EXPECT_EQ(back->decimal(), 2);
  EXPECT_EQ(back->volume(), 777);
  EXPECT_EQ(back->upJ(), 0);
}

}  // namespace YRKMarketRecordClasses_test
