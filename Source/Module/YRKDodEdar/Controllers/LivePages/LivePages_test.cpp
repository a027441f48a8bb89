// The live home and the followed rooms over the loopback live service: categories, refresh,
// paging to the end, the red-envelope list, a type-6 entry, the late reply, the 300-second
// refresh on the virtual clock, the guest prompt and the login, and their gallery pages.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CMLiveHeaderCell.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "LivePeer.h"
#include "LoopbackTls.h"
#include "TlsTrust.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "YRKAccountNotifications.h"
#include "YRKLiveHomeViewController.h"
#include "YRKLiveListViewController.h"
#include "YRKSegmentControl.h"
#include "YRKTovraDataSource.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LivePages_test {

using quillon::peers::LivePeer;
using fnd::Value;

// Holds one key of the standard user defaults for the life of the object. The destructor removes
// the key and does not put back an earlier value, so a key that was set before the test is gone
// afterwards.
class ScopedSetting {
 public:
  ScopedSetting(std::string key, const Value& value) : key_(std::move(key)) {
    fnd::UserDefaults::standard().setObject(value, key_);
  }
  ~ScopedSetting() { fnd::UserDefaults::standard().removeObjectForKey(key_); }

 private:
  std::string key_;
};

// A live service on loopback (HTTPS when asked), a configuration source of the test's own that
// has fetched its document, and a window for the page.
class LivePagesTest : public ::testing::Test {
 protected:
  void SetUp() override { start(false); }
  // The order matters. TLS is configured before the peer starts, the peer's address is stored in
  // the settings before the options are built from the configuration, and the source is shared
  // before a page is created. A failed ASSERT returns from here early, leaving the later members
  // null.
  void start(bool https) {
    if (https) {
      const auto certificates = quillon::peers::LoopbackCertificates::make();
      peer.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
      ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
      // Set after the authority was accepted, so TearDown resets the trust in just those tests
      // that changed it.
      trusted = true;
    }
    // Maps a token to the user whose followed rooms are served; an unknown token names nobody.
    peer.setTokenCheck([](const std::string& token) -> std::optional<std::string> {
      if (token == "tok-demo") return std::string("demo");
      if (token == "tok-new") return std::string("newcomer");
      return std::nullopt;
    });
    // A known user who follows no room: this gives an empty list after a valid login, a different
    // case from a guest.
    peer.world().setFollowed("newcomer", {});
    ASSERT_TRUE(peer.start());
    server = std::make_unique<ScopedSetting>("LiveWebServer", Value(peer.base()));
    hosts = std::make_unique<ScopedSetting>("TokenHosts", Value::array({"127.0.0.1"}));
    const auto folder = std::filesystem::path(fnd::Sandbox::root()) / "live-pages-test";
    // Start from an empty folder, so that an archive left by an earlier test cannot supply the
    // configuration.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    YRKTovraDataSource::Options o = YRKTovraDataSource::Options::fromConfiguration();
    o.archivePath = (folder / "kTovRaArcConfig").string();
    source = YRKTovraDataSource::create(o);
    YRKTovraDataSource::setShared(source);
    source->fetchTovraConfig();
    ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return !source->isFetching(); }, 10));
    // The tests address categories 0 to 4 by position, so all five must be there before a page is
    // built.
    ASSERT_EQ(source->segAry().count(), 5u);
    // Both hooks are static and capture this fixture, so TearDown has to clear them before the
    // fixture is destroyed.
    YRKLiveGridPage::setRoomOpener([this](const Value& args) { opened.push_back(args); });
    YRKLiveHomeViewController::setTabSwitcher([this](int64_t index) { switched.push_back(index); });
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The page goes first, while the source and the peer still exist. The window is null when
    // start() gave up before creating it.
    if (window) ui::setRootViewController(*window, nullptr);
    YRKLiveGridPage::setRoomOpener(nullptr);
    YRKLiveHomeViewController::setTabSwitcher(nullptr);
    YRKTovraDataSource::setShared(nullptr);
    if (trusted) TlsTrust::trustAuthorities("");
    peer.stop();
  }

  // Creates a page, makes it the root of a navigation controller and waits for what its appearance
  // set off. A first request may therefore already be answered on return.
  template <class Page>
  std::shared_ptr<Page> show() {
    auto page = CMViewController::create<Page>();
    // The address is set before the page goes into the window, because its appearance can already
    // start the fetch.
    if constexpr (std::is_same_v<Page, YRKLiveListViewController>) page->setLiveUrl(followUrl());
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    settle();
    return page;
  }
  std::string followUrl() const { return peer.base() + "/ytgzlist?YRKSPECIAL=32"; }
  // Waits until the requests in flight are answered and shown.
  void settle() { fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5); }
  size_t requestsOf(const std::string& path) const { return peer.requestCount(path); }
  // The last request of `path`.
  LivePeer::Request lastOf(const std::string& path) const {
    // Later matches overwrite earlier ones. With no match a default Request comes back, whose
    // token is empty too, so check requestsOf() first when an empty token is the expected result.
    LivePeer::Request last;
    for (const auto& r : peer.requests())
      if (r.path == path) last = r;
    return last;
  }
  // Waits (bounded) until the page shows `rooms` rooms.
  void waitForRooms(const YRKLiveGridPage& page, size_t rooms) {
    // A null list does not count as zero rooms: waitForRooms(page, 0) needs an answered, empty
    // list. A timeout is a non-fatal failure and the test runs on, which is why callers assert
    // curlist() before they dereference it.
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return page.curlist() && page.curlist()->roomCount() == rooms; }, 10))
        << "waiting for " << rooms << " rooms";
    settle();
  }
  // Gives an empty vector both for no list and for a list without rooms; use curlist() to tell
  // them apart.
  static std::vector<std::string> roomIds(const YRKLiveGridPage& page) {
    std::vector<std::string> out;
    if (page.curlist())
      for (const Value& room : page.curlist()->roomList().items()) out.push_back(room["RoomId"].str());
    return out;
  }
  // Selects the segment and then sends the touch event by hand, so the handler finds the new
  // index. It settles before returning, so it cannot leave a request in flight for a race.
  void tapSegment(YRKLiveHomeViewController& page, int64_t index) {
    page.headerCell()->seg()->setSelectedSegmentIndex(index, false, false);
    page.headerCell()->seg()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    settle();
  }
  // Lets go of a drag `beyond` points past the bottom edge.
  void releaseBeyondBottom(YRKLiveGridPage& page, double beyond) {
    auto& grid = *page.collectionView();
    const double h = page.view()->bounds().height();
    // The largest normal offset, 0 when the content is shorter than the view. With a view of 667
    // and content of 2000 it is 1333, so beyond = 20 lets go at 1353; content of 300 gives 0.
    const double bottom = std::max(grid.contentSize().height, h) - h;
    grid.setContentOffset({0, bottom + beyond});
    // No real drag takes place: the offset is placed first and the end of dragging is then
    // reported directly, without deceleration.
    page.scrollViewDidEndDragging(grid, false);
    settle();
  }

  // Declared first, so it is destroyed last: the peer, the source and the pages live entirely on
  // the virtual clock.
  fnd::ScopedVirtualClock clock;
  LivePeer peer;
  bool trusted = false;
  // Pointers, because the values can be set only once the peer has its address.
  std::unique_ptr<ScopedSetting> server, hosts;
  std::shared_ptr<YRKTovraDataSource> source;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<Value> opened;
  std::vector<int64_t> switched;
};

