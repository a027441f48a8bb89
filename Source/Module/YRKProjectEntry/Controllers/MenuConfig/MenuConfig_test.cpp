// The menu configuration: the guard's table of call kinds, the left-menu configuration
// downloaded from the loopback JSON peer (client header, array form, cache, malformed documents,
// retries) and the live-room flags, and the grouped menu page's download, cache and taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"
#include "JsonHttpServer.h"
#include "UIKit/AlertController.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKMenuConfigGuard.h"
#include "YRKLoginCallbackPage.h"
#include "YRKMenuJumps.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKStockConfigManager.h"
#include "YRKStockLeftMenuViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace MenuConfig_test {

using fnd::Value;
using Strings = std::vector<std::string>;
namespace G = YRKMenuConfigGuard;

// The two hosts are the ones web addresses are checked against; newsServer matters to icons alone.
// The default port 8080 serves the guard tests, while StockConfigTest passes the address its peer
// is really listening on.
G::Policy testPolicy(const std::string& newsServer = "http://127.0.0.1:8080") {
  return G::Policy{{"m.yrk.example", "live.yrk.example"}, newsServer};
}

// The default icon is a server-relative path, which the icon rule accepts, so a case meets that
// rule only when it gives an icon of its own.
Value entry(const std::string& name, const std::string& callurl, const std::string& icon = "/wap/i/a.png") {
  return Value::dictionary({{"menuname", name}, {"callurl", callurl}, {"imagepath", icon}, {"countid", 0}});
}

// The config goes in unchecked, so a test can also wrap a text here to build a malformed document.
Value document(Value config) { return Value::dictionary({{"data", Value::dictionary({{"config", config}})}}); }

// Names come out in list order, so comparing them pins the order of the kept entries as well as
// which ones were kept.
Strings names(const Value& config) {
  Strings out;
  for (const Value& e : config.items()) out.push_back(e["menuname"].str());
  return out;
}

// --- Guard

TEST(MenuConfigGuard, CallKinds) {
  // Some rows sit on either side of a limit: "134" is the last function id and "135" the first
  // number refused, while the twenty-digit number is refused by its length before it is converted,
  // so it cannot overflow. The SP+ rows are judged by what follows their first question mark.
  struct Case {
    const char* callurl;
    G::CallKind kind;
  } cases[] = {
      {"", G::CallKind::None},
      {"0", G::CallKind::FunctionId},
      {"134", G::CallKind::FunctionId},
      {"135", G::CallKind::Refused},
      {"99999999999999999999", G::CallKind::Refused},
      {"yrk_browser_url&goto=0&screen=191", G::CallKind::BrowserLink},
      {"yrk_browser_url&url=https%3A%2F%2Fm.yrk.example%2Fa", G::CallKind::BrowserLink},
      {"yrk_browser_url&url=https%3A%2F%2Fevil.example%2Fa", G::CallKind::Refused},
      // The command reads what the guard reads: a second "url" (the command would take the
      // later), a look-alike name before the real one, the outside kits' addresses.
      {"yrk_browser_url&goto=1&screen=136&url=https://m.yrk.example/a&url=https://evil.example/b",
       G::CallKind::Refused},
      {"yrk_browser_url&goto=1&screen=136&curl=https://evil.example/b&url=https://m.yrk.example/a",
       G::CallKind::BrowserLink},
      {"yrk_browser_url&goto=0&screen=190&configUrl=https://evil.example/c", G::CallKind::Refused},
      {"yrk_browser_url&goto=0&screen=190&configUrl=https%3A%2F%2Fm.yrk.example%2Fc", G::CallKind::BrowserLink},
      {"yrk_browser_url&goto=0&screen=179&channel_url=https://evil.example/k", G::CallKind::Refused},
      {"yrk_browser_url&goto=0&screen=179&channel_url=https://m.yrk.example/k", G::CallKind::BrowserLink},
      {"yrk_browser_urlx", G::CallKind::Refused},
      {"https://m.yrk.example/wap/a.html?YRKSPECIAL=1", G::CallKind::WebAddress},
      {"https://M.YRK.EXAMPLE/a", G::CallKind::WebAddress},
      {"http://m.yrk.example/a", G::CallKind::Refused},
      {"https://evil.example/a", G::CallKind::Refused},
      {"https://m.yrk.example.evil.example/a", G::CallKind::Refused},
      {"https://m.yrk.example@evil.example/a", G::CallKind::Refused},
      {"SP+253?https://live.yrk.example/room", G::CallKind::WebAddress},
      {"SP+253?https://evil.example/room", G::CallKind::Refused},
      {"javascript:alert(1)", G::CallKind::Refused},
      {"tel:10086", G::CallKind::Refused},
  };
  // The address is streamed into the failure text because the loop goes on after a mismatch and
  // would not otherwise tell which row failed.
  for (const auto& c : cases) EXPECT_EQ(G::classifyCallUrl(c.callurl, testPolicy()), c.kind) << c.callurl;
}

