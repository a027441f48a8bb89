// The global menu configuration against the loopback news server: the shipped menu until a
// document arrives, the download stored and validated, a newer document replacing an older one in
// a later run, malformed documents falling back, and the links of a downloaded menu checked.
#include "YrkMarketConfigManage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/Uuid.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "JSONFormatFunc.h"
#include "JsonHttpServer.h"
#include "NewsMenuEntity.h"
#include "SegmentBarsTestSupport.h"
#include "TestSupport/SourcePath.h"
#include "YRKSegmentControl.h"

namespace yrk {
namespace YrkMarketConfigManage_test {

using fnd::Value;
constexpr const char* kPath = YrkMarketConfigManage::kMenuDocumentPath;

std::string freshFolder() {
  // Suites run as separate processes at once: a name of its own for every folder.
  auto folder = std::filesystem::path(::testing::TempDir()) / ("marketmenu_" + fnd::uuidString());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

// A document whose market menu has one tab per title, each with one market page.
std::string documentWithTabs(const std::vector<std::string>& titles) {
  // Ids start at 1, so the first tab gets "countid" 2001. The single page has no "urlPath", which
  // means the link check has nothing to refuse and the tabs come back complete.
  Value tabs = Value::array();
  int64_t id = 0;
  for (const auto& title : titles) {
    ++id;
    tabs.append(Value::dictionary({{"id", id},
                                   {"type", 7},
                                   {"fname", title},
                                   {"name", title + "页"},
                                   {"countid", 2000 + id},
                                   {"subnames", Value::array({Value::dictionary({{"id", 12}, {"type", 7}, {"name", "沪深"}})})}}));
  }
  // The second menu, "newsIndex", is there so that a test can show one key as loaded while the
  // other is still new.
  return *JSONFormatFunc::stringFromjsonObject(Value::dictionary({{"data", Value::dictionary({{"indexdb", tabs}, {"newsIndex", Value::array({Value::dictionary({{"id", 1}})})}})}}));
}

// Reads the first-level titles, which is enough to tell which document a menu came from.
std::vector<std::string> tabTitles(const Value& menu) {
  std::vector<std::string> titles;
  for (const Value& entry : menu.items()) titles.push_back(entry.stringFor("fname"));
  return titles;
}

// Gives each test its own loopback server, an empty documents folder and a manager bound to both.
// Replacing `manager` through makeManager stands for a restart: the status and the loaded keys
// begin anew, while the stored archive stays in the folder.
class MarketMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(news.start());
    // The folder must be known before makeManager runs, because that function passes it to the
    // manager.
    documents = freshFolder();
    manager = makeManager();
  }

  // A manager as a new run of the application sees it (the same documents folder).
  std::unique_ptr<YrkMarketConfigManage> makeManager() {
    auto m = std::make_unique<YrkMarketConfigManage>();
    m->setNewsServer(news.urlFor(""));
    m->setDocumentsFolder(documents);
    // The real configuration file of the source tree, not a copy made for the test, so an edit of
    // that file can change what these tests see.
    m->setShippedPath((quillon::test::sourceRoot() / "Config" / "sc830.json").string());
    return m;
  }

  // Runs one download; whether it stored the document (nullopt: no download started).
  std::optional<bool> download() {
    std::optional<bool> stored;
    // Taken before the refresh starts, because the request may reach the server before the next
    // statement runs.
    const size_t before = news.requestCount(kPath);
    manager->refreshMenu([&](bool s) { stored = s; });
    // No request within half a second is read as a refusal to start. That also keeps the wait
    // below from running its full ten seconds, since `done` is not called in that case.
    if (!news.waitForRequests(kPath, before + 1, 0.5)) return std::nullopt;
    // The block writes into the local `stored` from the main queue, so the main run loop is turned
    // here until it has done so.
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return stored.has_value(); }, 10));
    return stored;
  }

  // Declared before the manager and therefore destroyed after it, as members go in reverse order.
  quillon::peers::JsonHttpServer news;
  std::string documents;
  std::unique_ptr<YrkMarketConfigManage> manager;
};

// The first-level titles in Config/sc830.json, in file order; a change of the tabs there has to be
// repeated here.
const std::vector<std::string> kShippedTabs{"沪深", "港美", "基金期货", "资讯"};

