// The cash box on the loopback trade gateway and the catalogue server over loopback HTTPS: the
// home page's download, file and money; the subscribe page's amounts, confirmation, order and
// coin gift; the redeem page's positions; the broker list; and the rules as tables (amount
// texts, ages, trade types to requests, the catalogue file).

#include <gtest/gtest.h>

#include <tuple>

#include "CashBoxFundServer.h"
#include "DLDataManagement.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Graphics/testing/ImageCompare.h"
#include "LoopbackTls.h"
#include "TestSupport/SourcePath.h"
#include "TlsTrust.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "MRDCommonInterface3007Subtype101.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKCashBoxCatalogue.h"
#include "YRKCashBoxPages.h"
#include "YRKCommonWebViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace YRKCashBoxPages_test {

using quillon::peers::CashBoxFundServer;

// The value of the last field `tag` of a tag=value body ("" when there is none).
std::string bodyParam(const std::string& body, const std::string& tag) {
  std::string out;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('\x01', start);
    if (end == std::string::npos) end = body.size();
    const std::string field = body.substr(start, end - start);
    if (field.rfind(tag + "=", 0) == 0) out = field.substr(tag.size() + 1);
    start = end + 1;
  }
  return out;
}
std::string requestParam(const fnd::Value& request, const std::string& tag) {
  const fnd::Bytes raw = request["ReqNSData"].bytes();
  return bodyParam(std::string(raw.begin(), raw.end()), tag);
}

// The trade shell whose root page (where the cash-box alerts show) is the navigation
// controller, and which records the tab switches.
class CashBoxShell : public TradeShell {
 public:
  std::shared_ptr<ui::ViewController> rootViewController() const override { return nav; }
  void switchTabBarViewCtrlWithIndex(int64_t index) override { tabs.push_back(index); }
  std::vector<int64_t> tabs;
};

// The catalogue over loopback HTTPS, its authority trusted for the test.
class CashBoxPagesTest : public TradeTabTest {
 protected:
  void SetUp() override {
    shell = cashShell;
    TradeTabTest::SetUp();
    certificates = quillon::peers::LoopbackCertificates::make();
    catalogue.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    ASSERT_TRUE(catalogue.start());
    ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
    useCatalogue(CashBoxFundServer::kListPath);
    auto& d = fnd::UserDefaults::standard();
    for (const char* key : {YRKCashBox::kAvailableFundKey, YRKCashBox::kUpdateFundTimeKey, YRKCashBox::kHomeAdImageUrlKey,
                            YRKCashBox::kJumpTypeKey, YRKCashBox::kGiveCoinAccountKey})
      d.removeObjectForKey(key);
    d.setString(kBroker, YRKCashBox::kCurrentBrokerKey);
    fnd::fs::remove(YRKCashBoxCatalogue::path());
  }
  void TearDown() override {
    auto& d = fnd::UserDefaults::standard();
    for (const char* key : {YRKCashBox::kUrlSetting, YRKCashBox::kCurrentBrokerKey, YRKCashBox::kAvailableFundKey,
                            YRKCashBox::kUpdateFundTimeKey, YRKCashBox::kHomeAdImageUrlKey, YRKCashBox::kJumpTypeKey,
                            YRKCashBox::kGiveCoinAccountKey})
      d.removeObjectForKey(key);
    TradeTabTest::TearDown();
    TlsTrust::trustAuthorities("");
    catalogue.stop();
    fnd::fs::remove(YRKCashBoxCatalogue::path());
  }
  void useCatalogue(const std::string& path) {
    fnd::UserDefaults::standard().setString(catalogue.urlFor(path), YRKCashBox::kUrlSetting);
  }
  // The catalogue of the server, written as a download would write it.
  void storeCatalogue() {
    YRKCashBoxFundListParser parser;
    const fnd::Value doc = CashBoxFundServer::document(0);
    const std::string body = fnd::json::write(doc);
    parser.parseFromData(fnd::Bytes(body.begin(), body.end()), fnd::Value::dictionary());
    ASSERT_TRUE(YRKCashBoxCatalogue::fromParser(parser).write());
  }
  std::shared_ptr<YRKCashBoxHomeController> openHome() {
    auto home = CMViewController::create<YRKCashBoxHomeController>();
    show(CMViewController::create<CMViewController>());
    push(home);
    return home;
  }
  template <class Page>
  std::shared_ptr<Page> openTradePage(const char* name) {
    show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(name));
    EXPECT_TRUE(page);
    push(page);
    return page;
  }
  // The cash-box alerts shown, front-most last.
  std::vector<std::shared_ptr<YRKCashBoxAlertView>> cashAlerts() const {
    std::vector<std::shared_ptr<YRKCashBoxAlertView>> out;
    for (const auto& v : ui::test::findAll(ui::test::Query::ofClass("YRKCashBoxAlertView")))
      if (auto a = std::dynamic_pointer_cast<YRKCashBoxAlertView>(v); a && a->superview()) out.push_back(a);
    return out;
  }
  std::shared_ptr<YRKCashBoxAlertView> cashAlert(const std::string& title) const {
    for (const auto& a : cashAlerts())
      if (a->titleLabel()->text() == title) return a;
    return nullptr;
  }
  bool press(const std::string& title, size_t button) {
    auto a = cashAlert(title);
    return a && button < a->buttons().size() && driver.tap(*a->buttons()[button]) && driver.runUntilIdle();
  }
  bool fileWritten() const { return fnd::fs::exists(YRKCashBoxCatalogue::path()); }

  std::shared_ptr<CashBoxShell> cashShell = std::make_shared<CashBoxShell>();
  CashBoxFundServer catalogue;
  quillon::peers::LoopbackCertificates certificates;
};