TEST(MenuConfigGuard, LeftConfigKeepsOnlyTakenEntries) {
  // Each entry meets a different rule: b goes for its address, the text for not being a
  // dictionary, c loses its icon alone, and d passes with an empty callurl and an icon whose
  // scheme, host and port equal the policy's news server.
  const Value config = Value::array({entry("a", "12"), Value("not an entry"), entry("b", "https://evil.example/x"),
                                     entry("c", "https://m.yrk.example/x", "https://tracker.example/i.png"),
                                     entry("d", "", "http://127.0.0.1:8080/wap/i/d.png")});
  auto checked = G::leftConfig(config, testPolicy());
  ASSERT_TRUE(checked);
  EXPECT_EQ(names(checked->value), (Strings{"a", "c", "d"}));
  EXPECT_EQ(checked->value[1]["imagepath"].str(), "") << "an outside icon is dropped, the entry stays";
  EXPECT_EQ(checked->value[2]["imagepath"].str(), "http://127.0.0.1:8080/wap/i/d.png");
  // The three reports are the text, the address of b and the icon of c. A dropped icon is reported
  // though its entry stays, so this count is not the number of missing entries.
  EXPECT_EQ(checked->dropped.size(), 3u);
  // The entry c is at index 3 in the input and at index 1 in the result. The guard must blank the
  // icon in a copy, or the caller's document would change here.
  EXPECT_EQ(config[3]["imagepath"].str(), "https://tracker.example/i.png") << "the input is not changed";
  // Something that is not an array gives no result at all, which a caller can tell apart from an
  // array whose entries were all dropped.
  EXPECT_FALSE(G::leftConfig(Value::dictionary({{"a", 1}}), testPolicy()));
}

TEST(MenuConfigGuard, GroupedConfigKeepsKnownCallTypes) {
  // The call type is a Value so that a case can send it as a number or as text.
  auto item = [](const std::string& name, Value calltype, const std::string& callurl) {
    return Value::dictionary({{"menuname", name}, {"calltype", calltype}, {"callurl", callurl}, {"imagepath", ""}});
  };
  // In the first group "far" fails because 500 is above the function limit, "evil" for its host,
  // "odd" because 7 is no known call type, and "webAsJump" because call type 0 wants a function id
  // and gets a web address. These are the four drops counted below.
  const Value data = Value::dictionary(
      {{"config", Value::array({Value::dictionary(
                                    {{"nodename", "行情"},
                                     {"nodelist", Value::array({item("jump", 0, "12"), item("jump1", 1, "134"),
                                                                item("far", 0, "500"), item("web", 3, "https://m.yrk.example/a"),
                                                                item("evil", 4, "https://evil.example/a"),
                                                                item("odd", 7, "12"), item("webAsJump", 0, "https://m.yrk.example/a")})}}),
                                Value::dictionary({{"nodename", ""}, {"nodelist", Value::array({item("x", "1", "3")})}})})},
       {"version", 3}});
  auto checked = G::groupedConfig(data, testPolicy());
  ASSERT_TRUE(checked);
  EXPECT_EQ(names(checked->value["config"][0]["nodelist"]), (Strings{"jump", "jump1", "web"}));
  EXPECT_EQ(names(checked->value["config"][1]["nodelist"]), (Strings{"x"})) << "a call type sent as text is read";
  // The version survives because the guard copies the whole data dictionary and replaces only its
  // config.
  EXPECT_EQ(checked->value["version"].intValue(), 3);
  EXPECT_EQ(checked->dropped.size(), 4u);
  EXPECT_FALSE(G::groupedConfig(Value::dictionary({{"config", "x"}}), testPolicy()));
}

// --- Stock configuration manager over the loopback JSON peer