// Walks through the three footer states: a list with further pages (20 rooms), a last page (12
// rooms) and an empty category.
TEST_F(LivePagesTest, HomeShowsTheFirstCategoryAndSwitchesCategories) {
  auto page = show<YRKLiveHomeViewController>();
  EXPECT_EQ(page->title(), "映台");
  EXPECT_EQ(page->headerCell()->seg()->segments().size(), 5u);
  EXPECT_FALSE(page->headerCell()->hbwrap()->isHidden());
  waitForRooms(*page, 20);
  ASSERT_EQ(roomIds(*page).size(), 20u);
  EXPECT_EQ(page->collectionView()->layout().footerReferenceSize.height, YRKLiveGridPage::kFooterHeight);

  tapSegment(*page, 1);
  waitForRooms(*page, 12);
  EXPECT_EQ(page->collectionView()->layout().footerReferenceSize.height, 0) << "the last page: no footer";
  EXPECT_EQ(page->lastSelIdx(), 1);

  tapSegment(*page, 4);  // "夜场": no rooms
  waitForRooms(*page, 0);
  ASSERT_TRUE(page->curlist());
  EXPECT_EQ(page->curlist()->roomCount(), 0u);
  EXPECT_EQ(page->collectionView()->layout().footerReferenceSize.height, YRKLiveGridPage::kNoDataHeight);
}