// ---- rules ----

TEST(CashBoxRules, EveryPictureOfThePagesIsDrawn) {
  for (const char* name : {"cashbox_home.png", "cashbox_example.png", "cashbox_refresh.png", "cashbox_sellbtn.png",
                           "cashbox_confirmBtn.png", "cashbox_allbtn.png", "cashbox_halfbtn.png", "cashbox_downArrow.png"})
    EXPECT_TRUE(YRKCashBox::image(name)) << name;
}

TEST(CashBoxRules, AmountTextsAgesAndStamps) {
  const std::pair<double, const char*> amounts[] = {
      {100000, "100000"}, {12.5, "12.5"}, {0, "0"}, {3500, "3500"}, {12345.678, "12345.68"}, {0.1, "0.1"}};
  for (const auto& [value, text] : amounts) EXPECT_EQ(YRKCashBox::formatDataDigit(value), text) << value;
  const std::pair<int64_t, const char*> ages[] = {
      {0, "0小时"}, {3599, "0小时"}, {86399, "23小时"}, {86400, "1天"}, {604799, "6天"}, {604800, "1周"}};
  for (const auto& [seconds, text] : ages) EXPECT_EQ(YRKCashBox::getIntervalTime(seconds), text) << seconds;
  // Mid-December, at noon UTC: the minute place holds the month, so the stamp moves hourly.
  const std::string stamp = YRKCashBox::stampAt(1797336000);
  ASSERT_EQ(stamp.size(), 12u);
  EXPECT_EQ(stamp.substr(0, 8), "20261215");
  EXPECT_EQ(stamp.substr(10), "12");
  EXPECT_EQ(YRKCashBox::stampAt(1797336000 + 1700), stamp);
  EXPECT_NE(YRKCashBox::stampAt(1797336000 + 3600), stamp);
}