class StockConfigTest : public ::testing::Test {
 protected:
  // The folder is emptied on each run so that no cache left by an earlier test is read as this
  // test's own. The shared jumps are cleared for the same reason.
  void SetUp() override {
    ASSERT_TRUE(server.start());
    // From here on the peer marks a request without this header as refused, which the download
    // test checks on each request it received.
    server.requireHeader("httpyrk", JSONFormatFunc::clientIdentification());
    folder = std::filesystem::path(fnd::Sandbox::root()) / "menu-config-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    YRKMenuJumps::setShared(nullptr);
  }
  void TearDown() override { server.stop(); }

  // The trailing slash is cut because the paths joined to the server begin with one; mineWebUrl,
  // for example, is the server followed by /wap/data/mobileconfig/tn/tn.html.
  YRKStockConfigManager::Options options() {
    YRKStockConfigManager::Options o;
    o.newsServer = server.urlFor("");
    if (!o.newsServer.empty() && o.newsServer.back() == '/') o.newsServer.pop_back();
    o.cachePath = (folder / "LeftConfigAry.plist").string();
    o.policy = testPolicy(o.newsServer);
    return o;
  }
  // Creating the manager already begins a download, so this only has to wait until that one ends,
  // well or badly.
  std::shared_ptr<YRKStockConfigManager> start() {
    auto manager = YRKStockConfigManager::create(options());
    settle(*manager);
    return manager;
  }
  // The wait watches isFetching alone, so it also returns after a failed download; the caller must
  // look at the result itself.
  void settle(YRKStockConfigManager& manager) {
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !manager.isFetching(); }, 10));
  }
  // Counts requests that reached the peer, including those answered with an error or a cut
  // connection. The count runs across managers until clearRequests is called.
  size_t downloads() const { return server.requestCount(YRKStockConfigManager::kLeftMenuPath); }
  // Reads the file itself and not the manager's memory, so it shows what the next run would find.
  Value cached() const { return fnd::unarchiveValueWithFile((folder / "LeftConfigAry.plist").string()); }

  // Virtual time lets the 60-second retry be tested without waiting. Declared first, the clock is
  // destroyed after the peer and the folder.
  fnd::ScopedVirtualClock clock;
  quillon::peers::JsonHttpServer server;
  std::filesystem::path folder;
};

TEST_F(StockConfigTest, DownloadsChecksCachesAndStops) {
  server.setJson(YRKStockConfigManager::kLeftMenuPath,
                 document(Value::array({entry("自选", "12"), entry("外站", "https://evil.example/"),
                                        entry("直播", "https://live.yrk.example/room")})));
  auto manager = start();
  EXPECT_EQ(names(manager->leftConfig()), (Strings{"自选", "直播"}));
  // With a configuration taken, the manager no longer asks for one; the connection, the direct
  // call and the passing time below must all leave the download count at 1.
  EXPECT_FALSE(manager->bNeedFetchLeft());
  EXPECT_EQ(names(cached()), (Strings{"自选", "直播"})) << "the checked entries are cached";
  for (const auto& r : server.requests()) {
    EXPECT_FALSE(r.refused) << "every JSON GET carries the client header";
    EXPECT_EQ(r.request.header("httpyrk"), JSONFormatFunc::clientIdentification());
  }

  // Once taken, neither connections nor calls download again this run.
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  manager->fetchRemoteLeftCfg();
  settle(*manager);
  // This is twice the 60-second retry interval, so a retry timer still running after the success
  // would show up as a second download.
  clock->advanceStepwise(120);
  EXPECT_EQ(downloads(), 1u);

  // The next run shows the cache at once, and downloads once more.
  server.setJson(YRKStockConfigManager::kLeftMenuPath, Value::array({document(Value::array({entry("新", "3")}))}));
  // create is used here and not start, because start would run the loop until the answer has
  // arrived and the cached entries could no longer be seen.
  auto next = YRKStockConfigManager::create(options());
  EXPECT_EQ(names(next->leftConfig()), (Strings{"自选", "直播"})) << "the cached entries before the download";
  settle(*next);
  EXPECT_EQ(names(next->leftConfig()), (Strings{"新"})) << "a one-element array is read as its element";
  EXPECT_EQ(downloads(), 2u);
}

