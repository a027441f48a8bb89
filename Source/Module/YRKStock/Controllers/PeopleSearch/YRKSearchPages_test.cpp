// The search page and the people search against the loopback rich-search peer: one search per
// pause in typing, the results from the service's nested JSON texts, the way back to the
// recommended anchors, failures, the tag lines and row heights, choosing a row, the audio
// notification, the owner-search item, where the token may go; goldens of both segments.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "RichSearchPeer.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKSearchPages.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKWebSocketResponse.h"
#include "testing/PageGallery.h"

// The stock search page as the navigation items have it (a placeholder of that name).
#include "YRKkeyPadViewController.h"

namespace yrk {
namespace YRKSearchPages_test {

using quillon::peers::RichSearchPeer;
namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

// A user default for the test's life.
class ScopedDefault {
 public:
  // The value is written at once and the destructor removes the key rather than putting an earlier
  // value back. When two guards for one key overlap, the end of the inner one leaves the key
  // unset, not at the outer guard's value.
  ScopedDefault(std::string key, const fnd::Value& value) : key_(std::move(key)) {
    fnd::UserDefaults::standard().setObject(value, key_);
  }
  ~ScopedDefault() { fnd::UserDefaults::standard().removeObjectForKey(key_); }

 private:
  std::string key_;
};

// The home hot reply the push service sends, as the WebSocket module hands it over.
std::shared_ptr<YRKWSHomeHotResp> homeHot(const fnd::Value& payload) {
  // Only the nesting matters to the reader: the payload sits under Data.RepDataTipList, and Err 0
  // marks the reply as a success.
  const fnd::Value data = fnd::Value::dictionary({{"Id", int64_t{1}}, {"RepDataTipList", payload}});
  return std::make_shared<YRKWSHomeHotResp>(
      fnd::Value::dictionary({{"Qid", "QidHomeHot"}, {"Err", int64_t{0}}, {"Counter", int64_t{1}}, {"Data", data}}));
}

// The recommended anchors: the owner list of that reply, as the live module keeps it.
void recommend(const fnd::Value& payload) {
  // The reply is read once, here, and the closure keeps its own copy of the owner list. The
  // temporary reply object can therefore go away, and later changes to the payload don't reach the
  // source. Call this before a search page is opened, because the page asks for its anchors while
  // loading.
  YRKPersionSearchViewController::setRecommendedAnchors([owners = homeHot(payload)->ownerlist()] { return owners; });
}

// The search page makes its stock child by class name, so both registrations have to come before
// any search page loads. This runs for each test and each gallery page, so the same classes are
// registered repeatedly in one process.
void registerPages() {
  auto& registry = fnd::ClassRegistry::shared();
  registerSearchPages(registry);
  registerStockSearchPages(registry);
}

// A page with both ways into the search page in its bar: the owner-search field as its title and
// the search item on the right.
class Home : public YRKStockBaseViewController {
  FND_CLASS(Home)

 public:
  // The base class sets the page up first, then the two items go into its bar.
  // SearchPageTest::open() taps exactly these: the title view and the custom view of the right
  // item.
  void loadUIData() override {
    YRKStockBaseViewController::loadUIData();
    CNI::setOwnerSearchView(*this);
    CNI::setSearchBtnItem(*this);
  }
};

// Runs the pages on a virtual clock in a 375 × 667 window, while the search service is a real
// loopback peer answering in real time. Delays are stepped with driver.advance(), replies awaited
// with waitForReply(). The screen metrics, window registry, URL opener and anchor source are
// shared by the whole process, so TearDown() has to put each of them back.
class SearchPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(peer.start(0));
    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    // The sizes expected below depend on this width: one segment of the switch is (375 − 110) ×
    // 0.25 = 66.25 wide, and the tags of a result row are measured in 375 − 73 = 302.
    ui::Screen::setMetrics({375, 667}, 1);
    registerPages();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    home = CMViewController::create<Home>();
    nav = std::make_shared<ui::NavigationController>(home);
    ui::setRootViewController(*window, nav);
    driver.runUntilIdle();
    // The opener is static and this closure points at the fixture, so it must be cleared before
    // the fixture is destroyed. Recording the address also keeps the in-app browser out of the
    // tests.
    YRKPersionSearchViewController::setUrlOpener([this](const std::string& url) { opened.push_back(url); });
    recommend(peer.homeHotPayload());
  }

