// The my-comments page against the loopback community (114/7, 114/3, 114/2): a guest sent to the
// login page first, the replies list on opening and the own list by
// swiping, the empty and failed states with their reload, the end of the pull-down on an empty
// reply, praise once, an answer through the comment bar with the review notice once, the quoted
// hot post opening its page; the page through the page jump 177's class name, in both themes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMLoadingView.h"
#include "CustomSegmentControl.h"
#include "CommonFileFunc.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionContext.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "Foundation/FileSystem.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKMineTransactionViewController.h"
#include "YRKTransactionDetailViewController.h"
#include "YRKTrendContainerViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"
#include "YRKUIThemeManger.h"
#include "YRKURLCacheManager.h"
#include "YRKWebMarketJsonClasses.h"
#include "testing/PageGallery.h"
#include "YRKLoginCallbackPageTestSupport.h"

namespace yrk {

// The quoted hot post test calls this on the shared class registry before its tap, so that the
// post page can be made when the quoted block is pressed.
void registerTransactionPages(fnd::ClassRegistry& registry);

namespace YRKMineTransactionViewController_test {

using quillon::peers::CommunityPeer;
using quillon::peers::SubInterfacePeerJson;
using Page = YRKMineTransactionViewController;

// The only token the community below accepts. Any other, such as "tok-unknown" in the two-lists
// test, maps to no user and so gets refused.
constexpr char kToken[] = "tok-ann";
constexpr char kCode[] = "SH600000";

// Looks at the direct children of the content view only and compares the whole title; a button
// nested one level deeper is not found.
bool hasButton(ui::TableViewCell& cell, const std::string& title) {
  for (const auto& v : cell.contentView()->subviews())
    if (auto b = std::dynamic_pointer_cast<ui::Button>(v); b && b->currentTitle() == title) return true;
  return false;
}

// The application's login page: whoever pushed it binds what its login and its back button do.
class LoginPage : public test::StandInLoginPage<CMViewController> {
  FND_CLASS(LoginPage)
};

// Stands in for the application's shell, so that the pages under test reach the fixture's own
// navigation controller, window and login page.
class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    auto login = CMViewController::create<LoginPage>();
    // Kept weakly: a test can reach the page that was handed out, while the navigation code alone
    // decides how long it lives. The member is mutable because this method is const.
    lastLogin = login;
    return login;
  }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::Window> window() const override { return win.lock(); }
  std::shared_ptr<ui::NavigationController> nav;
  // Weak, because the fixture owns the window and lets go of it in TearDown while the shell object
  // still exists.
  std::weak_ptr<ui::Window> win;
  mutable std::weak_ptr<LoginPage> lastLogin;
};

