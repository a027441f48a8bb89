// The price alerts: the data centre's requests against the loopback alert service (the device's
// push token and no credentials, the extend word sent back, the add, list and delete round trip,
// the quote group); the store's file and display texts; the setting page's input checks, bubble
// hints and saving; the list page's stored and server lists, its refused list, swipe delete,
// layout and add row. Goldens of both pages in both themes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "CustomSlider.h"
#include "Foundation/Clock.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "Foundation/Uuid.h"
#include "MRDCommonInterface3001Subtype300.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "PriceAlertPages.h"
#include "ReplyTestSupport.h"
#include "StockSubPagePeer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerAlerts.h"
#include "UIKit/AlertView.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NotificationSettings.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKDrawingModels.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKPriceAlertListViewController.h"
#include "KeyPadTableView.h"
#include "YRKKeyPadView.h"
#include "YRKkeyPadViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PriceAlert_test {

using quillon::peers::PriceAlertRecord;
using test::waitUntil;
using quillon::peers::PriceAlertService;
using quillon::peers::SubInterfaceFieldReader;
using Record = std::shared_ptr<SubTypeCurrentAlertDataItem>;
using Strings = std::vector<std::string>;

// The token the fixture gives the device and the key under which the tests look up its alerts in
// the service; the two must agree.
constexpr const char* kToken = "device-token-a";

// Every condition defaults to -1, which counts as unset, so a test names only the values it is
// about. The order is high, low, rise, fall, turnover, which differs from the order of the display
// lines.
Record record(const std::string& code, const std::string& name, float high = -1, float low = -1, float rzf = -1,
              float rdf = -1, float rhs = -1, int32_t id = 0) {
  auto r = std::make_shared<SubTypeCurrentAlertDataItem>();
  r->setAlertID(id);
  r->setStockCode(code);
  r->setStockName(name);
  r->setFHighPrice(high);
  r->setFLowPrice(low);
  r->setRZF(rzf);
  r->setRDF(rdf);
  r->setRHS(rhs);
  return r;
}

// The same path a handler takes by default, so the tests, the pages and a plain
// CMPriceAlertHandler() all work on one file.
std::string storePath() { return CommonFileFunc::getDocumentFilePath(CMPriceAlertHandler::kFileName); }

// The fields of the common block of an alert request.
struct Common {
  Strings texts;  // name, pwd, mobile, userID, deviceID
  int8_t terminal = 0;
  std::string version;
};

// The reader moves forward with each call, so the fields have to be taken in the order they were
// sent: five texts, the terminal byte, the version text. Tests that look at what follows this
// block skip it by the same seven reads.
Common commonOf(const quillon::peers::SubInterfaceRequest& request) {
  SubInterfaceFieldReader r(request.data);
  Common c;
  for (int i = 0; i < 5; ++i) c.texts.push_back(r.str());
  c.terminal = r.i8();
  c.version = r.str();
  return c;
}

// Keeps the keys of each call and a copy of the latest cache. The centre holds its delegate
// weakly, so a test must keep its own shared pointer to the recording for as long as it expects
// calls.
class Recording : public CMPriceAlertDataCenterDelegate {
 public:
  // Turned off, this makes the centre pass the delegate over, and calls stays empty.
  bool respondsToDidReceiveData() const override { return answers; }
  void didReceiveData(const fnd::Value& cache) override {
    Strings keys;
    for (const auto& k : cache.keys()) keys.push_back(k.stringValue());
    calls.push_back(keys);
    // The cache is the centre's own dictionary, emptied after the call: keep a copy.
    last = fnd::Value::dictionary();
    last.addEntries(cache);
  }
  bool answers = true;
  std::vector<Strings> calls;
  fnd::Value last;
};

// The pages and the data centre over the real market channel: the whole simulated exchange and
// the alert service on the market server, the device's push token set, a fresh store file.
class PriceAlertPeer : public test::StockSubPagePeer {
 protected:
  // The base goes first because the exchange and the market server are used further down. The
  // extend word starts at 0 so that the first request of a test carries a known value, and the
  // store file is removed so that no alert of an earlier test shows up.
  void SetUp() override {
    StockSubPagePeer::SetUp();
    installSubInterfaceParser();
    service.install(peer);
    YRKApnsPushModule::sharedInstance().setDeviceToken(kToken);
    savedExtend = YRKAppContext::sharedInstance().subExtend();
    YRKAppContext::sharedInstance().setSubExtend(0);
    fnd::fs::remove(storePath());
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    // A fatal check, as the next line looks the code up and dereferences the result.
    ASSERT_FALSE(code.empty());
    name = exchange->security(code)->name;
  }
  void TearDown() override {
    // The page goes before the base is torn down, so it does not outlive the fixture parts it was
    // using.
    page.reset();
    StockSubPagePeer::TearDown();
    // The token and the extend word live in process-wide singletons and would otherwise leak into
    // the next test.
    YRKApnsPushModule::sharedInstance().setDeviceToken("");
    YRKAppContext::sharedInstance().setSubExtend(savedExtend);
    fnd::fs::remove(storePath());
  }
  void releasePage() override { page.reset(); }

  // Waits up to 10 seconds for the request to arrive, then up to one more for the queues to go
  // idle, and last runs what is due on the main loop, so that a prompt answer has been handled on
  // return. The result speaks of the request alone; a test that needs a certain answer waits for
  // its effect.
  bool waitForRequests(int16_t subType, size_t count) {
    const bool ok = waitUntil([&] { return peer.requests(3001, subType).size() >= count; }, 10);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 1);
    fnd::RunLoop::main().runUntilIdle();
    return ok;
  }
  bool waitForCalls(const Recording& r, size_t count) {
    return waitUntil([&] { return r.calls.size() >= count; }, 10);
  }
  quillon::peers::SubInterfacePeer peer{market};
  // The exchange is looked at when the service asks for a name and not when the fixture is built.
  // An unknown code answers nullopt.
  PriceAlertService service{[this](const std::string& c) -> std::optional<std::string> {
    const auto* sec = exchange->security(c);
    if (!sec) return std::nullopt;
    return sec->name;
  }};
  int32_t savedExtend = 0;
  std::string code, name;
  ui::ViewControllerPtr page;
};

// ---- The data centre