// The capital record that gives the idle money: the main account's (1415 "1"), else the first;
// the fraction of a yuan is dropped.
TEST(CashBoxRules, TheIdleMoneyOfACapitalReply) {
  auto record = [](const char* money, const char* main) {
    return fnd::Value::dictionary({{"1078", money}, {"1415", main}});
  };
  struct Case {
    const char* what;
    fnd::Value records;
    std::optional<double> money;
  };
  const Case cases[] = {
      {"the second marked", fnd::Value::array({record("10.00", "0"), record("12345.67", "1")}), 12345},
      {"none marked", fnd::Value::array({record("800.99", "0"), record("900", "0")}), 800},
      {"the first marked", fnd::Value::array({record("1", "1"), record("2", "1")}), 1},
      {"no record", fnd::Value::array(), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(YRKCashBox::idleMoneyOf(c.records), c.money) << c.what;
}

// Each trade type sends its own request, with the ETF kind of 4-6; 2 needs the price.
TEST(CashBoxRules, TradeTypesChooseTheirRequests) {
  YRKCashBoxFundTradeController::Order o;
  o.direction = "0";
  o.amount = "500.00";
  o.accountType = "3";
  o.shareholderAccount = "A123456789";
  o.marketType = "3";
  o.fundCode = "519888";
  o.latestPrice = "100.000";
  struct Case {
    int32_t type;
    int function;  // 0: nothing
    std::vector<std::pair<const char*, const char*>> tags;
  };
  const Case cases[] = {
      {1, 12018, {{"1026", "0"}, {"1003", "3"}, {"1036", "519888"}, {"1041", ""}, {"1040", "500.00"}}},
      {2, 11116, {{"1026", "0"}, {"1041", "100.000"}, {"1029", "1"}, {"1040", "500.00"}, {"1396", ""}}},
      {3, 12342, {{"1036", "519888"}, {"1040", "500.00"}, {"1945", "1"}}},
      {4, 12424, {{"1906", "1"}, {"1026", "0"}, {"1019", "A123456789"}}},
      {5, 12424, {{"1906", "4"}}},
      {6, 12424, {{"1906", "3"}}},
      {7, 0, {}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    o.tradeType = c.type;
    const fnd::Value request = YRKCashBoxFundTradeController::orderRequest(o);
    if (!c.function) {
      EXPECT_TRUE(request.isNil());
      continue;
    }
    EXPECT_EQ(request["kReqProID"].intValue(), c.function);
    for (const auto& [tag, value] : c.tags) EXPECT_EQ(requestParam(request, tag), value) << tag;
  }
  o.tradeType = 2;
  o.latestPrice = "";
  EXPECT_TRUE(YRKCashBoxFundTradeController::orderRequest(o).isNil());
}

// The file keeps fractional units and the member records, answers the first broker of a name,
// and a new download replaces it whole.
TEST(CashBoxCatalogueFile, RoundTripFirstBrokerOfANameAndReplacement) {
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  registerCashBoxClasses(fnd::ClassRegistry::shared());
  auto fund = [](const char* code, const char* state, float unit) {
    auto f = std::make_shared<YRKCashBoxQSFundEntity>();
    f->fundCode = code;
    f->state = state;
    f->tradeType = 1;
    f->buyUnit = unit;
    f->sellUnit = 0.25f;
    f->queryFunctionId = "11134";
    return f;
  };
  auto broker = [](const char* name, std::vector<std::shared_ptr<YRKCashBoxQSFundEntity>> funds) {
    auto b = std::make_shared<YRKCashBoxSecurityCompanyEntity>();
    b->securityCompanyName = name;
    b->fundsInfo = std::move(funds);
    return b;
  };
  YRKCashBoxCatalogue written;
  written.hasFunds = written.hasBrokers = true;
  auto named = std::make_shared<YRKCashBoxFundEntity>();
  named->fundCode = "519800";
  named->fundName = "回环现金宝";
  written.funds = {named};
  written.brokers = {broker("甲证券", {fund("519800", "0", 1), fund("519801", "1", 0.5f)}),
                     broker("甲证券", {fund("519802", "1", 2)}), broker("乙证券", {fund("519800", "0", 1)})};
  ASSERT_TRUE(written.write());
  const YRKCashBoxCatalogue read = YRKCashBoxCatalogue::read();
  auto current = read.currentFund("甲证券");
  ASSERT_TRUE(current);
  EXPECT_EQ(current->fundCode, "519801");
  EXPECT_FLOAT_EQ(current->buyUnit, 0.5f);
  EXPECT_FLOAT_EQ(current->sellUnit, 0.25f);
  EXPECT_EQ(current->queryFunctionId, "11134");
  EXPECT_EQ(read.openBrokerNames(), (std::vector<std::string>{"甲证券"}));
  EXPECT_EQ(read.fund("519800")->fundName, "回环现金宝");
  EXPECT_FALSE(read.currentFund("乙证券"));
  EXPECT_FALSE(read.currentFund(""));

  YRKCashBoxCatalogue next;
  next.hasBrokers = true;
  next.brokers = {broker("乙证券", {fund("519800", "1", 1)})};
  ASSERT_TRUE(next.write());
  const YRKCashBoxCatalogue replaced = YRKCashBoxCatalogue::read();
  EXPECT_TRUE(replaced.funds.empty());
  EXPECT_FALSE(replaced.currentFund("甲证券"));
  EXPECT_EQ(replaced.openBrokerNames(), (std::vector<std::string>{"乙证券"}));
  fnd::fs::remove(YRKCashBoxCatalogue::path());
  EXPECT_TRUE(YRKCashBoxCatalogue::read().brokers.empty());
}

// ---- the home page ----

// First start: the stored money (100000), no income, "未同步" with its hint; the catalogue gives
// the income at the first fund's 3.5 % and the file; logged in, the capital's marked record
// gives the whole yuan and the sync text.
TEST_F(CashBoxPagesTest, TheHomeShowsTheCatalogueIncomeAndTheSyncedMoney) {
  auto home = openHome();
  EXPECT_EQ(home->title(), "澄光钱柜");
  EXPECT_EQ(home->moneyVal()->text(), "100000 元");
  EXPECT_EQ(home->lastSyncTime()->text(), "未同步");
  EXPECT_FALSE(home->exampleImageView()->isHidden());
  ASSERT_TRUE(until([&] { return home->profitVal()->text() == "3500 元"; }));
  EXPECT_EQ(catalogue.http().requestCount(CashBoxFundServer::kListPath), 1u);
  const auto asked = catalogue.http().requests().back().request;
  EXPECT_NE(asked.target.find("?keytime=" + YRKCashBox::getCurrentTime()),
            std::string::npos);
  ASSERT_TRUE(fileWritten());
  EXPECT_EQ(YRKCashBoxCatalogue::read().openBrokerNames(), (std::vector<std::string>{kBroker, kConcentrated}));
  EXPECT_EQ(home->adImageLinkUrl(), catalogue.urlFor("/cashbox/intro.html"));
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(YRKCashBox::kHomeAdImageUrlKey).value_or(""),
            catalogue.urlFor("/cashbox/home.png") + "?ivs=3");

  ASSERT_TRUE(logIn());
  home->syncData();
  EXPECT_TRUE(home->isAnimating());
  EXPECT_EQ(home->lastSyncTime()->text(), "同步中…");
  home->syncData();  // a second tap while one runs sends nothing
  ASSERT_TRUE(until([&] { return !home->isAnimating(); }));
  EXPECT_EQ(peers.gateway().receivedCount(11104), 1u);
  const int64_t money = peers.gateway().book().account("880001").moneyCents / 100;
  EXPECT_EQ(home->moneyVal()->text(), fnd::format("%lld 元", static_cast<long long>(money)));
  EXPECT_EQ(home->profitVal()->text(), YRKCashBox::formatDataDigit(money * 0.035) + " 元");
  EXPECT_EQ(home->lastSyncTime()->text(), "同步于0小时前");
  EXPECT_TRUE(home->exampleImageView()->isHidden());
  EXPECT_DOUBLE_EQ(fnd::UserDefaults::standard().doubleForKey(YRKCashBox::kAvailableFundKey), static_cast<float>(money));
}

// The banner opens the catalogue's page in the browser titled "澄光钱柜"; without a catalogue's
// page a tap does nothing.
TEST_F(CashBoxPagesTest, TheBannerOpensTheCataloguePage) {
  useCatalogue(CashBoxFundServer::kArrayPath);
  auto bare = openHome();
  ASSERT_TRUE(until([&] { return catalogue.http().requestCount(CashBoxFundServer::kArrayPath) == 1 && !busy(); }));
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxBannerTap"))));
  driver.runUntilIdle();
  EXPECT_EQ(top(), bare);

  useCatalogue(CashBoxFundServer::kListPath);
  auto home = openHome();
  ASSERT_TRUE(until([&] { return !home->adImageLinkUrl().empty() && !busy(); }));
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxBannerTap"))));
  driver.runUntilIdle();
  auto browser = topAs<YRKCommonWebViewController>();
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->title(), "澄光钱柜");
  EXPECT_EQ(browser->baseUrl(), catalogue.urlFor("/cashbox/intro.html"));
}

// A refused capital request changes no money; a sync it ends stops spinning, tells the last
// sync's age again and lets the next tap ask once more.
TEST_F(CashBoxPagesTest, AFailedSyncEndsAndCanBeRetried) {
  ASSERT_TRUE(logIn());
  peers.gateway().refuseNext(11104, "-1", "资金查询暂不可用");
  auto home = openHome();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11104) == 1 && !busy(); }));
  pass(1);
  EXPECT_EQ(home->moneyVal()->text(), "100000 元");
  EXPECT_EQ(home->lastSyncTime()->text(), "未同步");

  peers.gateway().refuseNext(11104, "-1", "资金查询暂不可用");
  // The refusal is held while the sync shows that it runs.
  peers.gateway().setHoldAnswersOf(11104);
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxSync"))));
  EXPECT_EQ(home->lastSyncTime()->text(), "同步中…");
  EXPECT_TRUE(home->refreshImageView()->layer()->animationForKey("keyFrameAnimation"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11104) == 2; }));
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return !home->isAnimating(); }));
  EXPECT_EQ(peers.gateway().receivedCount(11104), 2u);
  EXPECT_EQ(home->lastSyncTime()->text(), "未同步");
  EXPECT_FALSE(home->refreshImageView()->layer()->hasAnimations());
  EXPECT_FALSE(home->exampleImageView()->isHidden());
  EXPECT_EQ(home->moneyVal()->text(), "100000 元");

  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxSync"))));
  ASSERT_TRUE(until([&] { return !home->isAnimating(); }));
  EXPECT_EQ(peers.gateway().receivedCount(11104), 3u);
  EXPECT_EQ(home->lastSyncTime()->text(), "同步于0小时前");
  const int64_t money = peers.gateway().book().account("880001").moneyCents / 100;
  EXPECT_EQ(home->moneyVal()->text(), fnd::format("%lld 元", static_cast<long long>(money)));
}

