// Stock model and list item: code/market derivation, classification, keyed-archiving round trips,
// class registration, and list rows read from hand-made quote-list and index-list bodies.
#include "YRKStockListItem.h"
#include "YRKStockModel.h"

#include "DLCommonFunc.h"

#include "Foundation/KeyedArchiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace YRKStockModel_test {

using fnd::Bytes;
using yrk::DLCommonFunc;
using yrk::YRKStockListItem;
using yrk::YRKStockModel;

// The always-present part of a quote-list row: code, name, decimal, type, then last close, open,
// new price, high, low and amount.
void writeRowHead(Bytes& b, const std::string& code, int8_t type, int32_t base) {
  DLCommonFunc::writeString(b, code);
  DLCommonFunc::writeString(b, "名称");
  DLCommonFunc::writeByte(b, 2);
  DLCommonFunc::writeByte(b, type);
  // Six consecutive values make a swapped pair of fields visible: base 100 gives last close 100
  // and amount 105.
  for (int32_t i = 0; i < 6; ++i) DLCommonFunc::writeIntNum(b, base + i);
}

// Writes the object to bytes and reads them back. The registry is used for the reading alone, so a
// test can write a record and then read it through a registry that does not know it.
std::shared_ptr<fnd::Object> roundTrip(const fnd::Object& object, const fnd::ClassRegistry& registry) {
  std::string error;
  const Bytes data = fnd::archivedData(object, &error);
  // Does not stop the test; it puts the archiver's error text into the failure message.
  EXPECT_FALSE(data.empty()) << error;
  return fnd::unarchiveObject(data, &error, registry);
}

// Covers prefixes that share a number (FE and IB, NS and NY) and two that match nothing. "XX123"
// and "sh600000" get market 0 but still lose their first two characters in the brief code.
TEST(YRKStockModelCode, DerivesBriefCodeAndMarketFromPrefix) {
  struct Case {
    const char* code;
    const char* brief;
    int32_t market;
  };
  for (const Case& c : std::vector<Case>{{"SH600000", "600000", 1}, {"SZ000001", "000001", 2}, {"HK00700", "00700", 3},
                                         {"FE001", "001", 6},         {"IB001", "001", 6},        {"OF110022", "110022", 7},
                                         {"SG001", "001", 13},        {"HH001", "001", 17},       {"NS001", "001", 18},
                                         {"NY001", "001", 18},        {"XX123", "123", 0},        {"sh600000", "600000", 0}}) {
    // A new model for each case, so that no derived value can carry over from the case before.
    YRKStockModel m;
    m.setCode(c.code);
    EXPECT_EQ(m.code(), c.code);
    EXPECT_EQ(m.briefCode(), c.brief) << c.code;
    EXPECT_EQ(m.marketType(), c.market) << c.code;
  }
}

TEST(YRKStockModelCode, ShortCodeKeepsEarlierDerivation) {
  YRKStockModel m;
  // On a new model there is nothing to keep, so the brief code stays empty and the market 0.
  m.setCode("SH");
  EXPECT_EQ(m.code(), "SH");
  EXPECT_EQ(m.briefCode(), "");
  EXPECT_EQ(m.marketType(), 0);

  // Now there is an earlier derivation. The code becomes "SH" while brief code and market go on
  // describing SZ000001.
  m.setCode("SZ000001");
  m.setCode("SH");
  EXPECT_EQ(m.code(), "SH");
  EXPECT_EQ(m.briefCode(), "000001");
  EXPECT_EQ(m.marketType(), 2);
}

// A code set again is derived again: a brief code written in between does not survive it.
TEST(YRKStockModelCode, SettingTheCodeAgainDerivesAgain) {
  YRKStockModel m;
  m.setCode("SZ000001");
  m.setBriefCode("stale");
  // The same text as before: a setter that returned early on an equal code would leave "stale" in
  // place.
  m.setCode(std::string("SZ000001"));
  EXPECT_EQ(m.code(), "SZ000001");
  EXPECT_EQ(m.briefCode(), "000001");
  EXPECT_EQ(m.marketType(), 2);
}