class MinePageTest : public ::testing::Test {
 protected:
  // The classes are registered before any page is made by name, the peer runs before the community
  // is installed on it, and the shell is set last, when it already has its navigation controller
  // and window.
  void SetUp() override {
    registerWebMarketJsonClasses();
    registerMineTransactionPage(fnd::ClassRegistry::shared());
    ASSERT_TRUE(net.start());
    community.install(json);
    // Items dated 2016-06-25 14:30 (UTC+8), so that the pictures stay the same.
    community.setTimeSource([] { return std::time_t(1466836200); });
    YRKAppContext::sharedInstance().setDeviceToken("device-ann-4321");
    // Removed before the new context takes its place, so that a praise kept by an earlier test
    // cannot make an item count as praised already.
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    // With this flag left on from an earlier run the review notice would not come, and the praise
    // and answer test waits for it.
    YRKArchivedFlag::set(Page::kCommitSuccessKey, false);
    ui::WindowRegistry::shared().reset();
    // The frames checked further down rest on these metrics: a cover of 667 - 64 = 603 points, and
    // a comment bar 45 points high whose top is at 622.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // The empty root controller makes the stack one deep before a page is opened, so a pop has
    // something to return to and depths can be compared.
    shell->nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    shell->win = window;
    ui::setRootViewController(*window, shell->nav);
    YRKProjectContext::sharedInstance().setShell(shell);
    ui::ToastCenter::shared().clear();
  }
  void TearDown() override {
    // Gives up the keyboard while the page still exists. Both checks are needed, since a test may
    // end before a page was opened or before its bar was made.
    if (page && page->inputView()) page->inputView()->registFirstRespond();
    // Lets queued work and animations that still refer to the page finish before the fixture drops
    // its reference.
    driver.runUntilIdle();
    page.reset();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::ToastCenter::shared().clear();
    net.stop();
    TransactionContext::setShared(nullptr);
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
  }
  // May be called again in the middle of a test: the user name stays and only the session token
  // changes, which is how the two-lists test turns a valid session into a refused one and back.
  void logIn(const std::string& token = kToken) {
    user.logIn("annabelle", fnd::Value::dictionary({{kUikNickname, "安妮的投资日记"}}));
    user.user->saveServerToken(token);
  }
  // Ann's floor answered twice, and Ann's answer to another reader.
  void seed() {
    // The two answers to this floor fill the replies list, and the floor together with the answer
    // at the end fills the own list. Both therefore hold two items, the number the tests wait for.
    const std::string mine = community.addStockFloor(kCode, "放量突破平台。", "annabelle");
    community.addReply(mine, "同意，量能配合得不错。", "价值投资者");
    community.addReply(mine, "小心冲高回落。", "短线客");
    const std::string other = community.addStockFloor(kCode, "现在还能追吗？", "新股民");
    community.addReply(other, "等回踩再说。", "annabelle");
  }
  // For conditions that a loopback reply fulfils. Conditions that also need animations or delays
  // to move on go through pass().
  bool wait(const std::function<bool()>& condition, double seconds = 10) { return test::waitUntil(condition, seconds); }
  // Until `condition` holds, letting animations and delays run.
  bool pass(const std::function<bool()>& condition) {
    // At most 50 rounds: 50 x 0.2 = 10 seconds on the driver and up to 50 x 0.05 = 2.5 seconds of
    // waiting for replies. The condition is evaluated many times, so it must not change anything
    // itself.
    for (int i = 0; i < 50 && !condition(); ++i) {
      driver.advance(0.2);
      test::waitUntil(condition, 0.05);
    }
    // Asked once more, so that a condition fulfilled in the very last round still counts.
    return condition();
  }
  std::shared_ptr<Page> open() {
    // Made from its class name as a page jump does it, which works only after the registration in
    // SetUp.
    auto p = std::dynamic_pointer_cast<Page>(YRKPageJumpServices::shared().makePage("YRKMineTransactionViewController"));
    EXPECT_TRUE(p);
    // EXPECT_TRUE reports a failure but goes on, so the null page has to be turned away here
    // before it is pushed.
    if (!p) return nullptr;
    // Held by the fixture because cellAt() asks this page for its cells and TearDown quiets its
    // comment bar.
    page = p;
    shell->nav->pushViewController(p, false);
    // Runs the work that appearing has queued. The list itself may still be on its way, so callers
    // wait for the response type or the number of items.
    driver.runUntilIdle();
    return p;
  }
  // A toast may still be queued behind an earlier one, so both lists are searched, for the exact
  // text.
  bool toastShown(const std::string& text) {
    for (const auto& t : ui::ToastCenter::shared().shownTexts())
      if (t == text) return true;
    for (const auto& t : ui::ToastCenter::shared().queuedTexts())
      if (t == text) return true;
    return false;
  }
  // Gives the data part of every matching 3005 item, so size() counts the requests made so far and
  // back() is the latest. The type is read from the data and not from the header.
  std::vector<fnd::Value> requests(const std::string& service, const std::string& type) {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3005))
      if (item.get("header").stringFor("service") == service && item.get("data").stringFor("type") == type)
        out.push_back(item.get("data"));
    return out;
  }
  // Asks the page directly instead of the table, so the row need not be on screen and the cell may
  // not be the one displayed. Null when the page answers with another kind of cell. Tests that tap
  // or measure on screen take their cell from the table.
  std::shared_ptr<CMMineCommentCell> cellAt(ui::TableView& table, int64_t row) {
    return std::dynamic_pointer_cast<CMMineCommentCell>(page->cellForRowAtIndexPath(table, {0, row}));
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  // Built on net's peer, so it must stay declared after net: members are initialised in the order
  // of their declaration.
  SubInterfacePeerJson json{net.peer};
  // Turns a session token into the author's name. It has to be the name seed() posts under, or
  // Ann's session would find neither her own posts nor the answers to them.
  CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("annabelle");
    return std::nullopt;
  }};
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<Page> page;
};

