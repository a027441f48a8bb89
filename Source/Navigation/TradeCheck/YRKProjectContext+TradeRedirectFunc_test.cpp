// The trade account checks by login state, broker and broker list; the broker function
// configuration; and the affiliated brokerage's trade login with its preselected account.

#include "YRKProjectContext+TradeRedirectFunc.h"

#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "YRKPageJumpStandIns.h"
#include "YRKTradeStandInPages.h"
#include "testing/PageJumpTestSupport.h"
#include "testing/TradeCheckTestSupport.h"

namespace yrk {
namespace YRKProjectContext_TradeRedirectFunc_test {

namespace trade = YRKProjectContext_TradeRedirectFunc;

// A broker of the broker list with one extended property.
std::shared_ptr<YRKSecurityListItem> broker(const char* name, int8_t number, int8_t value) {
  auto item = std::make_shared<YRKSecurityListItem>();
  item->setName(name);
  auto property = std::make_shared<YRKSecurityExtendPropertyItem>();
  property->setPropertyNo(number);
  property->setPropertyVal(value);
  item->mutableExtendPropertyData().push_back(property);
  return item;
}

class TradeCheckTest : public test::PageJumpFixture {
 protected:
  void SetUp() override {
    PageJumpFixture::SetUp();
    state = std::make_unique<test::TradeCheckState>();
  }
  void TearDown() override {
    state.reset();
    fnd::UserDefaults::standard().removeObjectForKey(trade::kIndependentAPPInfoList);
    PageJumpFixture::TearDown();
  }
  void account(const std::string& broker, const std::string& id = "", int32_t yun = 0) {
    state->setAccount(broker, id, 0, yun);
  }
  static void configure(const fnd::Value& info) {
    fnd::UserDefaults::standard().setObject(fnd::Value::dictionary({{"info", info}}), trade::kIndependentAPPInfoList);
  }