  void TearDown() override {
    YRKPersionSearchViewController::setUrlOpener(nullptr);
    YRKPersionSearchViewController::setRecommendedAnchors(nullptr);
    // The window is null if the peer failed to start, because gtest still runs TearDown() after a
    // fatal failure in SetUp(). The page tree is taken off the window while the window still
    // exists, and the main loop then runs out so that no queued work reaches the next test.
    if (window) ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
    peer.stop();
  }

  // The search page as a tap on the search item (type 0) or on the owner-search field (type 1)
  // in the home page's bar opens it.
  std::shared_ptr<YRKSearchViewController> open(int type) {
    // Type 1 takes the title view; type 0 takes the right item's custom view, or null when there
    // is no such item. A null result means that the item was absent, the tap did not land, or
    // something other than a search page was presented, which is why callers assert on it first.
    ui::ViewPtr item = type == 1 ? home->navigationItem().titleView()
                       : home->navigationItem().rightBarButtonItem() ? home->navigationItem().rightBarButtonItem()->customView()
                                                                     : nullptr;
    if (!item || !driver.tap(*item)) return nullptr;
    driver.advance(1);
    auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    return presented ? std::dynamic_pointer_cast<YRKSearchViewController>(presented->topViewController()) : nullptr;
  }

  // Waits (the main loop running) until the people page has taken a reply.
  bool waitForReply(YRKPersionSearchViewController& people) {
    // The two clocks have to move together: advance() runs the page's main queue, and the short
    // sleep gives the peer real time to answer. It gives up after 2000 rounds, that is 20 virtual
    // seconds. A hidden loading view is the only signal, so the search must already have started;
    // called earlier, this returns true without a reply.
    for (int i = 0; i < 2000; ++i) {
      if (people.loadingView()->isHidden()) return true;
      driver.advance(0.01);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // Replaces the whole text and posts the change notification itself, with the field as its
  // object, so each call is one change for the page however many characters differ.
  void type(YRKPersionSearchViewController& people, const std::string& text) {
    people.inputField()->setText(text);
    fnd::NotificationCenter::defaultCenter().post(fnd::UITextFieldTextDidChangeNotification, people.inputField());
  }

  std::vector<std::string> names(const YRKPersionSearchViewController& people) const {
    std::vector<std::string> out;
    for (const auto& row : people.dataList().items()) out.push_back(row["YrkName"].stringValue());
    return out;
  }

  // Members are destroyed in reverse order, so the pages and the window are released while the
  // driver, the virtual clock, the settings and the peer still exist. Keep new page-holding
  // members below the driver.
  RichSearchPeer peer;
  // Tests that fetch set this key again in their own body, because peer.base() is read only once
  // SetUp() has started the peer.
  ScopedDefault server{"RichSearchServer", fnd::Value("")};
  ScopedDefault hosts{"TokenHosts", fnd::Value::array({"127.0.0.1"})};
  ScopedDefault guideSeen{"YRK_Mask_7", fnd::Value(true)};
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Home> home;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<std::string> opened;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST_F(SearchPageTest, TypingSearchesOnceAfterAPauseAndShowsTheAnchorsFound) {
  ScopedDefault here{"RichSearchServer", fnd::Value(peer.base())};
  auto page = open(1);
  ASSERT_TRUE(page);
  auto people = page->persionSearchVC();
  ASSERT_EQ(page->currentController(), people);
  EXPECT_EQ(page->segmentView()->selectedSegmentIndex(), 1);
  EXPECT_EQ(people->searchType(), 0u) << "the recommended anchors first";
  EXPECT_EQ(people->adverList().size(), 4u);

  // Five quick keystrokes: one search, 0.3 seconds after the last.
  const std::vector<std::string> steps = {"w", "wa", "wan", "wang", "王"};
  // Changes arrive at 0, 0.1, 0.2, 0.3 and 0.4 seconds, and each one pushes the pending search
  // back. The first would have been due at 0.3, but the last moves it to 0.7.
  for (const auto& text : steps) {
    type(*people, text);
    driver.advance(0.1);
  }
  // The time is now 0.5, later than the first change's delay, so an empty list shows that the
  // earlier timers were cancelled. The next step goes to 0.75, just past the 0.7 when the search
  // is due.
  EXPECT_TRUE(peer.searches().empty());
  driver.advance(0.25);
  ASSERT_TRUE(waitForReply(*people));
  ASSERT_EQ(peer.searches().size(), 1u);
  EXPECT_EQ(peer.searches()[0].input, "王");
  EXPECT_EQ(people->searchType(), 1u);
  EXPECT_EQ(names(*people), (std::vector<std::string>{"股海老王", "王小财", "王者归来"}));
  EXPECT_FALSE(people->queryTable()->isHidden());
  EXPECT_TRUE(people->emptyView()->isHidden());

  // Heights: two tags on one line, one tag, none.
  auto& table = *people->queryTable();
  // A row with tags is 17 per tag line plus 58, so one line gives 75 whether it holds one tag or
  // two. A row without tags is a flat 52.
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 17 + 58);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 1}).height(), 17 + 58);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 2}).height(), 52);
  auto cell = std::dynamic_pointer_cast<persionSearchCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->nameLabel->text(), "股海老王");
  EXPECT_FALSE(cell->bigV->isHidden());
  auto tags = ui::test::labelTexts(*cell->subLabel);
  // Sorted so that the check depends on which tags are shown and not on the order of their labels
  // in the view.
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(tags, (std::vector<std::string>{"十年实战", "资深分析师"}));
  auto plain = std::dynamic_pointer_cast<persionSearchCell>(table.cellForRowAtIndexPath({0, 2}));
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->bigV->isHidden());

  // Emptying the field goes back to the recommended anchors after 0.3 seconds.
  type(*people, "");
  // 0.2 seconds is still inside the delay, so the results stay; the further 0.15 makes 0.35 and
  // passes it. The search count stays at 1 because going back to the anchors sends no request.
  driver.advance(0.2);
  EXPECT_EQ(people->searchType(), 1u);
  driver.advance(0.15);
  EXPECT_EQ(people->searchType(), 0u);
  EXPECT_EQ(table.numberOfRowsInSection(0), 4);
  EXPECT_EQ(peer.searches().size(), 1u);

  // With the keyboard put away (the table flung), typing does not search; "搜索" does.
  people->scrollViewWillBeginDecelerating(table);
  type(*people, "老");
  // Well past the 0.3 second delay, so the unchanged count means that no search was scheduled, not
  // that one is still waiting.
  driver.advance(0.5);
  EXPECT_EQ(peer.searches().size(), 1u);
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("PeopleSearchButton"))));
  ASSERT_TRUE(waitForReply(*people));
  EXPECT_EQ(peer.searches().size(), 2u);
  EXPECT_EQ(names(*people), (std::vector<std::string>{"股海老王", "老陈说股"}));
}

