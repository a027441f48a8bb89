// The lightning orders without a broker: the orders manager's rules (shareholder account by
// market, code correction, checks, the login name), the trade keypad (layout and edits), the
// order form's rules (limits at the price step, position fractions, order value) and the panel's
// states in the window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "TradeAccountModels.h"
#include "UIKit/Button.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKDrawingModels.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeKeypadView.h"
#include "YRKTradeLightningOrders.h"
#include "YRKTradeLightningViews.h"
#include "YRKTradeOrdersManager.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace {

// The data management is one object shared by the tests, so whatever a test sets here stays until
// the fixture's TearDown clears it.
YRKTradeDataManagement& trade() { return test::quietSharedDataManagement().yrkTradeDataManagement(); }

// Fills the shareholder list in the order given. That order matters, because the account lookup
// takes the first entry that fits the market. Every entry gets the same masterSlaveFlag, "1".
void setShareholders(const std::vector<std::pair<std::string, std::string>>& accountsAndTypes) {
  fnd::Value list = fnd::Value::array();
  for (const auto& [account, type] : accountsAndTypes) {
    auto s = std::make_shared<ShareholderInfo>();
    s->shareholderAccount = account;
    s->accountType = type;
    s->masterSlaveFlag = "1";
    list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(s)));
  }
  trade().setShareholderAccountData(list);
}

// Sets the login record and the session status separately: status 2 is a live session, 0 none.
// With loggedIn false the name and account are still there, which is how a dropped session is
// tested.
void setLogin(int loginType, const std::string& name, const std::string& account, bool loggedIn = true) {
  auto info = std::make_shared<TradeLoginInfo>();
  info->update([&](TradeLoginInfo::Fields& f) {
    f.currentLoginType = loginType;
    f.LoginName = name;
    f.tradeAccount = account;
  });
  trade().setTradeLoginInfo(info);
  trade().setLoginStatus(loggedIn ? 2 : 0);
}

// Base of the rule tests and, further down, of the panel tests. It logs out before and after each
// test and clears accounts, login record and heartbeat interval, because these live in the shared
// data management and would leak into the next test.
class LightningRules : public ::testing::Test {
 protected:
  void SetUp() override { trade().loginOutTrade(); }
  void TearDown() override {
    trade().loginOutTrade();
    trade().setShareholderAccountData(fnd::Value::array());
    trade().setTradeLoginInfo(nullptr);
    trade().setHeartBeatTimeInterval(0);
  }
  // As a member the virtual clock exists before SetUp runs and until TearDown is through, so
  // logging out happens on virtual time too.
  fnd::ScopedVirtualClock clock;
};

TEST_F(LightningRules, TheShareholderAccountFollowsTheMarketPrefix) {
  // Types "5" and "3" both serve Shanghai, type "2" Shenzhen. With "5" listed before "3", SH600000
  // gets A500000001.
  setShareholders({{"0200000001", "2"}, {"A500000001", "5"}, {"A300000001", "3"}});
  struct Case {
    const char* code;
    const char* type;
    const char* account;  // nullptr: none
  } cases[] = {
      {"SH600000", "5", "A500000001"},  // the account's own order, not the market's
      {"SZ000001", "2", "0200000001"},
      {"HK00700", "", nullptr},
      {"600000", "", nullptr},
  };
  // The market is read from the prefix alone: plain "600000" finds no account although Shanghai
  // accounts are in the list.
  for (const auto& c : cases) {
    YRKTradeOrdersManager m(c.code);
    EXPECT_EQ(m.accountType(), c.type) << c.code;
    // Presence is compared before the value, so that the optional is read just where an account is
    // expected.
    EXPECT_EQ(m.shareholderAccount().has_value(), c.account != nullptr) << c.code;
    if (c.account) {
      EXPECT_EQ(*m.shareholderAccount(), c.account) << c.code;
    }
  }
  setShareholders({{"A300000001", "3"}});
  EXPECT_EQ(YRKTradeOrdersManager("SZ000001").accountType(), "") << "no Shenzhen account";
}