TEST_F(StockConfigTest, MalformedDocumentsKeepWhatWasThereAndRetry) {
  // The cache is written before any manager exists, so each failing download has something it
  // could wrongly replace. The file is not written again between cases, so damage done by one case
  // would show in the next.
  ASSERT_TRUE(fnd::archiveRootObject(Value::array({entry("缓存", "7")}), (folder / "LeftConfigAry.plist").string()));
  // Each case changes only how the peer answers; the steps that follow are the same for all of
  // them.
  struct Case {
    const char* what;
    std::function<void(quillon::peers::JsonHttpServer&)> serve;
  } cases[] = {
      {"not JSON", [](auto& s) { s.setBody(YRKStockConfigManager::kLeftMenuPath, "{\"data\": [1, 2"); }},
      {"no config", [](auto& s) { s.setJson(YRKStockConfigManager::kLeftMenuPath, Value::dictionary({{"data", Value::dictionary()}})); }},
      {"config not an array", [](auto& s) { s.setJson(YRKStockConfigManager::kLeftMenuPath, document(Value("x"))); }},
      {"array of a text", [](auto& s) { s.setJson(YRKStockConfigManager::kLeftMenuPath, Value::array({"x"})); }},
      {"not found", [](auto& s) { s.removePath(YRKStockConfigManager::kLeftMenuPath); }},
      {"connection cut", [](auto& s) { s.setDropConnection(YRKStockConfigManager::kLeftMenuPath); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the counts of 1 and 2 below would include the requests of earlier cases.
    server.clearRequests();
    c.serve(server);
    auto manager = start();
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(names(manager->leftConfig()), (Strings{"缓存"}));
    // A refused document counts as no download, so the need stays set and later triggers may try
    // again.
    EXPECT_TRUE(manager->bNeedFetchLeft());
    EXPECT_EQ(names(cached()), (Strings{"缓存"})) << "the cache keeps its content";

    // A market connection tries again at once; the retry timer 60 seconds after the failure.
    fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
    settle(*manager);
    EXPECT_EQ(downloads(), 2u);
    // The second failure has just happened, so 59 seconds brings the clock up to the retry and the
    // next 2 carry it past 60.
    clock->advanceStepwise(59);
    settle(*manager);
    // The count is taken after settling, so the growth checked below comes from the last 2 seconds
    // alone. It asks for more requests, not for an exact number.
    const size_t before = downloads();
    clock->advanceStepwise(2);
    settle(*manager);
    EXPECT_GT(downloads(), before);
  }
}

TEST_F(StockConfigTest, NoCacheAndNoServerLeavesNothingAndKeepsTrying) {
  // Stopping the peer before the manager is created makes its very first download fail, with no
  // cache to fall back on.
  server.stop();
  auto manager = start();
  // With nothing cached or downloaded the configuration is nil, not an empty array, and the
  // failure must not write a cache file either.
  EXPECT_TRUE(manager->leftConfig().isNil());
  EXPECT_TRUE(manager->bNeedFetchLeft());
  EXPECT_FALSE(std::filesystem::exists(folder / "LeftConfigAry.plist"));
}

TEST_F(StockConfigTest, LiveRoomFlags) {
  auto o = options();
  // The closure holds this variable by reference, so assigning it later changes what the existing
  // manager reads. It is declared before the manager and so outlives it.
  Value header;
  o.liveRoomHeader = [&header] { return header; };
  auto manager = YRKStockConfigManager::create(o);
  settle(*manager);
  EXPECT_TRUE(manager->isComplete()) << "no live-room configuration yet";
  EXPECT_TRUE(manager->isInTradeTime());
  EXPECT_FALSE(manager->isShowZhxx());
  EXPECT_EQ(manager->mineWebUrl(), o.newsServer + "/wap/data/mobileconfig/tn/tn.html");

  header = Value::dictionary({{"isComplete", false},
                              {"indexApp", Value::array({Value::dictionary({{"starTime", "9:30"}, {"endTime", "11:30"}})})}});
  EXPECT_FALSE(manager->isComplete());
  // The window includes its start and excludes its end: 9:30:00 is in and 11:30:00 is out, each
  // paired with the second before it.
  struct Case {
    int h, m, s;
    bool in;
  } cases[] = {{9, 30, 0, true}, {11, 29, 59, true}, {11, 30, 0, false}, {9, 29, 59, false}};
  for (const auto& c : cases) {
    // getTradeTimeForH takes hours and minutes only, so the seconds are added: 11:29:59 is the
    // value for 11:29 plus 59.
    clock->setWallTime(YRKStockConfigManager::getTradeTimeForH(c.h, c.m) + c.s);
    EXPECT_EQ(manager->isInTradeTime(), c.in) << c.h << ":" << c.m << ":" << c.s;
  }
  header = Value::dictionary(
      {{"indexApp", Value::array({Value::dictionary({{"starTime", "9:30:00"}, {"endTime", "11:30"}})})}});
  // Ten o'clock lies inside the window if 9:30:00 is read as 9:30, so the false result shows that
  // the window was not used. A configuration without a usable window thus means no trade time,
  // whereas no configuration at all meant trade time.
  clock->setWallTime(YRKStockConfigManager::getTradeTimeForH(10, 0));
  EXPECT_FALSE(manager->isInTradeTime()) << "a window with a three-part time is ignored";
}

// --- Grouped menu page

class GroupedMenuTest : public StockConfigTest {
 protected:
  // The base goes first because it starts the peer. The page's own cache file is found through a
  // static method and not through options(), so emptying the folder is not relied on and the file
  // is removed by hand, here and in TearDown.
  void SetUp() override {
    StockConfigTest::SetUp();
    std::filesystem::remove(YRKStockLeftMenuViewController::_getLeftMenuSettingPath());
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
    window->makeKeyAndVisible();
    jumps = std::make_shared<YRKMenuJumpsStandIn>();
    YRKMenuJumps::setShared(jumps);
  }
  // The page is taken off the window before the window goes, and the driver then runs out the work
  // still queued, all while the peer is up. The base stops the peer last.
  void TearDown() override {
    YRKMenuJumps::setShared(nullptr);
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    std::filesystem::remove(YRKStockLeftMenuViewController::_getLeftMenuSettingPath());
    StockConfigTest::TearDown();
  }
  // Server, policy and push hook must be set before the page becomes the root, since its
  // appearance starts the download. The wait ends when the list has a text, so this helper suits
  // only documents that leave something to show.
  std::shared_ptr<YRKStockLeftMenuViewController> showMenu() {
    auto page = CMViewController::create<YRKStockLeftMenuViewController>();
    page->newsServer = options().newsServer;
    page->policy = options().policy;
    // Pushes are recorded and not carried out; a null page is written as "none", so a failed
    // lookup still leaves a trace.
    page->pushPage = [this](const ui::ViewControllerPtr& p) { pushed.push_back(p ? std::string(p->className()) : std::string("none")); };
    ui::setRootViewController(*window, page);
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !page->listTexts().empty(); }, 10));
    return page;
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKMenuJumpsStandIn> jumps;
  Strings pushed;
};

