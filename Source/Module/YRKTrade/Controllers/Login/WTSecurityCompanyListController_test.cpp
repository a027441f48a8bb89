// The broker list: its groups, search and segments, its refresh from the market server, and
// where a tap on each kind of broker leads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UIKit/Application.h"
#include "WTNetViewController.h"
#include "WTNormalRegistController.h"
#include "WTSecurityCompanyListController.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_security_company_list_controller_test {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::SizeIs;
using trade_test::broker;

class BrokerListTest : public trade_test::TradeTabTest {
 protected:
  // The names the page shows in a group, by letter.
  static std::vector<std::pair<std::string, std::vector<std::string>>> names(const WTSecurityCompanyListController::Group& g) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& [letter, brokers] : g) {
      std::vector<std::string> list;
      for (const auto& b : brokers) list.push_back(b->name());
      out.emplace_back(letter, list);
    }
    return out;
  }
  // What the table shows: section titles and rows.
  static std::vector<std::string> shownRows(WTSecurityCompanyListController& page) {
    std::vector<std::string> out;
    auto& table = *page.securityCompanyTable();
    for (int64_t s = 0; s < page.numberOfSectionsInTableView(table); ++s)
      for (int64_t r = 0; r < page.numberOfRowsInSection(table, s); ++r)
        out.push_back(page.cellForRowAtIndexPath(table, {s, r})->textLabel()->text());
    return out;
  }
  void search(WTSecurityCompanyListController& page, const std::string& text) {
    page.searchField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.searchField(), text));
    driver.runUntilIdle();
  }
};

TEST_F(BrokerListTest, BrokersAreGroupedByLetterAndSegmentAndFoundByTheirLetter) {
  auto list = loopbackBrokers();
  // Every loopback broker but the Hong Kong one is an A-share broker under "H".
  const size_t aShare = list.size() - 1;
  list.push_back(broker("安信测试", 'A', {{5, 1}}));
  list.push_back(broker("无属性证券", 'W', {{4, 1}}));  // no property 5: not shown
  WTUserManagement::saveSecurityCompanyList(list);
  auto page = showNew<WTSecurityCompanyListController>();
  driver.runUntilIdle();
  EXPECT_THAT(names(page->AgroupCompanyDict()),
              ElementsAre(Pair("A", ElementsAre("安信测试")), Pair("H", SizeIs(aShare))));
  EXPECT_THAT(names(page->HKgroupCompanyDict()), ElementsAre(Pair("H", ElementsAre(trade_test::kHongKong))));
  EXPECT_EQ(shownRows(*page).size(), aShare + 1);
  EXPECT_THAT(page->sectionIndexTitlesForTableView(*page->securityCompanyTable()), ElementsAre("A", "H"));

  // The search field takes a letter, either case: that section alone, without the index.
  search(*page, "a");
  EXPECT_THAT(shownRows(*page), ElementsAre("安信测试"));
  EXPECT_TRUE(page->sectionIndexTitlesForTableView(*page->securityCompanyTable()).empty());
  search(*page, "Z");
  EXPECT_TRUE(shownRows(*page).empty());

  // "港美": the Hong Kong group; the search is cleared.
  page->segmentAction(1);
  EXPECT_EQ(page->searchField()->text(), "");
  EXPECT_THAT(shownRows(*page), ElementsAre(trade_test::kHongKong));
}