TEST_F(LightningRules, CodesLoseTheirMarketPrefixAndOrdersAreCheckedInOrder) {
  EXPECT_EQ(YRKTradeOrdersManager::_correctCode("600000"), "600000");
  EXPECT_EQ(YRKTradeOrdersManager::_correctCode("SZ000001"), "000001");
  // Five digits after the prefix: the prefix is taken off whatever the length of the rest.
  EXPECT_EQ(YRKTradeOrdersManager::_correctCode("SH60000"), "60000");

  setShareholders({{"A300000001", "3"}});
  YRKTradeOrdersManager sh("SH600000");
  YRKTradeOrdersManager hk("HK00700");
  // Each row but the last spoils one thing. A price of "0.00", an empty one and "abc" all count as
  // no price. The Hong Kong row is complete but finds no account among the Shanghai ones; an empty
  // message means the order may go on to the confirmation.
  struct Case {
    const YRKTradeOrdersManager* m;
    const char *code, *price, *amount, *message;
  } cases[] = {
      {&sh, "", "10.00", "100", "未获取到股票代码"},
      {&sh, "SH600000", "0.00", "100", "请填写委托价格"},
      {&sh, "SH600000", "", "100", "请填写委托价格"},
      {&sh, "SH600000", "abc", "100", "请填写委托价格"},
      {&sh, "SH600000", "10.00", "", "请填写委托数量"},
      {&hk, "HK00700", "10.00", "100", "无匹配的股东账号"},
      {&sh, "SH600000", "10.00", "100", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.m->validationMessage(c.code, c.price, c.amount), c.message) << c.code << " " << c.price << " " << c.amount;
  EXPECT_EQ(sh.confirmationMessage("600000", "10.00", "100"),
            "股东账号：A300000001\n股票名称：600000\n委托数量：100\n委托价格：10.00\n是否交易？");
}

TEST_F(LightningRules, QuantityQueriesWithoutAShareholderAccountAnswerAtOnce) {
  setShareholders({{"A300000001", "3"}});
  YRKTradeOrdersManager hk("HK00700");
  std::vector<std::string> failures;
  bool succeeded = false;
  // The callbacks capture locals by reference, and the results are read without running any loop.
  // The failure must therefore arrive during the call itself, before the test returns.
  hk.queryBuyAmount("HK00700", "1.00", [&](int64_t) { succeeded = true; }, [&](const std::string& t) { failures.push_back(t); });
  hk.querySellAmount("HK00700", [&](int64_t) { succeeded = true; }, [&](const std::string& t) { failures.push_back(t); });
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(failures, (std::vector<std::string>{"无匹配的股东账号", "无匹配的股东账号"}));
  EXPECT_EQ(hk.tradeRequest()->callBackCount(), 0u) << "nothing was sent";
}

// The account is cut to its last four characters behind "**": "123456789" shows 6789, while "123"
// is shorter than four and appears whole. isLogin answers true for login type 0 with a live
// session; types 1 and 3 show a name but do not count.
TEST_F(LightningRules, LoginKindAndTheShortAccountText) {
  EXPECT_FALSE(YRKTradeOrdersManager::isLogin());
  EXPECT_EQ(YRKTradeOrdersManager::tradeLoginName(), "");
  struct Case {
    int type;
    const char *name, *account, *text;
    bool login;
  } cases[] = {
      {0, "回环券商", "123456789", "回环**6789", true},
      {0, "回环券商", "123", "回环**123", true},
      {0, "", "880001", "**0001", true},
      {1, "回环证券", "880001", "回环证券**0001", false},  // margin
      {3, "回环香港", "hk8001", "回环香港**8001", false},   // Hong Kong
  };
  for (const auto& c : cases) {
    setLogin(c.type, c.name, c.account);
    EXPECT_EQ(YRKTradeOrdersManager::tradeLoginName(), c.text) << c.name << c.account;
    EXPECT_EQ(YRKTradeOrdersManager::isLogin(), c.login) << c.type;
  }
  // Type 0 again, so the false answer comes from the session status, not from the login type.
  setLogin(0, "回环证券", "880001", false);
  EXPECT_FALSE(YRKTradeOrdersManager::isLogin()) << "no session";
}

// ---------------------------------------------------------------- keypad

class KeypadRecorder : public YRKTradeKeypadDelegate {
 public:
  // Notes the question before answering it, so refused edits are counted in `asked` too. The edit
  // is refused when the key's text equals `refuse`.
  bool textFieldShouldChangeInRangeReplacementString(ui::TextField&, gfx::TextRange range,
                                                     const std::string& replacement) override {
    asked.push_back({range, replacement});
    return replacement != refuse;
  }
  void textFieldValueChanged(ui::TextField&) override { ++changes; }
  // This and answersTradeAction are the keypad's question whether the delegate takes position and
  // action keys. One flag switches both, so a test can turn them off together.
  bool answersTradePosition() const override { return answers; }
  void tradePosition(float f) override { fractions.push_back(f); }
  bool answersTradeAction() const override { return answers; }
  void tradeAction(bool buy) override { actions.push_back(buy); }

  std::vector<std::pair<gfx::TextRange, std::string>> asked;
  // A text no keypad case types by accident; pressing "-" on purpose gives the refused edit.
  std::string refuse = "-";
  int changes = 0;
  bool answers = true;
  std::vector<float> fractions;
  std::vector<bool> actions;
};

// The frames follow from 320 x 186 with gaps of 2 and a top edge of 1. The side columns are 70
// wide, which leaves 72 to 248 for the digits: (176 - 4) / 3 = 57.333. Of the 185 in height, five
// left keys get (185 - 8) / 5 = 35.4, four digit rows (185 - 6) / 4 = 44.75 and two right keys
// (185 - 2) / 2 = 91.5.
TEST(TradeKeypad, KeysSitWhereTheLayoutPutsThem) {
  YRKTradeKeypadView pad({0, 0, 320, 186}, true);
  // Widths such as 57.333 are written rounded in the table, so the comparison allows 0.01.
  auto near = [](const gfx::Rect& a, const gfx::Rect& b) {
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01 && std::abs(a.width() - b.width()) < 0.01 &&
           std::abs(a.height() - b.height()) < 0.01;
  };
  struct Case {
    const char* key;
    gfx::Rect frame;
  } cases[] = {
      {"全仓", {0, 1, 70, 35.4}},      {"半仓", {0, 38.4, 70, 35.4}},   {"1/3仓", {0, 75.8, 70, 35.4}},
      {"2/3仓", {0, 113.2, 70, 35.4}}, {".", {0, 150.6, 70, 35.4}},     {"1", {72, 1, 57.333, 44.75}},
      {"5", {131.333, 47.75, 57.333, 44.75}}, {"9", {190.667, 94.5, 57.333, 44.75}},
      {"000", {72, 141.25, 57.333, 44.75}},   {"hide", {190.667, 141.25, 57.333, 44.75}},
      {"delete", {250, 1, 70, 91.5}},  {"action", {250, 94.5, 70, 91.5}},
  };
  for (const auto& c : cases) {
    auto key = pad.key(c.key);
    ASSERT_TRUE(key) << c.key;
    EXPECT_TRUE(near(key->frame(), c.frame)) << c.key << " at " << key->frame().x() << "," << key->frame().y() << " "
                                             << key->frame().width() << "x" << key->frame().height();
  }
  // The second constructor argument chooses the side: true labels the action key for buying, false
  // for selling.
  EXPECT_EQ(pad.actionBtn()->currentTitle(), "买入");
  EXPECT_EQ(YRKTradeKeypadView({0, 0, 320, 186}, false).actionBtn()->currentTitle(), "卖出");
}

TEST(TradeKeypad, EditsAreAskedFirstAndGoToTheFieldBeingEdited) {
  struct Case {
    const char* name;
    std::string text;
    // Location and length, not start and end: {1, 2} on "1234" covers "23", so typing "9" gives
    // "194". A length of 0 is a plain caret.
    gfx::TextRange selection;
    std::vector<std::string> keys;
    std::string expected;
    size_t asked;
  } cases[] = {
      {"digits at the end", "1", {1, 0}, {"2", "3"}, "123", 2},
      {"000 is one edit", "12", {2, 0}, {"000"}, "12000", 1},
      {"a selection is replaced", "1234", {1, 2}, {"9"}, "194", 1},
      {"typed at the caret", "1234", {2, 0}, {"."}, "12.34", 1},
      {"delete takes the last character, not the one before the caret", "1234", {1, 0}, {"delete"}, "123", 1},
      {"delete on an empty field asks nothing", "", {0, 0}, {"delete"}, "", 0},
      {"a refused edit changes nothing", "12", {2, 0}, {"-"}, "12", 1},
  };
  for (const auto& c : cases) {
    YRKTradeKeypadView pad({0, 0, 375, 186}, true);
    KeypadRecorder rec;
    pad.setDelegate(&rec);
    auto field = std::make_shared<ui::TextField>(gfx::Rect{0, 0, 100, 30});
    field->setText(c.text);
    field->setSelectedRange(c.selection);
    pad.setFirstResponder(field);
    // "delete" is a name of this table and goes to the delete method; anything else is typed as it
    // stands.
    for (const auto& k : c.keys) k == "delete" ? pad.clickDeleteBtn() : pad.clickTextBtn(k);
    EXPECT_EQ(field->text(), c.expected) << c.name;
    EXPECT_EQ(rec.asked.size(), c.asked) << c.name;
    // One change report per key when the text changed, none when the edit was refused or there was
    // nothing to delete. "000" is one key and so one report.
    EXPECT_EQ(rec.changes, int(c.expected == c.text ? 0 : c.keys.size())) << c.name;
  }
  // The delete key asks about the last character with an empty replacement.
  YRKTradeKeypadView pad({0, 0, 375, 186}, true);
  KeypadRecorder rec;
  pad.setDelegate(&rec);
  auto field = std::make_shared<ui::TextField>(gfx::Rect{0, 0, 100, 30});
  field->setText("1234");
  pad.setFirstResponder(field);
  pad.clickDeleteBtn();
  ASSERT_EQ(rec.asked.size(), 1u);
  // No selection was set here: the range comes from the text length, 4 - 1 = 3, with length 1.
  EXPECT_EQ(rec.asked[0].first, (gfx::TextRange{3, 1}));
  EXPECT_EQ(rec.asked[0].second, "");
}

TEST(TradeKeypad, PositionAndActionKeysGoOnlyToADelegateThatTakesThem) {
  YRKTradeKeypadView pad({0, 0, 375, 186}, false);
  KeypadRecorder rec;
  pad.setDelegate(&rec);
  // Tags run in the order full, half, one third, two thirds. Tag 1104 is still reported to the
  // delegate, with a fraction of 0.
  for (int64_t tag = 1100; tag <= 1104; ++tag) pad.clickPositionBtn(tag);
  EXPECT_EQ(rec.fractions, (std::vector<float>{1.0f, 0.5f, 1.0f / 3.0f, 2.0f / 3.0f, 0.0f}));
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  // Placed at the window's bottom, 667 - 186 = 481, so that the action key can be reached by a
  // real tap and not just by a method call.
  auto shown = std::make_shared<YRKTradeKeypadView>(gfx::Rect{0, 481, 375, 186}, false);
  shown->setDelegate(&rec);
  window->addSubview(shown);
  window->makeKeyAndVisible();
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tap(*shown->actionBtn()));
  EXPECT_EQ(rec.actions, (std::vector<bool>{false}));
  // From here the delegate declines both kinds of key. The counts must stay at the 5 fractions and
  // 1 action collected above.
  rec.answers = false;
  pad.clickPositionBtn(1100);
  pad.clickSellBtn();
  EXPECT_EQ(rec.fractions.size(), 5u);
  EXPECT_EQ(rec.actions.size(), 1u);
  // The window goes before the registry is reset, so later tests start without a key window left
  // from this one.
  window.reset();
  ui::WindowRegistry::shared().reset();
}