TEST(YRKStockModelClassification, ByMarketAndType) {
  // The four flags stand in the order home stock, stock, Shanghai or Shenzhen kind 1, futures. The
  // rows narrow down: kind 1 passes the first three, 16 the first two, 29 the first alone.
  struct Case {
    const char* code;
    int8_t type;
    bool home, stock, shA, qh;
  };
  for (const Case& c : std::vector<Case>{
           {"SH600000", 1, true, true, true, false},
           {"SZ300001", 16, true, true, false, false},
           {"SZ150001", 29, true, false, false, false},
           {"SH000001", 0, false, false, false, false},
           {"HK00700", 1, false, false, false, false},  // type 1 outside Shanghai/Shenzhen
           {"HK00700", 7, false, false, false, true},
           {"XX001", 8, false, false, false, true},
           {"SF001", 17, false, false, false, true},
           {"SF001", -17, false, false, false, false},
       }) {
    YRKStockModel m;
    m.setCode(c.code);
    m.setType(c.type);
    // Names the row in a failure message, as the checks below carry no text of their own.
    SCOPED_TRACE(std::string(c.code) + " type " + std::to_string(c.type));
    EXPECT_EQ(m.isHomeStock(), c.home);
    EXPECT_EQ(m.isStock(), c.stock);
    EXPECT_EQ(m.isSHAStock(), c.shA);
    EXPECT_EQ(m.isQH(), c.qh);
    // stockType keeps the sign, so -17 is still -17 here although isQH reads the same field as
    // 239.
    EXPECT_EQ(m.stockType(), c.type);
    // The plain model answers false to both; the list item below overrides them.
    EXPECT_FALSE(m.isXGMBond());
    EXPECT_FALSE(m.isHasNote());
  }

  YRKStockListItem item;
  // The count is signed, and -1 has to mean no note just as 0 does.
  for (int8_t count : {int8_t{0}, int8_t{-1}}) {
    item.setNoteCount(count);
    // Converted to int because an int8_t would print as a character.
    EXPECT_FALSE(item.isHasNote()) << int(count);
  }
  item.setNoteCount(3);
  EXPECT_TRUE(item.isHasNote());
  item.setSpecialType(1);
  EXPECT_TRUE(item.isXGMBond());
  // The test is for exactly 1, not for a value other than 0.
  item.setSpecialType(2);
  EXPECT_FALSE(item.isXGMBond());
}

TEST(YRKStockModelArchive, RoundTripsRestoreArchivedFieldsOnly) {
  // A registry of its own keeps the test apart from what the shared one holds.
  fnd::ClassRegistry registry;
  yrk::registerStockRecordClasses(registry);

  YRKStockModel model;
  model.setName("平安银行");
  model.setCode("SZ000001");
  model.setType(1);
  // A negative price shows that the sign survives the archive.
  model.setLastclose(-1234);
  model.setNewprice(1250);
  model.setLending(1);
  auto back = std::dynamic_pointer_cast<YRKStockModel>(roundTrip(model, registry));
  // Null here means the object was not read or has another class; stopping avoids using the null
  // pointer below.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->className(), "YRKStockModel");
  EXPECT_EQ(back->name(), "平安银行");
  EXPECT_EQ(back->code(), "SZ000001");
  // Neither this nor the market number is in the archive; both come from the code when it is read.
  EXPECT_EQ(back->briefCode(), "000001");
  EXPECT_EQ(back->marketType(), 2);
  EXPECT_EQ(back->type(), 1);
  EXPECT_EQ(back->lastclose(), -1234);
  EXPECT_EQ(back->newprice(), 1250);
  EXPECT_EQ(back->lending(), 1);

  YRKStockListItem item;
  item.setCode("HK00700");
  item.setName("腾讯控股");
  item.setType(-3);
  item.setDecimal(3);
  item.setOpen(350000);
  // An amount still in its expanded form. The archive has to keep the 32 bits as they are, without
  // converting them.
  item.setAmount(0x40000001);
  item.setVolume(123456789);
  item.setLending(1);
  // High, note count and special type get values other than 0 so that the zeros found after
  // reading prove they were not archived.
  item.setHigh(360000);
  item.setNoteCount(2);
  item.setSpecialType(1);
  auto backItem = std::dynamic_pointer_cast<YRKStockListItem>(roundTrip(item, registry));
  ASSERT_TRUE(backItem);
  EXPECT_EQ(backItem->code(), "HK00700");
  EXPECT_EQ(backItem->marketType(), 3);
  EXPECT_EQ(backItem->name(), "腾讯控股");
  // Goes out as an int and is narrowed on the way back; -3 fits an int8_t and returns unchanged.
  EXPECT_EQ(backItem->type(), -3);
  EXPECT_EQ(backItem->decimal(), 3);
  EXPECT_EQ(backItem->open(), 350000);
  EXPECT_EQ(backItem->amount(), 0x40000001);
  EXPECT_EQ(backItem->volume(), 123456789);
  // Written by the stock model's part of the archive, not by the list item's own keys.
  EXPECT_EQ(backItem->lending(), 1);
  // Not archived: zero until fresh quotes arrive.
  EXPECT_EQ(backItem->high(), 0);
  EXPECT_FALSE(backItem->isHasNote());
  EXPECT_FALSE(backItem->isXGMBond());

  // A registry without the record classes cannot read the archive back.
  fnd::ClassRegistry empty;
  // The writing must still succeed, as roundTrip checks its bytes; only the reading gives null.
  EXPECT_EQ(roundTrip(item, empty), nullptr);
}