TEST_F(PriceAlertPeer, RequestsCarryTheDeviceTokenNoCredentialsAndTheLatestExtend) {
  auto centre = CMPriceAlertDataCenter::create();
  auto delegate = std::make_shared<Recording>();
  centre->setDelegate(delegate);

  // Rise and fall are both 3 and come back as RZF and RDF; -1 stands for a condition that is not
  // set. The keys have to be spelled exactly as here, since the request finds its values by them.
  centre->requestAddPriceAlertWithDic(fnd::Value::dictionary(
      {{"stockCode", code}, {"priceHight", 12.5f}, {"priceLow", -1}, {"ZF", 3}, {"vaildPeriod", 0}, {"DF", 3},
       {"HS", -1}, {"Mine", 0}, {"stockName", name}}));
  ASSERT_TRUE(waitForCalls(*delegate, 1));
  // The call holds one key, that of the reply which caused it.
  EXPECT_EQ(delegate->calls[0], Strings{"300"});
  auto added = delegate->last["300"].objectAs<MRDCommonInterface3001Subtype300>();
  ASSERT_TRUE(added);
  EXPECT_EQ(added->alertStatus(), 0);
  EXPECT_TRUE(centre->dataCache().count() == 0) << "the reply leaves the cache after the call";

  centre->requestCurrentPriceAlertList();
  ASSERT_TRUE(waitForCalls(*delegate, 2));
  auto list = delegate->last["307"].objectAs<MRDCommonInterface3001Subtype307>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->recordItems().size(), 1u);
  const auto& listed = *list->recordItems()[0];
  // The id in the add's reply is the one the list shows and the delete below takes, so a page can
  // store its alert without asking for the list again.
  EXPECT_EQ(listed.alertID(), added->currentAlerID());
  EXPECT_EQ(listed.stockCode(), code);
  EXPECT_EQ(listed.stockName(), name);
  EXPECT_FLOAT_EQ(listed.fHighPrice(), 12.5f);
  EXPECT_FLOAT_EQ(listed.RZF(), 3);
  EXPECT_FLOAT_EQ(listed.RDF(), 3);
  EXPECT_FLOAT_EQ(listed.RHS(), -1);
  EXPECT_EQ(listed.vailidPeriod(), 0) << "validity 0 was written after each percentage";

  // The id goes in as text here and as a number in the next test; both forms have to work.
  centre->requestDeletePriceAlertWithArray(fnd::Value::array({fnd::Value(std::to_string(listed.alertID()))}));
  ASSERT_TRUE(waitForCalls(*delegate, 3));
  EXPECT_EQ(delegate->calls[2], Strings{"301"});
  EXPECT_TRUE(service.alerts(kToken).empty());

  // Keyed by the push token alone: every request names the device and carries no name,
  // password or mobile; the list asks as user "0".
  for (int16_t subType : {300, 307, 301}) {
    auto request = peer.lastRequest(3001, subType);
    ASSERT_TRUE(request);
    const Common c = commonOf(*request);
    EXPECT_EQ(c.texts, (Strings{"", "", "", subType == 307 ? "0" : "", kToken})) << subType;
    EXPECT_EQ(c.terminal, 26);
    // A tag of 2 marks a request that awaits its reply, against 0 for the edit request tested
    // further down.
    EXPECT_EQ(request->resultTag, 2);
  }
  // The extend word goes round: each request brings back the word of the answer before it.
  const auto sent = service.sentExtends();
  // Each step above waited for its reply before the next request went out. Without those waits a
  // request could leave with an older word and the sequence would not hold.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], 0);
  EXPECT_EQ(sent[1], PriceAlertService::kFirstExtend);
  EXPECT_EQ(sent[2], PriceAlertService::kFirstExtend + 1);
}

TEST_F(PriceAlertPeer, EachDeviceSeesOnlyItsOwnAlerts) {
  service.setAlerts(kToken, {PriceAlertRecord{0, code, name, 20}});
  // The other device has an alert on the same security as well, so a list chosen by code instead
  // of by token would be noticed.
  service.setAlerts("device-token-b", {PriceAlertRecord{0, code, name, 30}, PriceAlertRecord{0, "SZ000001", "平安", 9}});
  auto centre = CMPriceAlertDataCenter::create();
  auto delegate = std::make_shared<Recording>();
  centre->setDelegate(delegate);
  centre->requestCurrentPriceAlertList();
  ASSERT_TRUE(waitForCalls(*delegate, 1));
  auto list = delegate->last["307"].objectAs<MRDCommonInterface3001Subtype307>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->recordItems().size(), 1u);
  EXPECT_FLOAT_EQ(list->recordItems()[0]->fHighPrice(), 20);
  // A delete of another device's alert id removes nothing there.
  const int32_t foreign = service.alerts("device-token-b")[0].alertID;
  centre->requestDeletePriceAlertWithArray(fnd::Value::array({fnd::Value(int64_t(foreign))}));
  // The request is still answered although it removes nothing, which is why the delegate is called
  // a second time.
  ASSERT_TRUE(waitForCalls(*delegate, 2));
  EXPECT_EQ(service.alerts("device-token-b").size(), 2u);
  EXPECT_EQ(service.alerts(kToken).size(), 1u);
}

TEST_F(PriceAlertPeer, EmptyDeleteSendsOnlyTheCommonBlockAndSilentDelegatesSeeNothing) {
  auto centre = CMPriceAlertDataCenter::create();
  auto delegate = std::make_shared<Recording>();
  delegate->answers = false;
  centre->setDelegate(delegate);
  centre->requestDeletePriceAlertWithArray(fnd::Value::array());
  ASSERT_TRUE(waitForRequests(301, 1));
  // Skips the common block of five texts, a byte and a text; at the end of it nothing may be left,
  // not even a count of 0.
  SubInterfaceFieldReader r(peer.lastRequest(3001, 301)->data);
  for (int i = 0; i < 5; ++i) r.str();
  r.i8();
  r.str();
  EXPECT_TRUE(r.atEnd()) << "no count for an empty array";
  // The wait above has already let the main queue run, so a call to the silent delegate would have
  // been recorded by now.
  EXPECT_TRUE(delegate->calls.empty());
  EXPECT_EQ(centre->dataCache().count(), 0u);
}

TEST_F(PriceAlertPeer, EditStartsWithTheIdAndAwaitsNoReply) {
  auto centre = CMPriceAlertDataCenter::create();
  // Most conditions are left out, since the test reads no further than the id and the code. The id
  // leads the fields that follow the common block.
  centre->requestEditPriceAlertWithDic(
      fnd::Value::dictionary({{"alertID", 4321}, {"stockCode", code}, {"priceHight", 8.5f}, {"vaildPeriod", 0}}));
  ASSERT_TRUE(waitForRequests(308, 1));
  auto request = peer.lastRequest(3001, 308);
  EXPECT_EQ(request->resultTag, 0);
  SubInterfaceFieldReader r(request->data);
  for (int i = 0; i < 5; ++i) r.str();
  r.i8();
  r.str();
  EXPECT_EQ(r.i32(), 4321);
  EXPECT_EQ(r.str(), code);
}

TEST_F(PriceAlertPeer, QuoteGroupCallsOnceWithBothReplies) {
  auto centre = CMPriceAlertDataCenter::create();
  auto delegate = std::make_shared<Recording>();
  centre->setDelegate(delegate);
  // Adding only collects the two requests; nothing goes out until the group is sent.
  centre->addVirudSecurityAndDynamicDataWith(code);
  centre->sendSecurityAndDynamic();
  ASSERT_TRUE(waitForCalls(*delegate, 1));
  // Waiting for one call would not notice a second one, so the queues are emptied before the calls
  // are counted.
  waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 1);
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_EQ(delegate->calls.size(), 1u);
  EXPECT_EQ(delegate->calls[0], (Strings{"2939", "2940"}));
  EXPECT_TRUE(delegate->last["2939"].objectAs<MRDPackageData2939>());
  EXPECT_EQ(centre->dataCache().count(), 0u);
}

// ---- The store

