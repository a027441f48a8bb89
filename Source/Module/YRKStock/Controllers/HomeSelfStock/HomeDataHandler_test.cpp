// The home quote link against the simulated exchange on loopback: push registration and
// cancellation as the exchange receives them, pushed quotes written into the cache's items,
// quote lists of code lists; and the copy of a pushed quote into a list item.
#include "HomeDataHandler.h"

#include <gtest/gtest.h>

#include "Foundation/UserDefaults.h"
#include "LocalWebSite.h"
#include "MRDPackageData2955.h"
#include "SimExchangePush.h"
#include "UIKit/TableView.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKStockCachManagerTestSupport.h"

namespace yrk {
namespace HomeDataHandler_test {

using quillon::peers::SimExchangePush;

class RecordingPushDelegate : public pushStocksDelegate {
 public:
  void didGotPushStocks(const std::map<std::string, std::shared_ptr<ProductListItem>>& stocks) override {
    calls.push_back(stocks);
  }
  std::vector<std::map<std::string, std::shared_ptr<ProductListItem>>> calls;
};

class HomeDataHandlerTest : public test::SelfStockCacheTest {
 protected:
  void SetUp() override {
    test::SelfStockCacheTest::SetUp();
    pusher = SimExchangePush::install(market, exchange, [this] { return at; });
    make();
    handler = HomeDataHandler::create(std::make_shared<HomeStockListsAdapter<YRKStockCachManager>>(cache));
    handler->setDelegate(delegate);
  }
  void TearDown() override {
    handler.reset();
    pusher.reset();
    test::SelfStockCacheTest::TearDown();
  }
  bool waitForHomeRegistration(const std::vector<std::string>& codes) {
    return pusher->waitForRegistrations(
        [&](const auto& regs) {
          auto it = regs.find(YRKMarketDataInterfacePush::kPushTagHome);
          return it != regs.end() && it->second.codes == codes;
        },
        10);
  }
  std::shared_ptr<SimExchangePush> pusher;
  std::shared_ptr<HomeDataHandler> handler;
  std::shared_ptr<RecordingPushDelegate> delegate = std::make_shared<RecordingPushDelegate>();
};

TEST_F(HomeDataHandlerTest, PushesReachTheCacheItemsAndTheIndicesReachTheDelegate) {
  const auto shares = aShares(3);
  setSelfList({shares[0], shares[1]});
  cache->addHistoryStock(stock(shares[2], "H"));
  int announced = 0;
  size_t announcedRows = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kStockShowViewRefreshUIViewNotification, nullptr, [&](const fnd::Notification& n) {
        ++announced;
        announcedRows = n.userInfo["datalist"].count();
      });
  const std::vector<std::string> codes = {shares[0], shares[2], "SH000001", "SZ399006"};
  handler->registerPushStocks(codes);
  ASSERT_TRUE(waitForHomeRegistration(codes));
  const auto reg = pusher->registrations().at(YRKMarketDataInterfacePush::kPushTagHome);
  EXPECT_EQ(reg.fieldMask1, 0xC00154A7u);
  EXPECT_EQ(reg.fieldMask2, 0x00015004u);
  EXPECT_EQ(reg.pushType, 2);

  ASSERT_EQ(pusher->pushOnce(), 1u);
  ASSERT_TRUE(test::waitUntil([&] { return !delegate->calls.empty(); }));
  const auto& got = delegate->calls.back();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got.at("SH000001")->code(), "SH000001");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(announcedRows, 4u);
  const auto quote = exchange->quote(shares[0], at);
  ASSERT_TRUE(quote);
  // The shared items of the cache now hold the pushed quote; the unregistered self stock not.
  const auto self = cache->selfStockItemArray();
  EXPECT_GT(self[0]->newprice(), 0);
  EXPECT_EQ(self[0]->name(), exchange->security(shares[0])->name);
  EXPECT_EQ(self[1]->newprice(), 0);
  EXPECT_GT(cache->historyStockItemArray()[0]->newprice(), 0);
  fnd::NotificationCenter::defaultCenter().removeObserver(token);

  // Cancelling stops the listening and drops the exchange's registration.
  handler->unRegisterPushStocks();
  EXPECT_FALSE(handler->isListening());
  ASSERT_TRUE(pusher->waitForRegistrations([](const auto& regs) { return regs.empty(); }, 10));
}

TEST_F(HomeDataHandlerTest, AnEmptyListSendsNothingAndDoesNotListen) {
  handler->registerPushStocks({});
  EXPECT_FALSE(handler->isListening());
  handler->registerPushStocks({"SH000001"});
  EXPECT_TRUE(handler->isListening());
  ASSERT_TRUE(waitForHomeRegistration({"SH000001"}));
}