TEST(YRKStockModelArchive, RegistrationCreatesEveryRecordByName) {
  fnd::ClassRegistry registry;
  yrk::registerStockRecordClasses(registry);
  // A class added to registerStockRecordClasses belongs in this list too, or its registration goes
  // unchecked.
  for (const char* name : {"YRKStockModel", "YRKStockListItem", "YRKStockSearchInfo", "ProductListItem",
                           "PushListItem", "IndexGXItem", "YRKBasicDataBuySellItem", "YRKBuySellInfoItem",
                           "YRKBuySellData", "RealTimeInfo", "KeyIndexItem", "UserPowerItem", "subType103Item"}) {
    auto object = registry.create(name);
    ASSERT_TRUE(object) << name;
    EXPECT_EQ(object->className(), name);
  }
  // Takes two steps up, over ProductListItem, so both registrations have to name the right base.
  EXPECT_TRUE(registry.isSubclassOf("PushListItem", "YRKStockModel"));
  EXPECT_TRUE(registry.isSubclassOf("YRKStockSearchInfo", "YRKStockListItem"));
}

TEST(YRKStockListItemRead, MaskZeroRowsFollowEachOther) {
  Bytes body;
  writeRowHead(body, "SH600000", 1, 100);
  // Marks where the second row starts. The first read must stop exactly here, because the second
  // goes on from the same cursor.
  const size_t firstEnd = body.size();
  writeRowHead(body, "SZ000001", 2, 200);

  int32_t pos = 0;
  auto first = YRKStockListItem::readQuoteListRow(body, pos, 1, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(static_cast<size_t>(pos), firstEnd);
  EXPECT_EQ(first->code(), "SH600000");
  EXPECT_EQ(first->briefCode(), "600000");
  EXPECT_EQ(first->marketType(), 1);
  EXPECT_EQ(first->name(), "名称");
  EXPECT_EQ(first->decimal(), 2);
  EXPECT_EQ(first->type(), 1);
  // Fixes the wire order of the six numbers, with new price after open and before high.
  EXPECT_EQ(std::vector<int32_t>({first->lastclose(), first->open(), first->newprice(), first->high(), first->low(),
                                  first->amount()}),
            std::vector<int32_t>({100, 101, 102, 103, 104, 105}));
  // With mask 0 and a list type other than 105 no optional field is read, so these keep their
  // initial 0.
  EXPECT_EQ(first->boardID(), 0);
  EXPECT_EQ(first->volume(), 0);
  EXPECT_EQ(first->fundIn(), 0);
  EXPECT_EQ(first->lending(), 0);

  auto second = YRKStockListItem::readQuoteListRow(body, pos, 1, 0);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->code(), "SZ000001");
  // Base 200 plus 5, the last number of the second row.
  EXPECT_EQ(second->amount(), 205);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
}

TEST(YRKStockListItemRead, BoardIdOnlyForListType105) {
  Bytes body;
  writeRowHead(body, "SH600000", 1, 100);
  // The same two bytes serve both reads below; the list type alone decides whether they belong to
  // the row.
  DLCommonFunc::writeShort(body, 77);
  int32_t pos = 0;
  auto item = YRKStockListItem::readQuoteListRow(body, pos, 105, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->boardID(), 77);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());

  pos = 0;
  item = YRKStockListItem::readQuoteListRow(body, pos, 104, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->boardID(), 0);
  // Type 104 leaves the short unread, so the cursor stops two bytes before the end.
  EXPECT_EQ(static_cast<size_t>(pos), body.size() - 2);
}