// ---------------------------------------------------------------- order form rules

TEST(LightningForm, PricesBeyondTheLimitsAreIgnoredAfterRoundingToTheStep) {
  struct Case {
    float price, up, down;
    int32_t precision;
    bool accepted;
  } cases[] = {
      {11.00f, 11.00f, 9.00f, 2, true},    // at the limit-up
      {11.004f, 11.00f, 9.00f, 2, true},   // rounds to it
      {11.01f, 11.00f, 9.00f, 2, false},   // one step above
      {8.99f, 11.00f, 9.00f, 2, false},    // one step below the limit-down
      {9.00f, 11.00f, 9.00f, 2, true},
      {1.105f, 1.106f, 0.9f, 3, true},
      {1.107f, 1.106f, 0.9f, 3, false},
      {10.00f, 0.0f, 0.0f, 2, false},      // no limits yet: every positive price
      {0.0f, 0.0f, 0.0f, 2, true},
  };
  // The price is brought to its step before it is compared: 11.004 at two decimals is 11.00 and
  // passes, although the raw number lies above the limit. With both limits still 0, a price of
  // 10.00 is refused and 0 is accepted.
  for (const auto& c : cases)
    EXPECT_EQ(YRKTradeDetailView::acceptsPrice(c.price, c.up, c.down, c.precision), c.accepted)
        << c.price << " in " << c.down << ".." << c.up << " at " << c.precision;
}