TEST_F(GroupedMenuTest, DownloadsCachesShowsAndJumps) {
  auto item = [](const std::string& name, int calltype, const std::string& callurl) {
    return Value::dictionary({{"menuname", name}, {"calltype", calltype}, {"callurl", callurl}, {"imagepath", ""}});
  };
  // The second group has no nodename, so the list shows its item without a heading line. The item
  // with call type 4 names an outside host and must be missing from both the list and the cache.
  const Value data = Value::dictionary(
      {{"config", Value::array({Value::dictionary({{"nodename", "行情中心"},
                                                   {"nodelist", Value::array({item("沪深排行", 0, "12"),
                                                                              item("官网", 3, "https://m.yrk.example/"),
                                                                              item("外站", 4, "https://evil.example/")})}}),
                                Value::dictionary({{"nodelist", Value::array({item("资讯", 1, "40")})}})})}});
  // The document is sent inside a one-element array, the other form in which the peer may send it.
  server.setJson(YRKStockLeftMenuViewController::kGroupedMenuPath, Value::array({Value::dictionary({{"data", data}})}));
  auto page = showMenu();
  // A heading is listed as "# " followed by the group's name, which keeps it distinct from an item
  // of the same name.
  EXPECT_EQ(page->listTexts(), (Strings{"# 行情中心", "沪深排行", "官网", "资讯"}));
  EXPECT_EQ(server.requestCount(YRKStockLeftMenuViewController::kGroupedMenuPath), 1u);
  // The cache must hold the checked groups, since later appearances are served from it without
  // another download.
  EXPECT_EQ(names(YRKStockLeftMenuViewController::getLeftMenuSetting()["config"][0]["nodelist"]),
            (Strings{"沪深排行", "官网"}));

  for (const char* title : {"沪深排行", "官网"}) {
    auto cover = driver.find(ui::test::Query::withIdentifier(std::string("GroupedMenuItem-") + title));
    ASSERT_TRUE(cover && driver.tap(*cover)) << title;
    driver.runUntilIdle();
  }
  driver.runUntilIdle();
  // Call type 0 runs the function with its number, and call type 3 opens the address natively; the
  // two calls arrive in the order of the taps.
  EXPECT_EQ(jumps->calls(), (Strings{"func 12", "native https://m.yrk.example/"}));

  // An item handed in directly meets the same rule.
  page->handleListItemPressedWithItem(item("x", 3, "http://evil.example/"));
  page->handleListItemPressedWithItem(item("y", 0, "200"));
  driver.runUntilIdle();
  EXPECT_EQ(jumps->calls().size(), 2u);

  // The cache serves the next appearance without a download.
  page->viewWillAppear(false);
  driver.runUntilIdle();
  EXPECT_EQ(server.requestCount(YRKStockLeftMenuViewController::kGroupedMenuPath), 1u);

  // Both names are registered with a plain controller, so the pages can be made by name without
  // their real classes. A new ClassInfo is filled on each pass because add takes it by move.
  for (const char* name : {"YRKStockSettingViewController", "YRKAboutViewController"}) {
    fnd::ClassInfo info;
    info.name = name;
    info.factory = [] { return std::static_pointer_cast<fnd::Object>(std::make_shared<ui::ViewController>()); };
    fnd::ClassRegistry::shared().add(std::move(info));
  }
  page->handleSetting();
  page->handleAbout();
  EXPECT_EQ(pushed.size(), 2u);
}