TEST(YRKStockListItemRead, EveryMaskBitInWireOrder) {
  Bytes body;
  // The groups after this head are written in bit order, with neighbouring fields given different
  // values so that a swap or a skipped field shows up in the checks.
  writeRowHead(body, "SF001", 17, 100);
  DLCommonFunc::writeShort(body, 100);           // bit 0: volumeUnit
  DLCommonFunc::writeIntNum(body, 1000);         //        volume
  DLCommonFunc::writeIntNum(body, 400);          // bit 1: sellVolume
  DLCommonFunc::writeIntNum(body, 7);            // bit 2: curVolume
  DLCommonFunc::writeShort(body, 150);           // bit 3: volumeRatio
  DLCommonFunc::writeShort(body, 123);           // bit 4: turnover
  // Negative, to check that a 16-bit field keeps its sign.
  DLCommonFunc::writeShort(body, -25);           // bit 5: speedUp
  DLCommonFunc::writeShort(body, 33);            // bit 6: weibi
  DLCommonFunc::writeByte(body, 4);              // bit 7: noteCount
  DLCommonFunc::writeIntNum(body, 1500);         // bit 8: syRatio
  DLCommonFunc::writeIntNum(body, 250);          //        sjRatio
  DLCommonFunc::writeIntNum(body, 11);           // bit 9: sellOne
  DLCommonFunc::writeIntNum(body, 12);           //        buyOne
  // In order: riseRate7, turnoverRate7, riseRate30, turnoverRate30.
  for (int32_t v : {71, 72, 301, 302}) DLCommonFunc::writeIntNum(body, v);  // bit 10
  DLCommonFunc::writeShort(body, -5);            // bit 11: ddx
  DLCommonFunc::writeShort(body, 6);             //         ddy
  for (int32_t v : {7, 8, 9}) DLCommonFunc::writeIntNum(body, v);  // ddz, ddx60Days, ddy60Days
  DLCommonFunc::writeByte(body, 3);              //         ddx10DaysRiseNum
  DLCommonFunc::writeByte(body, 2);              //         ddx10DaysConitunedNum
  for (int32_t v = 1201; v <= 1208; ++v) DLCommonFunc::writeIntNum(body, v);  // bit 12
  for (int32_t v = 1301; v <= 1304; ++v) DLCommonFunc::writeIntNum(body, v);  // bit 13
  // Does not fit an int16_t, so it shows that the order counts are kept unsigned.
  DLCommonFunc::writeUnsignedShort(body, 65535);  // bit 14: mainBuyOrder (unsigned)
  for (int16_t v : {2, 3, 4}) DLCommonFunc::writeShort(body, v);
  DLCommonFunc::writeIntNum(body, 1401);
  DLCommonFunc::writeIntNum(body, 1402);
  DLCommonFunc::writeByte(body, 1);              // bit 15: lending

  int32_t pos = 0;
  // As an int16_t this mask is -1, yet all 16 groups must be found, the lending byte of bit 15
  // included.
  auto item = YRKStockListItem::readQuoteListRow(body, pos, 1, static_cast<int16_t>(0xFFFF));
  ASSERT_TRUE(item);
  // Reaching the end exactly shows that the group sizes add up; a field read too wide or too
  // narrow would miss it.
  EXPECT_EQ(static_cast<size_t>(pos), body.size());
  EXPECT_EQ(item->volumeUnit(), 100);
  EXPECT_EQ(item->volume(), 1000);
  EXPECT_EQ(item->sellVolume(), 400);
  EXPECT_EQ(item->curVolume(), 7);
  EXPECT_EQ(item->volumeRatio(), 150);
  EXPECT_EQ(item->turnover(), 123);
  EXPECT_EQ(item->speedUp(), -25);
  EXPECT_EQ(item->weibi(), 33);
  EXPECT_EQ(item->noteCount(), 4);
  EXPECT_EQ(item->syRatio(), 1500);
  EXPECT_EQ(item->sjRatio(), 250);
  EXPECT_EQ(item->sellOne(), 11);
  EXPECT_EQ(item->buyOne(), 12);
  EXPECT_EQ(item->riseRate7(), 71);
  EXPECT_EQ(item->turnoverRate30(), 302);
  EXPECT_EQ(item->ddx(), -5);
  EXPECT_EQ(item->ddy(), 6);
  EXPECT_EQ(item->ddz(), 7);
  EXPECT_EQ(item->ddy60Days(), 9);
  EXPECT_EQ(item->ddx10DaysRiseNum(), 3);
  EXPECT_EQ(item->ddx10DaysConitunedNum(), 2);
  // The first and last of the eight flow figures are checked here; the next test compares the
  // whole group in order.
  EXPECT_EQ(item->fundIn(), 1201);
  EXPECT_EQ(item->fundAmount30(), 1208);
  EXPECT_EQ(item->yposition(), 1301);
  EXPECT_EQ(item->ysettlement(), 1302);
  EXPECT_EQ(item->position(), 1303);
  EXPECT_EQ(item->settlement(), 1304);
  EXPECT_EQ(item->mainBuyOrder(), 65535);
  EXPECT_EQ(item->mainSellDeal(), 4);
  EXPECT_EQ(item->mainBuyAmount(), 1401);
  EXPECT_EQ(item->mainSellAmount(), 1402);
  EXPECT_EQ(item->lending(), 1);
  EXPECT_TRUE(item->isHasNote());
}

