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
#include "UIKit/EventDispatch.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKMenuConfigGuard.h"
#include "YRKMenuJumps.h"
#include "YRKStockConfigManager.h"
#include "YRKStockLeftMenuViewController.h"

namespace yrk {
namespace MenuConfig_test {

using fnd::Value;
using Strings = std::vector<std::string>;
namespace G = YRKMenuConfigGuard;

G::Policy testPolicy(const std::string& newsServer = "http://127.0.0.1:8080") {
  return G::Policy{{"m.yrk.example", "live.yrk.example"}, newsServer};
}

Value entry(const std::string& name, const std::string& callurl, const std::string& icon = "/wap/i/a.png") {
  return Value::dictionary({{"menuname", name}, {"callurl", callurl}, {"imagepath", icon}, {"countid", 0}});
}

Value document(Value config) { return Value::dictionary({{"data", Value::dictionary({{"config", config}})}}); }

Strings names(const Value& config) {
  Strings out;
  for (const Value& e : config.items()) out.push_back(e["menuname"].str());
  return out;
}

// --- Guard

TEST(MenuConfigGuard, CallKinds) {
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
  for (const auto& c : cases) EXPECT_EQ(G::classifyCallUrl(c.callurl, testPolicy()), c.kind) << c.callurl;
}

TEST(MenuConfigGuard, LeftConfigKeepsOnlyTakenEntries) {
  const Value config = Value::array({entry("a", "12"), Value("not an entry"), entry("b", "https://evil.example/x"),
                                     entry("c", "https://m.yrk.example/x", "https://tracker.example/i.png"),
                                     entry("d", "", "http://127.0.0.1:8080/wap/i/d.png")});
  auto checked = G::leftConfig(config, testPolicy());
  ASSERT_TRUE(checked);
  EXPECT_EQ(names(checked->value), (Strings{"a", "c", "d"}));
  EXPECT_EQ(checked->value[1]["imagepath"].str(), "") << "an outside icon is dropped, the entry stays";
  EXPECT_EQ(checked->value[2]["imagepath"].str(), "http://127.0.0.1:8080/wap/i/d.png");
  EXPECT_EQ(checked->dropped.size(), 3u);
  EXPECT_EQ(config[3]["imagepath"].str(), "https://tracker.example/i.png") << "the input is not changed";
  EXPECT_FALSE(G::leftConfig(Value::dictionary({{"a", 1}}), testPolicy()));
}

TEST(MenuConfigGuard, GroupedConfigKeepsKnownCallTypes) {
  auto item = [](const std::string& name, Value calltype, const std::string& callurl) {
    return Value::dictionary({{"menuname", name}, {"calltype", calltype}, {"callurl", callurl}, {"imagepath", ""}});
  };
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
  EXPECT_EQ(checked->value["version"].intValue(), 3);
  EXPECT_EQ(checked->dropped.size(), 4u);
  EXPECT_FALSE(G::groupedConfig(Value::dictionary({{"config", "x"}}), testPolicy()));
}

// --- Stock configuration manager over the loopback JSON peer

class StockConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    server.requireHeader("httpyrk", JSONFormatFunc::clientIdentification());
    folder = std::filesystem::path(fnd::Sandbox::root()) / "menu-config-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    YRKMenuJumps::setShared(nullptr);
  }
  void TearDown() override { server.stop(); }

  YRKStockConfigManager::Options options() {
    YRKStockConfigManager::Options o;
    o.newsServer = server.urlFor("");
    if (!o.newsServer.empty() && o.newsServer.back() == '/') o.newsServer.pop_back();
    o.cachePath = (folder / "LeftConfigAry.plist").string();
    o.policy = testPolicy(o.newsServer);
    return o;
  }
  std::shared_ptr<YRKStockConfigManager> start() {
    auto manager = YRKStockConfigManager::create(options());
    settle(*manager);
    return manager;
  }
  void settle(YRKStockConfigManager& manager) {
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !manager.isFetching(); }, 10));
  }
  size_t downloads() const { return server.requestCount(YRKStockConfigManager::kLeftMenuPath); }
  Value cached() const { return fnd::unarchiveValueWithFile((folder / "LeftConfigAry.plist").string()); }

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
  clock->advanceStepwise(120);
  EXPECT_EQ(downloads(), 1u);

  // The next run shows the cache at once, and downloads once more.
  server.setJson(YRKStockConfigManager::kLeftMenuPath, Value::array({document(Value::array({entry("新", "3")}))}));
  auto next = YRKStockConfigManager::create(options());
  EXPECT_EQ(names(next->leftConfig()), (Strings{"自选", "直播"})) << "the cached entries before the download";
  settle(*next);
  EXPECT_EQ(names(next->leftConfig()), (Strings{"新"})) << "a one-element array is read as its element";
  EXPECT_EQ(downloads(), 2u);
}