// Only a parsed catalogue from a checked https server is kept: a plain address is not asked,
// a server whose certificate no trusted authority signed, a list and a broken body leave the
// file as it was.
TEST_F(CashBoxPagesTest, OnlyAParsedCatalogueFromACheckedHttpsServerIsKept) {
  storeCatalogue();
  const auto before = fnd::fs::readFile(YRKCashBoxCatalogue::path());
  ASSERT_TRUE(before);
  CashBoxFundServer plain;
  ASSERT_TRUE(plain.start());
  CashBoxFundServer stranger;
  stranger.useTls(quillon::peers::LoopbackTlsContext::create(quillon::peers::LoopbackCertificates::make()));
  ASSERT_TRUE(stranger.start());
  struct Case {
    const char* what;
    std::string url;
    std::function<size_t()> asked;
  };
  const Case cases[] = {
      {"plain http", plain.urlFor(CashBoxFundServer::kListPath), [&] { return plain.http().requestCount(CashBoxFundServer::kListPath); }},
      {"wrong certificate", stranger.urlFor(CashBoxFundServer::kListPath), [&] { return size_t(1); }},
      {"a list", catalogue.urlFor(CashBoxFundServer::kArrayPath), [&] { return catalogue.http().requestCount(CashBoxFundServer::kArrayPath); }},
      {"broken", catalogue.urlFor(CashBoxFundServer::kBrokenPath), [&] { return catalogue.http().requestCount(CashBoxFundServer::kBrokenPath); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fnd::UserDefaults::standard().setString(c.url, YRKCashBox::kUrlSetting);
    auto home = openHome();
    pass(3);
    until([&] { return !busy(); }, 10);
    EXPECT_EQ(c.asked(), c.url.rfind("https", 0) == 0 ? 1u : 0u);
    EXPECT_EQ(home->profitVal()->text(), "");
    EXPECT_EQ(fnd::fs::readFile(YRKCashBoxCatalogue::path()), before);
  }
  EXPECT_EQ(stranger.http().requestCount(CashBoxFundServer::kListPath), 0u);
  plain.stop();
  stranger.stop();
}

// Logged out, "申 购" stores the jump, goes to the trade tab's ordinary login and asks nothing.
TEST_F(CashBoxPagesTest, ALoggedOutButtonLeavesTheJumpForTheLogin) {
  auto home = openHome();
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxSubscribe"))));
  driver.runUntilIdle();
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(YRKCashBox::kJumpTypeKey), 1);
  EXPECT_EQ(top(), shell->nav->viewControllers().front());
  EXPECT_EQ(cashShell->tabs, (std::vector<int64_t>{3}));
  // The sync row asks for the login first.
  home->syncData();
  ASSERT_TRUE(cashAlert("提示信息"));
  EXPECT_EQ(cashAlert("提示信息")->contentLabel()->text(), "请登录券商委托后同步数据");
  // Its "确定" goes to the trade tab with the ordinary broker login.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setQVLoginSelected(1);
  data.setQVisFirst(true);
  ASSERT_TRUE(press("提示信息", 1));
  EXPECT_EQ(cashShell->tabs, (std::vector<int64_t>{3, 3}));
  EXPECT_EQ(data.QVLoginSelected(), 0);
  EXPECT_FALSE(data.QVisFirst());
  EXPECT_EQ(peers.gateway().receivedCount(11104), 0u);
}

// ---- subscribing ----

// 1550.8 yuan idle: 1500, "全仓 1500", "半仓 700"; the confirmation, the order in shares at the
// fund's price (1500 x 0.01), the success notice, and the gift asked when it is closed.
TEST_F(CashBoxPagesTest, ASubscriptionIsConfirmedPlacedAndAsksTheGift) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  auto book = peers.gateway().book().account("880001");
  book.moneyCents = 155080;
  peers.gateway().book().setAccount("880001", book);
  // A login without the phone verification left no broker name: the trade account's is taken.
  fnd::UserDefaults::standard().removeObjectForKey(YRKCashBox::kCurrentBrokerKey);
  auto page = openTradePage<YRKCashBoxBuyFundController>("YRKCashBoxBuyFundController");
  ASSERT_TRUE(until([&] { return !page->shareholderAccount().empty() && !busy(); }));
  EXPECT_EQ(page->title(), "申购");
  EXPECT_EQ(page->productNameVal()->text(), "回环货币A(519888)");
  EXPECT_EQ(page->companyNameVal()->text(), kBroker);
  EXPECT_EQ(page->amountVal()->text(), "1500");
  EXPECT_EQ(page->allBtn()->titleForState(ui::ControlState::Normal).value_or(""), "全仓 1500");
  EXPECT_EQ(page->halfBtn()->titleForState(ui::ControlState::Normal).value_or(""), "半仓 700");
  EXPECT_EQ(page->latestPrice(), "100.000");
  ASSERT_TRUE(driver.tap(*page->halfBtn()));
  EXPECT_EQ(page->amountVal()->text(), "700");
  ASSERT_TRUE(driver.tap(*page->allBtn()));

  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  auto confirm = cashAlert("申购");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->contentLabel()->text(), "申购产品：回环货币A(519888)\n金额：1500\n确定交易吗？");
  ASSERT_TRUE(press("申购", 1));
  ASSERT_TRUE(until([&] { return cashAlert("提示信息") != nullptr && !busy(); }));
  EXPECT_EQ(cashAlert("提示信息")->contentLabel()->text(), YRKCashBox::kSuccessText);
  EXPECT_EQ(bodyParam(lastBody(11116), "1040"), "15.00");
  EXPECT_EQ(bodyParam(lastBody(11116), "1026"), "0");
  EXPECT_EQ(peers.gateway().book().account("880001").positions.at("519888").quantity, 15);
  EXPECT_EQ(top(), page);

  ASSERT_TRUE(press("提示信息", 0));
  EXPECT_EQ(page->giftRequests(), 1);
}

