// The cash-box fund list read from the loopback cash-box server (the document and its malformed
// variants), and the cash box's alert: its layout, its buttons and its look in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CMViewController.h"
#include "CashBoxFundServer.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Graphics/testing/ImageCompare.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCashBoxAlertView.h"
#include "YRKCashBoxFundListParser.h"
#include "YRKHTTPDataRequest.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::YRKCashBox_test {

using quillon::peers::CashBoxFundServer;

// Each test gets its own running server. The flag is read back through rsp after parse() returns,
// so a second parse() in the same test replaces the dictionary the first one wrote to.
class CashBoxFundListTest : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test runs against a server that did
  // not start; TearDown still runs.
  void SetUp() override { ASSERT_TRUE(server.start()); }
  void TearDown() override { server.stop(); }

  // The body of `path`, parsed into a fresh parser with a response dictionary whose flag is 0.
  std::shared_ptr<YRKCashBoxFundListParser> parse(const char* path) {
    // The fetch is synchronous, so the parser is already filled when parse() returns. The check on
    // the next line has to be an EXPECT, because ASSERT macros cannot be used in a function that
    // returns a value; a failed fetch goes on with empty bytes.
    const auto body = JSONFormatFunc::synGetDataFromUrl(server.urlFor(path));
    EXPECT_TRUE(body.has_value()) << path;
    auto parser = std::make_shared<YRKCashBoxFundListParser>();
    // The flag starts at 0, so a 1 read afterwards can only have been written by the parser. A new
    // dictionary per call keeps one case's result out of the next.
    rsp = fnd::Value::dictionary({{"responseFlag", 0}});
    parser->parseFromData(body.value_or(fnd::Bytes{}), rsp);
    return parser;
  }

  CashBoxFundServer server;
  fnd::Value rsp;
};

TEST_F(CashBoxFundListTest, TheDocumentFillsFundsAndBrokersInOrder) {
  auto p = parse(CashBoxFundServer::kListPath);
  EXPECT_EQ(rsp.intFor("responseFlag"), 1);
  // The image address carries an "?ivs=" suffix with a value from the document, while the link
  // address on the next line is taken as it stands.
  EXPECT_EQ(p->homeFundImageUrl(), server.urlFor("/cashbox/home.png") + "?ivs=3");
  EXPECT_EQ(p->homeImageLinkUrl(), server.urlFor("/cashbox/intro.html"));
  // The size is asserted, not expected, because the lines below index into the list and would read
  // past its end if it were short.
  ASSERT_EQ(p->fundItems().size(), 3u);
  const auto& first = *p->fundItems()[0];
  EXPECT_EQ(first.fundName, "回环货币A");
  EXPECT_EQ(first.fundCode, "519888");
  EXPECT_EQ(first.netAssetValue, "100.0000");
  EXPECT_EQ(first.netDate, "2026-12-18");
  EXPECT_EQ(first.yearReturnRatio, "3.5");
  EXPECT_EQ(first.state, "0");
  // Codes must stay texts: read as a number, "000719" would lose its leading zeros.
  EXPECT_EQ(p->fundItems()[2]->fundCode, "000719");

  ASSERT_EQ(p->securityCompanyItems().size(), 3u);
  const auto& broker = *p->securityCompanyItems()[0];
  EXPECT_EQ(broker.securityCompanyName, "回环证券");
  ASSERT_EQ(broker.fundsInfo.size(), 2u);
  const auto& traded = *broker.fundsInfo[0];
  EXPECT_EQ(traded.fundCode, "519888");
  // Within one traded fund the trade type is a number and the units are floats, while state and
  // market type stay texts, so the expected kinds differ line by line.
  EXPECT_EQ(traded.tradeType, 2);
  EXPECT_FLOAT_EQ(traded.buyUnit, 0.01f);
  EXPECT_FLOAT_EQ(traded.sellUnit, 0.01f);
  EXPECT_EQ(traded.marketType, "1");
  EXPECT_EQ(traded.state, "1");
  EXPECT_EQ(traded.queryFunctionId, "11134");
  EXPECT_EQ(p->securityCompanyItems()[1]->securityCompanyName, "回环集中证券");
  EXPECT_EQ(p->securityCompanyItems()[1]->fundsInfo.size(), 1u);
}