class PriceAlertStore : public ::testing::Test {
 protected:
  // A name of its own under the temporary directory keeps these tests away from the store in
  // Documents that the page tests use, and away from each other.
  void SetUp() override { path = fnd::fs::joinPath(fnd::Sandbox::tmp(), "alerts-" + fnd::uuidString() + ".plist"); }
  void TearDown() override { fnd::fs::remove(path); }
  static fnd::Value column(size_t n, fnd::Value v) {
    fnd::Value a = fnd::Value::array();
    for (size_t i = 0; i < n; ++i) a.append(v);
    return a;
  }
  // Writes eight columns of three rows, while "mineArr" and "nameArr" get the lengths asked for.
  // That lets a test break one column at a time and leave the rest whole.
  void writeFile(size_t shortMine, size_t nameCount) {
    fnd::Value file = fnd::Value::dictionary();
    for (const char* key : {"alerIDArr", "codeArr", "priceHighArr", "priceLowArr", "zfArr", "vailidArr", "dfArr", "hsArr"})
      file.set(key, column(3, fnd::Value(int64_t(1))));
    file.set("nameArr", column(nameCount, fnd::Value("名")));
    file.set("mineArr", column(shortMine, fnd::Value(int64_t(0))));
    ASSERT_TRUE(fnd::plist::writeFile(path, file));
  }
  std::string path;
};

TEST_F(PriceAlertStore, LoadingTakesWholeRowsAndIgnoresAnEmptyColumn) {
  // Nine good columns do not help: with "mineArr" empty the load stops before it touches the list.
  writeFile(0, 3);
  EXPECT_TRUE(CMPriceAlertHandler(path).listDataArray().empty()) << "an empty array loads nothing";
  // The names give two rows against three elsewhere, so the bound becomes 2 and the third row is
  // dropped whole.
  writeFile(3, 2);
  EXPECT_EQ(CMPriceAlertHandler(path).listDataArray().size(), 2u) << "the shortest array bounds the count";
}

TEST_F(PriceAlertStore, AddingReplacesTheSameSecurityAndSavingKeepsEveryValue) {
  CMPriceAlertHandler store(path);
  store.addPriceAlertItemData(record("SH600000", "浦发银行", 12.5f, -1, 5, 3, -1, 7));
  store.addPriceAlertItemData(record("SZ000001", "平安银行", -1, 9.5f));
  // The same code as the first record with other values and another id: it must take over place 0
  // and not be added as a third.
  store.addPriceAlertItemData(record("SH600000", "浦发银行", 13, -1, -1, -1, -1, 8));
  // A second handler has nothing but the file to go by, so what it shows was really saved.
  CMPriceAlertHandler again(path);
  ASSERT_EQ(again.listDataArray().size(), 2u);
  EXPECT_EQ(again.listDataArray()[0]->alertID(), 8) << "replaced in place";
  EXPECT_FLOAT_EQ(again.listDataArray()[0]->fHighPrice(), 13);
  EXPECT_FLOAT_EQ(again.listDataArray()[1]->fLowPrice(), 9.5f);
  EXPECT_EQ(again.loadPriceAlertDataWithCode("SZ000001")->stockName(), "平安银行");
  EXPECT_EQ(again.getPriceAlertIDWithIndex(0), std::optional<std::string>("8"));
  // With two records, 2 is the first index past the end.
  EXPECT_EQ(again.getPriceAlertIDWithIndex(2), std::nullopt);
  // One index on each side of the valid range; neither may remove a record or change the file,
  // which the fresh handler below confirms.
  again.deletePriceAlertDataWithIndex(-1);
  again.deletePriceAlertDataWithIndex(2);
  EXPECT_EQ(CMPriceAlertHandler(path).listDataArray().size(), 2u);
  // Differing rise and fall survive a round trip.
  CMPriceAlertHandler store2(path);
  store2.addPriceAlertItemData(record("SH600001", "A", -1, -1, 5, 3));
  auto back = CMPriceAlertHandler(path).loadPriceAlertDataWithCode("SH600001");
  EXPECT_FLOAT_EQ(back->RZF(), 5);
  EXPECT_FLOAT_EQ(back->RDF(), 3);
}