// The coin service silent: the gift is asked again after 15 s, never a third time; the answer
// that comes at last is shown once and stored for the first shareholder account.
class SilentCoinService : public YRKCashBoxBuyFundController {
 public:
  void giveCoin() override { ++asked; }
  void answer(int8_t status, const std::string& coins) {
    auto reply = std::make_shared<MRDCommonInterface3007Subtype161>();
    reply->setStatus(status);
    reply->setCoinQuantity(coins);
    takeGiftAnswer(fnd::Value(std::static_pointer_cast<fnd::Object>(reply)), false);
  }
  void success() { processBuyFundSuccess(); }
  int asked = 0;
};

TEST_F(CashBoxPagesTest, AnUnansweredGiftIsAskedTwiceAndItsAnswerShownOnce) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  auto root = top();
  auto page = CMViewController::create<SilentCoinService>();
  push(page);
  ASSERT_TRUE(until([&] { return !page->shareholderAccount().empty() && !busy(); }));
  page->success();
  ASSERT_TRUE(press("提示信息", 0));
  EXPECT_EQ(page->asked, 1);
  pass(14, 0.5);  // 14.5 s: the pass takes one step past its bound
  EXPECT_EQ(page->asked, 1);
  pass(1, 0.5);
  EXPECT_EQ(page->asked, 2);
  pass(31, 1);
  EXPECT_EQ(page->asked, 2);
  page->answer(0, "10");
  page->answer(0, "10");
  driver.runUntilIdle();
  ASSERT_EQ(cashAlerts().size(), 1u);
  EXPECT_EQ(cashAlerts().front()->contentLabel()->text(), "恭喜您获赠10.00澄光币");
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(YRKCashBox::kGiveCoinAccountKey).value_or(""),
            WTDataHelper::getShareholderByIndex(0)->shareholderAccount);
  pass(1);
  EXPECT_EQ(top(), root);
}

// A gift already granted for the first shareholder account closes the page after the notice.
TEST_F(CashBoxPagesTest, AGiftAlreadyGivenForTheAccountIsNotAskedAgain) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  fnd::UserDefaults::standard().setString(WTDataHelper::getShareholderByIndex(0)->shareholderAccount,
                                          YRKCashBox::kGiveCoinAccountKey);
  auto page = openTradePage<YRKCashBoxBuyFundController>("YRKCashBoxBuyFundController");
  ASSERT_TRUE(until([&] { return !page->shareholderAccount().empty() && !busy(); }));
  page->amountVal()->setText("1000");
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  ASSERT_TRUE(press("申购", 1));
  ASSERT_TRUE(until([&] { return cashAlert("提示信息") != nullptr && !busy(); }));
  ASSERT_TRUE(press("提示信息", 0));
  pass(1);
  EXPECT_EQ(page->giftRequests(), 0);
  EXPECT_NE(top(), page);
}

// A quote that named no price (a suspended fund's): the shareholder account is known, but a
// trade-type-2 order could not be sent, so it is not confirmed (nothing would go).
class QuoteWithoutPrice : public YRKCashBoxBuyFundController {
 public:
  void forgetPrice() { latestPrice_.clear(); }
};

TEST_F(CashBoxPagesTest, NoConfirmationWhileTheQuoteGaveNoPrice) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  auto page = CMViewController::create<QuoteWithoutPrice>();
  push(page);
  ASSERT_TRUE(until([&] { return !page->shareholderAccount().empty() && !busy(); }));
  page->forgetPrice();
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  EXPECT_FALSE(cashAlert("申购"));
  ASSERT_TRUE(cashAlert("提示信息"));
  EXPECT_EQ(cashAlert("提示信息")->contentLabel()->text(), "请稍候，正在获取行情");
  ASSERT_TRUE(press("提示信息", 0));
  page->requestMarket();
  ASSERT_TRUE(until([&] { return !page->latestPrice().empty() && !busy(); }));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  EXPECT_TRUE(cashAlert("申购"));
  EXPECT_EQ(peers.gateway().receivedCount(11116), 0u);
}