TEST_F(CashBoxFundListTest, NumbersReadAsTheirTextsAndUnits) {
  auto p = parse(CashBoxFundServer::kNumbersPath);
  ASSERT_EQ(p->fundItems().size(), 3u);
  // A number has no trailing zeros to keep, so the text is "100" here, where the list document
  // gives "100.0000".
  EXPECT_EQ(p->fundItems()[0]->netAssetValue, "100");
  EXPECT_EQ(p->fundItems()[1]->netAssetValue, "1");
  // at() throws when a list is too short, which fails the test instead of reading out of bounds.
  const auto& traded = *p->securityCompanyItems().at(0)->fundsInfo.at(0);
  EXPECT_EQ(traded.tradeType, 2);
  EXPECT_FLOAT_EQ(traded.buyUnit, 0.01f);
  EXPECT_FLOAT_EQ(traded.sellUnit, 0.01f);
}

// Malformed and partial documents: what each leaves behind.
TEST_F(CashBoxFundListTest, PartialAndMalformedDocuments) {
  // One row per document: the expected flag, the image address and the two list sizes. The link
  // address is empty in all four cases, so it has no column.
  struct Case {
    const char* path;
    int64_t flag;
    const char* imageUrl;
    size_t funds;
    size_t brokers;
  };
  // The flag tells an unreadable document from a partial one: the first two leave it at 0 with
  // empty lists, the other two set it to 1 and keep all three funds and brokers. Without a header
  // the image address is empty, but with a header that has no images the suffix is still added,
  // giving "?ivs=" alone.
  const Case cases[] = {
      {CashBoxFundServer::kArrayPath, 0, "", 0, 0},
      {CashBoxFundServer::kBrokenPath, 0, "", 0, 0},
      {CashBoxFundServer::kNoHeaderPath, 1, "", 3, 3},
      {CashBoxFundServer::kNoImagesPath, 1, "?ivs=", 3, 3},
  };
  for (const auto& c : cases) {
    // The trace adds the path to each failure message, since the same five checks run for every
    // document.
    SCOPED_TRACE(c.path);
    auto p = parse(c.path);
    EXPECT_EQ(rsp.intFor("responseFlag"), c.flag);
    EXPECT_EQ(p->homeFundImageUrl(), c.imageUrl);
    EXPECT_EQ(p->homeImageLinkUrl(), "");
    EXPECT_EQ(p->fundItems().size(), c.funds);
    EXPECT_EQ(p->securityCompanyItems().size(), c.brokers);
  }
}

// Keys missing inside a record read as empty texts and zero numbers; lists missing under "data"
// give empty lists; values of other kinds are no texts.
TEST(CashBoxFundListRecords, MissingAndMistypedValues) {
  // The first fund holds an array, a dictionary and a null where texts belong, and the second has
  // only a number. The first broker mixes numbers and texts in its units, and the second has no
  // "buys" list at all.
  const std::string body =
      R"({"data": {"funds": [{"fname": ["a", "b"], "fcode": {"x": 1}, "jjjz": null}, {"jjjz": 1.0234}],)"
      R"( "fundsInfo": [{"bname": "B", "buys": [{"jjdm": 1, "sgdw": "x"}, {"cz": "2", "sgdw": 100, "shdw": "0.01"}]},)"
      R"( {"bname": "C"}]}})";
  YRKCashBoxFundListParser p;
  // This dictionary starts without a "responseFlag" key, so the parser has to add the key and not
  // just change it.
  fnd::Value rsp = fnd::Value::dictionary();
  p.parseFromData(fnd::Bytes(body.begin(), body.end()), rsp);
  EXPECT_EQ(rsp.intFor("responseFlag"), 1);
  ASSERT_EQ(p.fundItems().size(), 2u);
  EXPECT_EQ(p.fundItems()[1]->netAssetValue, "1.0234");
  // An array is the exception among the mistyped values: its elements are joined with a comma, so
  // ["a", "b"] reads as "a,b", while the dictionary and the null below read as empty texts.
  EXPECT_EQ(p.fundItems()[0]->fundName, "a,b");
  EXPECT_EQ(p.fundItems()[0]->fundCode, "");
  EXPECT_EQ(p.fundItems()[0]->netAssetValue, "");
  ASSERT_EQ(p.securityCompanyItems().size(), 2u);
  // Here "jjdm" is the number 1 and becomes the text "1", the absent "cz" gives trade type 0, and
  // the unit "x" is no number and gives 0.
  const auto& fund = *p.securityCompanyItems()[0]->fundsInfo.at(0);
  EXPECT_EQ(fund.fundCode, "1");
  EXPECT_EQ(fund.tradeType, 0);
  EXPECT_EQ(fund.buyUnit, 0.0f);
  // Numbers are accepted in either form: the text "2" gives trade type 2, the number 100 gives 100
  // and the text "0.01" gives 0.01.
  const auto& units = *p.securityCompanyItems()[0]->fundsInfo.at(1);
  EXPECT_EQ(units.tradeType, 2);
  EXPECT_FLOAT_EQ(units.buyUnit, 100.0f);
  EXPECT_FLOAT_EQ(units.sellUnit, 0.01f);
  // A broker without a "buys" list is still listed, only with no funds.
  EXPECT_TRUE(p.securityCompanyItems()[1]->fundsInfo.empty());

  const std::string noLists = R"({"data": {}})";
  YRKCashBoxFundListParser q;
  // The response passed here is a default-constructed value and not a dictionary, so the parser
  // must also cope with having nowhere to put its flag.
  q.parseFromData(fnd::Bytes(noLists.begin(), noLists.end()), fnd::Value());
  EXPECT_TRUE(q.fundItems().empty());
  EXPECT_TRUE(q.securityCompanyItems().empty());
}