TEST(PriceAlertDisplay, ConditionLines) {
  // The cases cover one condition, none by -1, none by 0, and mixtures. Turnover is the last
  // argument of record() and yet gives the first line: rise 5 with turnover 3 shows the turnover
  // line before the rise line.
  struct Case {
    Record r;
    Strings lines;
  } cases[] = {
      {record("C", "N", 12.5f), {"股价高于：12.50"}},
      {record("C", "N"), {"请设置预警条件"}},
      {record("C", "N", 0, 0, 0, 0, 0), {"请设置预警条件"}},
      {record("C", "N", -1, -1, 5, -1, 3), {"日换手率：3.00%", "日涨幅度：5.00%"}},
      {record("C", "N", 11, 9, 2, 4), {"股价高于：11.00", "股价低于：9.00", "日涨幅度：2.00%", "日跌幅度：4.00%"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CMPriceAlertHandler::conditionLines(*c.r), c.lines);
}

// ---- The setting page

class SettingPage : public PriceAlertPeer {
 protected:
  std::shared_ptr<YRKNewPriceAlertSettingVC> open(Record r) {
    auto p = CMViewController::create<YRKNewPriceAlertSettingVC>(std::move(r));
    // Held by the fixture as well, so that TearDown can release it in its own order.
    page = p;
    push(p);
    return p;
  }
  std::shared_ptr<YRKNewPriceAlertSettingVC> openWithQuote() {
    auto p = open(record(code, name));
    // A non-fatal check, because a fatal one cannot be used in a function that returns a value.
    // Tests that read the latest price depend on this wait.
    EXPECT_TRUE(waitUntil([&] { return p->latestPrice().has_value(); }, 10));
    return p;
  }
  // Types `text` into `field` one character at a time, as the keypad does.
  bool type(ui::TextField& field, const std::string& text) {
    field.becomeFirstResponder();
    return driver.typeText(field, text);
  }
  std::string lastMessage(const YRKNewPriceAlertSettingVC& p) {
    // Empty when no alert was shown. An alert stays available after its check, so a message read
    // here can stem from an earlier step.
    return p.shownAlert() ? p.shownAlert()->message() : std::string();
  }
  ui::test::Driver driver;
};

TEST_F(SettingPage, WithoutNotificationsThereAreNoRowsAndSavingDoesNothing) {
  // Switches all notification types off until the end of the test, when the guard puts the former
  // setting back. It has to stand before the page opens, as the page reads the setting to decide
  // on its rows.
  ui::ScopedNotificationTypes off(0);
  auto p = open(record(code, name));
  EXPECT_FALSE(p->pushNotificationOn());
  EXPECT_EQ(p->tableView()->numberOfRowsInSection(0), 0);
  EXPECT_NE(p->footerLabel()->text().find("“设置”—“通知”"), std::string::npos);
  // Refused without a message and without a request: the footer text has already told the user
  // where to turn notifications on.
  p->submitClick();
  EXPECT_FALSE(p->shownAlert());
  EXPECT_TRUE(peer.requests(3001, 300).empty());
}

TEST_F(SettingPage, QuoteFillsTheHeaderAndTargetsAreCheckedAgainstIt) {
  auto p = openWithQuote();
  const double latest = *p->latestPrice();
  EXPECT_EQ(p->newPriceLabel()->text(), "最新价 " + p->newerPrice());
  EXPECT_EQ(p->riseLabel()->text().rfind("涨跌幅 ", 0), 0u);
  // A target has to lie strictly beyond the latest price, so a target equal to it is refused
  // upward and downward alike. The last case has no switch on, which leaves no condition to save.
  struct Case {
    const char* what;
    std::string rise, fall, day;
    bool riseOn, fallOn, dayOn;
    const char* message;  // null: sent
  } cases[] = {
      {"equal upward", p->newerPrice(), "", "", true, false, false, "上涨目标价低于最新"},
      {"equal downward", "", p->newerPrice(), "", false, true, false, "下跌目标价高于最新"},
      {"zero daily", "", "", "0", false, false, true, "涨跌幅设置无效"},
      {"nothing", "", "", "", false, false, false, "您尚未设置任何条件，请设置后再保存！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p->riseTextField()->setText(c.rise);
    p->failTextField()->setText(c.fall);
    p->dayRiseTextField()->setText("");
    // Puts back the colour, which the "0" typed in an earlier case may have left red.
    p->dayRiseTextField()->setTextColor(gfx::Color::black());
    if (!c.day.empty()) {
      // Typed and not just set, so that the field's own input check runs and marks the "0" as it
      // does for a user.
      p->dayRiseTextField()->becomeFirstResponder();
      driver.typeText(*p->dayRiseTextField(), c.day);
      p->dayRiseTextField()->resignFirstResponder();
    }
    // The switches come last because editing moves them: beginning to edit turns a condition on,
    // and ending with an empty field turns it off.
    p->riseTextSwitch()->setOn(c.riseOn);
    p->failTextSwitch()->setOn(c.fallOn);
    p->dayRiseTextSwitch()->setOn(c.dayOn);
    p->submitClick();
    EXPECT_EQ(lastMessage(*p), c.message);
  }
  // Looked at once after all cases, so none of the four refusals may have reached the server.
  EXPECT_TRUE(peer.requests(3001, 300).empty());
  (void)latest;
}

TEST_F(SettingPage, TypingShowsTheDistanceBubbleAndRefusesWrongInput) {
  auto p = openWithQuote();
  const double latest = *p->latestPrice();
  auto& rise = *p->riseTextField();
  rise.becomeFirstResponder();
  EXPECT_TRUE(p->riseTextSwitch()->isOn()) << "editing switches the condition on";
  // A whole number above the latest price, whatever the simulated quote is: 10.37 gives "12", and
  // the bubble then has to show (12 - 10.37) * 100 / 10.37 = 15.72.
  const std::string above = fnd::format("%.0f", std::floor(latest) + 2);
  // Early digits may lie below the price and turn the text red for a moment; what is checked is
  // the state after the last one.
  driver.typeText(rise, above);
  EXPECT_FALSE(p->popImageView()->isHidden());
  EXPECT_EQ(p->popImageView()->label()->text(),
            fnd::format("较当前价涨%@%%", fnd::format("%.2f", (std::stod(above) - latest) * 100 / latest)));
  EXPECT_EQ(rise.textColor(), gfx::Color::black());
  // A letter is refused with a message; a seventh character silently.
  EXPECT_FALSE(p->textFieldShouldChangeCharactersInRangeReplacementString(rise, {}, "a"));
  EXPECT_EQ(lastMessage(*p), "输入出错！");
  // Input of two characters at once is refused as well, although both are digits.
  EXPECT_FALSE(p->textFieldShouldChangeCharactersInRangeReplacementString(rise, {}, "12"));
  // Six characters is the limit, so this field is full.
  rise.setText("123456");
  EXPECT_FALSE(p->textFieldShouldChangeCharactersInRangeReplacementString(rise, {}, "7"));
  // Below the latest price the upward target turns red and the bubble goes.
  rise.setText("");
  driver.typeText(rise, "0");
  EXPECT_EQ(rise.textColor(), gfx::Color::red());
  EXPECT_TRUE(p->popImageView()->isHidden());
  // Focus is dropped while the text is still "0". The text is then emptied and the end of editing
  // reported by hand, so that the page judges an empty field.
  rise.resignFirstResponder();
  rise.setText("");
  p->textFieldDidEndEditing(rise);
  EXPECT_FALSE(p->riseTextSwitch()->isOn()) << "an empty field switches its condition off";
}

TEST_F(SettingPage, InputChecksAgainstALatestPriceOf1_20) {
  // The real quote is awaited first, so that its arrival cannot replace the fixed one filled in
  // below.
  auto p = openWithQuote();
  auto s = std::make_shared<MRDPackageData2939>();
  // Prices travel as whole numbers, and the decimal count says how to scale them: 120 with 2
  // decimals is 1.20.
  s->setDecimal(2);
  s->setCloseprice(100);
  s->setUpStopPrice(110);
  s->setDownStopPrice(90);
  // Beyond the range of 32 bits, so a narrower type anywhere on the way would show.
  s->setCirculatedCapital(5000000000LL);
  auto d = std::make_shared<MRDPackageData2940>();
  d->setNewprice(120);
  d->setVolume(4321);
  p->fillQuote(s, d);
  ASSERT_EQ(p->newerPrice(), "1.20");
  // The detail model holds the quote scaled to prices.
  const auto& m = *p->detailModel();
  EXPECT_EQ(m.precesion(), 2);
  EXPECT_FLOAT_EQ(m.price(), 1.2f);
  EXPECT_FLOAT_EQ(m.lastClose(), 1.0f);
  EXPECT_FLOAT_EQ(m.upStopPrice(), 1.1f);
  EXPECT_FLOAT_EQ(m.downStopPrice(), 0.9f);
  EXPECT_EQ(m.volume(), 4321);
  EXPECT_EQ(m.circulationVolume(), 5000000000LL);
  // The page paints its fields red or black, so a field that is still blue proves the check left
  // the colour alone.
  const gfx::Color untouched = gfx::Color::blue();
  const gfx::Color red = gfx::Color::red(), black = gfx::Color::black();
  // One row is one keystroke: the text before it, what is typed, and what the page must answer. In
  // the first field "1" then "3" makes 13, so the distance is (13 - 1.2) * 100 / 1.2 = 983.33; in
  // the second "0." then "5" makes 0.5 and (1.2 - 0.5) * 100 / 1.2 = 58.33.
  struct Case {
    int row;
    const char* text;
    const char* typed;  // "" is a deletion
    bool accepted;
    gfx::Color colour;
    const char* bubble;   // null: hidden
    const char* message;  // null: none
  } cases[] = {
      {0, "", "1", true, red, nullptr, nullptr},
      {0, "1", "3", true, black, "较当前价涨983.33%", nullptr},
      {0, "1.25", "", true, black, "较当前价涨0.00%", nullptr},  // a deletion to "1.2": not below passes
      {0, "1.3", "", true, red, nullptr, nullptr},               // "1." is below
      {0, "", "", true, untouched, nullptr, nullptr},
      {0, "1.20", "0", true, red, nullptr, nullptr},             // equal is not above
      {1, "0.55", "", true, red, nullptr, nullptr},              // "0.5" after a deletion
      {1, "0.", "5", true, black, "较当前价跌58.33%", nullptr},
      {1, "1.20", "1", true, red, nullptr, nullptr},
      {2, "", "0", true, red, nullptr, nullptr},
      {2, "", "3", true, black, nullptr, nullptr},
      {2, "3", "", true, red, nullptr, nullptr},
      {0, "", "a", false, untouched, nullptr, "输入出错！"},
      {1, "", "12", false, untouched, nullptr, "输入出错！"},
      {2, "123456", "7", false, untouched, nullptr, nullptr},
  };
  // In the order of the row numbers in the table: upward target, downward target, daily change.
  ui::TextField* fields[] = {p->riseTextField().get(), p->failTextField().get(), p->dayRiseTextField().get()};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " + \"" + c.typed + "\" in row " + std::to_string(c.row));
    auto& field = *fields[c.row];
    // Text, colour and bubble are all reset, so that nothing the previous case left behind can
    // satisfy this one.
    field.setText(c.text);
    field.setTextColor(untouched);
    p->popImageView()->setHidden(true);
    // Remembers the alert object and not its message: two refused cases carry the same text, and a
    // new object is what shows that an alert came up again.
    const auto alertBefore = p->shownAlert();
    // Called directly, so the method judges the keystroke and the field keeps its old text;
    // putting the character in is left to the caller.
    EXPECT_EQ(p->textFieldShouldChangeCharactersInRangeReplacementString(field, {}, c.typed), c.accepted);
    EXPECT_EQ(field.textColor(), c.colour);
    EXPECT_EQ(!p->popImageView()->isHidden(), c.bubble != nullptr);
    if (c.bubble) {
      EXPECT_EQ(p->popImageView()->label()->text(), c.bubble);
    }
    const bool newAlert = p->shownAlert() != alertBefore;
    EXPECT_EQ(newAlert, c.message != nullptr);
    if (c.message && newAlert) {
      EXPECT_EQ(p->shownAlert()->message(), c.message);
    }
  }
  // Starting to edit a downward target whose integer part is 0 shows no bubble.
  p->failTextField()->setText("0.5");
  p->popImageView()->setHidden(true);
  p->textFieldDidBeginEditing(*p->failTextField());
  EXPECT_TRUE(p->popImageView()->isHidden());
  p->failTextField()->setText("1.1");
  p->textFieldDidBeginEditing(*p->failTextField());
  // (1.20 - 1.10) * 100 / 1.20 = 8.33. The text shown when editing begins has no percent sign,
  // unlike the one shown while typing.
  EXPECT_EQ(p->popImageView()->label()->text(), "较当前价跌8.33");
}

TEST_F(SettingPage, WithoutAQuoteNoTargetIsComparedWithZero) {
  // A code the exchange does not know, so no price can come back.
  auto p = open(record("SH999999", "无此股"));
  // No callback outstanding means the quote request is over. Without this wait the page would have
  // no price merely because it was too early.
  ASSERT_TRUE(waitUntil([&] { return p->dataCenter()->socketDataRequest()->callBackCount() == 0; }, 10));
  EXPECT_FALSE(p->latestPrice());
  auto& fall = *p->failTextField();
  fall.becomeFirstResponder();
  driver.typeText(fall, "5");
  EXPECT_TRUE(p->popImageView()->isHidden()) << "no distance without a latest price";
  // With nothing to compare against, the number counts as neither right nor wrong and stays black.
  EXPECT_EQ(fall.textColor(), gfx::Color::black());
  // Against a price of 0 an upward target of 8 would pass, so the message below proves that no
  // such comparison is made.
  p->riseTextField()->setText("8");
  p->riseTextSwitch()->setOn(true);
  p->submitClick();
  EXPECT_EQ(lastMessage(*p), YRKNewPriceAlertSettingVC::kNoLatestPrice);
  EXPECT_TRUE(peer.requests(3001, 300).empty());
}

TEST_F(SettingPage, SavingStoresTheAlertAndLeaves) {
  auto p = openWithQuote();
  const double latest = *p->latestPrice();
  // The page lies on top of the fixture's first page, which is the one left at the end.
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  // One above the latest price, and written with two decimals as a user would; the rounding in
  // this text is why the stored value is compared with a tolerance of 0.01.
  p->riseTextField()->setText(fnd::format("%.2f", latest + 1));
  p->riseTextSwitch()->setOn(true);
  // One field serves both directions: the 3 arrives as rise and as fall, while the two conditions
  // left off are sent as -1.
  p->dayRiseTextField()->setText("3");
  p->dayRiseTextSwitch()->setOn(true);
  p->submitClick();
  ASSERT_TRUE(waitUntil([&] { return lastMessage(*p) == YRKNewPriceAlertSettingVC::kSavedMessage; }, 10));
  const auto kept = service.alerts(kToken);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].code, code);
  EXPECT_NEAR(kept[0].high, latest + 1, 0.01);
  EXPECT_FLOAT_EQ(kept[0].rise, 3);
  EXPECT_FLOAT_EQ(kept[0].fall, 3);
  EXPECT_FLOAT_EQ(kept[0].low, -1);
  EXPECT_FLOAT_EQ(kept[0].turnover, -1);
  auto stored = CMPriceAlertHandler().loadPriceAlertDataWithCode(code);
  ASSERT_TRUE(stored);
  // The local record carries the id the server gave out, which a later delete needs.
  EXPECT_EQ(stored->alertID(), kept[0].alertID);
  // Moves time just past the 1.5 second delay, in steps of 0.2.
  pass(1.6, 0.2);
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "the page leaves 1.5 seconds after the answer";
}