TEST_F(StockConfigTest, MalformedDocumentsKeepWhatWasThereAndRetry) {
  ASSERT_TRUE(fnd::archiveRootObject(Value::array({entry("缓存", "7")}), (folder / "LeftConfigAry.plist").string()));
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
    server.clearRequests();
    c.serve(server);
    auto manager = start();
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(names(manager->leftConfig()), (Strings{"缓存"}));
    EXPECT_TRUE(manager->bNeedFetchLeft());
    EXPECT_EQ(names(cached()), (Strings{"缓存"})) << "the cache keeps its content";

    // A market connection tries again at once; the retry timer 60 seconds after the failure.
    fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
    settle(*manager);
    EXPECT_EQ(downloads(), 2u);
    clock->advanceStepwise(59);
    settle(*manager);
    const size_t before = downloads();
    clock->advanceStepwise(2);
    settle(*manager);
    EXPECT_GT(downloads(), before);
  }
}

TEST_F(StockConfigTest, NoCacheAndNoServerLeavesNothingAndKeepsTrying) {
  server.stop();
  auto manager = start();
  EXPECT_TRUE(manager->leftConfig().isNil());
  EXPECT_TRUE(manager->bNeedFetchLeft());
  EXPECT_FALSE(std::filesystem::exists(folder / "LeftConfigAry.plist"));
}

TEST_F(StockConfigTest, LiveRoomFlags) {
  auto o = options();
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
  struct Case {
    int h, m, s;
    bool in;
  } cases[] = {{9, 30, 0, true}, {11, 29, 59, true}, {11, 30, 0, false}, {9, 29, 59, false}};
  for (const auto& c : cases) {
    clock->setWallTime(YRKStockConfigManager::getTradeTimeForH(c.h, c.m) + c.s);
    EXPECT_EQ(manager->isInTradeTime(), c.in) << c.h << ":" << c.m << ":" << c.s;
  }
  header = Value::dictionary(
      {{"indexApp", Value::array({Value::dictionary({{"starTime", "9:30:00"}, {"endTime", "11:30"}})})}});
  clock->setWallTime(YRKStockConfigManager::getTradeTimeForH(10, 0));
  EXPECT_FALSE(manager->isInTradeTime()) << "a window with a three-part time is ignored";
}

// --- Grouped menu page

class GroupedMenuTest : public StockConfigTest {
 protected:
  void SetUp() override {
    StockConfigTest::SetUp();
    std::filesystem::remove(YRKStockLeftMenuViewController::_getLeftMenuSettingPath());
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
    window->makeKeyAndVisible();
    jumps = std::make_shared<YRKMenuJumpsStandIn>();
    YRKMenuJumps::setShared(jumps);
  }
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
  std::shared_ptr<YRKStockLeftMenuViewController> showMenu() {
    auto page = CMViewController::create<YRKStockLeftMenuViewController>();
    page->newsServer = options().newsServer;
    page->policy = options().policy;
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
  const Value data = Value::dictionary(
      {{"config", Value::array({Value::dictionary({{"nodename", "行情中心"},
                                                   {"nodelist", Value::array({item("沪深排行", 0, "12"),
                                                                              item("官网", 3, "https://m.yrk.example/"),
                                                                              item("外站", 4, "https://evil.example/")})}}),
                                Value::dictionary({{"nodelist", Value::array({item("资讯", 1, "40")})}})})}});
  server.setJson(YRKStockLeftMenuViewController::kGroupedMenuPath, Value::array({Value::dictionary({{"data", data}})}));
  auto page = showMenu();
  EXPECT_EQ(page->listTexts(), (Strings{"# 行情中心", "沪深排行", "官网", "资讯"}));
  EXPECT_EQ(server.requestCount(YRKStockLeftMenuViewController::kGroupedMenuPath), 1u);
  EXPECT_EQ(names(YRKStockLeftMenuViewController::getLeftMenuSetting()["config"][0]["nodelist"]),
            (Strings{"沪深排行", "官网"}));

  for (const char* title : {"沪深排行", "官网"}) {
    auto cover = driver.find(ui::test::Query::withIdentifier(std::string("GroupedMenuItem-") + title));
    ASSERT_TRUE(cover && driver.tap(*cover)) << title;
    driver.runUntilIdle();
  }
  driver.runUntilIdle();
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

TEST_F(GroupedMenuTest, MalformedDocumentLeavesTheListEmptyAndNothingCached) {
  server.setJson(YRKStockLeftMenuViewController::kGroupedMenuPath, Value::dictionary({{"data", Value::dictionary()}}));
  auto page = CMViewController::create<YRKStockLeftMenuViewController>();
  page->newsServer = options().newsServer;
  ui::setRootViewController(*window, page);
  EXPECT_TRUE(fnd::RunLoop::main().runUntil(
      [&] { return server.requestCount(YRKStockLeftMenuViewController::kGroupedMenuPath) == 1; }, 10));
  driver.runUntilIdle();
  EXPECT_TRUE(page->listTexts().empty());
  EXPECT_TRUE(YRKStockLeftMenuViewController::getLeftMenuSetting().isNil());
}

}  // namespace MenuConfig_test
}  // namespace yrk