TEST(YRKStockListItemRead, CapitalFlowGroupOnlyWithBit12) {
  Bytes body;
  writeRowHead(body, "SH600000", 1, 100);
  for (int32_t v = 1; v <= 8; ++v) DLCommonFunc::writeIntNum(body, v * 10);
  DLCommonFunc::writeByte(body, 1);  // bit 15: lending

  int32_t pos = 0;
  // Bits 12 and 15 make 0x9000, which is -28672 as an int16_t. The 32 bytes of the flow group come
  // right after the amount, followed by the lending byte.
  auto item = YRKStockListItem::readQuoteListRow(body, pos, 1, static_cast<int16_t>(1 << 12 | 1 << 15));
  ASSERT_TRUE(item);
  EXPECT_EQ(std::vector<int32_t>({item->fundIn(), item->fundOut(), item->fundIn5(), item->fundOut5(),
                                  item->fundAmount5(), item->fundIn30(), item->fundOut30(), item->fundAmount30()}),
            std::vector<int32_t>({10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(item->lending(), 1);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());

  // Without bit 12 the lending byte directly follows the amount.
  Bytes shortBody;
  writeRowHead(shortBody, "SH600000", 1, 100);
  DLCommonFunc::writeByte(shortBody, 1);
  pos = 0;
  item = YRKStockListItem::readQuoteListRow(shortBody, pos, 1, static_cast<int16_t>(1 << 15));
  ASSERT_TRUE(item);
  // The group was not in the mask, so the figure stays 0 and its bytes are not expected in the
  // row.
  EXPECT_EQ(item->fundIn(), 0);
  EXPECT_EQ(item->lending(), 1);
}

TEST(YRKStockListItemRead, TruncatedRowsGiveNoRecord) {
  Bytes body;
  writeRowHead(body, "SH600000", 1, 100);
  DLCommonFunc::writeShort(body, 100);
  DLCommonFunc::writeIntNum(body, 1000);
  // The cuts fall before the first length, inside it, inside the code text (bytes 2 to 9), after
  // the name's length (bytes 10 and 11) and one byte before the end of the volume.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{5}, size_t{12}, body.size() - 1}) {
    const Bytes part(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(cut));
    int32_t pos = 0;
    EXPECT_EQ(YRKStockListItem::readQuoteListRow(part, pos, 1, 1), nullptr) << cut;
    // A failed read consumes nothing, so the cursor does not run past the data.
    EXPECT_LE(static_cast<size_t>(pos), part.size());
  }
  // A cursor that starts beyond the end, or below 0 as in the next case, has to fail on the first
  // read.
  int32_t pos = static_cast<int32_t>(body.size()) + 10;
  EXPECT_EQ(YRKStockListItem::readQuoteListRow(body, pos, 1, 1), nullptr);
  pos = -3;
  EXPECT_EQ(YRKStockListItem::readQuoteListRow(body, pos, 1, 1), nullptr);
}

TEST(YRKStockListItemRead, IndexListRowHasNoCode) {
  Bytes body;
  DLCommonFunc::writeString(body, "上证指数");
  DLCommonFunc::writeByte(body, 2);
  // The new price, 3200.12 at two decimals, comes before the last close; the checks below would
  // catch the two being exchanged.
  DLCommonFunc::writeIntNum(body, 320012);
  DLCommonFunc::writeIntNum(body, 318000);
  DLCommonFunc::writeIntNum(body, 0x40000010);
  int32_t pos = 0;
  auto item = YRKStockListItem::readIndexListRow(body, pos);
  ASSERT_TRUE(item);
  // The reader does not set a code, so it stays empty.
  EXPECT_EQ(item->code(), "");
  EXPECT_EQ(item->name(), "上证指数");
  EXPECT_EQ(item->decimal(), 2);
  EXPECT_EQ(item->newprice(), 320012);
  EXPECT_EQ(item->lastclose(), 318000);
  EXPECT_EQ(item->amount(), 0x40000010);
  EXPECT_EQ(static_cast<size_t>(pos), body.size());

  // Only the last byte of the amount is gone, and still the row must give null rather than an item
  // with amount 0.
  body.pop_back();
  pos = 0;
  EXPECT_EQ(YRKStockListItem::readIndexListRow(body, pos), nullptr);
}

}  // namespace YRKStockModel_test