// The page is opened with no user; the test follows the login page up, through the login and back,
// and then checks that a later session token loads the same list again.
TEST_F(MinePageTest, AGuestLogsInFirstAndComesBackToTheReplies) {
  auto p = open();
  ASSERT_TRUE(p);
  auto login = shell->lastLogin.lock();
  ASSERT_TRUE(login) << "the login page comes at once";
  const auto& stack = shell->nav->viewControllers();
  EXPECT_EQ(std::find(stack.begin(), stack.end(), login), stack.end()) << "it slides up from below first";
  ASSERT_TRUE(pass([&] { return shell->nav->topViewController() == login; }));
  EXPECT_TRUE(UIViewController_Util::disableScreenEdgeGesture(*login))
      << "an edge swipe would leave the login page without telling the page";
  EXPECT_TRUE(requests("114", "7").empty()) << "nothing asked without a user";

  // Logging in returns to the page, which loads the replies by itself.
  seed();
  // The user and token are in place before the login page reports back, because the page starts
  // its request from that callback.
  logIn();
  login->loggedIn();
  driver.runUntilIdle();
  EXPECT_EQ(shell->nav->topViewController(), p);
  ASSERT_TRUE(wait([&] { return p->comMineListArray().size() == 2; }));
  // Subtype 3 asks for the replies; the own list goes out with 0, as the two-lists test checks.
  EXPECT_EQ(requests("114", "7").back().stringFor("subtype"), "3");
  EXPECT_EQ(requests("114", "7").back().stringFor("token"), kToken);

  // A new session token loads them again.
  const size_t asked = requests("114", "7").size();
  // The count was taken just before, so reaching asked + 1 shows that the notification itself
  // caused a request.
  fnd::NotificationCenter::defaultCenter().post(kSeverTokenGetSuccessNotification);
  ASSERT_TRUE(wait([&] { return requests("114", "7").size() == asked + 1; }));
  EXPECT_EQ(requests("114", "7").back().stringFor("subtype"), "3");
}

// Leaving the login page without a user must take two pages off the stack, the login page and the
// one that asked for it.
TEST_F(MinePageTest, BackingOutOfTheLoginPageLeavesThePageToo) {
  // One here, for the root alone. The opened page and the login page bring it to three, and it
  // must be back at one in the end.
  const size_t depth = shell->nav->viewControllers().size();
  auto p = open();
  auto login = shell->lastLogin.lock();
  ASSERT_TRUE(login);
  ASSERT_TRUE(pass([&] { return shell->nav->topViewController() == login; }));
  login->backPressed();
  // Already set when the back press returns, before the page has left the stack.
  EXPECT_TRUE(p->cancelLogin());
  ASSERT_TRUE(pass([&] { return shell->nav->viewControllers().size() == depth; }));
  EXPECT_NE(shell->nav->topViewController(), p);
  EXPECT_TRUE(requests("114", "7").empty());
}