// Nobody taps or reopens the page after the second fetch, so the request that reaches the other
// service must come from the page's own reaction to the new configuration.
TEST_F(LivePagesTest, AConfigurationFetchedWhileTheHomeShowsListsFromItsOwnAddresses) {
  auto page = show<YRKLiveHomeViewController>();
  waitForRooms(*page, 20);
  // The new document names another service for every list.
  LivePeer other;
  ASSERT_TRUE(other.start());
  std::string text = fnd::json::write(peer.configDocument());
  // The search resumes behind the inserted address. Starting over from 0 would never end if the
  // new address contained the old one, for example ports 5000 and 50001.
  for (size_t at = text.find(peer.base()); at != std::string::npos; at = text.find(peer.base(), at + other.base().size()))
    text.replace(at, peer.base().size(), other.base());
  Value moved = fnd::json::parse(text);
  moved["header"].set("vs", "2");
  peer.setConfig(moved);
  source->fetchTovraConfig();
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return other.requestCount("/ilvb/list/hot") == 1; }, 10))
      << "the list comes from the new address at once";
  settle();
  other.stop();
}

TEST_F(LivePagesTest, LoadMoreToTheEndOnlyPastTwentyPoints) {
  auto page = show<YRKLiveHomeViewController>();
  waitForRooms(*page, 20);
  // The cases build on each other on one page: exactly 20 points and a release above the bottom
  // load nothing, 20.5 brings the second page, 21 the third, and 40 finds no further page. The
  // first page and two loads make the 3 requests expected below.
  struct Case {
    double beyond;
    size_t rooms;
  } cases[] = {{20, 20}, {-30, 20}, {20.5, 40}, {21, 45}, {40, 45}};
  for (const auto& c : cases) {
    releaseBeyondBottom(*page, c.beyond);
    // For an unchanged 20 the wait would succeed at once; the settle in releaseBeyondBottom is
    // what gives an unwanted request time to show up.
    if (c.rooms != 20) waitForRooms(*page, c.rooms);
    EXPECT_EQ(roomIds(*page).size(), c.rooms) << c.beyond;
  }
  EXPECT_EQ(roomIds(*page)[44], "100045");
  EXPECT_EQ(requestsOf("/ilvb/list/hot"), 3u) << "no request past the last page";
  EXPECT_EQ(page->collectionView()->layout().footerReferenceSize.height, 0);
}

TEST_F(LivePagesTest, TypeSixSwitchesTabsAndTheRedEnvelopeListsItsRooms) {
  auto page = show<YRKLiveHomeViewController>();
  tapSegment(*page, 1);
  waitForRooms(*page, 12);
  // Counted just before the tap, so that a reload of either list would show as a difference.
  const size_t before = requestsOf("/ilvb/list/hot") + requestsOf("/ilvb/list/new");
  tapSegment(*page, 3);  // "话题", type 6
  EXPECT_EQ(switched, std::vector<int64_t>{3});
  EXPECT_EQ(page->headerCell()->selIdx(), 1) << "the previous segment stays selected";
  EXPECT_EQ(requestsOf("/ilvb/list/hot") + requestsOf("/ilvb/list/new"), before) << "no request";
  EXPECT_FALSE(page->curlist()) << "the grid was emptied";

  page->headerCell()->hbBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  settle();
  EXPECT_TRUE(page->headerCell()->hbBtn()->isSelected());
  EXPECT_EQ(requestsOf("/ilvb/list/redpacket"), 1u);
  waitForRooms(*page, 11);
  for (const Value& room : page->curlist()->roomList().items()) EXPECT_GE(room["MoneyUnit"].intValue(), 1);
  // A refresh while the button is selected asks for the red-envelope list again.
  page->fetchLiveListForIndex(page->headerCell()->selIdx());
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return requestsOf("/ilvb/list/redpacket") == 2; }, 10));
}