TEST_F(SettingPage, RefusedSaveTouchesNoStoreAndAStoredAlertOpensWithItsValues) {
  // Stored before the page opens. The page is given a record without an id or conditions and has
  // to find this one by its code, which the id 77 then shows.
  CMPriceAlertHandler().addPriceAlertItemData(record(code, name, -1, 9.5f, 4, 4, -1, 77));
  service.refuse(300, "服务繁忙");
  auto p = openWithQuote();
  EXPECT_EQ(p->dataItem()->alertID(), 77);
  EXPECT_EQ(p->failTextField()->text(), "9.50");
  EXPECT_TRUE(p->failTextSwitch()->isOn());
  EXPECT_FALSE(p->riseTextSwitch()->isOn());
  EXPECT_EQ(p->dayRiseTextField()->text(), "4.00");
  // Switching the downward target off makes the save differ from the store: had the refused save
  // been written, the 9.5 checked at the end would be gone.
  p->failTextSwitch()->setOn(false);
  p->submitClick();
  ASSERT_TRUE(waitUntil([&] { return lastMessage(*p) == "服务繁忙"; }, 10));
  EXPECT_FLOAT_EQ(CMPriceAlertHandler().loadPriceAlertDataWithCode(code)->fLowPrice(), 9.5f);
}

TEST_F(SettingPage, SwitchFocusesItsFieldScrollingDropsItAndTheForegroundAsksTheQuoteAgain) {
  auto p = openWithQuote();
  // Set in code first, so that the tap is sure to turn the switch on and not off.
  p->riseTextSwitch()->setOn(false);
  ASSERT_TRUE(driver.tap(*p->riseTextSwitch()));
  EXPECT_TRUE(p->riseTextSwitch()->isOn());
  EXPECT_TRUE(p->riseTextField()->isFirstResponder());
  ASSERT_TRUE(driver.drag(*p->tableView(), 0, 80));
  EXPECT_FALSE(p->riseTextField()->isFirstResponder());
  // Counts the packets of all kinds, after the first quote has already arrived; growth after the
  // return to the foreground is the sign of a new request.
  const size_t before = market.receivedPackets().size();
  auto& center = fnd::NotificationCenter::defaultCenter();
  // Leaving comes before returning, the order in which the platform reports a trip to the
  // background.
  center.post(fnd::UIApplicationWillResignActiveNotification);
  center.post(fnd::UIApplicationDidBecomeActiveNotification);
  EXPECT_TRUE(waitUntil([&] { return market.receivedPackets().size() > before; }, 10));
}

// ---- The list page

class ListPage : public PriceAlertPeer {
 protected:
  std::shared_ptr<YRKPriceAlertListViewController> open() {
    auto p = CMViewController::create<YRKPriceAlertListViewController>();
    page = p;
    push(p);
    return p;
  }
  ui::test::Driver driver;
};