// Plants one picture on disk and one in memory, then checks that loading the first page of the
// list has removed both.
TEST_F(MinePageTest, AFirstPageStartsFromFreshPictures) {
  seed();
  logIn();
  auto& pictures = YRKURLCacheManager::sharedInstance();
  ASSERT_TRUE(fnd::fs::createDirectories(pictures.cacheDir()));
  // The name comes from the cache's own naming, so the file looks like one it had stored itself.
  const std::string kept = fnd::fs::joinPath(pictures.cacheDir(), YRKURLCacheManager::_cachedFileNameForKey("a"));
  ASSERT_TRUE(fnd::fs::writeAtomically(kept, std::string("old avatar")));
  pictures._saveMemoryCache(gfx::Image::solidColor(gfx::Color::red(), {4, 4}), "http://127.0.0.1/avatar.png");
  // Without this check the zero at the end would prove nothing, as the picture might never have
  // been kept.
  ASSERT_GT(pictures.memoryCacheCount(), 0u);
  auto p = open();
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList; }));
  EXPECT_FALSE(fnd::fs::exists(kept));
  EXPECT_EQ(pictures.memoryCacheCount(), 0u);
}

TEST_F(MinePageTest, TheTwoListsBySegmentAndSwipeWithTheirEmptyAndFailedStates) {
  seed();
  logIn();
  auto p = open();
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList && p->comMineListArray().size() == 2; }));
  // Tab 1 is the replies list, which the page opens on; tab 0 is the user's own list.
  EXPECT_EQ(p->selectedTab(), 1);
  auto& replies = *p->comMineTableView();
  EXPECT_EQ(p->numberOfRowsInSection(replies, 0), 2);
  auto first = cellAt(replies, 0);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->subBgView()->isHidden()) << "a reply quotes the floor it answers";
  // seed() posts with a code and without a name, and the title then shows the code twice, before
  // the full-width brackets and inside them.
  EXPECT_EQ(first->stockButton()->currentTitle(), std::string("SH600000（SH600000）"));
  // The table's height and the cell's static calculation must agree for the same item, or the
  // quoted block would be cut off or leave a gap.
  EXPECT_EQ(*p->heightForRowAtIndexPath(replies, {0, 0}), CMMineCommentCell::rowHeight(*p->comMineListArray()[0]));

  // A swipe to the first page selects "我发表的贴" and loads it.
  p->scrollView()->setContentOffset({0, 0});
  // Moving the offset is only half of a swipe: the page takes the tab from the offset when the
  // scrolling ends, so that callback is made by hand.
  p->scrollViewDidEndDecelerating(*p->scrollView());
  EXPECT_EQ(p->selectedTab(), 0);
  // The response type may still be kList from the replies, so the size of the own list is what
  // shows that the new reply came.
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList && p->myComListArray().size() == 2; }));
  EXPECT_EQ(requests("114", "7").back().stringFor("subtype"), "0");

  // Load-more after the last page ends at once.
  p->requestMoreData();
  // No wait between the call and this look at the strip: with no next page the text is set at
  // once, without a request.
  auto more = UIScrollView_LoadingFunc::upToLoadingView(*p->myComTableView());
  ASSERT_TRUE(more);
  EXPECT_EQ(more->labelSubTitle()->text(), "已加载到最后一页");

  // A user without a valid session is refused: the failed state, whose button loads again.
  logIn("tok-unknown");
  // Choosing the segment is what sends the next request, now with the refused token.
  p->segmentCtrl()->setSelectedSegmentIndex(1);
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kError; }));
  EXPECT_TRUE(hasButton(*p->cellForRowAtIndexPath(replies, {0, 0}), "加载失败请重新加载..."));
  logIn();
  const size_t asked = requests("114", "7").size();
  p->reloadButtonClick();
  // Both parts matter: exactly one request more, and the failed state replaced by the list.
  ASSERT_TRUE(wait([&] { return requests("114", "7").size() == asked + 1 && p->responseType() == Page::kList; }));

}

// Ann is logged in and nothing is seeded, so the peer answers properly with a list of no items,
// which is a different state from a failure.
TEST_F(MinePageTest, AListWithoutItemsShowsTheEmptyPicture) {
  logIn();
  auto p = open();
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kEmpty; }));
  // The picture takes a row of its own, so an empty list still counts one row.
  EXPECT_EQ(p->numberOfRowsInSection(*p->comMineTableView(), 0), 1);
  EXPECT_TRUE(hasButton(*p->cellForRowAtIndexPath(*p->comMineTableView(), {0, 0}), "加载已经完成，暂无内容"));
}