  std::unique_ptr<test::TradeCheckState> state;
};

TEST_F(TradeCheckTest, WhichBrokerageTheTradeAccountBelongsTo) {
  struct Case {
    const char* what;
    bool logined;
    uint8_t status;
    const char* broker;
    int32_t yun;
    std::vector<std::shared_ptr<YRKSecurityListItem>> brokers;
    const char* expected;  // QV HT TOP10 HSY JZY as 0/1, then the copied YunLoginType
  };
  const std::vector<std::shared_ptr<YRKSecurityListItem>> top = {broker("恒泰证券", 8, 1), broker("衡远证券", 8, 1),
                                                                broker("别家证券", 8, 2)};
  const Case cases[] = {
      {"no trade login", false, 0, "", 0, top, "00000 yun 7"},
      {"affiliated, logged in", true, 2, "衡远证券", 1, top, "10010 yun 1"},
      {"affiliated top-flagged is never TOP10", true, 1, "衡远证券", 0, top, "10000 yun 7"},
      {"status without login: HT yes, QV no", false, 1, "恒泰证券", 0, top, "01100 yun 7"},
      {"other broker flagged 8 = 2", true, 2, "别家证券", 2, top, "00001 yun 2"},
      {"broker missing from the list", true, 2, "无名证券", 0, top, "00000 yun 0"},
      {"empty broker list", true, 1, "恒泰证券", 0, {}, "01000 yun 7"},
      {"no broker name", true, 2, "", 1, top, "00010 yun 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state->setLogin(c.logined, c.status);
    state->setBrokers(c.brokers);
    account(c.broker, "", c.yun);
    state->data().setYunLoginType(7);
    std::string got;
    for (bool b : {trade::isTradeLoginWithQVAccount(), trade::isTradeLoginWithHTAccount(),
                   trade::isTradeLoginWithTOP10Account(), trade::isTradeLoginWithHSYAccount(),
                   trade::isTradeLoginWithJZYAccount()}) {
      got += b ? "1" : "0";
    }
    got += " yun " + std::to_string(state->data().YunLoginType());
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(TradeCheckTest, OutsideApplicationAccounts) {
  auto second = broker("乙证券", 5, 11);
  second->mutableExtendPropertyData().push_back(broker("", 8, 1)->extendPropertyData().front());
  state->setBrokers({broker("甲证券", 5, 10), second, broker("丙证券", 5, 12), broker("丁证券", 4, 10)});
  EXPECT_TRUE(trade::isThirdAPPAcount("甲证券"));
  EXPECT_TRUE(trade::isThirdAPPAcount("乙证券"));
  EXPECT_FALSE(trade::isThirdAPPAcount("丙证券"));
  EXPECT_FALSE(trade::isThirdAPPAcount("丁证券"));
  EXPECT_FALSE(trade::isThirdAPPAcount("甲"));  // names compare whole
  EXPECT_FALSE(trade::isThirdAPPAcount(""));
  state->setBrokers({});
  EXPECT_FALSE(trade::isThirdAPPAcount("甲证券"));
}

TEST_F(TradeCheckTest, BrokerFunctionConfiguration) {
  configure(fnd::Value::array({
      fnd::Value::dictionary({{"id", "12"},
                              {"virudCommon", fnd::Value::array({fnd::Value::dictionary({{"id", 31100}, {"name", "新股"}}),
                                                                 fnd::Value::dictionary({{"id", "31500"}})})},
                              {"virudRaise", fnd::Value::array({fnd::Value::dictionary({{"id", 41000}})})}}),
      fnd::Value::dictionary({{"id", 13}, {"virudCommon", fnd::Value::array()}, {"virudRaise", fnd::Value::array()}}),
      fnd::Value::dictionary({{"virudCommon", fnd::Value::array({fnd::Value::dictionary({{"name", "no id"}})})}}),
  }));
  state->setBrokerIds({{"甲证券", 12}, {"乙证券", 13}});  // 丙证券 has no id

  account("甲证券", "12");
  EXPECT_EQ(trade::isTradeFunctionMenuConfig(31100)["name"], fnd::Value("新股"));
  EXPECT_TRUE(trade::isTradeFunctionMenuConfig(31500).isDictionary());  // ids compare as integers
  EXPECT_TRUE(trade::isTradeFunctionMenuConfig(31200).isAbsent());
  EXPECT_TRUE(trade::isTradeFunctionMarginMenuConfig(41000).isDictionary());
  EXPECT_TRUE(trade::isTradeSupportForMargin("甲证券"));
  EXPECT_FALSE(trade::isTradeSupportForMargin("乙证券"));  // empty "virudRaise"
  EXPECT_FALSE(trade::isTradeSupportForMargin("丙证券"));  // no id
  EXPECT_FALSE(trade::isTradeSupportForMargin("丁证券"));  // not listed

  account("乙证券", "13");
  EXPECT_TRUE(trade::isTradeFunctionMenuConfig(31100).isAbsent());  // empty "virudCommon"
  account("甲证券", "");
  EXPECT_TRUE(trade::isTradeFunctionMenuConfig(31100).isAbsent());  // no broker id
  // A missing "id" counts as 0.
  account("某证券", "0");
  EXPECT_TRUE(trade::isTradeFunctionMenuConfig(0).isDictionary());
  configure(fnd::Value::array());
  account("甲证券", "12");
  EXPECT_TRUE(trade::isTradeFunctionMenuConfig(31100).isAbsent());
}

TEST_F(TradeCheckTest, AffiliatedBrokerageTradeLoginPreselectsTheFirstNormalAccount) {
  // Broker key -> (account, login type) pairs.
  using Accounts = std::vector<std::pair<std::string, std::vector<std::pair<std::string, int32_t>>>>;
  auto stored = [](const Accounts& accounts) {
    std::vector<std::pair<std::string, WTUserManagement::AccountList>> out;
    for (const auto& [key, list] : accounts) {
      WTUserManagement::AccountList infos;
      for (const auto& [number, type] : list) {
        auto info = std::make_shared<TradeAccountInfo>();
        info->setTradeAccount(number);
        info->setTradeLoginType(type);
        infos.push_back(info);
      }
      out.emplace_back(key, infos);
    }
    return out;
  };
  struct Case {
    const char* what;
    Accounts saved;
    int32_t selected;
    bool first;
  };
  const Case cases[] = {
      {"first key", {{"衡远证券-A", {{"1", 0}}}, {"别家", {{"2", 0}}}}, 0, true},
      {"later key", {{"别家", {{"2", 0}}}, {"衡远证券-B", {{"3", 1}, {"4", 0}}}}, 1, false},
      {"only margin accounts", {{"衡远证券", {{"5", 1}}}, {"别家", {{"2", 0}}}}, -1, false},
      {"first key margin, second normal", {{"衡远证券-A", {{"5", 1}}}, {"衡远证券-B", {{"6", 0}}}}, 1, false},
      {"none saved", {}, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state->reset();
    root->switchTabBarViewCtrlWithIndex(0);
    state->setSavedAccounts(stored(c.saved));
    trade::doTradeLoginForTarnbyAccount();
    EXPECT_EQ(state->data().QVLoginSelected(), c.selected);
    EXPECT_EQ(state->data().QVisFirst(), c.first);
    EXPECT_EQ(root->selectedIndex(), 3);
  }
}

TEST_F(TradeCheckTest, AffiliatedBrokerageTradeLoginEndsTheCurrentTradeLogin) {
  tabNav(0)->pushViewController(std::make_shared<ui::ViewController>(), false);
  tabNav(3)->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  state->setLogin(true, 2);
  state->analysis().setLoginStatus(2);
  trade::doTradeLoginForTarnbyAccount();
  settle();
  EXPECT_FALSE(state->trade().isTradeLogined());
  EXPECT_EQ(state->trade().loginStatus(), 0);
  EXPECT_EQ(state->analysis().loginStatus(), 0);
  EXPECT_EQ(tabNav(0)->viewControllers().size(), 1u);
  EXPECT_EQ(tabNav(3)->viewControllers().size(), 1u);
  // Not logged in: nothing to end.
  state->analysis().setLoginStatus(2);
  trade::doTradeLoginForTarnbyAccount();
  EXPECT_EQ(state->analysis().loginStatus(), 2);
}

TEST_F(TradeCheckTest, TradePageStandInsTakeWhatTheyAreGiven) {
  auto& registry = fnd::ClassRegistry::shared();
  registerTradeStandInPages(registry);
  // The new-stock container is the trade module's: a recording page takes its name here.
  registerPageJumpStandIn(registry, "WTNewStockOfNewRulesViewController", "新股", "");
  for (const char* name : {"WTNewStockOfNewRulesViewController", "JZKHViewController"}) {
    SCOPED_TRACE(name);
    auto page = YRKPageJumpServices::shared().makePage(name, fnd::Value::dictionary({{"stockCode", "SH600000"}, {"busSellType", 1}}));
    EXPECT_EQ(describe(page), std::string(name) + "{busSellType=1,stockCode=SH600000}");
  }
}

}  // namespace YRKProjectContext_TradeRedirectFunc_test
}  // namespace yrk