TEST_F(MarketMenuTest, TheShippedMenuServesUntilADocumentArrives) {
  // Nothing served: the news server answers 404.
  EXPECT_EQ(download(), false);
  // The result above was false and not nullopt: a download did start and failed. The status stays
  // at kNotDownloaded, so another refresh may try again.
  EXPECT_EQ(manager->downloadGlobalMenuConfigStatus(), YrkMarketConfigManage::kNotDownloaded);
  EXPECT_FALSE(manager->hasNewMenu("indexdb"));

  const Value menu = manager->loadMenu("indexdb");
  EXPECT_EQ(tabTitles(menu), kShippedTabs);
  // Paths of the shipped pages become addresses on the news server; function links stay.
  const Value newsPages = menu[3]["subnames"];
  // A path beginning with a slash gets the test server's address in front, while the "126" checked
  // next has no slash and is left as a function number.
  EXPECT_EQ(newsPages[0].stringFor("urlPath"), news.urlFor("/wap/data/news/market/0.json"));
  EXPECT_EQ(newsPages[3].stringFor("urlPath"), "126");
  EXPECT_EQ(menu[0]["subnames"][3].stringFor("urlPath"), news.urlFor("/wap/market/list.html?screen=178"));
  EXPECT_EQ(manager->loadMenu("newsIndex")[0]["subnames"].count(), 8u);
  EXPECT_EQ(manager->loadMenu("newsIndex")[0]["subnames"][0].stringFor("urlPath"),
            news.urlFor("/wap/data/news/yw/page_1.json"));
  EXPECT_EQ(manager->loadMenu("transIndex").count(), 1u);
  // A key found in neither document gives nil, not an empty menu.
  EXPECT_TRUE(manager->loadMenu("nosuchmenu").isNil());
  // Loading from the shipped file does not write a stored copy; that is left to a successful
  // download.
  EXPECT_FALSE(std::filesystem::exists(manager->storedPath()));
}

TEST_F(MarketMenuTest, ADownloadIsStoredValidatedAndTakenOncePerKey) {
  news.setBody(kPath, documentWithTabs({"甲", "乙"}));
  EXPECT_EQ(download(), true);
  EXPECT_EQ(manager->downloadGlobalMenuConfigStatus(), YrkMarketConfigManage::kDownloaded);
  // Stored whole, as a keyed archive rather than JSON text.
  const Value stored = fnd::unarchiveValueWithFile(manager->storedPath());
  ASSERT_TRUE(stored.isDictionary());
  EXPECT_EQ(stored["data"]["indexdb"].count(), 2u);
  // The JSON reader makes nothing of the file, which shows that the bytes on disk are an archive.
  EXPECT_TRUE(JSONFormatFunc::jsonObjectFromFilePath(manager->storedPath()).isNil());

  // Both keys count as new straight after the download, before any of them is loaded.
  EXPECT_TRUE(manager->hasNewMenu("indexdb"));
  EXPECT_TRUE(manager->hasNewMenu("newsIndex"));
  EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), (std::vector<std::string>{"甲", "乙"}));
  // The load just above marked this key, so its document is no longer news to the caller.
  EXPECT_FALSE(manager->hasNewMenu("indexdb"));
  EXPECT_TRUE(manager->hasNewMenu("newsIndex")) << "each key is told on its own";
  // One load, one marked key: asking hasNewMenu about "newsIndex" did not add an entry.
  EXPECT_EQ(manager->menuLoadedDict().count(), 1u);

  // One successful download a run.
  news.setBody(kPath, documentWithTabs({"丙"}));
  // The server now offers another document, but the status is kDownloaded, so refreshMenu returns
  // without a request. The request count of 1 and the unchanged titles confirm it.
  EXPECT_EQ(download(), std::nullopt);
  EXPECT_EQ(news.requestCount(kPath), 1u);
  EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), (std::vector<std::string>{"甲", "乙"}));
}

// Uses one documents folder through two managers in turn to show what survives a restart and what
// does not.
TEST_F(MarketMenuTest, ANewerDocumentReplacesTheOlderInALaterRun) {
  news.setBody(kPath, documentWithTabs({"旧一", "旧二"}));
  ASSERT_EQ(download(), true);

  manager = makeManager();  // the next run: the stored copy survives
  // The stored menu is available, yet not new, because hasNewMenu also needs a download made by
  // this manager.
  EXPECT_FALSE(manager->hasNewMenu("indexdb"));
  EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), (std::vector<std::string>{"旧一", "旧二"}));
  // The load just above came from an earlier run's copy, so it left no mark. Had it done so, the
  // key would not be reported as new after the coming download.
  EXPECT_TRUE(manager->menuLoadedDict().count() == 0) << "nothing was downloaded in this run yet";

  news.setBody(kPath, documentWithTabs({"新一", "新二", "新三"}));
  // Allowed although a document is stored already: the limit of one successful download belongs to
  // the manager's status, not to the file.
  ASSERT_EQ(download(), true);
  EXPECT_TRUE(manager->hasNewMenu("indexdb"));
  EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), (std::vector<std::string>{"新一", "新二", "新三"}));
}