// The list comes from the market server; a saved list is shown at once and replaced quietly.
TEST_F(BrokerListTest, TheListIsRefreshedFromTheMarketServer) {
  auto page = showNew<WTSecurityCompanyListController>();
  const size_t aShare = loopbackBrokers().size() - 1;
  ASSERT_TRUE(until([&] { return shownRows(*page).size() == aShare; }, 10)) << shownRows(*page).size();
  EXPECT_THAT(WTUserManagement::securityCompanyList(), SizeIs(loopbackBrokers().size()));
  EXPECT_EQ(WTUserManagement::securityCompanyId(trade_test::kBroker), 1);
  const auto crc = fnd::UserDefaults::standard().stringForKey(WTSecurityCompanyListController::kCrcKey);
  ASSERT_TRUE(crc);

  // A saved list of one: shown; the list that arrives is saved, not shown until the next page.
  WTUserManagement::saveSecurityCompanyList({broker("安信测试", 'A', {{5, 1}})});
  const size_t asked = market.receivedPackets().size();
  auto again = showNew<WTSecurityCompanyListController>();
  ASSERT_TRUE(until([&] { return WTUserManagement::securityCompanyList().size() > 1; }, 10));
  EXPECT_GT(market.receivedPackets().size(), asked);
  driver.runUntilIdle();
  EXPECT_THAT(shownRows(*again), ElementsAre("安信测试"));

  // An answer whose crc is 0 keeps the stored crc.
  market.setHandler(1003, [](const quillon::peers::MarketPacket&) {
    fnd::Bytes body{0, 0, 0, 0};
    return std::vector<quillon::peers::MarketReply>{quillon::peers::MarketReply(body)};
  });
  showNew<WTSecurityCompanyListController>();
  ASSERT_TRUE(until([&] { return WTUserManagement::securityCompanyList().empty(); }, 10));
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(WTSecurityCompanyListController::kCrcKey), crc);
}

// A tap goes by the broker's first property 5.
TEST_F(BrokerListTest, ATapLeadsWhereTheBrokersKindSays) {
  saveLoopbackBrokers();
  auto page = showNew<WTSecurityCompanyListController>();
  auto tap = [&](const std::string& name) {
    show(page);
    page->selectBroker(WTUserManagement::securityCompany(name));
    driver.runUntilIdle();
  };
  using quillon::peers::TradePeers;

  // 8, the open trading platform: the registration with view type 8, then (a phone registered)
  // the login page.
  tap(TradePeers::kHsyBroker);
  EXPECT_EQ(data->YunLoginType(), 1);
  EXPECT_EQ(trade().hsyTargetcompid(), TradePeers::kHsyTargetCompId);
  auto regist = topAs<WTNormalRegistController>();
  ASSERT_TRUE(regist);
  EXPECT_EQ(regist->loginViewType(), 8);
  fnd::UserDefaults::standard().setString(TradePeers::kHsyPhone, std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
  tap(TradePeers::kHsyBroker);
  EXPECT_EQ(topName(), YRKTradePages::kLogin);
  ASSERT_TRUE(topAs<WTTradeLoginController>());
  EXPECT_EQ(topAs<WTTradeLoginController>()->currentSecurityName(), TradePeers::kHsyBroker);
  fnd::UserDefaults::standard().removeObjectForKey(std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");

  // 10, its own application: the notice of the broker notices with its download link.
  tap("回环独立证券");
  ASSERT_TRUE(page->lastAlert() && page->lastAlert()->isVisible());
  EXPECT_EQ(page->lastAlert()->buttonTitleAtIndex(0), "打开委托");
  page->lastAlert()->dismissWithClickedButtonIndex(0, false);

  // 11, a web trading page: the web page on the broker's address.
  tap("回环网页证券");
  auto web = topAs<WTNetViewController>();
  ASSERT_TRUE(web);
  EXPECT_EQ(web->titleStr(), "交易");
  EXPECT_EQ(web->OpenUrl().rfind(peers.webBase() + "/broker/hall.html", 0), 0u) << web->OpenUrl();

  // Any other (after its servers): the registration of its kind.
  data->setYunLoginType(1);
  tap("回环东方证券");
  EXPECT_EQ(data->YunLoginType(), 0);
  EXPECT_TRUE(until([&] { return topName() == YRKTradePages::kDHZQRegist; }, 5)) << topName();

  // A broker without the address its kind needs says so.
  WTUserManagement::saveSecurityCompanyList({broker("无址证券", 'W', {{5, 11}})});
  tap("无址证券");
  ASSERT_TRUE(page->lastAlert());
  EXPECT_EQ(page->lastAlert()->message(), "  没有取到该券商网页地址！");
  page->lastAlert()->dismissWithClickedButtonIndex(0, false);
}

}  // namespace yrk::wt_security_company_list_controller_test