TEST_F(HomeDataHandlerTest, QuoteListsOfCodeListsAndVisibleRowsRefreshTheCache) {
  const auto shares = aShares(2);
  setSelfList({shares[0], shares[1]});
  std::shared_ptr<MRDPackageData2955> reply;
  handler->requestHomeHeaderIndexWithCallBack([&](const auto& r) { reply = r; });
  ASSERT_TRUE(test::waitUntil([&] { return bool(reply); }));
  ASSERT_EQ(reply->rows().size(), 2u);
  EXPECT_EQ(reply->rows()[0]->code(), "SH000001");
  EXPECT_EQ(reply->rows()[1]->code(), "SZ399006");
  EXPECT_GT(reply->rows()[0]->newprice(), 0);

  reply.reset();
  handler->refreshHomeTableViewVisibleCells({shares[1]}, [&](const auto& r) { reply = r; });
  ASSERT_TRUE(test::waitUntil([&] { return bool(reply); }));
  EXPECT_EQ(cache->selfStockItemArray()[1].get(), reply->rows()[0].get());
  EXPECT_EQ(cache->selfStockItemArray()[0]->newprice(), 0);
}

// The market-watch list comes from the news configuration server that the setting names.
TEST_F(HomeDataHandlerTest, TheMarketWatchListComesFromTheNewsConfigurationServer) {
  quillon::peers::LocalWebSite site("", exchange);
  ASSERT_TRUE(site.start(0));
  auto& defaults = fnd::UserDefaults::standard();
  const fnd::Value saved = defaults.objectForKey("NewsConfigServer");
  defaults.setString(site.base(), "NewsConfigServer");
  fnd::Value list;
  bool answered = false;
  handler->requestKanPanBaoDataWithCallBack([&](const fnd::Value& l) {
    list = l;
    answered = true;
  });
  const bool got = test::waitUntil([&] { return answered; }, 10);
  if (saved.isNil())
    defaults.removeObjectForKey("NewsConfigServer");
  else
    defaults.setObject(saved, "NewsConfigServer");
  ASSERT_TRUE(got);
  ASSERT_TRUE(list.isArray());
  EXPECT_GT(list.count(), 0u);
}

TEST(HomeDataHandlerConvert, CopiesAPushedQuoteByItsFieldMask) {
  struct Case {
    const char* what;
    int32_t mask;
    std::string name;
    int32_t lastclose, ysettlement, open;
    int32_t wantLastclose, wantNewprice;
    std::string wantName;
  };
  const Case cases[] = {
      {"another field mask changes nothing", 0x1000, "X", 3100, 0, 3050, 0, 0, "old"},
      {"no name: price, volume and unit only", HomeDataHandler::kPushFieldMask2, "", 3100, 3120, 3050, 2900, 3111,
       "old"},
      {"yesterday's settlement wins", HomeDataHandler::kPushFieldMask1, "Y", 3100, 3120, 3050, 3120, 3111, "Y"},
      {"no last close takes the open", HomeDataHandler::kPushFieldMask1, "Y", 0, 0, 3050, 3050, 3111, "Y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProductListItem p;
    p.setCode("SH600000");
    p.setName(c.name);
    p.setPushProperty(c.mask);
    p.setLastclose(c.lastclose);
    p.setYsettlement(c.ysettlement);
    p.setOpenprice(c.open);
    p.setNewprice(3111);
    p.setVolume(500);
    p.setUnit(100);
    YRKStockListItem item;
    item.setName("old");
    item.setLastclose(c.mask == 0x1000 ? 0 : 2900);
    HomeDataHandler::convertData2978To2955(&p, &item);
    EXPECT_EQ(item.lastclose(), c.wantLastclose);
    EXPECT_EQ(item.newprice(), c.wantNewprice);
    EXPECT_EQ(item.name(), c.wantName);
    EXPECT_EQ(item.volume(), c.mask == 0x1000 ? 0 : 500);
  }
  HomeDataHandler::convertData2978To2955(nullptr, nullptr);
}

TEST(HomeDataHandlerCells, VisibleCellsGiveTheirCodesAndSkipCellsWithout) {
  ui::TableViewCell a, b;
  UITableViewCell_HomeTableViewCell::setCode(a, "SH600000");
  EXPECT_EQ(UITableViewCell_HomeTableViewCell::code(a), "SH600000");
  EXPECT_EQ(UITableViewCell_HomeTableViewCell::code(b), "");

  // A table of six rows 50 high showing four of them from row 1; row 2 carries no code.
  struct Rows : ui::TableViewDataSource {
    int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 6; }
    ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override {
      auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "");
      if (ip.row != 2) UITableViewCell_HomeTableViewCell::setCode(*cell, "SZ00000" + std::to_string(ip.row));
      return cell;
    }
  };
  auto rows = std::make_shared<Rows>();
  auto table = std::make_shared<ui::TableView>(gfx::Rect{0, 0, 375, 200});
  EXPECT_TRUE(UITableView_HomeTableView::visibleCellCode(*table).empty());
  table->setRowHeight(50);
  table->setDataSource(rows);
  table->reloadData();
  table->setContentOffset({0, 50});
  table->layoutIfNeeded();
  EXPECT_EQ(UITableView_HomeTableView::visibleCellCode(*table),
            (std::vector<std::string>{"SZ000001", "SZ000003", "SZ000004"}));
  EXPECT_NE(HomeDataHandler::kanPanUrl("http://127.0.0.1:1").find("/wap/data/365/kanpan.json?keytime="),
            std::string::npos);
}

}  // namespace HomeDataHandler_test
}  // namespace yrk