TEST_F(MinePageTest, AnEmptyReplyEndsThePullDown) {
  seed();
  logIn();
  auto p = open();
  // The good list has to be in before the handlers are replaced, since the test ends by checking
  // that its two items are still there.
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList; }));
  // An answer without any reply item: neither the list's success nor its failure.
  // Requests name their type in the data; the header may leave it out.
  for (uint32_t type : {0u, 7u})
    json.setItemHandler(3005, 114, type, [](const fnd::Value&, const fnd::Value&) { return fnd::Value(); });
  auto& table = *p->comMineTableView();
  auto strip = UIScrollView_LoadingFunc::yrkPullToRefreshView(table);
  ASSERT_TRUE(strip);
  const size_t asked = requests("114", "7").size();
  UIScrollView_LoadingFunc::beginRefresh(table);
  // Seen loading first, so that the later check for another state proves a change and not a strip
  // that never started.
  EXPECT_EQ(strip->currentState(), CMLoadingViewBase::kStateLoading);
  // Waits for the request before looking at the strip again, so that the end of the loading
  // belongs to this pull-down.
  ASSERT_TRUE(pass([&] { return requests("114", "7").size() > asked; }));
  ASSERT_TRUE(pass([&] { return strip->currentState() != CMLoadingViewBase::kStateLoading; }));
  EXPECT_EQ(p->comMineListArray().size(), 2u) << "the table keeps what it shows";
}

TEST_F(MinePageTest, PraiseOnceAndAnswerThroughTheBarWithTheReviewNoticeOnce) {
  seed();
  logIn();
  auto p = open();
  ASSERT_TRUE(wait([&] { return p->comMineListArray().size() == 2; }));
  auto& replies = *p->comMineTableView();
  auto cell = cellAt(replies, 0);
  ASSERT_TRUE(cell);
  // The same object the page's list holds, so the change made by a successful praise shows up here
  // without fetching it again.
  auto item = p->comMineListArray()[0];
  const std::string before = item->praise();

  // A tap on the row shows the reply pop-up over a cover; its praise is sent once.
  p->commentCellSubButtonClick(*cell, *cell->bottomButton());
  ASSERT_TRUE(window->viewWithTag(Page::kCoverTag));
  EXPECT_EQ(p->selectData(), item);
  // A pop-up of the test's own, passed straight to the page's callbacks. Where the real one is
  // placed is checked in the quoted block test.
  ReplyPopView pop(gfx::Rect{}, {});
  p->tapReplyPopViewPraiseButtonWithFloorIndexPath(pop, {0, 0});
  // The cover goes as soon as praise is chosen; it does not wait for the reply.
  EXPECT_FALSE(window->viewWithTag(Page::kCoverTag));
  ASSERT_TRUE(wait([&] { return item->isPraised(); }));
  // The count is kept as text and goes up by one on the page itself, for instance from "0" to "1".
  EXPECT_EQ(item->praise(), std::to_string(std::atoi(before.c_str()) + 1));
  EXPECT_TRUE(toastShown("点赞成功"));
  // The second praise comes from the cell's own button and is answered on the spot, so the number
  // of praise requests below stays at one.
  p->commentCellPraiseButton(*cell, *cell->praiseButton());
  driver.runUntilIdle();
  EXPECT_TRUE(toastShown("已赞"));
  EXPECT_EQ(requests("114", "3").size(), 1u);
  EXPECT_FALSE(cellAt(replies, 0)->praiseButton()->isEnabled()) << "disabled on the next reload";

  // The answer goes out with the stock's code and the answered item's id.
  p->commentCellSubButtonClick(*cell, *cell->bottomButton());
  p->tapReplyPopViewReplyButtonWithFloorIndexPath(pop, {0, 0});
  ASSERT_TRUE(window->viewWithTag(Page::kCoverTag));
  // The bar becomes a child of the cover, so both are found, and later removed, together.
  EXPECT_EQ(p->inputView()->superview(), window->viewWithTag(Page::kCoverTag));
  p->inputView()->textView()->setText("谢谢提醒");
  // Nothing is typed here, so the commit string is set along with the text view's text.
  p->inputView()->setCommitString("谢谢提醒");
  // Type 0 is the bar's send action.
  p->selectMutilInputViewType(*p->inputView(), 0);
  ASSERT_TRUE(wait([&] { return requests("114", "2").size() == 1; }));
  EXPECT_EQ(requests("114", "2")[0].stringFor("opid"), item->optionID());
  EXPECT_EQ(requests("114", "2")[0].stringFor("content"), "谢谢提醒");
  // The emptied commit string is the sign that the page has handled the successful reply.
  ASSERT_TRUE(wait([&] { return p->inputView()->commitString().empty(); }));
  // The notice comes after a delay; this gives it up to 10 x 0.2 = 2 seconds on the driver.
  for (int i = 0; i < 10 && !p->lastAlert(); ++i) driver.advance(0.2);
  ASSERT_TRUE(p->lastAlert());
  EXPECT_EQ(p->lastAlert()->tag(), Page::kReviewAlertTag);
  // Answering the notice sets the flag checked next, which is what keeps the notice from being
  // shown again.
  p->clickedButtonAtIndex(*p->lastAlert(), 0);
  EXPECT_TRUE(YRKArchivedFlag::isSet(Page::kCommitSuccessKey));

  // The bar's cover waits for the next touch; going back takes it along, so that it does not lie
  // over the page under this one.
  ASSERT_TRUE(window->viewWithTag(Page::kCoverTag));
  // Not every item on the left has a view that can be tapped, so the loop tries them in turn and
  // stops tapping after the first success.
  bool tappedBack = false;
  for (const auto& left : YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*p))
    if (left && left->customView() && !tappedBack) tappedBack = driver.tap(*left->customView());
  ASSERT_TRUE(tappedBack);
  ASSERT_TRUE(pass([&] { return shell->nav->topViewController() != p; }));
  EXPECT_FALSE(window->viewWithTag(Page::kCoverTag));
}