TEST_F(LivePagesTest, ALateReplyOfAnotherCategoryIsDropped) {
  auto page = show<YRKLiveHomeViewController>();
  waitForRooms(*page, 20);
  peer.setFault("/ilvb/list/talent", LivePeer::Fault::Slow, 0.3);
  // Not done with tapSegment, which would wait for the slow reply and so remove the overlap this
  // test needs.
  page->headerCell()->seg()->setSelectedSegmentIndex(2, false, false);
  page->handleSubListTypePressed();  // the slow one
  tapSegment(*page, 1);
  waitForRooms(*page, 12);
  // The slow answer comes after the other category's list is on show: its fetch ends.
  settle();
  EXPECT_EQ(roomIds(*page).size(), 12u) << "the category on show keeps its rooms";
  EXPECT_EQ(roomIds(*page).front(), "100001");
}

TEST_F(LivePagesTest, AppearingAgainRefreshesOnlyAfterThreeHundredSeconds) {
  auto page = show<YRKLiveHomeViewController>();
  waitForRooms(*page, 20);
  // A second page is loaded so that the refresh can be recognised: it must bring the list back
  // from 40 rooms to the first 20.
  releaseBeyondBottom(*page, 30);
  waitForRooms(*page, 40);
  const size_t first = requestsOf("/ilvb/list/hot");
  clock->advanceStepwise(299);
  page->viewWillAppear(false);
  settle();
  EXPECT_EQ(requestsOf("/ilvb/list/hot"), first);
  // Scrolled down on purpose; otherwise the return to the top would hold without any refresh.
  page->collectionView()->setContentOffset({0, 300});
  // 299 and 2 make 301 seconds, just past the limit.
  clock->advanceStepwise(2);
  page->viewWillAppear(false);
  EXPECT_EQ(page->collectionView()->contentOffset().y, 0) << "back at the top";
  waitForRooms(*page, 20);
  EXPECT_EQ(requestsOf("/ilvb/list/hot"), first + 1);
}

TEST_F(LivePagesTest, ATapOpensTheRoomWithACopyMarkedResource48) {
  auto page = show<YRKLiveHomeViewController>();
  waitForRooms(*page, 20);
  page->didSelectItemAtIndexPath(*page->collectionView(), ui::IndexPath(0, 2));
  // The list has 20 rooms, so item 99 must be ignored; the single entry in opened belongs to item
  // 2, the third room.
  page->didSelectItemAtIndexPath(*page->collectionView(), ui::IndexPath(0, 99));  // past the list
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["roomId"].str(), "100003");
  EXPECT_EQ(opened[0]["viewId"].str(), "anchor03");
  EXPECT_EQ(opened[0]["waitImage"].str(), "hot_play_back_default");
  EXPECT_EQ(opened[0]["liveInfo"]["resource"].str(), "48");
  EXPECT_TRUE(page->curlist()->roomList()[2]["resource"].isAbsent()) << "the list's own record is unchanged";
}

// The user is logged in on the device, so the page hides the prompt and asks. The service receives
// no token and answers with no rooms and a message.
TEST_F(LivePagesTest, FollowedOverHttpNamesNoUser) {
  test::ScopedUserManagement user;
  user.logIn("demo", Value::dictionary({{kUikBrowserToken, "tok-demo"}}));
  auto page = show<YRKLiveListViewController>();
  EXPECT_TRUE(page->noLoginView()->isHidden());
  waitForRooms(*page, 0);
  // Asserted first, because lastOf() would return an empty token without any request as well.
  ASSERT_EQ(requestsOf("/ytgzlist"), 1u);
  EXPECT_EQ(lastOf("/ytgzlist").token, "") << "no token over plain HTTP";
  EXPECT_EQ(page->curlist()->errorMsg(), "请先登录");
}

// The same fixture over HTTPS, which the token needs in order to be sent. SetUp replaces the base
// version instead of calling it, so start() runs once.
class FollowedPageTest : public LivePagesTest {
 protected:
  void SetUp() override { start(true); }
};