TEST_F(ListPage, ShowsTheStoredListAtOnceThenTheServers) {
  CMPriceAlertHandler().addPriceAlertItemData(record("SZ000001", "旧的", 10));
  service.setAlerts(kToken, {PriceAlertRecord{0, code, name, 20, 15, 3, 3, -1}});
  // A server that receives the list request and does not answer keeps the page on its stored list
  // for as long as the checks need.
  quillon::peers::SubInterfaceAnswer silent;
  silent.silent = true;
  peer.setSubtypeAnswer(3001, 307, silent);
  auto p = open();
  EXPECT_EQ(p->title(), "股价预警");
  ASSERT_TRUE(waitForRequests(307, 1));
  EXPECT_EQ(p->titleDataArray(), Strings{"旧的 (SZ000001)"}) << "the store shows before the answer";
  // Installing the service again puts its real answers in place of the silent one, and the next
  // line asks once more.
  service.install(peer);
  p->requestCurAlertList();
  ASSERT_TRUE(waitUntil([&] { return p->titleDataArray() == Strings{name + " (" + code + ")"}; }, 10));
  EXPECT_EQ(p->contentDataArray()[0],
            (Strings{"股价高于：20.00", "股价低于：15.00", "日涨幅度：3.00%", "日跌幅度：3.00%"}));
  // Still one record although the two lists name different securities, so the server's list
  // replaced the stored one and was not merged into it.
  EXPECT_EQ(CMPriceAlertHandler().listDataArray().size(), 1u) << "the server's list is stored";
  auto& table = *p->tableView();
  // The alerts fill the first section; the second holds the single row that adds one.
  EXPECT_EQ(table.numberOfSections(), 2);
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  EXPECT_EQ(table.numberOfRowsInSection(1), 1);
  EXPECT_EQ(YRKAppContext::sharedInstance().subExtend(), service.lastExtend());
}

TEST_F(ListPage, ARefusedListKeepsTheStoredAlerts) {
  CMPriceAlertHandler().addPriceAlertItemData(record(code, name, 10, -1, -1, -1, -1, 5));
  service.refuse(307, "系统维护");
  auto p = open();
  // This also lets the refusal be handled, so the checks below see the page after the bad answer
  // and not before it.
  ASSERT_TRUE(waitForRequests(307, 1));
  EXPECT_EQ(p->contentDataArray().size(), 1u);
  EXPECT_EQ(CMPriceAlertHandler().listDataArray().size(), 1u);
}

TEST_F(ListPage, SwipeDeleteRemovesTheRowOnceTheServerConfirms) {
  service.setAlerts(kToken, {PriceAlertRecord{0, code, name, 20}, PriceAlertRecord{0, "SZ000001", "平安", -1, -1, 5, 5}});
  auto p = open();
  ASSERT_TRUE(waitUntil([&] { return p->contentDataArray().size() == 2; }, 10));
  // Lays the rows out from the final list, since a swipe on a row that is replaced meanwhile would
  // be lost.
  p->tableView()->reloadData();
  fnd::RunLoop::main().runUntilIdle();
  auto row = p->tableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.swipe(*row, ui::test::Driver::Direction::Left));
  ASSERT_TRUE(driver.tapText("删除"));
  ASSERT_TRUE(waitForRequests(301, 1));
  // The row may go once the answer is in, so the page is watched separately from the request.
  ASSERT_TRUE(waitUntil([&] { return p->contentDataArray().size() == 1; }, 10));
  EXPECT_EQ(service.alerts(kToken).size(), 1u);
  EXPECT_EQ(CMPriceAlertHandler().listDataArray().size(), 1u);
  // The index of the swiped row is kept while the request is under way; it tells the page which
  // record the confirmation is for.
  EXPECT_EQ(p->curDelIndex(), 0);
}