// A reply quoting Ann's floor far down the list: a tap on its quoted block brings the pop-up over
// it, and "回复" the comment bar at the bottom of the window with the block lifted right above it.
TEST_F(MinePageTest, AnsweringAQuotedBlockLiftsItOverTheBar) {
  logIn();
  const std::string mine = community.addStockFloor(kCode, "放量突破平台。", "annabelle");
  // Eight answers make the list long enough to scroll row 4 to a chosen height in the window.
  for (int i = 0; i < 8; ++i) community.addReply(mine, "第" + std::to_string(i) + "条回复，量能配合得不错。", "股友" + std::to_string(i));
  auto p = open();
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList && p->comMineListArray().size() == 8; }));
  driver.advance(1);  // the pager's move to the replies
  auto& table = *p->comMineTableView();
  table.layoutIfNeeded();
  // Row 4's quoted block ends at window y 640, under where the bar will be (622 to 667).
  const int64_t row = 4;
  // Used for measuring only: it tells where the quoted block ends inside the row, even while that
  // row is off screen.
  auto probe = cellAt(table, row);
  ASSERT_TRUE(probe);
  const double blockBottom = table.rectForRowAtIndexPath({0, row}).y() + probe->subBgView()->frame().maxY();
  const double tableTop = table.convertRectToView(table.bounds(), nullptr).y() - table.contentOffset().y;
  // Window y is content y minus the offset plus the table's top. With a block ending at 900 and a
  // table starting at 100 the offset becomes 360, and 900 - 360 + 100 = 640.
  table.setContentOffset({0, blockBottom + tableTop - 640});
  table.layoutIfNeeded();
  // Taken from the table this time, as the tap and the conversions to window coordinates need the
  // cell that is really displayed.
  auto cell = std::dynamic_pointer_cast<CMMineCommentCell>(table.cellForRowAtIndexPath({0, row}));
  ASSERT_TRUE(cell);
  // Checks the preparation itself: if the block did not end below the bar's place, the lift tested
  // later would not be needed.
  ASSERT_NEAR(cell->subBgView()->convertRectToView(cell->subBgView()->bounds(), nullptr).maxY(), 640, 0.5);

  ASSERT_TRUE(driver.tap(*cell->subButton()));
  auto cover = window->viewWithTag(Page::kCoverTag);
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->frame(), gfx::Rect(0, 64, 375, 667 - 64));
  std::shared_ptr<ReplyPopView> pop;
  // The pop-up is looked up among the cover's children by its type.
  for (const auto& v : cover->subviews())
    if (auto r = std::dynamic_pointer_cast<ReplyPopView>(v)) pop = r;
  ASSERT_TRUE(pop);
  // Converted to the cover's coordinates because the pop-up's frame is relative to the cover,
  // which starts 64 points down the window.
  const gfx::Rect block = cell->subButton()->convertRectToView(cell->subButton()->bounds(), cover.get());
  // The pop-up is 200 wide, so starting 97 left of the block's middle puts its own middle 3 points
  // to the right of it. Its lower edge, 54 - 48.5, ends 5.5 points below the block's middle.
  EXPECT_NEAR(pop->frame().x(), block.midX() - 97, 1e-6);
  EXPECT_NEAR(pop->frame().y(), block.midY() - 48.5, 1e-6);
  EXPECT_EQ(pop->frame().size, gfx::Size(200, 54));
  EXPECT_EQ(p->selectData(), p->comMineListArray()[row]);

  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  auto bar = p->inputView();
  // The bar hangs on the cover and the block in the table, so their frames compare only after both
  // are converted to window coordinates.
  const auto inWindow = [](const ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
  EXPECT_EQ(bar->superview(), window->viewWithTag(Page::kCoverTag));
  EXPECT_EQ(inWindow(*bar).x(), 0);
  EXPECT_EQ(inWindow(*bar).size, gfx::Size(375, 45));
  // The keyboard comes up under the bar; the block follows the bar wherever it sits.
  ASSERT_TRUE(pass([&] { return std::abs(inWindow(*cell->subBgView()).maxY() - inWindow(*bar).y()) < 0.5; }))
      << "block bottom " << inWindow(*cell->subBgView()).maxY() << ", bar top " << inWindow(*bar).y();
  // An upper limit and not an exact place, since the keyboard may push the bar up.
  EXPECT_LE(inWindow(*bar).maxY(), 667);
  EXPECT_NEAR(inWindow(*cell->subBgView()).maxY(), inWindow(*bar).y(), 0.5)
      << "the answered block sits right above the bar";
}