// The document has data but no config, which the guard answers with no result. showMenu is not
// used because its wait for a list text would never be met.
TEST_F(GroupedMenuTest, MalformedDocumentLeavesTheListEmptyAndNothingCached) {
  server.setJson(YRKStockLeftMenuViewController::kGroupedMenuPath, Value::dictionary({{"data", Value::dictionary()}}));
  auto page = CMViewController::create<YRKStockLeftMenuViewController>();
  page->newsServer = options().newsServer;
  ui::setRootViewController(*window, page);
  // Waiting for the request and then running until idle matters: before the answer is handled the
  // list is empty anyway, and the checks below would prove nothing.
  EXPECT_TRUE(fnd::RunLoop::main().runUntil(
      [&] { return server.requestCount(YRKStockLeftMenuViewController::kGroupedMenuPath) == 1; }, 10));
  driver.runUntilIdle();
  EXPECT_TRUE(page->listTexts().empty());
  EXPECT_TRUE(YRKStockLeftMenuViewController::getLeftMenuSetting().isNil());
}

// The header at 375 points: the log-in button 44 below the name, the bar's buttons at 20 and
// at the bar's width - 35; logged in, the coin row, stars and "详细" tag in its place. Each of
// its buttons goes where a person tapping it expects.
class GroupedMenuHeaderTest : public GroupedMenuTest {
 protected:
  // Keeps the success callback so that a test can finish the log-in by calling it; the back
  // callback is not needed and is ignored.
  struct LoginPage : ui::ViewController, YRKLoginCallbackPage {
    void bindLoginSucessCallback(Callback c) override { success = std::move(c); }
    void bindBackNaviPressedCallback(Callback) override {}
    Callback success;
  };
  struct Shell : YRKProjectShell {
    std::shared_ptr<ui::ViewController> newLoginViewController() const override {
      auto page = std::make_shared<LoginPage>();
      last = page;
      return page;
    }
    mutable std::shared_ptr<LoginPage> last;
  };
  void SetUp() override {
    GroupedMenuTest::SetUp();
    shell = std::make_shared<Shell>();
    YRKProjectContext::sharedInstance().setShell(shell);
    // The expected frames below are for 375 points, not for the 320 of the base window.
    window->setFrame({0, 0, 375, 667});
    for (const char* name : {"YRKPersonalCenterViewController", "YRKMyLumenCoinViewController"}) {
      fnd::ClassInfo info;
      info.name = name;
      info.factory = [name] {
        auto stand = std::make_shared<ui::ViewController>();
        stand->setTitle(name);
        return std::static_pointer_cast<fnd::Object>(stand);
      };
      fnd::ClassRegistry::shared().add(std::move(info));
    }
    // An empty config leaves only the header and the bar to test. No list text will ever appear,
    // so show runs until idle and does not wait for one.
    server.setJson(YRKStockLeftMenuViewController::kGroupedMenuPath,
                   Value::dictionary({{"data", Value::dictionary({{"config", Value::array()}})}}));
  }
  void TearDown() override {
    YRKProjectContext::sharedInstance().setShell(nullptr);
    GroupedMenuTest::TearDown();
  }
  // The hooks replace the user, the market and the log of operations, and are set before the page
  // is shown because the header is built from them.
  std::shared_ptr<YRKStockLeftMenuViewController> show(bool loggedIn) {
    page = CMViewController::create<YRKStockLeftMenuViewController>();
    page->newsServer = options().newsServer;
    page->policy = options().policy;
    page->isLogin = [loggedIn] { return loggedIn; };
    page->displayName = [] { return std::string("王小明"); };
    page->userLevel = [] { return int64_t(3); };
    page->recordOperation = [this](int64_t code) { operations.push_back(code); };
    page->marketServerAddr = [] { return std::string("127.0.0.1:9901"); };
    page->openQuoteList = [this](int32_t kind) { quoteLists.push_back(kind); };
    nav = std::make_shared<ui::NavigationController>(page);
    // Unlike the hook in showMenu this one really pushes, so the tests can check the top page. It
    // is set after nav exists and captures this rather than the navigation controller, so page and
    // controller do not keep each other alive.
    page->pushPage = [this](const ui::ViewControllerPtr& p) {
      pushed.push_back(!p ? std::string("none") : p->title().empty() ? std::string(p->className()) : p->title());
      if (p) nav->pushViewController(p, false);
    };
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    return page;
  }
  ui::ViewPtr byId(const std::string& id) { return driver.find(ui::test::Query::withIdentifier(id)); }
  // The header's views and the bar's buttons have different superviews, so frames are converted to
  // the page's view before they are compared.
  gfx::Rect frameIn(const ui::ViewPtr& v) { return v->convertRectToView(v->bounds(), page->view().get()); }
  // False means that the view was not found or that the tap did not take. The loop is run either
  // way, so the effects of the tap are there when this returns.
  bool tapId(const std::string& id) {
    auto v = byId(id);
    const bool tapped = v && driver.tap(*v);
    driver.runUntilIdle();
    return tapped;
  }