// The HTTP request layer finds the parser by its class name and takes the reply as a success.
TEST_F(CashBoxFundListTest, TheRequestLayerParsesWithTheClassByName) {
  // The classes must be registered before the request is sent, because the request names its
  // parser only by the string "YRKCashBoxFundListParser".
  registerCashBoxClasses(fnd::ClassRegistry::shared());
  auto request = YRKDataRequest::create<YRKHTTPDataRequest>();
  std::shared_ptr<YRKCashBoxFundListParser> parsed;
  bool failed = false;
  request->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson({}, server.urlFor(CashBoxFundServer::kListPath), "YRKCashBoxFundListParser"),
      nullptr, [&](const fnd::Value& parser) { parsed = parser.objectAs<YRKCashBoxFundListParser>(); },
      [&](const fnd::Value&) { failed = true; });
  // Waiting for either outcome lets a failed request end the wait at once instead of running into
  // the time limit; the next assertion then tells the two apart.
  ASSERT_TRUE(test::waitUntil([&] { return parsed || failed; }, 10));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->fundItems().size(), 3u);
  // The callbacks hold references to the locals parsed and failed, so the request is dropped and
  // the queues are drained before those locals go out of scope.
  request.reset();
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
}

// ---- the alert ----

class AlertRoot : public CMViewController {
  FND_CLASS(AlertRoot)
 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("现金宝");
  }
};

// Stands in for the application shell: the alert is expected to land in the view of the root
// controller returned here, which is what shown() in the fixture checks.
class AlertShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> rootViewController() const override { return root; }
  std::shared_ptr<ui::ViewController> root;
};

// Records the pressed indices in order. Setting answers to false makes it a delegate that declines
// the call, so one object serves both halves of the press test.
class Clicks : public YRKCashBoxAlertViewDelegate {
 public:
  bool respondsToClickAlertView() const override { return answers; }
  void clickAlertView(YRKCashBoxAlertView&, int64_t index) override { pressed.push_back(index); }
  bool answers = true;
  std::vector<int64_t> pressed;
};

class CashBoxAlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    // The frames expected below are worked out for a 375 by 667 screen, so the size is fixed
    // before the window and any alert are made. The old size is saved above because the metrics
    // outlast the test.
    ui::Screen::setMetrics({375, 667}, 1);
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    shell->root = CMViewController::create<AlertRoot>();
    ui::setRootViewController(*window, shell->root);
    YRKProjectContext::sharedInstance().setShell(shell);
    driver.runUntilIdle();
  }
  void TearDown() override {
    // The root controller and the shell are taken out of the shared state before the window goes,
    // so the next test does not find this one's objects.
    ui::setRootViewController(*window, nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
  }
  bool shown(const YRKCashBoxAlertView& alert) const { return alert.superview() == shell->root->view(); }

  ui::test::Driver driver;
  std::shared_ptr<AlertShell> shell = std::make_shared<AlertShell>();
  std::shared_ptr<ui::Window> window;
  gfx::Size saved;
};