TEST(LightningForm, PositionsTakeWholeLotsOfTheLargestQuantity) {
  struct Case {
    int64_t limit;
    float fraction;
    int64_t amount;
  } cases[] = {
      {1250, 0.5f, 600}, {300, 1.0f / 3.0f, 100}, {99, 1.0f, 0}, {1250, 1.0f, 1200},
      {900, 2.0f / 3.0f, 600}, {0, 0.5f, 0}, {123456, 0.5f, 61700},
  };
  // A lot is 100 shares and the rest is dropped: 1250 x 0.5 = 625 gives 600, and 99 gives 0. The
  // thirds are the delicate rows: were 300 x 1/3 to come out a hair under 100, the cut would turn
  // it into 0.
  for (const auto& c : cases)
    EXPECT_EQ(YRKTradeDetailView::positionAmount(c.limit, c.fraction), c.amount) << c.limit << " x " << c.fraction;
  // 10.239 cut to 10.23 times 300 is 3069; rounding to 10.24 would give 3072.
  EXPECT_FLOAT_EQ(YRKTradeDetailView::orderValue(10.239f, 300, 2), 3069.0f) << "the price is cut to its step";
  EXPECT_FLOAT_EQ(YRKTradeDetailView::orderValue(1.5f, 0, 3), 0.0f);
}