  std::shared_ptr<Shell> shell;
  std::shared_ptr<YRKStockLeftMenuViewController> page;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<int64_t> operations;
  std::vector<int32_t> quoteLists;
};

TEST_F(GroupedMenuHeaderTest, LoggedOutFramesAndLogInRoad) {
  show(false);
  // The menu is 45 narrower than the page: for a 375-point page w is 330, which puts the log-in
  // button at x = 35 and the about button at x = 295.
  const double w = page->scrollView()->frame().width();
  EXPECT_EQ(w, page->view()->bounds().width() - 45);
  auto name = driver.findText("游客");
  auto login = byId("GroupedMenuLogin");
  ASSERT_TRUE(name && login);
  EXPECT_EQ(frameIn(login), (gfx::Rect{(w - 260) / 2, frameIn(name).maxY() + 44, 260, 47}));
  EXPECT_DOUBLE_EQ(frameIn(name).midX(), w / 2);
  EXPECT_FALSE(byId("GroupedMenuCoin")) << "the coin row is for a logged-in user";
  EXPECT_FALSE(driver.findText("详细"));

  auto setting = byId("GroupedMenuSetting");
  auto about = byId("GroupedMenuAbout");
  ASSERT_TRUE(setting && about);
  // The bar is reached through its button, and its frame is checked to start exactly where the
  // scroll view ends.
  const gfx::Rect bar = setting->superview()->frame();
  EXPECT_EQ(bar, (gfx::Rect{0, page->scrollView()->frame().maxY(), w, 44}));
  EXPECT_EQ(setting->frame().minX(), 20);
  EXPECT_EQ(about->frame().minX(), w - 35);
  EXPECT_LE(about->frame().maxX(), w);
  EXPECT_DOUBLE_EQ(setting->frame().midY(), 22);
  EXPECT_GT(setting->frame().width(), 0);

  // Logged out the portrait opens nothing; "登录" pushes the log-in page, which goes on success.
  EXPECT_TRUE(tapId("GroupedMenuPortrait"));
  EXPECT_TRUE(pushed.empty());
  EXPECT_TRUE(tapId("GroupedMenuLogin"));
  ASSERT_TRUE(shell->last);
  EXPECT_EQ(nav->topViewController(), shell->last);
  ASSERT_TRUE(shell->last->success);
  // Calling the kept callback with the page stands for a finished log-in; the page must then leave
  // the stack, so the menu is on top again.
  shell->last->success(shell->last);
  driver.runUntilIdle();
  EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(GroupedMenuHeaderTest, LoggedInHeaderAndItsButtons) {
  show(true);
  const double w = page->scrollView()->frame().width();
  auto name = driver.findText("王小明");
  auto detail = driver.findText("详细");
  auto coin = byId("GroupedMenuCoin");
  ASSERT_TRUE(name && detail && coin);
  EXPECT_FALSE(byId("GroupedMenuLogin"));
  // The tag hangs 5 to the right of the name and does not move it: the name alone stays centred,
  // as checked below.
  EXPECT_EQ(frameIn(detail).minX(), frameIn(name).maxX() + 5);
  EXPECT_EQ(frameIn(detail).minY(), frameIn(name).minY() + 5);
  EXPECT_DOUBLE_EQ(frameIn(name).midX(), w / 2);
  // The coin row sits where the log-in button would end, less its own height.
  EXPECT_EQ(frameIn(coin), (gfx::Rect{0, frameIn(name).maxY() + 44 + 47 + 10 - 44, w, 44}));
  std::shared_ptr<StarLevelView> stars;
  // The stars are looked up by type among the scroll view's direct subviews; a star view nested
  // deeper would not be found.
  for (const auto& v : page->scrollView()->subviews())
    if (auto s = std::dynamic_pointer_cast<StarLevelView>(v)) stars = s;
  ASSERT_TRUE(stars);
  EXPECT_FALSE(stars->isHidden());
  EXPECT_EQ(stars->frame(), (gfx::Rect{w / 2, frameIn(name).maxY() + 10, 200, 18}));
  EXPECT_EQ(stars->levelVal(), 3);
  EXPECT_EQ(stars->padding(), 12);

  EXPECT_TRUE(tapId("GroupedMenuPortrait"));
  // The hook really pushed a page over the menu, so it is popped before the next button is tapped.
  nav->popToRootViewController(false);
  EXPECT_TRUE(tapId("GroupedMenuCoin"));
  nav->popToRootViewController(false);
  EXPECT_EQ(pushed, (Strings{"YRKPersonalCenterViewController", "YRKMyLumenCoinViewController"}));
  // One code is recorded for each tap, in order: 1243 for the portrait and 1176 for the coin row.
  EXPECT_EQ(operations, (std::vector<int64_t>{1243, 1176}));

  EXPECT_TRUE(tapId("GroupedMenuQuoteList"));
  EXPECT_EQ(quoteLists, (std::vector<int32_t>{10}));
  EXPECT_EQ(byId("GroupedMenuQuoteList")->frame(), (gfx::Rect{20, 100, 50, 50}));
  EXPECT_EQ(byId("GroupedMenuServer")->frame(), (gfx::Rect{20, 40, 50, 50}));
  EXPECT_TRUE(tapId("GroupedMenuServer"));
  // The alert is presented on the navigation controller, so it is looked for there; its message is
  // the address given by the marketServerAddr hook.
  auto alert = std::dynamic_pointer_cast<ui::AlertController>(nav->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->message(), "127.0.0.1:9901");
}

// --- Gallery

// The grouped menu of a logged-in user, its groups from the cache, as the settings page pushes it.
ui::ViewControllerPtr groupedMenuPage() {
  auto item = [](const char* name, const char* icon, const char* call) {
    return Value::dictionary({{"menuname", name}, {"calltype", 0}, {"callurl", call},
                              {"imagepath", std::string("/wap/style/tn/images/menu/") + icon + ".png"}});
  };
  // The groups are cached before the page is created, so it can show them without a peer to
  // download from.
  YRKStockLeftMenuViewController::cacheLeftMenuSetting(Value::dictionary(
      {{"config", Value::array({Value::dictionary({{"nodename", "行情工具"},
                                                   {"nodelist", Value::array({item("消息", "xxi", "123"),
                                                                              item("我的收藏", "scang", "94")})}}),
                                Value::dictionary({{"nodelist", Value::array({item("资讯首页", "zx", "128")})}})})}}));
  auto page = CMViewController::create<YRKStockLeftMenuViewController>();
  page->isLogin = [] { return true; };
  page->displayName = [] { return std::string("王小明"); };
  page->userLevel = [] { return int64_t(3); };
  page->setTitle("分组菜单");
  auto navigation = std::make_shared<ui::NavigationController>(page);
  // Asking for the view loads it before the theme styles the navigation. Without a current theme
  // the navigation keeps its default look.
  navigation->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  return navigation;
}

QUILLON_GALLERY_PAGE(MenuConfig, GroupedMenuPage, groupedMenuPage);

}  // namespace MenuConfig_test
}  // namespace yrk