// An order whose answer is lost with the connection: sent once, the page closes, and the
// notice says the outcome is unknown (the gateway did book it).
TEST_F(CashBoxPagesTest, ALostAnswerLeavesTheOrderUnknownAndIsNotSentAgain) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  auto page = openTradePage<YRKCashBoxBuyFundController>("YRKCashBoxBuyFundController");
  ASSERT_TRUE(until([&] { return !page->latestPrice().empty() && !busy(); }));
  page->amountVal()->setText("1000");
  peers.gateway().setCloseAfterTaking(11116);
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  ASSERT_TRUE(press("申购", 1));
  ASSERT_TRUE(until([&] { return top() != page && cashAlert("提示信息") != nullptr; }));
  EXPECT_EQ(cashAlert("提示信息")->contentLabel()->text(), std::string("socket网络连接异常") + YRKCashBox::kUnknownOutcome);
  pass(20, 0.5);
  EXPECT_EQ(peers.gateway().receivedCount(11116), 1u);
  EXPECT_EQ(peers.gateway().book().account("880001").positions.count("519888"), 1u);
}

// A broker without an open fund: the prompt, and its button opens the broker list (two open
// brokers a row; the closed one is not listed).
TEST_F(CashBoxPagesTest, ABrokerWithoutRightGetsThePromptAndTheBrokerList) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  fnd::UserDefaults::standard().setString("回环封闭证券", YRKCashBox::kCurrentBrokerKey);
  auto page = openTradePage<YRKCashBoxBuyFundController>("YRKCashBoxBuyFundController");
  auto prompt = cashAlert("提示信息");
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->tag(), YRKCashBoxBuyFundController::kNoRightTag);
  EXPECT_EQ(prompt->contentLabel()->text(), "回环封闭证券暂未开通权限，您可尝试其他券商。");
  ASSERT_TRUE(press("提示信息", 0));
  auto list = topAs<YRKCashBoxQSListController>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->qslist(), (std::vector<std::string>{kBroker, kConcentrated}));
  EXPECT_EQ(list->numberOfRowsInSection(*list->qsTableView(), 0), 1);
  EXPECT_EQ(peers.gateway().receivedCount(11104), 0u);
}

// Eleven open brokers (and a closed one, and a later record of an open name): six rows at 375
// points, names two a row keeping 40 from the edges, the last right side empty. "更换券商" logs
// out, goes back to the trade tab's root and offers the ordinary broker login.
TEST_F(CashBoxPagesTest, TheBrokerListRowsAndTheChangeOfBroker) {
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  auto broker = [](const std::string& name, const char* state) {
    auto fund = std::make_shared<YRKCashBoxQSFundEntity>();
    fund->fundCode = "519888";
    fund->state = state;
    auto b = std::make_shared<YRKCashBoxSecurityCompanyEntity>();
    b->securityCompanyName = name;
    b->fundsInfo = {fund};
    return b;
  };
  YRKCashBoxCatalogue file;
  file.hasBrokers = true;
  std::vector<std::string> open;
  for (int i = 1; i <= 11; ++i) {
    open.push_back(fnd::format("券商%d", i));
    file.brokers.push_back(broker(open.back(), "1"));
    if (i == 3) file.brokers.push_back(broker("关闭券商", "0"));
  }
  file.brokers.push_back(broker("券商2", "1"));
  ASSERT_TRUE(file.write());

  ASSERT_TRUE(logIn());
  show(CMViewController::create<CMViewController>());
  push(CMViewController::create<CMViewController>());
  auto list = CMViewController::create<YRKCashBoxQSListController>();
  push(list);
  EXPECT_EQ(list->title(), "了解详情");
  EXPECT_EQ(list->qslist(), open);
  auto table = list->qsTableView();
  ASSERT_EQ(table->numberOfRowsInSection(0), 6);
  EXPECT_EQ(table->frame(), (gfx::Rect{0, 50, 375, 667 - 44 - WTMenuBases::statusBarHeight() - 130}));
  for (int64_t row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    table->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Middle, false);
    driver.runUntilIdle();
    auto cell = std::dynamic_pointer_cast<YRKCashBoxQSListCell>(table->cellForRowAtIndexPath({0, row}));
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->leftLabel()->text(), open[row * 2]);
    EXPECT_EQ(cell->rightLabel()->text(), row < 5 ? open[row * 2 + 1] : "");
    EXPECT_EQ(cell->leftLabel()->frame(), (gfx::Rect{40, 0, 147.5, 44}));
    EXPECT_EQ(cell->rightLabel()->frame(), (gfx::Rect{187.5, 0, 147.5, 44}));
    EXPECT_EQ(cell->rightLabel()->textAlignment(), gfx::TextAlignment::Right);
  }
  // A row does nothing when tapped.
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withText("券商1"))));
  driver.runUntilIdle();
  EXPECT_EQ(top(), list);

  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setQVLoginSelected(1);
  data.setQVisFirst(true);
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxChangeBroker"))));
  driver.runUntilIdle();
  EXPECT_FALSE(trade().isTradeLogined());
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  EXPECT_EQ(cashShell->tabs, (std::vector<int64_t>{3}));
  EXPECT_EQ(data.QVLoginSelected(), 0);
  EXPECT_FALSE(data.QVisFirst());
}