TEST_F(FollowedPageTest, GuestPromptThenTheListAfterLoginAndEmptyForNewcomers) {
  test::ScopedUserManagement user;
  auto page = show<YRKLiveListViewController>();
  EXPECT_FALSE(page->noLoginView()->isHidden());
  EXPECT_TRUE(page->collectionView()->isHidden());
  EXPECT_EQ(requestsOf("/ytgzlist"), 0u) << "a guest never asks";

  user.logIn("demo", Value::dictionary({{kUikBrowserToken, "tok-demo"}}));
  // Logging in does not refresh the page in this test; appearing again does, as on a return from
  // the login page.
  page->viewWillAppear(false);
  EXPECT_TRUE(page->noLoginView()->isHidden());
  waitForRooms(*page, 3);
  EXPECT_EQ(roomIds(*page), (std::vector<std::string>{"100003", "100006", "100010"}));
  EXPECT_EQ(lastOf("/ytgzlist").token, "tok-demo");
  // followUrl() carries a query of its own, yet the peer is expected to see none.
  EXPECT_EQ(lastOf("/ytgzlist").query, "") << "the token travels in the header only";
  page->viewWillAppear(false);
  settle();
  EXPECT_EQ(requestsOf("/ytgzlist"), 1u) << "within 300 seconds";

  user.logIn("newcomer", Value::dictionary({{kUikBrowserToken, "tok-new"}}));
  // The previous list is less than 300 seconds old, so the clock has to move before the new user's
  // list is fetched.
  clock->advanceStepwise(301);
  page->viewWillAppear(false);
  waitForRooms(*page, 0);
  ASSERT_TRUE(page->curlist());
  EXPECT_EQ(page->collectionView()->layout().footerReferenceSize.height, YRKLiveGridPage::kNoDataHeight);
}

}  // namespace LivePages_test
}  // namespace yrk

// --- Gallery: the pages in their states, the lists handed over without a network.

namespace yrk::LivePages_gallery {

using fnd::Value;

// Builds a reply in the nesting the live list parses: Data, OutPut, then RoomList and NextPageUrl.
// A next address is given when more is true, which decides the footer.
Value galleryList(size_t rooms, bool more, bool redEnvelopes = false) {
  quillon::peers::LiveWorld world;
  Value list = Value::array();
  for (const auto& room : world.rooms()) {
    if (list.count() >= rooms) break;
    // Skipped rooms do not count towards the limit, so the result can be shorter than rooms when
    // too few carry a red envelope.
    if (redEnvelopes && room.moneyUnit < 1) continue;
    Value record = quillon::peers::LiveWorld::record(room, "");
    record.set("ytImgUrl", "");
    record.set("RoomImg", "");
    list.append(record);
  }
  return Value::dictionary({{"Data", Value::dictionary({{"OutPut", Value::dictionary(
                                                                      {{"RoomList", list},
                                                                       {"NextPageUrl", more ? "http://127.0.0.1:1/ilvb/list/hot?page=2" : ""}})}})}});
}

// A configuration source on the shipped form of the document, fetching from nowhere.
void installGallerySource() {
  const auto folder = std::filesystem::path(fnd::Sandbox::root()) / "live-gallery";
  std::filesystem::create_directories(folder);
  const Value top = Value::array(
      {Value::dictionary({{"type", 1}, {"sName", "热门"}, {"url", "http://127.0.0.1:1/ilvb/list/hot"}}),
       Value::dictionary({{"type", 1}, {"sName", "新秀"}, {"url", "http://127.0.0.1:1/ilvb/list/new"}}),
       Value::dictionary({{"type", 1}, {"sName", "才艺"}, {"url", "http://127.0.0.1:1/ilvb/list/talent"}}),
       Value::dictionary({{"type", 6}, {"sName", "话题"}, {"url", ""}}),
       Value::dictionary({{"type", 5}, {"sName", "红包"}, {"url", "http://127.0.0.1:1/ilvb/list/redpacket"}})});
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the source is created from it below.
  std::ofstream(folder / "DefaultMenu.json")
      << fnd::json::write(Value::dictionary({{"header", Value::dictionary({{"vs", "g"}})},
                                             {"data", Value::dictionary({{"topConfig", top}})}}));
  YRKTovraDataSource::Options o;
  o.policy.liveServer = "http://127.0.0.1:1";
  // A name this function does not create, so the menu written above serves as the default copy.
  o.archivePath = (folder / "none").string();
  o.defaultCopyPath = (folder / "DefaultMenu.json").string();
  YRKTovraDataSource::setShared(YRKTovraDataSource::create(o));
}

// A home page that shows a given reply. Set reply and redEnvelope before it appears, since they
// are read in viewWillAppear.
class GalleryHome : public YRKLiveHomeViewController {
  FND_CLASS(GalleryHome)

