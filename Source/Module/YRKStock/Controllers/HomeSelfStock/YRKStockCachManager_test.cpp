// The self-stock cache's local lists: the first start, additions with the pinned block and the
// limit, pinning and moving, deletions, the history and the recent codes, the files it leaves
// (read back by a new cache and by the widget's reader), files of older layouts or damaged ones,
// and the adapters of the readers built before the cache.

#include "YRKStockCachManager.h"

#include <gtest/gtest.h>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"
#include "YRKStockCachManagerAdapters.h"
#include "YRKStockCachManagerTestSupport.h"

namespace yrk {
namespace YRKStockCachManager_test {

using fnd::Value;
using test::waitUntil;
using Codes = std::vector<std::string>;

class SelfStockListsTest : public test::SelfStockCacheTest {};

Codes codesOf(const std::vector<std::shared_ptr<YRKStockListItem>>& items) {
  Codes out;
  for (const auto& i : items) out.push_back(i->code());
  return out;
}

Value record(const std::string& code, const std::string& name, const std::string& type) {
  return Value::dictionary({{"code", code}, {"name", name}, {"type", type}});
}

TEST_F(SelfStockListsTest, FirstStartGivesTheDefaultListEverywhere) {
  make();
  const Value expected = Value::array({record("SZ399001", "深证成指", "0"), record("SFIF0001", "IF当月连续", "8"),
                                       record("SH600000", "浦发银行", "1")});
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{"SZ399001", "SFIF0001", "SH600000"}));
  EXPECT_EQ(cache->selfStockDicArray(), expected);
  EXPECT_TRUE(cache->historyStockCodeArray().empty());
  EXPECT_EQ(cache->topStockNum(), 0);
  EXPECT_EQ(cache->selfStockTopArray(), Codes{});

  // The widget, another reader of the app group's defaults, sees the same records.
  fnd::UserDefaults widgetReader(widgetSuite);
  EXPECT_EQ(widgetReader.arrayForKey(kWidgetSelfStockKey), expected);

  // Every file is written, in the formats other readers expect.
  EXPECT_EQ(fnd::plist::readFile(fnd::fs::joinPath(docs, "selfselfile.stk")),
            Value::array({"SZ399001", "SFIF0001", "SH600000"}));
  EXPECT_EQ(fnd::plist::readFile(fnd::fs::joinPath(docs, "SelfStockInfo.plist")), expected);
  EXPECT_EQ(fileText("TopSelfNum.plist"), "0");
  for (const char* f : {"HomeStockData.archive", "Histroyfile.stk", "LatestBrowserInfo.plist", "HomeHistoryData.archive",
                        "historyLimitfile.stk"})
    EXPECT_TRUE(fnd::fs::exists(fnd::fs::joinPath(docs, f))) << f;

  // A new cache over the same folder reads the same list back from the files.
  cache->addTopStockWithCode("SH600000");
  auto again = YRKStockCachManager::create(options());
  EXPECT_EQ(again->selfStockCodeArray(), (Codes{"SH600000", "SZ399001", "SFIF0001"}));
  EXPECT_EQ(again->topStockNum(), 1);
  EXPECT_EQ(again->selfStockItemArray().at(0)->name(), "浦发银行");
}