// ---- redeeming ----

// Only funds the broker offers are listed, in yuan at the catalogue's net value (shares as yuan
// at 国泰君安证券); the redemption goes in shares and closes the page with its notice.
TEST_F(CashBoxPagesTest, ARedemptionListsOfferedFundsInYuanAndCloses) {
  storeCatalogue();
  const fnd::Value records = fnd::Value::array(
      {fnd::Value::dictionary({{"1036", "600100"}, {"1061", "100"}}), fnd::Value::dictionary({{"1036", "519888"}, {"1061", "20"}})});
  const fnd::Value positions = YRKCashBoxSellFundController::sellablePositions(records, kBroker);
  ASSERT_EQ(positions.count(), 1u);
  EXPECT_EQ(positions.at(0).stringFor("FundName"), "回环货币A");
  EXPECT_DOUBLE_EQ(positions.at(0)["AvailableSellFund"].doubleValue(), 2000);
  EXPECT_EQ(positions.at(0)["TradeType"].intValue(), 2);
  EXPECT_EQ(YRKCashBoxSellFundController::sellablePositions(records, "国泰君安证券").count(), 0u);

  ASSERT_TRUE(logIn());
  auto book = peers.gateway().book().account("880001");
  quillon::tradegateway::BookPosition held;
  held.code = "519888";
  held.name = "回环货币A";
  held.shareholder = WTDataHelper::getShareholderByIndex(WTDataHelper::getMatchedRowByAccountType("3"))->shareholderAccount;
  held.accountType = "3";
  held.quantity = held.available = 20;
  held.costCents = 200000;
  book.positions["519888"] = held;
  peers.gateway().book().setAccount("880001", book);

  // The fund's quote keeps the progress display up until it answers.
  peers.gateway().setHoldAnswersOf(11102);
  auto page = openTradePage<YRKCashBoxSellFundController>("YRKCashBoxSellFundController");
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) > 0; }));
  pass(0.5);
  EXPECT_TRUE(busy());
  EXPECT_TRUE(page->shareholderAccount().empty());
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return !page->shareholderAccount().empty() && !busy(); }));
  EXPECT_EQ(page->title(), "赎回");
  EXPECT_EQ(page->productNameVal()->text(), "回环货币A(519888)");
  EXPECT_EQ(page->amountVal()->text(), "2000");
  EXPECT_EQ(page->halfBtn()->titleForState(ui::ControlState::Normal).value_or(""), "半仓 1000");
  EXPECT_EQ(bodyParam(lastBody(11146), "1277"), "500");
  ASSERT_TRUE(driver.tap(*page->halfBtn()));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  ASSERT_TRUE(press("赎回", 1));
  ASSERT_TRUE(until([&] { return top() != page; }));
  EXPECT_EQ(bodyParam(lastBody(11116), "1040"), "10.00");
  EXPECT_EQ(bodyParam(lastBody(11116), "1026"), "1");
  EXPECT_EQ(peers.gateway().book().account("880001").positions.at("519888").available, 10);
  ASSERT_TRUE(cashAlert("提示信息"));
  EXPECT_EQ(cashAlert("提示信息")->contentLabel()->text(), YRKCashBox::kSuccessText);
}

// The fund picker at 375 points: parked below the screen and hidden, it rises until its foot
// meets the screen's; "确定" on another row shows that fund and asks its quote; it rises again.
TEST_F(CashBoxPagesTest, TheFundPickerRisesToTheScreenFootAndChangesTheFund) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  auto book = peers.gateway().book().account("880001");
  const std::string holder =
      WTDataHelper::getShareholderByIndex(WTDataHelper::getMatchedRowByAccountType("3"))->shareholderAccount;
  for (const auto& [code, name, quantity] : {std::tuple<const char*, const char*, int64_t>{"519800", "回环现金宝", 300},
                                             {"519888", "回环货币A", 20}}) {
    quillon::tradegateway::BookPosition held;
    held.code = code;
    held.name = name;
    held.shareholder = holder;
    held.accountType = "3";
    held.quantity = held.available = quantity;
    held.costCents = quantity * 10000;
    book.positions[code] = held;
  }
  peers.gateway().book().setAccount("880001", book);
  auto page = openTradePage<YRKCashBoxSellFundController>("YRKCashBoxSellFundController");
  ASSERT_TRUE(until([&] { return !page->shareholderAccount().empty() && !busy(); }));
  ASSERT_EQ(page->holdPositionData().count(), 2u);
  EXPECT_EQ(page->productNameVal()->text(), "回环现金宝(519800)");
  const size_t quotes = peers.gateway().receivedCount(11102);

  auto picker = page->commonPicker();
  const gfx::Rect screen = ui::Screen::main().bounds();
  ASSERT_EQ(screen.width(), 375);
  auto onScreen = [&] { return picker->convertRectToView(picker->bounds(), nullptr); };
  EXPECT_TRUE(picker->isHidden());
  EXPECT_GE(onScreen().y(), screen.height());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxChooseFund"))));
    EXPECT_FALSE(picker->isHidden());
    pass(1);
    EXPECT_EQ(onScreen(), (gfx::Rect{0, screen.height() - 280, 375, 280}));
    EXPECT_EQ(picker->pickViewData(), (std::vector<std::string>{"回环现金宝", "回环货币A"}));
    EXPECT_EQ(picker->picker()->selectedRowInComponent(0), round);
    picker->picker()->selectRow(1 - round, 0, false);
    ASSERT_TRUE(driver.tap(*picker->confirmButton()));
    pass(1);
    EXPECT_GE(onScreen().y(), screen.height());
    EXPECT_EQ(page->fundCode(), round == 0 ? "519888" : "519800");
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) == quotes + round + 1 && !busy(); }));
  }
  EXPECT_EQ(page->productNameVal()->text(), "回环现金宝(519800)");
  EXPECT_EQ(page->amountVal()->text(), "300");
}