 public:
  Value reply;
  bool redEnvelope = false;
  void viewWillAppear(bool animated) override {
    // Calls the grid page's version and passes over the home page's own, so its refresh logic does
    // not replace the prepared list.
    YRKLiveGridPage::viewWillAppear(animated);
    headerCell()->refreshView();
    // The button and the segments exclude each other: with the button selected, no segment is.
    if (redEnvelope) {
      headerCell()->hbBtn()->setSelected(true);
      headerCell()->seg()->selectNoneSegment();
    } else {
      headerCell()->seg()->setSelectedSegmentIndex(0, false, false);
    }
    setCurlist(std::make_shared<YRKHpLiveList>(reply));
    reloadGrid();
  }
};

class GalleryFollowed : public YRKLiveListViewController {
  FND_CLASS(GalleryFollowed)

 public:
  Value reply;  // absent: a guest
  void viewWillAppear(bool animated) override {
    YRKLiveGridPage::viewWillAppear(animated);
    // The prompt and the grid are never shown together. A guest gets no list at all, while an
    // empty reply still goes through the grid.
    noLoginView()->setHidden(!reply.isAbsent());
    collectionView()->setHidden(reply.isAbsent());
    if (reply.isAbsent()) return;
    setCurlist(std::make_shared<YRKHpLiveList>(reply));
    reloadGrid();
  }
};

template <class Page>
quillon::gallery::PageBuilder page(Value reply, bool redEnvelope = false, bool scrolledToEnd = false) {
  // Captures by value, because the builder runs after page() has returned. Each call installs a
  // new source before creating the page, and fills in the reply before the page can appear.
  return [reply, redEnvelope, scrolledToEnd]() -> ui::ViewControllerPtr {
    (void)redEnvelope;  // the home page's only
    installGallerySource();
    auto p = CMViewController::create<Page>();
    p->reply = reply;
    if constexpr (std::is_same_v<Page, GalleryHome>) p->redEnvelope = redEnvelope;
    auto nav = std::make_shared<ui::NavigationController>(p);
    if (scrolledToEnd)
      fnd::DispatchQueue::mainQueue().after(0.5, [p] {
        auto& grid = *p->collectionView();
        grid.setContentOffset({0, std::max(0.0, grid.contentSize().height - grid.bounds().height())});
      });
    return nav;
  };
}

QUILLON_GALLERY_PAGE(LivePages, LiveHomeCategories, page<GalleryHome>(galleryList(20, true)));
QUILLON_GALLERY_PAGE(LivePages, LiveHomeFooter, page<GalleryHome>(galleryList(20, true), false, true));
QUILLON_GALLERY_PAGE(LivePages, LiveHomeRedEnvelope, page<GalleryHome>(galleryList(20, false, true), true));
QUILLON_GALLERY_PAGE(LivePages, LiveHomeEmpty, page<GalleryHome>(galleryList(0, false)));
// An absent value stands for the guest; the next entry passes a reply with no rooms, which is a
// logged-in user without followed rooms.
QUILLON_GALLERY_PAGE(LivePages, FollowedGuest, page<GalleryFollowed>(Value()));
QUILLON_GALLERY_PAGE(LivePages, FollowedEmpty, page<GalleryFollowed>(galleryList(0, false)));
QUILLON_GALLERY_PAGE(LivePages, FollowedRooms, page<GalleryFollowed>(galleryList(3, false)));

}  // namespace yrk::LivePages_gallery