TEST_F(MinePageTest, TheSourceLineOpensTheStockPageOnItsCommunityTab) {
  seed();
  logIn();
  registerStockPageEntry();
  auto p = open();
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList && p->comMineListArray().size() == 2; }));
  driver.advance(1);  // the pager's move to the replies
  p->comMineTableView()->layoutIfNeeded();
  auto cell = std::dynamic_pointer_cast<CMMineCommentCell>(p->comMineTableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  // Kept in a variable and not asserted, so that a failed tap still reaches the end of the test,
  // where the shared settings are put back.
  const bool tapped = driver.tap(*cell->stockButton());
  EXPECT_TRUE(tapped);
  const bool shown = tapped && pass([&] {
    return bool(std::dynamic_pointer_cast<YRKTrendContainerViewController>(shell->nav->topViewController()));
  });
  auto stock = std::dynamic_pointer_cast<YRKTrendContainerViewController>(shell->nav->topViewController());
  if (shown && stock) {
    EXPECT_EQ(stock->code(), kCode);
    EXPECT_EQ(stock->segmentType(), 4) << "the stock's community tab";
  }
  EXPECT_TRUE(shown);
  if (shown) shell->nav->popViewController(false);
  driver.runUntilIdle();
  // The maker and the default trend are shared by the whole process; left in place they would
  // reach the tests that run after this one.
  YRKTrendManager::setContainerMaker(nullptr);
  YRKTrendContainerViewController::resetDefaultTrend();
}