// Tries every bad answer twice, first with nothing stored and then with a good document stored. In
// both rounds the menu shown must be the one from before the bad answer.
TEST_F(MarketMenuTest, MalformedDocumentsAreNotStoredAndTheMenuStays) {
  struct Case {
    const char* what;
    const char* body;  // nullptr: the connection is cut
  };
  // The entries fail at different stages. Some give no dictionary with a non-empty "data"; the
  // three about "indexdb" do have such data and are refused by the market menu validation; the
  // last gives no answer at all.
  const Case cases[] = {
      {"not JSON", "<html>busy</html>"},
      {"a list", "[{\"data\": {\"indexdb\": []}}]"},
      {"no data", "{\"header\": {\"error\": 0}}"},
      {"empty data", "{\"data\": {}}"},
      {"data of another kind", "{\"data\": [1, 2]}"},
      // Mended: a document with other menus but no market menu would have emptied the market tab.
      {"no indexdb", "{\"data\": {\"newsIndex\": [{\"id\": 1}]}}"},
      {"empty indexdb", "{\"data\": {\"indexdb\": [], \"newsIndex\": [{\"id\": 1}]}}"},
      {"indexdb with a foreign element", "{\"data\": {\"indexdb\": [{\"id\": 1, \"fname\": \"x\"}, 7]}}"},
      {"cut connection", nullptr},
  };
  for (bool withEarlierDownload : {false, true}) {
    if (withEarlierDownload) {
      // The manager here is the one left by the last failed case of the first round, so its status
      // still permits this download.
      news.setBody(kPath, documentWithTabs({"已存"}));
      ASSERT_EQ(download(), true);
    }
    // The menu expected after each failure: the shipped tabs in the first round, the stored one in
    // the second.
    const std::vector<std::string> expected = withEarlierDownload ? std::vector<std::string>{"已存"} : kShippedTabs;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (withEarlierDownload ? " after a download" : ""));
      // A new manager for each case, since the one that stored the good document would refuse to
      // download again and download() would give nullopt instead of false.
      manager = makeManager();
      if (c.body) news.setBody(kPath, c.body);
      else news.setDropConnection(kPath);
      EXPECT_EQ(download(), false);
      EXPECT_EQ(manager->downloadGlobalMenuConfigStatus(), YrkMarketConfigManage::kNotDownloaded);
      EXPECT_FALSE(manager->hasNewMenu("indexdb"));
      EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), expected);
    }
    // Takes away the cut connection set by the last case before the next round serves its good
    // document.
    news.removePath(kPath);
  }
}

TEST_F(MarketMenuTest, ADamagedOrUnusableStoredCopyFallsBackToTheShippedMenu) {
  // Bytes that are no keyed archive give no dictionary, so the file counts as absent and loading
  // goes on with the shipped menu.
  ASSERT_TRUE(fnd::fs::writeAtomically(manager->storedPath(), std::string_view("\x01\x02 not an archive")));
  EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), kShippedTabs);

  // Stored by an earlier version without the market menu (a copy this version never stores).
  ASSERT_TRUE(fnd::archiveRootObject(Value::dictionary({{"data", Value::dictionary({{"newsIndex", Value::array({Value::dictionary({{"id", 9}})})}})}}),
                                     manager->storedPath()));
  EXPECT_EQ(tabTitles(manager->loadMenu("indexdb")), kShippedTabs);
  // The fallback is decided per key: the same stored document that has no "indexdb" still supplies
  // "newsIndex".
  EXPECT_EQ(manager->loadMenu("newsIndex")[0].intFor("id"), 9);

  manager->setShippedPath(fnd::fs::joinPath(documents, "missing.json"));
  // The stored copy has no market menu and the shipped path now leads nowhere, so no source is
  // left and the result is nil.
  EXPECT_TRUE(manager->loadMenu("indexdb").isNil());
}