TEST_F(SelfStockListsTest, AdditionsGoRightAfterThePinnedBlockAndKeepTheLimit) {
  make();
  setSelfList({"SH600001", "SH600002", "SH600003"}, 1);
  cache->addHistoryStock(stock("SZ000009", "历史"));
  ASSERT_TRUE(cache->assertIsHistoryStockWith("SZ000009"));

  cache->addSelfStock(stock("SZ000009", "历史"));
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{"SH600001", "SZ000009", "SH600002", "SH600003"}));
  EXPECT_FALSE(cache->assertIsHistoryStockWith("SZ000009")) << "a self stock leaves the history";

  // Adding a self stock again changes nothing and uploads nothing (one deletion and four
  // additions went before).
  ASSERT_TRUE(waitForCloud(105, 5));
  cache->addSelfStock(stock("SH600002", "again"));
  cache->addSelfStock(stock(""));
  EXPECT_EQ(cache->selfStockCodeArray().size(), 4u);
  cache->deleteStock("SH600003");  // the next upload on the channel is this deletion
  ASSERT_TRUE(waitForCloud(105, 6));
  EXPECT_EQ(cloudRequests(105).at(5).operation, 1);

  // The 101st stock drops the last one and still goes right after the pinned block.
  for (int i = 0; static_cast<int>(cache->selfStockCodeArray().size()) < 100; ++i)
    cache->addSelfStock(stock("SZ30" + std::to_string(1000 + i)));
  const std::string last = cache->selfStockCodeArray().back();
  cache->addSelfStock(stock("SH688001", "新股"));
  const Codes codes = cache->selfStockCodeArray();
  EXPECT_EQ(codes.size(), 100u);
  EXPECT_EQ(codes.at(0), "SH600001");
  EXPECT_EQ(codes.at(1), "SH688001");
  EXPECT_FALSE(cache->assertIsSelfStockWith(last));
  EXPECT_EQ(cache->topStockNum(), 1);
  fnd::UserDefaults widgetReader(widgetSuite);
  EXPECT_EQ(widgetReader.arrayForKey(kWidgetSelfStockKey).count(), 100u);
}

TEST_F(SelfStockListsTest, PinningUnpinningAndMovingAcrossTheBoundary) {
  make();
  setSelfList({"A1X", "B1X", "C1X"}, 1);
  cache->addTopStockWithCode("C1X");
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{"A1X", "C1X", "B1X"}));
  EXPECT_EQ(cache->topStockNum(), 2);
  cache->deleteTopStockWithCode("A1X");
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{"C1X", "A1X", "B1X"}));
  EXPECT_EQ(cache->topStockNum(), 1);
  EXPECT_TRUE(cache->assertIsTopSelfStockWith("C1X"));
  EXPECT_EQ(fileText("TopSelfNum.plist"), "1");

  // Codes outside the list are ignored.
  cache->addTopStockWithCode("ZZ999");
  cache->deleteTopStockWithCode("B1X");
  EXPECT_EQ(cache->topStockNum(), 1);

  // An unpinned stock moved into the block is pinned; a pinned one moved below it is not.
  cache->exchangeSelfStockObjectAtIndexWithObjectAtIndex(2, 0);
  cache->exchangeTopSelfStockArrayFromIndexToIndex(2, 0);
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{"B1X", "C1X", "A1X"}));
  EXPECT_EQ(cache->selfStockTopArray(), (Codes{"B1X", "C1X"}));
  cache->exchangeSelfStockObjectAtIndexWithObjectAtIndex(0, 2);
  cache->exchangeTopSelfStockArrayFromIndexToIndex(0, 2);
  EXPECT_EQ(cache->selfStockTopArray(), (Codes{"C1X"}));
  cache->exchangeSelfStockObjectAtIndexWithObjectAtIndex(0, 9);  // outside: nothing
  EXPECT_EQ(cache->selfStockCodeArray(), (Codes{"C1X", "A1X", "B1X"}));
}