TEST_F(ListPage, RowsLayOutTheirLinesTwoToALineAndTheAddRowPresentsTheSearch) {
  service.setAlerts(kToken, {PriceAlertRecord{0, code, name, 20, 15, 3, 3, -1}, PriceAlertRecord{0, "SZ000001", "平安", 11, -1, 2}});
  std::shared_ptr<ui::ViewController> made;
  // The maker is shared by all list pages and captures a local by reference. This guard is
  // declared after that local and so runs before it is destroyed, also when a fatal check leaves
  // the test early.
  struct MakerReset {
    ~MakerReset() { YRKPriceAlertListViewController::setSearchPageMaker(nullptr); }
  } reset;
  YRKPriceAlertListViewController::setSearchPageMaker([&made] {
    made = std::make_shared<ui::ViewController>();
    return made;
  });
  auto p = open();
  ASSERT_TRUE(waitUntil([&] { return p->contentDataArray().size() == 2; }, 10));
  fnd::RunLoop::main().runUntilIdle();
  // Two condition texts share one line: four texts take two lines and 70 points, two take one line
  // and 54, so a further line adds 16.
  EXPECT_EQ(p->heightForRowAtIndexPath(*p->tableView(), {0, 0}), 70);  // four lines
  EXPECT_EQ(p->heightForRowAtIndexPath(*p->tableView(), {0, 1}), 54);
  auto cell = std::dynamic_pointer_cast<CMPriceAlertListCell>(p->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  ASSERT_EQ(cell->subViewArray().size(), 4u);
  // The third text opens the second line, back at the left margin of 15.
  EXPECT_EQ(cell->subViewArray()[2]->frame().y(), 46);
  EXPECT_EQ(cell->subViewArray()[2]->frame().x(), 15);
  EXPECT_GT(cell->subViewArray()[1]->frame().x(), 15);
  // Editing mode by the bar button.
  p->editClick();
  EXPECT_EQ(p->rightBarButton()->titleForState(ui::ControlState::Normal), std::optional<std::string>("完成"));
  p->editClick();
  EXPECT_EQ(p->rightBarButton()->titleForState(ui::ControlState::Normal), std::optional<std::string>("编辑"));
  // The add row is no alert, so it offers no delete even in editing mode.
  EXPECT_FALSE(p->canEditRowAtIndexPath(*p->tableView(), {1, 0}));
  p->didSelectRowAtIndexPath(*p->tableView(), {1, 0});
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(made);
  EXPECT_EQ(nav->viewControllers().size(), 2u) << "presented, not pushed";
  auto shown = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(shown) << "the search page comes in a navigation controller of its own";
  EXPECT_EQ(shown->topViewController(), made);
  // Closed without animation, so that nothing is left presented when the fixture takes the stack
  // down.
  nav->dismissViewController(false);
}


TEST_F(ListPage, TheEditButtonAndAnAlertRowWorkAsTapped) {
  service.setAlerts(kToken, {PriceAlertRecord{0, code, name, 20, 15, 3, 3, -1}, PriceAlertRecord{0, "SZ000001", "平安", 11, -1, 2}});
  auto p = open();
  ASSERT_TRUE(waitUntil([&] { return p->contentDataArray().size() == 2; }, 10));
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(tapBarButton(*p, false));
  EXPECT_TRUE(p->tableView()->isEditing());
  EXPECT_EQ(p->rightBarButton()->titleForState(ui::ControlState::Normal), std::optional<std::string>("完成"));
  ASSERT_TRUE(tapBarButton(*p, false));
  EXPECT_FALSE(p->tableView()->isEditing());
  EXPECT_EQ(p->rightBarButton()->titleForState(ui::ControlState::Normal), std::optional<std::string>("编辑"));
  auto row = p->tableView()->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  // Gives the push animation its time before the top of the stack is read.
  pass(1);
  auto setting = std::dynamic_pointer_cast<YRKNewPriceAlertSettingVC>(nav->topViewController());
  ASSERT_TRUE(setting) << "an alert row pushes its setting page";
  // Row 1 was tapped, so a page that opened the first alert whatever the row would fail here.
  EXPECT_EQ(setting->dataItem()->stockCode(), "SZ000001");
  EXPECT_EQ(setting->riseTextField()->text(), "11.00");
  EXPECT_EQ(setting->dayRiseTextField()->text(), "2.00");
}

TEST_F(ListPage, ScrollingALongListShowsEachRowItsOwnLines) {
  std::vector<PriceAlertRecord> alerts;
  // Sixteen rows are more than fit on the screen, and the turns of four differ in the number of
  // texts, so a reused cell gets a row of another shape.
  for (int i = 0; i < 16; ++i) {
    PriceAlertRecord r{0, fnd::format("SZ0000%02d", i), fnd::format("证券%d", i)};
    // One, five, two or four condition lines by turns.
    r.high = 10.0f + float(i);
    if (i % 4 == 1) r.low = 5, r.rise = 2, r.fall = 3, r.turnover = 1;
    if (i % 4 == 2) r.low = 5;
    if (i % 4 == 3) r.low = 5, r.rise = 2, r.fall = 3;
    alerts.push_back(r);
  }
  service.setAlerts(kToken, alerts);
  auto p = open();
  ASSERT_TRUE(waitUntil([&] { return p->contentDataArray().size() == 16; }, 10));
  fnd::RunLoop::main().runUntilIdle();
  auto& table = *p->tableView();
  auto checkShown = [&](const char* where) {
    SCOPED_TRACE(where);
    for (const auto& c : table.visibleCells()) {
      auto cell = std::dynamic_pointer_cast<CMPriceAlertListCell>(c);
      // The add row's cell is of another class and is passed over.
      if (!cell) continue;
      // The row is worked out from where the cell lies on the table, independent of what the cell
      // shows.
      const auto ip = table.indexPathForRowAtPoint(cell->frame().center());
      ASSERT_TRUE(ip);
      Strings shown;
      // All line labels in the cell are gathered by their tag, so one left from the cell's former
      // row appears as an extra text and breaks the comparison.
      for (const auto& v : cell->contentView()->subviews())
        if (v->tag() >= CMPriceAlertListCell::kFirstLineTag)
          if (auto label = std::dynamic_pointer_cast<ui::Label>(v)) shown.push_back(label->text());
      EXPECT_EQ(shown, p->contentDataArray()[size_t(ip->row)]) << "row " << ip->row;
      EXPECT_EQ(cell->frame().height(), YRKPriceAlertListViewController::rowHeightForLines(shown.size()));
    }
  };
  checkShown("top");
  ASSERT_TRUE(driver.drag(table, 0, -500));
  pass(2, 0.1);
  // Makes sure the drag really moved the list; otherwise the second check would look at the same
  // cells as the first.
  EXPECT_GT(table.contentOffset().y, 200);
  checkShown("scrolled down");
  ASSERT_TRUE(driver.drag(table, 0, 500));
  pass(2, 0.1);
  checkShown("scrolled back");
}

// The add row as a person goes through it: the search page over the list, the security typed and
// its result row tapped, the setting page of that security on the list's stack.
TEST_F(ListPage, TheAddRowLeadsThroughTheSearchToTheSettingPageOfThePickedSecurity) {
  // The navigation on screen as the application's shell answers it: a navigation controller
  // presented over the tab's stack, else that stack.
  class Shell : public YRKProjectShell {
   public:
    std::weak_ptr<ui::NavigationController> tab;
    std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override {
      auto nav = tab.lock();
      if (!nav) return nullptr;
      // While the search is presented its own navigation controller counts as the current one, the
      // situation the price-alert opener has to see through.
      if (auto shown = std::dynamic_pointer_cast<ui::NavigationController>(nav->visibleViewController())) return shown;
      return nav;
    }
  };
  auto shell = std::make_shared<Shell>();
  shell->tab = nav;
  struct Reset {
    // Read when the guard is built, and so before the test's shell is set below. The two hooks are
    // static and are cleared for the same reason: later tests must not meet them.
    std::shared_ptr<YRKProjectShell> saved = YRKProjectContext::sharedInstance().shell();
    ~Reset() {
      YRKPriceAlertListViewController::setSearchPageMaker(nullptr);
      KeyPadTableView::setPriceAlertOpener(nullptr);
      YRKProjectContext::sharedInstance().setShell(saved);
    }
  } reset;
  YRKProjectContext::sharedInstance().setShell(shell);
  fnd::ClassRegistry registry;
  // Besides naming the classes in the local registry, this installs the search page maker and the
  // price-alert opener that the rest of the test runs through.
  registerPriceAlertPages(registry);
  auto p = open();
  ASSERT_TRUE(waitForRequests(307, 1));
  auto add = ui::test::find(*p->view(), ui::test::Query::withText("添加预警"));
  ASSERT_TRUE(add && driver.tap(*add));
  pass(1, 0.1);
  auto searchNav = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(searchNav) << "the search comes modally in a navigation controller of its own";
  auto search = std::dynamic_pointer_cast<YRKkeyPadViewController>(searchNav->topViewController());
  ASSERT_TRUE(search);
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  // Finds a key by its title and taps the middle of its frame on the pad. The layout has to be
  // done first, as the frames are read from it.
  auto press = [&](const std::string& title) {
    auto pad = search->keyPadView();
    pad->layoutIfNeeded();
    for (const auto& key : pad->keys(pad->type()))
      if (key->titleForState(ui::ControlState::Normal).value_or("") == title) {
        const gfx::Rect f = key->frame();
        return driver.tapAt(*pad, {f.x() + f.width() / 2, f.y() + f.height() / 2});
      }
    return false;
  };
  // Drops the two letters of the market, leaving the digits the pad can type: "SH600000" becomes
  // "600000".
  const std::string digits = code.substr(2);
  for (char c : digits) ASSERT_TRUE(press(std::string(1, c))) << c;
  pass(1, 0.1);
  // The search runs in the background, so the main loop is turned on each try until the table
  // shows query results.
  ASSERT_TRUE(waitUntil([&] {
    fnd::RunLoop::main().runUntilIdle();
    return search->queryTable()->state() == 1 && !search->queryTable()->securityQueryData().empty();
  }, 10));
  fnd::RunLoop::main().runUntilIdle();
  auto row = search->queryTable()->ui::TableView::cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(row);
  // Read before the tap, because the search closes on it. It is the code of the first result,
  // whatever that is, and not assumed to be the typed one.
  const std::string picked = search->queryTable()->securityQueryData().at(0)->code();
  ASSERT_TRUE(driver.tap(*row));
  // Time for the search to slide away and for the setting page to be pushed on the stack beneath
  // it.
  pass(1, 0.1);
  EXPECT_FALSE(nav->presentedViewController()) << "the search has closed";
  auto setting = std::dynamic_pointer_cast<YRKNewPriceAlertSettingVC>(nav->topViewController());
  ASSERT_TRUE(setting) << "the setting page goes on the list's stack";
  EXPECT_EQ(setting->dataItem()->stockCode(), picked);
  EXPECT_TRUE(waitUntil([&] { return setting->latestPrice().has_value(); }, 10)) << "it shows the picked security's quote";
}

// ---- The labelled slider

class SliderTest : public ::testing::Test {
 protected:
  class Listener : public CustomSliderDelegate {
   public:
    bool respondsToCustomSliderValueChanged() const override { return answers; }
    void customSliderValueChanged(CustomSlider&, double value) override { values.push_back(value); }
    bool answers = true;
    std::vector<double> values;
  };
  void SetUp() override {
    // Starts without windows of an earlier test, which could otherwise take the touches.
    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    // The screen size is set before the window is made. The sizes and touch points below rely on
    // it, and the former values are put back in TearDown.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    root = std::make_shared<ui::ViewController>();
    ui::setRootViewController(*window, root);
    slider = std::make_shared<CustomSlider>(gfx::Rect{20, 100, 335, 40}, "0%", gfx::Color::red(), "10%",
                                            gfx::Color::blue());
    root->view()->addSubview(slider);
    slider->setDelegate(listener);
    driver.runUntilIdle();
  }
  void TearDown() override {
    if (window) ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
  }
  // Time stands still unless the driver moves it, so the gestures do not depend on the speed of
  // the machine.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  ui::ViewControllerPtr root;
  std::shared_ptr<CustomSlider> slider;
  // Owned by the fixture because the slider keeps its delegate weakly; a temporary would be gone
  // before the first touch.
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(SliderTest, LaysOutTheBarOverTwoEndTexts) {
  // A height of 40 is split into halves of 20, the slider above and the texts below.
  EXPECT_EQ(slider->slider()->frame(), (gfx::Rect{0, 0, 335, 20}));
  const auto& left = *slider->leftLabel();
  const auto& right = *slider->rightLabel();
  EXPECT_EQ(left.frame(), (gfx::Rect{0, 20, 30, 20}));
  EXPECT_EQ(right.frame(), (gfx::Rect{305, 20, 30, 20}));
  EXPECT_EQ(left.text(), "0%");
  EXPECT_EQ(right.text(), "10%");
  EXPECT_EQ(left.textAlignment(), gfx::TextAlignment::Left);
  EXPECT_EQ(right.textAlignment(), gfx::TextAlignment::Right);
  EXPECT_EQ(left.textColor(), gfx::Color::red());
  EXPECT_EQ(right.textColor(), gfx::Color::blue());
  EXPECT_EQ(left.font(), gfx::Font::font("Helvetica", 12));
  EXPECT_EQ(right.font(), gfx::Font::font("Helvetica", 12));
}

TEST_F(SliderTest, DraggingTellsTheDelegateAlsoFromJustOutsideTheBar) {
  ASSERT_TRUE(driver.dragFrom(*slider, {20, 10}, 150, 0));
  ASSERT_FALSE(listener->values.empty());
  // The value told last must equal the value the slider ended on.
  EXPECT_DOUBLE_EQ(listener->values.back(), slider->slider()->value());
  EXPECT_GT(slider->slider()->value(), 0.3);
  // A finger 8 points above the bar still takes it; 12 points above is beside it.
  const double before = slider->slider()->value();
  listener->values.clear();
  // In window terms 8 points above the slider's top edge at y = 100; for the slider that is (330,
  // -8), inside the margin of 10.
  ASSERT_TRUE(driver.tapAt(*root->view(), {20 + 330, 100 - 8}));
  EXPECT_DOUBLE_EQ(slider->slider()->value(), 1.0);
  EXPECT_EQ(listener->values.size(), 1u);
  EXPECT_NE(before, 1.0);
  EXPECT_FALSE(slider->hitTest({330, -12}));
  // A delegate that does not answer the operation hears nothing.
  listener->answers = false;
  listener->values.clear();
  // This point lies over the left end text, which takes no touches, so the slider jumps to its
  // start.
  ASSERT_TRUE(driver.tapAt(*slider, {5, 38}));
  EXPECT_DOUBLE_EQ(slider->slider()->value(), 0.0);
  EXPECT_TRUE(listener->values.empty());
}

// ---- Gallery

// The setting page with a quote of 10.00 (previous close 9.50) and an upward target of 10.8
// typed: the bubble shows the distance.
class BubbleSettingPage : public YRKNewPriceAlertSettingVC {
 public:
  // Starts with a daily change of 3 both ways, so that these fields are filled in the picture.
  BubbleSettingPage() : YRKNewPriceAlertSettingVC(record("SH600000", "浦发银行", -1, -1, 3, 3)) {}
  void viewDidAppear(bool animated) override {
    // The base runs first; the fixed quote then goes over whatever the page has set up by itself.
    YRKNewPriceAlertSettingVC::viewDidAppear(animated);
    auto s = std::make_shared<MRDPackageData2939>();
    s->setDecimal(2);
    s->setCloseprice(950);
    auto d = std::make_shared<MRDPackageData2940>();
    d->setNewprice(1000);
    fillQuote(s, d);
    tableView()->layoutIfNeeded();
    auto& field = *riseTextField();
    // The gallery's store holds an alert of 10.8 for this security, so the field may already be
    // filled and is emptied before typing.
    field.setText("");
    // Turned on by hand, since the field is fed without gaining focus and no start of editing does
    // it.
    riseTextSwitch()->setOn(true);
    // Each character passes the page's check and is then added here, as the keypad would do. At
    // "10.8" the distance is (10.8 - 10) * 100 / 10 = 8.00.
    for (const char* c : {"1", "0", ".", "8"}) {
      if (textFieldShouldChangeCharactersInRangeReplacementString(field, {}, c)) field.setText(field.text() + c);
    }
  }
};

template <class Page>
ui::ViewControllerPtr inNavigation() {
  // A fresh store with three fixed alerts is written before the page is made, so the page finds
  // them on opening and the picture is the same on each run.
  fnd::fs::remove(storePath());
  CMPriceAlertHandler store;
  store.addPriceAlertItemData(record("SH600000", "浦发银行", 10.8f, 9.2f, 3, 3, -1, 1));
  store.addPriceAlertItemData(record("SZ000001", "平安银行", -1, -1, 5, -1, 2.5f, 2));
  store.addPriceAlertItemData(record("SZ300750", "宁德时代", 260, -1, -1, -1, -1, 3));
  auto page = CMViewController::create<Page>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  // Asking for the view makes it load, before the theme styles the bar.
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  return nav;
}

QUILLON_GALLERY_PAGE(PriceAlert, AlertList, (inNavigation<YRKPriceAlertListViewController>));
QUILLON_GALLERY_PAGE(PriceAlert, SettingWithBubble, (inNavigation<BubbleSettingPage>));
QUILLON_GALLERY_PAGE(PriceAlert, LabelledSlider, quillon::gallery::galleryViewPage([](const gfx::Rect& bounds) {
                       auto box = std::make_shared<ui::View>(bounds);
                       auto slider = std::make_shared<CustomSlider>(gfx::Rect{20, 100, bounds.width() - 40, 40}, "0%",
                                                                    gfx::Color::fromRGB(151, 151, 151), "10%",
                                                                    gfx::Color::fromRGB(255, 165, 49));
                       // Puts the ball away from both ends, so that the picture shows the bar on
                       // either side of it.
                       slider->slider()->setValue(0.35);
                       box->addSubview(slider);
                       return box;
                     }));

}  // namespace PriceAlert_test
}  // namespace yrk