// Covers each level the validation looks at, from the document through "data" to the menu and its
// elements. One text element beside a good entry gives no menu at all, not a menu of one.
TEST(MarketMenuValidation, AMenuIsAllOrNothing) {
  const Value entry = Value::dictionary({{"id", 1}});
  struct Case {
    const char* what;
    Value document;
    size_t expected;  // entries; 0: no menu
  };
  const Case cases[] = {
      {"valid", Value::dictionary({{"data", Value::dictionary({{"indexdb", Value::array({entry, entry})}})}}), 2},
      {"not a dictionary", Value::array({entry}), 0},
      {"empty document", Value::dictionary(), 0},
      {"data a list", Value::dictionary({{"data", Value::array({entry})}}), 0},
      {"menu missing", Value::dictionary({{"data", Value::dictionary({{"other", Value::array({entry})}})}}), 0},
      {"menu a dictionary", Value::dictionary({{"data", Value::dictionary({{"indexdb", entry}})}}), 0},
      {"menu empty", Value::dictionary({{"data", Value::dictionary({{"indexdb", Value::array()}})}}), 0},
      {"a text element", Value::dictionary({{"data", Value::dictionary({{"indexdb", Value::array({entry, "x"})}})}}), 0},
  };
  // Count and nil are checked together, because an empty array would also have a count of 0 but
  // must not be returned here.
  for (const Case& c : cases) {
    const Value menu = YrkMarketConfigManage::validMarketConfigData(c.document);
    EXPECT_EQ(menu.count(), c.expected) << c.what;
    EXPECT_EQ(menu.isNil(), c.expected == 0) << c.what;
  }
  // A new array: the caller may change it without touching the document.
  const Value document = cases[0].document;
  Value menu = YrkMarketConfigManage::validMarketConfigData(document);
  // Removing an entry from the result must leave the document's own array at two entries.
  menu.removeAt(0);
  EXPECT_EQ(document["data"]["indexdb"].count(), 2u);
}

TEST(MarketMenuSegments, TextsCountIdsAndRedPointsComeFromTheEntries) {
  test::ScopedRedPointStore redpoints;
  // The number 2002 is the count id of the second entry below and of the news node at the end, so
  // both must show a red point.
  redpoints.markUnseen({2002});
  // The three entries give the count id as a number, as the text "2002" and not at all; the checks
  // expect 2001, 2002 and 0.
  const Value entries = Value::array({Value::dictionary({{"fname", "沪深"}, {"name", "沪深页"}, {"countid", 2001}}),
                                      Value::dictionary({{"fname", "港美"}, {"name", "港美页"}, {"countid", "2002"}}),
                                      Value::dictionary({{"fname", "无号"}, {"name", "无号页"}})});
  // The same entries are built for both layers: layer 1 takes "fname" as the text, any other layer
  // takes "name".
  const auto titles = YrkMarketConfigManage::generateSegmentsLayer(entries, 1);
  const auto pages = YrkMarketConfigManage::generateSegmentsLayer(entries, 2);
  ASSERT_EQ(titles.size(), 3u);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(titles[0]->text(), "沪深");
  EXPECT_EQ(pages[0]->text(), "沪深页");
  EXPECT_EQ(titles[1]->countID(), 2002);
  EXPECT_EQ(titles[2]->countID(), 0);
  EXPECT_FALSE(titles[0]->hasRedpoint());
  EXPECT_TRUE(titles[1]->hasRedpoint());

  auto node = std::make_shared<NewsMenuEntity>();
  node->setNavigationname(Value("要闻"));
  node->setCountId(2002);
  // News nodes go through the other overload, which takes text and count id from the node's
  // accessors but asks the same red-point store.
  const auto news = YrkMarketConfigManage::generateSegments({node});
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0]->text(), "要闻");
  EXPECT_TRUE(news[0]->hasRedpoint());
}

// Adds one known host to the token-host setting, so the tests decide which https addresses are
// accepted.
class MarketMenuLinks : public MarketMenuTest {
 protected:
  void SetUp() override {
    MarketMenuTest::SetUp();
    // User defaults are shared by the whole process, so the setting must be removed again in
    // TearDown or it would reach later tests.
    fnd::UserDefaults::standard().setObject(Value::array({"m.quillon.example"}), "TokenHosts");
  }
  void TearDown() override { fnd::UserDefaults::standard().removeObjectForKey("TokenHosts"); }
};