// ---------------------------------------------------------------- the panel in the window

class Trend : public YRKLightningOrdersTrend {
 public:
  std::string lightningCode() const override { return code; }
  std::shared_ptr<YRKDrawingStockDetailModel> lightningDetailModel() const override { return model; }
  int32_t lightningSegmentType() const override { return 1; }
  bool lightningShowsOrderBook() const override { return true; }
  gfx::Rect lightningPanRectInWindow(int32_t) const override { return {250, 200, 125, 150}; }
  bool lightningGuideShouldShow() const override { return guide; }
  // Clears the flag that lightningGuideShouldShow answers, so a second form opened on the same
  // trend shows no guide.
  void lightningGuideShown() override { guide = false; }
  // A Hong Kong code finds no shareholder account in these tests, so the form's quantity queries
  // end at once without a counter. The largest quantity stays 0 until a test sets it.
  std::string code = "HK00700";
  std::shared_ptr<YRKDrawingStockDetailModel> model = std::make_shared<YRKDrawingStockDetailModel>();
  bool guide = true;
};

// Adds a window and a trend to the rule fixture. The trend carries a price of 10.00 with limits
// 9.00 and 11.00 at two decimals, which the prices in the panel tests are measured against.
class LightningPanel : public LightningRules {
 protected:
  void SetUp() override {
    LightningRules::SetUp();
    // Has to run before a test shows the lightning orders, which take their panels from what is
    // installed here.
    installLightningOrderPanels();
    ui::WindowRegistry::shared().reset();
    // A fixed screen of 375 x 667 at scale 1 is what makes the exact frames below hold, such as a
    // panel top of 667 - 145 = 522.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    trend->model->setPrice(10.0f);
    trend->model->setPrecesion(2);
    trend->model->setUpStopPrice(11.0f);
    trend->model->setDownStopPrice(9.0f);
  }
  void TearDown() override {
    // The pair covers a test that ends with more than one panel up; a call with nothing open is
    // allowed, as the menu test's first line shows. Both run while the window still exists.
    YRKTradeLightningOrders::removeLightningOrders();
    YRKTradeLightningOrders::removeLightningOrders();
    ui::Keyboard::shared().reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
    // Lets work queued by the removal finish before the base class clears the login and account
    // data.
    driver.runUntilIdle();
    YRKTradeLightningOrders::setMenuMaker(nullptr);
    LightningRules::TearDown();
  }
  // Looks the form up in the window on each call, so a null answer means it is gone from the
  // window, even if a test still holds a pointer to it.
  std::shared_ptr<YRKTradeDetailView> form() const {
    return std::dynamic_pointer_cast<YRKTradeDetailView>(window->viewWithTag(YRKTradeLightningOrders::kFormTag));
  }
  ui::ViewPtr menu() const { return window->viewWithTag(YRKTradeLightningOrders::kMenuTag); }
  // False when no view has the identifier or the tap does not land, so a missing button fails the
  // caller's ASSERT and does not crash. Queued work is run as well, so the effect of the tap can
  // be checked at once.
  bool tap(const char* id) {
    auto v = window->viewWithIdentifier(id);
    return v && driver.tap(*v) && driver.runUntilIdle();
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Trend> trend = std::make_shared<Trend>();
};

TEST_F(LightningPanel, TheMenuLeadsToTheFormOnlyWithAnOrdinaryLogin) {
  YRKTradeLightningOrders::removeLightningOrders();
  EXPECT_FALSE(menu()) << "nothing to remove";
  YRKTradeLightningOrders::showLightningOrdersAtTrend(trend);
  ASSERT_TRUE(menu());
  EXPECT_EQ(menu()->frame(), gfx::Rect(0, 522, 375, 145));
  struct Case {
    // Frames are relative to the menu. The round buttons are centred in the outer two of three
    // columns of 125: 62.5 - 22 = 40.5 and 312.5 - 22 = 290.5. The wide ones share the width with
    // margins of 10: (375 - 30) / 2 = 172.5.
    const char* id;
    gfx::Rect frame;
  } layout[] = {{"lightning.buy", {40.5, 12, 44, 44}},
                {"lightning.undo", {290.5, 12, 44, 44}},
                {"lightning.goTrade", {10, 91, 172.5, 44}},
                {"lightning.close", {192.5, 91, 172.5, 44}}};
  for (const auto& c : layout) EXPECT_EQ(window->viewWithIdentifier(c.id)->frame(), c.frame) << c.id;

  // Without a login "买" stays on the menu.
  ASSERT_TRUE(tap("lightning.buy"));
  EXPECT_TRUE(menu());
  EXPECT_FALSE(YRKTradeLightningOrders::isTrading());

  // The menu stays open while the login is set, so the login must be looked at when the button is
  // tapped, not when the menu is built.
  setLogin(0, "回环证券", "880001");
  ASSERT_TRUE(tap("lightning.buy"));
  EXPECT_FALSE(menu());
  ASSERT_TRUE(form());
  EXPECT_TRUE(YRKTradeLightningOrders::isTrading());
  EXPECT_EQ(form()->frame(), gfx::Rect(0, 522, 375, 145));
  EXPECT_TRUE(window->viewWithTag(YRKTradeLightningOrders::kGuideTag)) << "the one-time guide";
  EXPECT_FALSE(trend->guide);
  // Price row at 34, limits at 74, bottom row at 102.
  EXPECT_EQ(form()->priceField()->frame().y(), 34);
  EXPECT_EQ(window->viewWithIdentifier("lightning.limitUp")->frame().y(), 74);
  EXPECT_EQ(form()->actionBtn()->frame().y(), 102);
  EXPECT_EQ(form()->priceField()->text(), "10.00");
  EXPECT_EQ(form()->limitUp()->attributedText()->string(), "涨停 11.00");
  EXPECT_EQ(form()->limitDown()->attributedText()->string(), "跌停 9.00");
  EXPECT_EQ(form()->numberLabel()->attributedText()->string(), "可买0股");
  EXPECT_EQ(form()->amountLabel()->text(), "¥ 0.00");
  // No quantity has been entered yet, so there is nothing to order.
  EXPECT_FALSE(form()->actionBtn()->isEnabled());
  // The first touch takes the guide away; a position taken at once is valued at the price the
  // form opened with.
  auto guide = window->viewWithTag(YRKTradeLightningOrders::kGuideTag);
  // The guide has to go first: while it is up, it takes the tap meant for the buttons below it.
  ASSERT_TRUE(driver.tap(*guide) && driver.runUntilIdle());
  EXPECT_FALSE(window->viewWithTag(YRKTradeLightningOrders::kGuideTag));
  form()->setMaxAmount(1250);
  ASSERT_TRUE(tap("lightning.position.101"));
  // Half of 1250 is 625, cut to 600 shares, at 10.00 each.
  EXPECT_EQ(form()->amountLabel()->text(), "¥ 6,000.00");

  // The menu can go while the form stays (the chart tabs); removing takes the form then.
  YRKTradeLightningOrders::removeLightningOrdersMenu();
  EXPECT_TRUE(form());
  YRKTradeLightningOrders::removeLightningOrders();
  EXPECT_FALSE(form());
  EXPECT_FALSE(YRKTradeLightningOrders::currentTrend());
}

TEST_F(LightningPanel, TheFormTakesPricesWithinItsLimitsAndQuantitiesUpToItsLargest) {
  setLogin(0, "回环证券", "880001");
  // Switches the guide off so that the first tap of this test reaches the form.
  trend->guide = false;
  YRKTradeLightningOrders::showLightningOrdersAtTrend(trend);
  ASSERT_TRUE(tap("lightning.buy"));
  auto f = form();
  ASSERT_TRUE(f);

  // A tap on the order book: the price comes in, the mark sits under the form.
  YRKTradeLightningOrders::selectPrice(10.5f, {250, 200, 125, 60});
  EXPECT_EQ(f->priceField()->text(), "10.50");
  const auto& subviews = window->subviews();
  auto it = std::find(subviews.begin(), subviews.end(), f);
  // The view before the form is read next, so the form must not be the first subview.
  ASSERT_NE(it, subviews.begin());
  // The mark is 30 high and centred in the tapped row: 200 + (60 - 30) / 2 = 215.
  EXPECT_EQ((*(it - 1))->frame(), gfx::Rect(250, 215, 125, 30));
  YRKTradeLightningOrders::selectPrice(11.01f, {250, 200, 125, 30});
  EXPECT_EQ(f->priceField()->text(), "10.50") << "above the limit-up";
  ASSERT_TRUE(tap("lightning.limitUp"));
  EXPECT_EQ(f->priceField()->text(), "11.00");
  ASSERT_TRUE(tap("lightning.plus"));
  // The refused step leaves the old text in place, and minus then counts from 11.00 down to 10.99.
  EXPECT_EQ(f->priceField()->text(), "11.00") << "one step above";
  ASSERT_TRUE(tap("lightning.minus"));
  EXPECT_EQ(f->priceField()->text(), "10.99");

  // No shareholder account for the market: the largest quantity stays 0 and the positions give 0.
  ASSERT_TRUE(tap("lightning.position.100"));
  EXPECT_EQ(f->numberField()->text(), "0");
  EXPECT_FALSE(f->actionBtn()->isEnabled());
  // Stands in for the counter's answer. It updates the label but not the typed quantity; the
  // position key has to be tapped again to use the new limit.
  f->setMaxAmount(1250);
  EXPECT_EQ(f->numberLabel()->attributedText()->string(), "可买1,250股");
  ASSERT_TRUE(tap("lightning.position.101"));
  EXPECT_EQ(f->numberField()->text(), "600");
  EXPECT_TRUE(f->actionBtn()->isEnabled());
  EXPECT_TRUE(f->keypad()->actionBtn()->isEnabled());
  // 600 shares at the 10.99 left by the minus key.
  EXPECT_EQ(f->amountLabel()->text(), "¥ 6,594.00");
  f->setTradeAmount(1300);
  // A quantity over the limit is ignored as a whole, not reduced to 1250.
  EXPECT_EQ(f->numberField()->text(), "600") << "above the largest quantity";

  // The keypad types into the field being edited and rises the form; "." stays out of the quantity.
  ASSERT_TRUE(f->numberField()->becomeFirstResponder());
  driver.runUntilIdle();
  driver.advance(1);
  // The form rises by 143, not by the keypad's full 186. The 43 left over are the form's height
  // below its bottom row, 145 - 102, so the keypad covers that row and offers its own action key
  // in its place.
  EXPECT_EQ(f->frame().y(), 522 - (186 - 43));
  f->keypad()->clickTextBtn(".");
  EXPECT_EQ(f->numberField()->text(), "600");
  f->keypad()->clickTextBtn("0");
  EXPECT_EQ(f->numberField()->text(), "6000");
  ASSERT_TRUE(f->priceField()->becomeFirstResponder());
  // Traced from "10.99": delete leaves "10.9" and the point is added at the end.
  f->keypad()->clickDeleteBtn();
  f->keypad()->clickTextBtn(".");
  EXPECT_EQ(f->priceField()->text(), "10.9.");
  f->keypad()->clickDismissBtn();
  driver.advance(1);
  EXPECT_EQ(f->frame().y(), 522);
}

TEST_F(LightningPanel, GoldensOfTheBuyFormWithItsKeypad) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared, so the index found at the start is put back after both pictures
  // are taken.
  const uint64_t start = themes.themeIndex();
  setLogin(0, "回环券商", "880001");
  trend->guide = false;
  for (auto [index, theme] : {std::pair{1, "light"}, std::pair{0, "dark"}}) {
    // The theme is changed before the form is made, and each pass opens a new form, so each
    // picture shows a form built under its own theme.
    themes.changeThemeWithIndex(index);
    YRKTradeLightningOrders::showLightningOrdersAtTrend(trend);
    ASSERT_TRUE(tap("lightning.buy"));
    auto f = form();
    ASSERT_TRUE(f);
    // The limit must come before the position: half of a limit of 0 would leave the quantity at 0.
    f->setMaxAmount(1250);
    f->setTradePosition(0.5f);
    YRKTradeLightningOrders::selectPrice(10.05f, {250, 200, 125, 30});
    ASSERT_TRUE(f->priceField()->becomeFirstResponder());
    // The virtual clock makes the wait free and the picture repeatable; taken earlier, the golden
    // would catch the animation part-way.
    driver.advance(8);  // the price's pulse is over
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LightningOrders", std::string("LightningOrders_form_") + theme);
    // Closes the form and lets the closing run out before the removal, so the next theme starts
    // from an empty window.
    f->close();
    driver.advance(1);
    YRKTradeLightningOrders::removeLightningOrders();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace
}  // namespace yrk