TEST_F(SelfStockListsTest, DeletionsLowerThePinnedCountAndSkipCodesThatAreNoSelfStocks) {
  make();
  setSelfList({"A1X", "B1X", "C1X", "D1X"}, 2);
  ASSERT_TRUE(waitForCloud(105, 5));
  peer.clearRequests();
  cache->deleteStock("A1X", recorder());
  EXPECT_EQ(cache->topStockNum(), 1);
  EXPECT_EQ(cache->selfStockTopArray(), Codes{"B1X"});

  // A code that is no self stock in the middle of a list is skipped; the others go, and the
  // upload names the ones that went.
  cache->deleteStockArray({"C1X", "SZ999999", "D1X"}, recorder());
  EXPECT_EQ(cache->selfStockCodeArray(), Codes{"B1X"});
  ASSERT_TRUE(waitForCloud(105, 2));
  const auto uploads = cloudRequests(105);
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[1].operation, 1);
  EXPECT_EQ(uploads[1].codes, (Codes{"C1X", "D1X"}));

  // Only codes that are no self stocks: nothing happens, nothing is uploaded, no callback.
  cache->deleteStockArray({"SZ999999"}, recorder());
  cache->deleteStock("", recorder());

  // Deleting everything leaves nothing pinned, an empty widget list, and still tells the cloud.
  cache->deleteAllSelfStockComplete();
  cache->deleteAllSelfStockComplete();
  EXPECT_TRUE(cache->selfStockCodeArray().empty());
  EXPECT_EQ(cache->topStockNum(), 0);
  EXPECT_EQ(fileText("TopSelfNum.plist"), "0");
  fnd::UserDefaults widgetReader(widgetSuite);
  EXPECT_EQ(widgetReader.arrayForKey(kWidgetSelfStockKey), Value::array());
  ASSERT_TRUE(waitForCloud(105, 4));
  const auto all = cloudRequests(105);
  EXPECT_EQ(all.size(), 4u);
  EXPECT_EQ(all.at(2).codes, Codes{"B1X"});
  EXPECT_EQ(all.at(3).codes, Codes{}) << "an empty list still tells the cloud";
  EXPECT_EQ(all.at(3).operation, 1);
  // One report for each deletion that went to the cloud; none for those without a self stock.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].status, 2);
  EXPECT_EQ(calls[1].status, 2);
}

TEST_F(SelfStockListsTest, HistoryRecentCodesAndHomeHistory) {
  make();
  setSelfList({"SH600001"});
  // A self stock only enters the recent codes; a model that is no list item is not taken.
  cache->addHistoryStock(stock("SH600001", "自选"));
  cache->addHistoryStock(std::make_shared<YRKStockModel>());
  EXPECT_TRUE(cache->historyStockCodeArray().empty());
  EXPECT_EQ(cache->firstHistoryStockCode(), "SH600001");
  EXPECT_EQ(fnd::plist::readFile(fnd::fs::joinPath(docs, "historyLimitfile.stk")), Value::array({"SH600001"}));

  // A security already in the history moves to the front and keeps its name when the new entry
  // has none.
  cache->addHistoryStock(stock("SZ000001", "平安银行"));
  cache->addHistoryStock(stock("SZ000002", "万科A"));
  cache->addHistoryStock(stock("SZ000001", ""));
  EXPECT_EQ(cache->historyStockCodeArray(), (Codes{"SZ000001", "SZ000002"}));
  EXPECT_EQ(cache->historyStockItemArray().at(0)->name(), "平安银行");
  EXPECT_TRUE(cache->historyStockHasName("SZ000001"));
  EXPECT_EQ(cache->historyStockDicArray().at(1), record("SZ000002", "万科A", "1"));

  // 101 distinct securities: the oldest goes; the recent codes keep 20.
  for (int i = 0; i < 101; ++i) cache->addHistoryStock(stock("SH60" + std::to_string(1000 + i), "--"));
  EXPECT_EQ(cache->historyStockCodeArray().size(), 100u);
  EXPECT_EQ(cache->historyStockCodeArray().front(), "SH601100");
  EXPECT_FALSE(cache->historyStockHasName("SH601100")) << "\"--\" is no name";
  EXPECT_EQ(fnd::plist::readFile(fnd::fs::joinPath(docs, "historyLimitfile.stk")).count(), 20u);

  // The home history: the five newest "SH"/"SZ"/"BI" securities.
  cache->deleteAllHistoryStock();
  for (int i = 0; i < 6; ++i) cache->addHistoryStock(stock("SZ00000" + std::to_string(i), "x"));
  cache->addHistoryStock(stock("HK00700", "腾讯"));
  EXPECT_EQ(codesOf(cache->homeHistoryStockItemArray()),
            (Codes{"SZ000005", "SZ000004", "SZ000003", "SZ000002", "SZ000001"}));

  cache->bringHistoryStockToFirst("SZ000000");
  EXPECT_EQ(cache->historyStockCodeArray().front(), "SZ000000");
  cache->deleteHistoryStock("SZ000000");
  EXPECT_FALSE(cache->assertIsHistoryStockWith("SZ000000"));
}