TEST_F(SearchPageTest, NobodyFoundOrAFailedFetchShowsTheEmptyView) {
  ScopedDefault here{"RichSearchServer", fnd::Value(peer.base())};
  auto page = open(1);
  ASSERT_TRUE(page);
  auto people = page->persionSearchVC();
  struct Case {
    const char* name;
    int failure;
    std::string input;
  };
  // The failing case uses a name that does match anchors when the service works, so its empty
  // result can only come from the failure.
  for (const Case& c : {Case{"nobody of that name", 0, "无此人"}, Case{"the service fails", 500, "王"}}) {
    SCOPED_TRACE(c.name);
    peer.setFailure(c.failure);
    people->requestDodEdarSearchResult(c.input);
    // The loading view has to show as soon as the request is made. Otherwise waitForReply() would
    // return at once and the checks after it would see the state from before the reply.
    EXPECT_FALSE(people->loadingView()->isHidden());
    ASSERT_TRUE(waitForReply(*people));
    EXPECT_EQ(people->dataList().count(), 0u);
    EXPECT_FALSE(people->emptyView()->isHidden());
    EXPECT_TRUE(people->queryTable()->isHidden());
    EXPECT_TRUE(ui::test::find(*people->emptyView(), ui::test::Query::withText(YRKPersionSearchViewController::kEmptyText)));
  }
}

TEST_F(SearchPageTest, RepliesOfTheWrongShapeGiveNoRows) {
  // A result is JSON inside JSON: "JieGuo" holds a text with its own "head" of column names and
  // "data" of rows. In the last case the data is one good row, the number 7 and an empty list, and
  // all three count as rows.
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"", 0},
      {"not json", 0},
      {R"({"Data": {"RepDataRichSearchResult": "x"}})", 0},
      {R"({"Data": {"RepDataRichSearchResult": [{"JieGuo": "{\"head\": [\"YrkName\"], \"data\": [[\"甲\"], 7, []]}"}]}})", 3},
  };
  for (const auto& [text, rows] : cases) {
    SCOPED_TRACE(text);
    const fnd::Value got = YRKPersionSearchViewController::rowsFromReply(text);
    EXPECT_EQ(got.count(), rows);
  }
  // A row that is not a list is an empty dictionary, kept in its place.
  const fnd::Value got = YRKPersionSearchViewController::rowsFromReply(cases[3].first);
  EXPECT_EQ(got[0]["YrkName"].stringValue(), "甲");
  EXPECT_EQ(got[1].count(), 0u);
}