TEST_F(MinePageTest, ANewsCommentsSourceLineOpensItsArticle) {
  // Registered under the real page's class name, so the jump ends at a page that just records its
  // name and arguments.
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "NewsDetailViewController", "资讯", "the article");
  logIn();
  // The user's comment under a news article: the list names the article's address.
  constexpr char kArticle[] = "http://127.0.0.1/news/20160625/1.json";
  community.setNewsTopic("20160625001", "券商板块午后走强", kArticle);
  // The "news:" prefix with the topic's id ties this comment to the topic set above, from which
  // the list takes the article's address.
  community.addFloor("news:20160625001", "这条消息利好券商。", "annabelle");
  auto p = open();
  p->segmentCtrl()->setSelectedSegmentIndex(0);
  ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList && p->myComListArray().size() == 1; }));
  ASSERT_EQ(p->myComListArray()[0]->newsUrl(), kArticle);
  driver.advance(1);
  p->myComTableView()->layoutIfNeeded();
  auto cell = std::dynamic_pointer_cast<CMMineCommentCell>(p->myComTableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  // A comment under an article belongs to no stock, so the source line shows this word in place of
  // a name and code.
  EXPECT_EQ(cell->stockButton()->currentTitle(), std::string("资讯"));
  ASSERT_TRUE(driver.tap(*cell->stockButton()));
  driver.runUntilIdle();
  auto article = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(shell->nav->topViewController());
  ASSERT_TRUE(article);
  EXPECT_EQ(article->pageName(), "NewsDetailViewController");
  EXPECT_EQ(article->arguments().stringFor("currentUrl"), kArticle);
  EXPECT_EQ(article->arguments().stringFor("navigatonName"), "") << "the comment names no stock";
}

TEST_F(MinePageTest, TheQuotedHotPostOpensItsPageFromTheOwnList) {
  logIn();
  // The returned id names the hot post: the next line comments under it, and the opened page must
  // carry the same id.
  const std::string rec = community.addRecommendation(kCode, "估值逻辑", "市盈率处于历史低位。", "研究员小周");
  community.addFloor(rec, "分析到位。", "annabelle");
  registerTransactionPages(fnd::ClassRegistry::shared());
  auto p = open();
  p->segmentCtrl()->setSelectedSegmentIndex(0);
  ASSERT_TRUE(wait([&] { return p->myComListArray().size() == 1; }));
  auto cell = cellAt(*p->myComTableView(), 0);
  ASSERT_TRUE(cell);
  const size_t depth = shell->nav->viewControllers().size();
  p->commentCellSubButtonClick(*cell, *cell->bottomButton());
  // In the replies list this button opens the answer pop-up; in the own list it must do nothing.
  EXPECT_EQ(shell->nav->viewControllers().size(), depth) << "only the quoted block opens the post";
  p->commentCellSubButtonClick(*cell, *cell->subButton());
  driver.runUntilIdle();
  ASSERT_EQ(shell->nav->viewControllers().size(), depth + 1);
  auto post = std::dynamic_pointer_cast<YRKTransactionDetailViewController>(shell->nav->topViewController());
  ASSERT_TRUE(post);
  EXPECT_EQ(post->optionID(), rec);
  EXPECT_EQ(post->code(), kCode);
}

TEST_F(MinePageTest, ThePageInBothThemes) {
  seed();
  logIn();
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme is shared by all tests, so the one in force at the start is remembered and put back
  // at the end.
  const uint64_t startTheme = themes.themeIndex();
  for (const auto& [index, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    // Changed before the page is made, so each picture shows a page built under its own theme from
    // the start.
    themes.changeThemeWithIndex(index);
    auto p = open();
    ASSERT_TRUE(wait([&] { return p->responseType() == Page::kList && p->comMineListArray().size() == 2; }));
    // Lets the pager finish its move to the replies, which would otherwise be caught half way in
    // the picture.
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "Transaction", std::string("MinePage_") + name);
    // Taken off again so that the second page does not lie over the first.
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace YRKMineTransactionViewController_test
}  // namespace yrk