TEST_F(SelfStockListsTest, FilesOfOlderLayoutsAndDamagedFilesKeepTheList) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> textFiles;  // raw bytes
    Value selfCodes;                                             // selfselfile.stk when not absent
    Value oldTop;                                                // TopSelfData.plist when not absent
    Codes codes;
    std::vector<std::string> names;
    int64_t pinned;
    Value selfRecords = Value();     // SelfStockInfo.plist when not absent
    Value historyRecords = Value();  // LatestBrowserInfo.plist when not absent
    Codes history = {};
  };
  const std::vector<Case> cases = {
      {"code file only", {}, Value::array({"SZ399001", "SH601318"}), Value(), {"SZ399001", "SH601318"},
       {"深证成指", "--"}, 0},
      {"pinned count above the list", {{"TopSelfNum.plist", "3"}}, Value::array({"SH601318", "SZ000002"}), Value(),
       {"SH601318", "SZ000002"}, {"--", "--"}, 0},
      {"pinned codes of the older layout", {}, Value::array({"SH601318", "SZ000002"}), Value::array({"SH601318"}),
       {"SH601318", "SZ000002"}, {"--", "--"}, 1},
      {"damaged item archive", {{"HomeStockData.archive", "not an archive"}}, Value::array({"SH601318"}), Value(),
       {"SH601318"}, {"--"}, 0},
      // The code files and the archives damaged, the records intact: the records keep the lists.
      {"damaged code files and archives",
       {{"selfselfile.stk", "damaged"},
        {"HomeStockData.archive", "damaged"},
        {"Histroyfile.stk", "damaged"},
        {"HomeHistoryData.archive", "damaged"}},
       Value(),
       Value(),
       {"SH601318", "SZ000002"},
       {"中国平安", "万科A"},
       0,
       Value::array({record("SH601318", "中国平安", "1"), record("SZ000002", "万科A", "1")}),
       Value::array({record("SZ000001", "平安银行", "1")}),
       {"SZ000001"}},
      // No code file, no archive: the records are the list, not the default one.
      {"records without a code file", {}, Value(), Value(), {"SH601318"}, {"中国平安"}, 0,
       Value::array({record("SH601318", "中国平安", "1")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    docs = fnd::fs::joinPath(fnd::Sandbox::tmp(), "selfstock-case-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(docs));
    if (!c.selfCodes.isAbsent()) {
      ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(docs, "selfselfile.stk"), c.selfCodes));
    }
    if (!c.oldTop.isAbsent()) {
      ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(docs, "TopSelfData.plist"), c.oldTop));
    }
    if (!c.selfRecords.isAbsent()) {
      ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(docs, "SelfStockInfo.plist"), c.selfRecords));
    }
    if (!c.historyRecords.isAbsent()) {
      ASSERT_TRUE(fnd::plist::writeFile(fnd::fs::joinPath(docs, "LatestBrowserInfo.plist"), c.historyRecords));
    }
    for (const auto& [file, text] : c.textFiles) ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(docs, file), text));
    make();
    EXPECT_EQ(cache->selfStockCodeArray(), c.codes);
    std::vector<std::string> names;
    for (const auto& item : cache->selfStockItemArray()) names.push_back(item->name());
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(cache->topStockNum(), c.pinned);
    EXPECT_EQ(cache->historyStockCodeArray(), c.history);
    // Everything was written again in the current layout.
    EXPECT_EQ(fileText("TopSelfNum.plist"), std::to_string(c.pinned));
    EXPECT_TRUE(fnd::unarchiveValueWithFile(fnd::fs::joinPath(docs, "HomeStockData.archive")).isArray());
  }
}