TEST_F(SearchPageTest, TagsWrapIntoLinesAndSetTheRowHeight) {
  // This page stands alone, without a search page around it. Asking for its view makes it load,
  // which builds the table that the height check passes in.
  auto people = CMViewController::create<YRKPersionSearchViewController>();
  (void)people->view();
  const gfx::Font font = gfx::Font::systemFont(12);
  const double width = 375 - 73;
  struct Case {
    const char* name;
    fnd::Value tags;
    int64_t lines;
  };
  const std::vector<Case> cases = {
      {"no list", fnd::Value("认证"), 0},
      {"an empty list", fnd::Value::array(), 0},
      {"short tags on one line", fnd::Value::array({"认证", "主播"}), 1},
      {"tags that need two lines",
       fnd::Value::array({"资深证券分析师", "十年实战经验老股民", "港股美股期货全能", "热门主播"}), 2},
      {"a first tag wider than the row starts the second line", fnd::Value::array({std::string(80, 'M')}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses the same index path, so the count has to follow the tags passed in, whatever
    // tag view an earlier call stored for that row.
    EXPECT_EQ(people->getLinesFromBigV(c.tags, width, 17, font, {0, 0}), c.lines);
  }
  // A row's height follows its tag lines: two lines 2 × 17 + 58 + 6.
  RichSearchPeer peer2;
  // This peer is never started; it only builds the answer text. The tags are those of the two-line
  // case above, which ties the row height to a line count already checked.
  peer2.setAnchors({{"两行", "", {"资深证券分析师", "十年实战经验老股民", "港股美股期货全能", "热门主播"}}});
  people->takeReply(peer2.searchAnswer("两行"));
  ASSERT_EQ(people->dataList().count(), 1u);
  EXPECT_EQ(people->heightForRowAtIndexPath(*people->queryTable(), {0, 0}).value_or(0), 98);
}

TEST_F(SearchPageTest, ChoosingARowOpensItsPageOnlyWhenItHasOne) {
  auto page = open(1);
  ASSERT_TRUE(page);
  auto people = page->persionSearchVC();
  // The first row has one cell for two columns, so it has a name but no "HomePageURL"; the second
  // has both. takeReply() feeds the text in directly, so no server is involved.
  people->takeReply(R"({"Data": {"RepDataRichSearchResult": [{"JieGuo": "{\"head\": [\"YrkName\", \"HomePageURL\"], \"data\": [[\"无主页\"], [\"有主页\", \"http://127.0.0.1:1/owner\"]]}"}]}})");
  ASSERT_EQ(people->dataList().count(), 2u);
  people->queryTable()->tapRowAtIndexPath({0, 0});
  driver.advance(0.5);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(nav->presentedViewController()) << "the page stays";
  people->queryTable()->tapRowAtIndexPath({0, 1});
  driver.advance(0.5);
  EXPECT_EQ(opened, (std::vector<std::string>{"http://127.0.0.1:1/owner"}));
  EXPECT_FALSE(nav->presentedViewController());
}

// The recommended anchors are the hot anchors on the air: a chosen one opens its room.
TEST_F(SearchPageTest, ARecommendedAnchorOpensItsRoom) {
  auto page = open(1);
  ASSERT_TRUE(page);
  auto people = page->persionSearchVC();
  // The same payload SetUp() recommended from, read here by its raw keys, so the cells are
  // compared with the source data and not with the parsed anchors. Three owners are needed because
  // the row at index 2 is looked at.
  const fnd::Value owners = peer.homeHotPayload()["OwnerList"];
  ASSERT_GE(owners.count(), 3u);
  auto cell = std::dynamic_pointer_cast<DodEdarOwnerTableViewCell>(people->queryTable()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->nameLabel->text(), owners[0]["OwnerName"].stringValue());
  EXPECT_EQ(cell->topicLabel->text(), owners[0]["RoomTopic"].stringValue());
  EXPECT_FALSE(cell->smallRound->isHidden());
  auto third = std::dynamic_pointer_cast<DodEdarOwnerTableViewCell>(people->queryTable()->cellForRowAtIndexPath({0, 2}));
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->smallRound->isHidden()) << "no colour, no dot";
  people->queryTable()->tapRowAtIndexPath({0, 1});
  driver.advance(0.5);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], owners[1]["ClickUrl"].stringValue());
  EXPECT_NE(opened[0].find("screen=186&roomid="), std::string::npos) << "the browser's room command";
}