// Sends one page per case through a real download and load, then compares the ids that are left
// with the expected flags. The same cases are put to isAllowedMenuLink directly at the end.
TEST_F(MarketMenuLinks, LinksOfADownloadedMenuComeOnlyFromTheAllowLists) {
  struct Case {
    int type;
    const char* link;
    bool kept;
  };
  // An https address needs a listed host, and the part before an "@" is user information, so the
  // host is what follows it. Two leading slashes also name a host and not a path. Type 3 takes
  // listed numbers, but may carry an accepted address as well.
  const Case cases[] = {
      {4, "https://m.quillon.example/market/report.html", true},
      {4, "/wap/market/report.html", true},
      {4, "http://m.quillon.example/market/report.html", false},
      {4, "https://evil.example/phish.html", false},
      {4, "https://m.quillon.example@evil.example/", false},
      {4, "//evil.example/x.html", false},
      {4, "javascript:alert(1)", false},
      {1, "https://evil.example/news.json", false},
      {5, "/wap/data/news/notice/0.json", true},
      {3, "126", true},
      {3, "33", false},     // opens any address the link names
      {3, "44", false},     // places a call
      {3, "99999", false},  // no such function
      {3, "https://m.quillon.example/tool.html", true},
      {3, "yrktovra://cmd?reconnect", false},
      {7, "https://m.quillon.example/list?screen=178", true},
      {7, "file:///etc/passwd", false},
  };
  Value pages = Value::array();
  // Each page's id is its index in `cases`, which lets the remaining ids be matched with the
  // `kept` flags.
  for (size_t i = 0; i < std::size(cases); ++i)
    pages.append(Value::dictionary({{"id", int64_t(i)}, {"type", cases[i].type}, {"name", "p" + std::to_string(i)}, {"urlPath", cases[i].link}}));
  // A page without "urlPath" has no link to check and must stay; its id 99 lies outside the case
  // indexes.
  pages.append(Value::dictionary({{"id", 99}, {"type", 7}, {"name", "沪深"}}));
  const Value newsNodes = Value::array({Value::dictionary({{"navigationname", "好"}, {"linkurl", "/wap/data/news/a.json"}}),
                                        Value::dictionary({{"navigationname", "坏"}, {"linkurl", "https://evil.example/b.json"}})});
  const Value document = Value::dictionary(
      {{"data", Value::dictionary({{"indexdb", Value::array({Value::dictionary({{"id", 1}, {"type", 7}, {"fname", "下载"}, {"subnames", pages}})})},
                                   {"newsIndex", Value::array({Value::dictionary({{"id", 1}, {"subnames", newsNodes}})})}})}});
  news.setJson(kPath, document);
  ASSERT_EQ(download(), true);

  const Value kept = manager->loadMenu("indexdb")[0]["subnames"];
  // Comparing whole lists of ids checks the order of the remaining pages too, not just which ones
  // are left.
  std::vector<int64_t> keptIds;
  for (const Value& page : kept.items()) keptIds.push_back(page.intFor("id"));
  std::vector<int64_t> expected;
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].kept) expected.push_back(int64_t(i));
  expected.push_back(99);
  EXPECT_EQ(keptIds, expected);
  // The first two cases are both kept, so position 1 still holds the second case, whose path has
  // by now become an address on the test server.
  EXPECT_EQ(kept[1].stringFor("urlPath"), news.urlFor("/wap/market/report.html"));

  // The news menu's nodes are checked the same way.
  const Value nodes = manager->loadMenu("newsIndex")[0]["subnames"];
  // These nodes carry "linkurl" in place of "urlPath"; the one pointing to a host outside the list
  // is gone.
  ASSERT_EQ(nodes.count(), 1u);
  EXPECT_EQ(nodes[0].stringFor("linkurl"), news.urlFor("/wap/data/news/a.json"));

  // The application's own shipped menu is not filtered (its function link stays).
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(YrkMarketConfigManage::isAllowedMenuLink(cases[i].type, cases[i].link), cases[i].kept) << cases[i].link;
}

// Shows that the setting takes the place of the default list: 126 is allowed by default and
// refused once the setting names 40 alone.
TEST_F(MarketMenuLinks, TheFunctionAllowListIsASetting) {
  EXPECT_TRUE(YrkMarketConfigManage::isAllowedMenuLink(3, "126"));
  fnd::UserDefaults::standard().setObject(Value::array({40}), "MenuFunctionIds");
  EXPECT_FALSE(YrkMarketConfigManage::isAllowedMenuLink(3, "126"));
  EXPECT_TRUE(YrkMarketConfigManage::isAllowedMenuLink(3, "40"));
  // The fixture's TearDown clears the token hosts but not this key, so the test removes it itself.
  fnd::UserDefaults::standard().removeObjectForKey("MenuFunctionIds");
}

}  // namespace YrkMarketConfigManage_test
}  // namespace yrk