TEST_F(SelfStockListsTest, ReadersBuiltBeforeTheCacheSeeItThroughTheAdapters) {
  make();
  setSelfList({"SH600001", "SZ000001"});
  cache->addHistoryStock(stock("SZ000002", "万科A"));
  YRKSpecialListSelfStockAdapter lists(*cache);
  YRKWatchSelfStockAdapter watch(*cache);
  EXPECT_EQ(lists.selfStockCodeArray(), (Codes{"SH600001", "SZ000001"}));
  EXPECT_EQ(lists.historyStockCodeArray(), Codes{"SZ000002"});
  EXPECT_EQ(watch.selfStockCodeArray(), (Codes{"SH600001", "SZ000001"}));
  EXPECT_EQ(codesOf(watch.selfStockItemArray()), (Codes{"SH600001", "SZ000001"}));
  cache->deleteStock("SH600001");
  EXPECT_EQ(watch.selfStockCodeArray(), Codes{"SZ000001"});
}

TEST(SelfStockQuoteMerge, SettlementAndOpenStandInForAMissingLastClose) {
  struct Case {
    const char* name;
    int32_t lastclose, ysettlement, open;
    int32_t expectedLastclose;
  };
  const Case cases[] = {
      {"a plain quote", 1000, 0, 1010, 1000},
      {"futures: the settlement price wins", 1000, 990, 1010, 990},
      {"no last close: the open price", 0, 0, 1010, 1010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    YRKStockListItem item;
    item.setCode("SH600000");
    item.setVolume(5);
    YRKStockListItem fresh;
    fresh.setName("浦发银行");
    fresh.setType(1);
    fresh.setDecimal(2);
    fresh.setLastclose(c.lastclose);
    fresh.setYsettlement(c.ysettlement);
    fresh.setOpen(c.open);
    fresh.setNewprice(1020);
    fresh.setVolume(777);
    fresh.setVolumeUnit(100);
    fresh.setNoteCount(3);
    YRKStockCachManager::convertItemData(item, fresh);
    EXPECT_EQ(item.code(), "SH600000");
    EXPECT_EQ(item.name(), "浦发银行");
    EXPECT_EQ(item.decimal(), 2);
    EXPECT_EQ(item.lastclose(), c.expectedLastclose);
    EXPECT_EQ(item.open(), c.open);
    EXPECT_EQ(item.newprice(), 1020);
    EXPECT_EQ(item.volume(), 777);
    EXPECT_EQ(item.volumeUnit(), 100);
    EXPECT_EQ(item.noteCount(), 3);
  }
}

TEST_F(SelfStockListsTest, TheSharedCacheIsMadeFromTheOptionsGivenBeforeItsFirstUse) {
  // Only what outlives this test: the app group's own defaults, no observers, no toasts.
  auto o = options();
  o.widgetDefaults = nullptr;
  o.standardDefaults = nullptr;
  o.showToast = nullptr;
  ASSERT_TRUE(YRKStockCachManager::setSharedOptions(o));
  YRKStockCachManager& shared = YRKStockCachManager::sharedInstance();
  EXPECT_EQ(shared.documentsDirectory(), docs);
  EXPECT_EQ(&YRKStockCachManager::sharedYRKStockCachManager(), &shared);
  EXPECT_FALSE(YRKStockCachManager::setSharedOptions(options())) << "too late: the shared cache exists";
  EXPECT_EQ(shared.selfStockCodeArray().size(), 3u);
}

}  // namespace YRKStockCachManager_test
}  // namespace yrk