TEST_F(SearchPageTest, WithoutRecommendedAnchorsThePeoplePageStartsInResultsMode) {
  // Takes away the source installed by SetUp(). It has to happen before open(), since the anchors
  // are fetched when the page loads.
  YRKPersionSearchViewController::setRecommendedAnchors(nullptr);
  auto page = open(1);
  ASSERT_TRUE(page);
  auto people = page->persionSearchVC();
  EXPECT_EQ(people->searchType(), 1u);
  EXPECT_EQ(people->queryTable()->numberOfRowsInSection(0), 0);
}

TEST_F(SearchPageTest, TheSwitchMovesBetweenTheTwoSearchesAndBackCloses) {
  ScopedDefault here{"RichSearchServer", fnd::Value(peer.base())};
  auto page = open(0);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->searchType(), 0u);
  EXPECT_EQ(page->currentController(), page->stockSearchVC());
  EXPECT_EQ(page->segmentView()->selectedSegmentIndex(), 0);
  // The checks that follow need the switch to run its action and not just move its highlight:
  // segmentAction() is what changes the child page and searchType.
  page->segmentView()->setSelectedSegmentIndex(1, false, true);
  EXPECT_EQ(page->currentController(), page->persionSearchVC());
  EXPECT_EQ(page->searchType(), 1u);
  // Only the current child's view is in the page; the other child stays alive with its view
  // detached, so switching back shows the same object again.
  EXPECT_TRUE(page->persionSearchVC()->view()->superview());
  EXPECT_FALSE(page->stockSearchVC()->view()->superview());
  // Shown by the switch, the people search hears typing.
  type(*page->persionSearchVC(), "Alice");
  driver.advance(0.35);
  ASSERT_TRUE(waitForReply(*page->persionSearchVC()));
  EXPECT_EQ(peer.searches().size(), 1u);
  page->segmentView()->setSelectedSegmentIndex(0, false, true);
  EXPECT_EQ(page->currentController(), page->stockSearchVC());
  EXPECT_EQ(page->searchType(), 0u);
  // The segment frame: 2 × ((375 − 110) × 0.25), at least one segment and at most four.
  EXPECT_FLOAT_EQ(static_cast<float>(YRKSearchViewController::getSegmentFrame(2).width()), 132.5f);
  // A count of 0 is raised to 1 and gives 66.25; 9 is cut to 4 and gives 4 × 66.25 = 265.
  EXPECT_FLOAT_EQ(static_cast<float>(YRKSearchViewController::getSegmentFrame(0).width()), 66.25f);
  EXPECT_FLOAT_EQ(static_cast<float>(YRKSearchViewController::getSegmentFrame(9).width()), 265.0f);

  page->handleNaviBack(nullptr);
  driver.advance(1);
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(SearchPageTest, TheLiveRoomAudioNoticeClosesThePageOnlyWhileItShows) {
  auto page = open(1);
  ASSERT_TRUE(page);
  // Covered by another page: it stays.
  auto cover = CMViewController::create<Home>();
  // Presented over the search page's own navigation controller, so the search page goes off screen
  // but stays presented by nav. That is why nav's presented controller can still be checked after
  // the first notice.
  page->navigationController()->presentViewController(cover, false);
  driver.advance(0.5);
  fnd::NotificationCenter::defaultCenter().post(YRKSearchViewController::kAudioNotification);
  driver.advance(0.5);
  EXPECT_TRUE(nav->presentedViewController());
  // Uncovering the page has to make it react again. The pause lets the dismissal finish, so the
  // page is back on screen before the second notice is posted.
  cover->dismissViewController(false);
  driver.advance(0.5);
  fnd::NotificationCenter::defaultCenter().post(YRKSearchViewController::kAudioNotification);
  driver.advance(1);
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(SearchPageTest, TheTokenGoesOnlyToAnAllowListedHost) {
  struct Case {
    const char* name;
    std::string server;
    fnd::Value hosts;
    bool token;
  };
  const std::vector<Case> cases = {
      {"loopback peer on the allow-list", "http://127.0.0.1:9", fnd::Value::array({"127.0.0.1"}), true},
      {"loopback peer not allow-listed", "http://127.0.0.1:9", fnd::Value::array(), false},
      {"an https host of the system", "https://search.example.com", fnd::Value::array({"search.example.com"}), true},
      {"plain http to an outside host", "http://search.example.com", fnd::Value::array({"search.example.com"}), false},
      {"a host that only ends in an allowed name", "https://evilsearch.example.com",
       fnd::Value::array({"search.example.com"}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both guards live for one round of the loop, so each case sees only its own server and host
    // list. searchUrl() just builds the address; nothing is sent to these hosts.
    ScopedDefault server_{"RichSearchServer", fnd::Value(c.server)};
    ScopedDefault hosts_{"TokenHosts", c.hosts};
    const std::string url = YRKPersionSearchViewController::searchUrl("王", "T0K");
    // rfind() with position 0 can match only at the start, so this is a "starts with" test. The
    // next check looks for the token's value, so an address with an empty token parameter counts
    // as having none.
    EXPECT_EQ(url.rfind(c.server + "/richsearch/live/bigv?input=", 0), 0u) << url;
    EXPECT_EQ(url.find("token=T0K") != std::string::npos, c.token) << url;
  }
  // The input is one query value, whatever it holds, and at most 32 characters.
  ScopedDefault server_{"RichSearchServer", fnd::Value("http://127.0.0.1:9")};
  // The characters that would end the value are encoded: & becomes %26, = becomes %3D and #
  // becomes %23. The only plain & left is the one before the real token.
  const std::string url = YRKPersionSearchViewController::searchUrl("a&token=x#b", "T");
  EXPECT_NE(url.find("input=a%26token%3Dx%23b&token=T"), std::string::npos) << url;
  // Of 100 letters 32 remain. The & straight after them in the expected text makes the check
  // exact, since a longer input would not match.
  const std::string longUrl = YRKPersionSearchViewController::searchUrl(std::string(100, 'z'), "");
  EXPECT_NE(longUrl.find("input=" + std::string(32, 'z') + "&"), std::string::npos);
}

TEST_F(SearchPageTest, ThePeerGetsTheTokenFromTheSearchOverLoopback) {
  ScopedDefault here{"RichSearchServer", fnd::Value(peer.base())};
  auto page = open(1);
  ASSERT_TRUE(page);
  // Called directly, so the typing delay plays no part and the request starts at once.
  page->persionSearchVC()->requestDodEdarSearchResult("Alice");
  ASSERT_TRUE(waitForReply(*page->persionSearchVC()));
  ASSERT_EQ(peer.searches().size(), 1u);
  EXPECT_EQ(peer.searches()[0].input, "Alice");
  EXPECT_EQ(names(*page->persionSearchVC()), (std::vector<std::string>{"Alice Wang"}));
}

// ---- gallery ----

ui::ViewControllerPtr searchPage(int type, const std::string& reply) {
  // Gallery pages run without the test fixture, so the registration, the setting and the anchors
  // are provided here before the page is made.
  registerPages();
  // Static because the page is used after this function has returned, when a local guard would
  // already have removed the key.
  static ScopedDefault guide{"YRK_Mask_7", fnd::Value(true)};
  static RichSearchPeer offline;  // never started: its pictures' addresses lead nowhere
  recommend(offline.homeHotPayload());
  auto page = CMViewController::create<YRKSearchViewController>();
  // Must come before view() is asked for, because loading the view picks the first child from this
  // value. The navigation controller is also made first, so the page loads with a navigation bar
  // to hold its switch.
  page->setSearchType(static_cast<uint64_t>(type));
  auto nav = std::make_shared<ui::NavigationController>(page);
  (void)page->view();
  // Taken only after the view has loaded, when the people page and its table exist. An empty reply
  // skips this and leaves the page as it first appears.
  if (!reply.empty()) page->persionSearchVC()->takeReply(offline.searchAnswer(reply));
  return nav;
}

QUILLON_GALLERY_PAGE(SearchPages, StockSegment, [] { return searchPage(0, ""); });
QUILLON_GALLERY_PAGE(SearchPages, PeopleRecommended, [] { return searchPage(1, ""); });
QUILLON_GALLERY_PAGE(SearchPages, PeopleResults, [] { return searchPage(1, "王"); });
// No anchor has this name, so the answer has no rows and the page shows its empty view.
QUILLON_GALLERY_PAGE(SearchPages, PeopleNobody, [] { return searchPage(1, "无此人"); });

}  // namespace YRKSearchPages_test
}  // namespace yrk