// Button frames for one, two and three titles: equal gaps on every side of the row.
TEST_F(CashBoxAlertTest, ButtonsSpreadWithEqualGaps) {
  // The buttons are 100 wide, so for n of them the gap is (335 - 100n) / (n + 1). Two give 135 / 3
  // = 45, and the second starts at 45 + 100 + 45 = 190; three give 35 / 4 = 8.75. No titles give
  // no buttons.
  struct Case {
    std::vector<std::string> titles;
    std::vector<double> xs;
  };
  // The panel is 375 - 40 = 335 wide.
  const Case cases[] = {
      {{"确定"}, {117.5}},
      {{"取消", "确定"}, {45, 190}},
      {{"a", "b", "c"}, {8.75, 117.5, 226.25}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titles.size());
    auto alert = YRKCashBoxAlertView::create("申购", "确认申购?", c.titles);
    EXPECT_EQ(alert->frame(), (gfx::Rect{0, 0, 375, 667}));
    // The panel is centred: 20 is left on each side, and (667 - 175) / 2 = 246 above it.
    EXPECT_EQ(alert->alertView()->frame(), (gfx::Rect{20, 246, 335, 175}));
    ASSERT_EQ(alert->buttons().size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_DOUBLE_EQ(alert->buttons()[i]->frame().x(), c.xs[i]);
      EXPECT_EQ(alert->buttons()[i]->frame().y(), 125);
      // The tag equals the button's place in the titles, the same number the delegate is expected
      // to receive in the press test.
      EXPECT_EQ(alert->buttons()[i]->tag(), static_cast<int64_t>(i));
      EXPECT_EQ(alert->buttons()[i]->titleForState(ui::ControlState::Normal).value_or(""), c.titles[i]);
    }
  }
  auto blank = YRKCashBoxAlertView::create("", "", {"确定"});
  EXPECT_EQ(blank->titleLabel()->text(), "");
  EXPECT_EQ(blank->contentLabel()->text(), "");
  EXPECT_TRUE(YRKCashBoxAlertView::confirmButtonImage());
}

// A press tells a delegate that answers, then the overlay leaves; the panel pops in on show;
// a tap outside the panel leaves it up.
TEST_F(CashBoxAlertTest, PressTellsTheDelegateAndHides) {
  auto clicks = std::make_shared<Clicks>();
  auto alert = YRKCashBoxAlertView::create("赎回", "确认赎回?", {"取消", "确定"});
  alert->setDelegate(clicks);
  alert->show();
  ASSERT_TRUE(shown(*alert));
  EXPECT_TRUE(alert->alertView()->layer()->animationForKey("popIn"));
  // The point (5, 5) lies on the overlay but outside the panel, which starts at (20, 246).
  driver.tapAt(*alert, {5, 5});
  EXPECT_TRUE(shown(*alert));
  ASSERT_TRUE(driver.tap(*alert->buttons()[1]));
  EXPECT_EQ(clicks->pressed, (std::vector<int64_t>{1}));
  EXPECT_FALSE(shown(*alert));

  // A delegate that does not answer is not called; the alert still goes.
  clicks->answers = false;
  auto notice = YRKCashBoxAlertView::create("提示信息", "已提交", {"确定"});
  notice->setDelegate(clicks);
  notice->show();
  ASSERT_TRUE(driver.tap(*notice->buttons()[0]));
  // The count is still the one press from the first alert, which shows that the second press was
  // not reported.
  EXPECT_EQ(clicks->pressed.size(), 1u);
  EXPECT_FALSE(shown(*notice));
}

TEST_F(CashBoxAlertTest, GoldensOfTheAlert) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by all tests, so this guard is set up before the loop changes the
  // theme and restores it at the end of the scope.
  const trade_test::ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme is switched before the alert is created, so the alert is built with that theme's
    // look.
    themes.changeThemeWithIndex(theme);
    auto alert = YRKCashBoxAlertView::create("申购", "申购金额：1000.00元\n基金名称：回环货币A", {"取消", "确定"});
    alert->show();
    // Showing the alert starts its pop-in animation; without removing it the picture could catch
    // the panel partway through.
    alert->alertView()->layer()->removeAllAnimations();
    driver.runUntilIdle();
    const std::string name = "CashBoxAlert_" + themeName + ".png";
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / name, 8, 0.01)) << name;
    // The light alert has to leave before the dark pass, or it would still be on the screen when
    // that picture is taken.
    alert->hide();
  }
}

}  // namespace yrk::YRKCashBox_test