// A failed position list leaves the progress display to its time-out, which says the request
// failed; the page then has no fund to redeem.
TEST_F(CashBoxPagesTest, AFailedPositionListIsLeftToTheProgressTimeOut) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  peers.gateway().refuseNext(11146, "-1", "查询失败");
  auto page = openTradePage<YRKCashBoxSellFundController>("YRKCashBoxSellFundController");
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11146) > 0; }));
  pass(1);
  EXPECT_TRUE(busy());
  EXPECT_FALSE(alertSays("查询失败"));
  ASSERT_TRUE(until([&] { return ui::test::find(ui::test::Query::withText(UIViewController_HUD::kTimeOutText)) != nullptr; }, 10));
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->submitBtn()));
  ASSERT_TRUE(cashAlert("提示信息"));
  EXPECT_EQ(cashAlert("提示信息")->contentLabel()->text(), "您没有可赎回的基金");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
}

// The amount field is the keyboard manager's on both trade pages: a touch outside it closes the
// keyboard.
TEST_F(CashBoxPagesTest, ATouchOutsideTheAmountClosesTheKeyboard) {
  storeCatalogue();
  ASSERT_TRUE(logIn());
  for (const char* name : {"YRKCashBoxBuyFundController", "YRKCashBoxSellFundController"}) {
    SCOPED_TRACE(name);
    auto page = openTradePage<YRKCashBoxFundTradeController>(name);
    ASSERT_TRUE(until([&] { return !busy(); }));
    ASSERT_TRUE(page->amountVal()->becomeFirstResponder());
    pass(1);
    ASSERT_TRUE(driver.tapAt(*page->view(), {300, 500}));
    pass(1);
    EXPECT_FALSE(page->amountVal()->isFirstResponder());
    page->amountVal()->resignFirstResponder();
  }
}

// ---- goldens ----

TEST_F(CashBoxPagesTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  auto matches = [&](const std::string& name) {
    pass(1);  // the progress display's fade ends
    return gfx::test::matchesGolden(ui::renderScreen(1), goldens / name, 8, 0.01);
  };
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    if (trade().isTradeLogined()) resetTradeState();
    for (const char* key : {YRKCashBox::kUpdateFundTimeKey, YRKCashBox::kHomeAdImageUrlKey, YRKCashBox::kAvailableFundKey})
      fnd::UserDefaults::standard().removeObjectForKey(key);
    fnd::UserDefaults::standard().setString(kBroker, YRKCashBox::kCurrentBrokerKey);
    auto home = openHome();
    ASSERT_TRUE(until([&] { return home->profitVal()->text() == "3500 元" && !busy(); }));
    EXPECT_TRUE(matches("CashBoxHomeNew_" + themeName + ".png"));
    ASSERT_TRUE(logIn());
    home->syncData();
    ASSERT_TRUE(until([&] { return !home->isAnimating() && !busy(); }));
    EXPECT_TRUE(matches("CashBoxHomeSynced_" + themeName + ".png"));

    auto buy = openTradePage<YRKCashBoxBuyFundController>("YRKCashBoxBuyFundController");
    ASSERT_TRUE(until([&] { return !buy->shareholderAccount().empty() && !busy(); }));
    EXPECT_TRUE(matches("CashBoxBuy_" + themeName + ".png"));
    ASSERT_TRUE(driver.tap(*buy->submitBtn()));
    for (const auto& a : cashAlerts()) a->alertView()->layer()->removeAllAnimations();
    EXPECT_TRUE(matches("CashBoxBuyConfirm_" + themeName + ".png"));
    ASSERT_TRUE(press("申购", 0));

    fnd::UserDefaults::standard().setString("回环封闭证券", YRKCashBox::kCurrentBrokerKey);
    openTradePage<YRKCashBoxBuyFundController>("YRKCashBoxBuyFundController");
    for (const auto& a : cashAlerts()) a->alertView()->layer()->removeAllAnimations();
    EXPECT_TRUE(matches("CashBoxNoRight_" + themeName + ".png"));
    ASSERT_TRUE(press("提示信息", 0));
    ASSERT_TRUE(topAs<YRKCashBoxQSListController>());
    EXPECT_TRUE(matches("CashBoxBrokers_" + themeName + ".png"));

    fnd::UserDefaults::standard().setString(kBroker, YRKCashBox::kCurrentBrokerKey);
    auto book = peers.gateway().book().account("880001");
    quillon::tradegateway::BookPosition held;
    held.code = held.name = "519888";
    held.shareholder = WTDataHelper::getShareholderByIndex(WTDataHelper::getMatchedRowByAccountType("3"))->shareholderAccount;
    held.accountType = "3";
    held.quantity = held.available = 20;
    held.costCents = 200000;
    book.positions["519888"] = held;
    peers.gateway().book().setAccount("880001", book);
    auto sell = openTradePage<YRKCashBoxSellFundController>("YRKCashBoxSellFundController");
    ASSERT_TRUE(until([&] { return !sell->shareholderAccount().empty() && !busy(); }));
    EXPECT_TRUE(matches("CashBoxSell_" + themeName + ".png"));
    ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("CashBoxChooseFund"))));
    EXPECT_TRUE(matches("CashBoxSellPicker_" + themeName + ".png"));
  }
}

}  // namespace YRKCashBoxPages_test
}  // namespace yrk::trade_test
