// The post detail page and the hot recommendation list against the loopback community (service
// 113): the post and its comments paged to the end, the post row's height from its body, the
// invitation row of a post without comments, a sent comment listed at once as the local copy
// "-1" (and the review notice once), comment length limits, praise once, login prompts for a
// guest, the share panel and its cover, the frames at 375 points, the bars, prompts and panel
// reached by taps and the list by drags; the hot list paged, praised in place, and its rows and
// buttons opening what their items name. Also both pages in both themes.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionContext.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKSubInterTestSupport.h"
#include "YRKTransactionDetailViewController.h"
#include "YRKTransactionRecmdListViewController.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKWebMarketJsonClasses.h"
#include "subType103Item.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace TransactionPages_test {

using quillon::peers::CommunityPeer;
using quillon::peers::SubInterfacePeerJson;
using Detail = YRKTransactionDetailViewController;
using HotList = YRKTransactionRecmdListViewController;

// The one token the community below resolves to an account. logIn() stores it in the user's
// session; a test that skips logIn() acts as a guest.
constexpr char kToken[] = "tok-ann";
constexpr char kCode[] = "SH600000";

// The shell the pages get from the project context during a test. It hands out the test's own
// navigation stack and window, and records the address of a requested web page instead of loading
// it, so a test can tell that the browser was asked for.
class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> newWebViewController(const std::string& url) const override {
    opened.push_back(url);
    return std::make_shared<ui::ViewController>();
  }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  // The login page a test set, else a plain page in its place.
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    return login ? login : std::make_shared<ui::ViewController>();
  }
  std::shared_ptr<ui::Window> window() const override { return win.lock(); }
  std::shared_ptr<ui::NavigationController> nav;
  // Weak, so the shell does not keep the window alive once TearDown() has dropped it; window()
  // then returns null.
  std::weak_ptr<ui::Window> win;
  std::shared_ptr<ui::ViewController> login;
  // Mutable because newWebViewController() is const and still has to append to it.
  mutable std::vector<std::string> opened;
};

// Gives each test its own loopback community, window and navigation stack. Much of the state the
// pages use lives in process-wide singletons and in a file, so SetUp() resets it before a test and
// TearDown() clears most of it again; a new test that changes another singleton has to restore it
// as well.
class CommunityPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerWebMarketJsonClasses();
    registerTransactionPages(fnd::ClassRegistry::shared());
    ASSERT_TRUE(net.start());
    community.install(json);
    YRKAppContext::sharedInstance().setDeviceToken("device-ann-4321");
    // The praise file goes before the new context is made, so that the context cannot pick up
    // praises recorded by an earlier test.
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    // With the flag left set by an earlier test, the first sent comment would answer with the
    // toast, and the tests waiting for the review notice would fail.
    YRKArchivedFlag::set(Detail::kCommitSuccessKey, false);
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // The plain root page stays under the tested one, so popping to the root really takes the
    // tested page off the stack.
    shell->nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    shell->win = window;
    ui::setRootViewController(*window, shell->nav);
    YRKProjectContext::sharedInstance().setShell(shell);
    ui::ToastCenter::shared().clear();
  }
  void TearDown() override {
    if (auto d = std::dynamic_pointer_cast<Detail>(page)) d->inputView()->registFirstRespond();
    // Work still queued runs while the page, the shell and the window exist. The second run
    // further down does the same for what removing the root controller queues, before the window
    // itself goes.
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
  void logIn() {
    user.logIn("annabelle", fnd::Value::dictionary({{kUikNickname, "安妮的投资日记"}}));
    // The token is what the community knows the user by. Logged in without it, the user would look
    // logged in to the app and still be a stranger to the community.
    user.user->saveServerToken(kToken);
  }
  bool wait(const std::function<bool()>& condition, double seconds = 10) { return test::waitUntil(condition, seconds); }
  // Waits in real time for what the peers see or answer, moving the program's clock on as it
  // goes, no faster than real time (a clock run ahead in a tight loop times a request out, or
  // gives up, before a loaded machine has sent or answered it).
  bool paced(const std::function<bool()>& condition, double seconds = 30) {
    auto last = std::chrono::steady_clock::now();
    return wait([&] {
      if (const auto now = std::chrono::steady_clock::now(); now - last >= std::chrono::milliseconds(100)) {
        // Set to the present time, not moved on by 100 ms, so time lost in a slow poll is not made
        // up: after a stall of 350 ms the program's clock still gains just 0.1 s. It can fall
        // behind real time but not overtake it.
        last = now;
        driver.advance(0.1);
      }
      return condition();
    }, seconds);
  }
  // Moves the program's clock by at most 50 steps of 0.2 s, ten seconds in all, without waiting
  // for real time. That suits delays and animations; answers from the loopback server need wait()
  // or paced(). The condition is read once more after the loop so that the last step counts.
  bool passUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 50 && !condition(); ++i) driver.advance(0.2);
    return condition();
  }
  // Searches the queue too, because a toast raised behind another one may not be on the screen
  // yet.
  bool toastShown(const std::string& text) {
    auto& toasts = ui::ToastCenter::shared();
    for (const auto& t : toasts.shownTexts())
      if (t == text) return true;
    for (const auto& t : toasts.queuedTexts())
      if (t == text) return true;
    return false;
  }
  // Picks the data parts of the recorded 3005 requests by service and type, keeping their order,
  // so back() is the latest. Under service 113 the tests use type 3 for a praise, 4 for a post
  // with its comments, 5 for a written comment and 6 for the hot list. Comparing sizes before and
  // after an action shows whether it sent anything.
  std::vector<fnd::Value> requests(const std::string& service, const std::string& type) {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3005))
      if (item.get("header").stringFor("service") == service && item.get("data").stringFor("type") == type)
        out.push_back(item.get("data"));
    return out;
  }
  // How often the feature `funcId` was recorded as used for the stock.
  static int64_t uses(int64_t funcId) {
    // Adds up the matching records, so several records for the same stock and function count
    // together. The module is shared by the whole process; callers therefore read the count before
    // an action and compare the difference.
    int64_t n = 0;
    for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId && item->stkCode() == kCode)
        n += item->usetimes();
    return n;
  }
  // Makes the page by class name with jump arguments, pushes it without animation and returns when
  // its first reply has been taken. ASSERT macros cannot be used in a function that returns a
  // value, so a failure is reported with EXPECT and a null result, which the callers assert on.
  std::shared_ptr<Detail> openDetail(const std::string& opid, bool keyboard = false) {
    auto p = std::dynamic_pointer_cast<Detail>(YRKPageJumpServices::shared().makePage(
        "YRKTransactionDetailViewController",
        fnd::Value::dictionary({{"optionID", opid}, {"code", kCode}, {"name", "浦发银行"}, {"needShowKeyboard", keyboard}})));
    EXPECT_TRUE(p);
    if (!p) return nullptr;
    // Kept in the fixture before the push, so TearDown() can still reach the page's input bar when
    // loading fails.
    page = p;
    shell->nav->pushViewController(p, false);
    EXPECT_TRUE(wait([&] { return p->loaded(); }));
    driver.runUntilIdle();
    return p;
  }
  // Waits for a non-empty list, so at least one recommendation must be in the community
  // beforehand; otherwise the wait runs its full ten seconds and fails.
  std::shared_ptr<HotList> openHotList() {
    auto p = std::dynamic_pointer_cast<HotList>(YRKPageJumpServices::shared().makePage(
        "YRKTransactionRecmdListViewController", fnd::Value::dictionary({{"code", kCode}, {"codeName", "浦发银行"}})));
    EXPECT_TRUE(p);
    if (!p) return nullptr;
    page = p;
    shell->nav->pushViewController(p, false);
    EXPECT_TRUE(wait([&] { return !p->listArray().empty(); }));
    driver.runUntilIdle();
    return p;
  }
  // The page loads ten comments at a time, so addPost(15) gives a post with two pages of comments,
  // and addPost(0) one that shows the invitation row. The returned id is the opid the requests
  // carry.
  std::string addPost(size_t comments) {
    const std::string id = community.addRecommendation(kCode, "三季报点评", "<p>营收增长<b>12%</b></p>", "价值投资者");
    for (size_t i = 0; i < comments; ++i) community.addFloor(id, "评论" + std::to_string(i + 1), "股友");
    return id;
  }
  // Puts the text in without the keyboard, which is why both the visible text and the commit
  // string are set here. Button index 0 sends the comment; index 1, used by the praise tests,
  // praises the post.
  void send(Detail& p, const std::string& text) {
    p.inputView()->textView()->setText(text);
    p.inputView()->setCommitString(text);
    p.selectMutilInputViewType(*p.inputView(), 0);
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  // Built on net.peer, so it must stay declared after net: members are constructed in the order of
  // declaration and destroyed in reverse.
  SubInterfacePeerJson json{net.peer};
  // Turns a token into the account name. An empty result means nobody is logged in, which is how
  // the guest tests come to their login prompt.
  CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("annabelle");
    return std::nullopt;
  }};
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  // The tested page, of either class. This is an owning pointer, so a test that expects the page
  // to be destroyed has to reset it as well as its own.
  ui::ViewControllerPtr page;
};

// With 15 comments the first reply fills 11 rows, the post and ten comments, and names page "2".
// The second brings the other five, 16 rows in all, and leaves nextPage() empty, which marks the
// end.
TEST_F(CommunityPagesTest, PostAndCommentsArePagedToTheEnd) {
  const std::string id = addPost(15);
  auto p = openDetail(id);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title(), "浦发银行吧");
  ASSERT_EQ(p->listArray().size(), 11u);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKTransactionRecommendDetailItem>(p->listArray()[0]));
  EXPECT_EQ(p->nextPage(), "2");
  EXPECT_EQ(requests("113", "4").back().stringFor("opid"), id);

  // The post row takes the body's first reported height.
  ASSERT_TRUE(passUntil([&] { return p->postHeight() > 10; }));
  // The first height reported is kept: the row is that height plus 10, and the later report of 900
  // changes nothing, so the row does not jump while someone reads.
  const float post = p->postHeight();
  EXPECT_DOUBLE_EQ(*p->heightForRowAtIndexPath(*p->tableView(), {0, 0}), post + 10);
  p->recommendCellLoadComplete(900);
  EXPECT_FLOAT_EQ(p->postHeight(), post);

  p->requestMoreData();
  ASSERT_TRUE(wait([&] { return p->listArray().size() == 16; }));
  EXPECT_EQ(p->nextPage(), "");
  auto more = UIScrollView_LoadingFunc::upToLoadingView(*p->tableView());
  ASSERT_TRUE(more);
  // rfind with position 0 is a test of the beginning alone; the refresh time that follows the
  // prefix differs from run to run.
  EXPECT_TRUE(passUntil([&] { return more->labelSubTitle()->text().rfind("上次刷新：", 0) == 0; }));
  // Counted before the third call. With nextPage() empty, that call must answer in the footer and
  // leave the number of requests as it was.
  const size_t sent = requests("113", "4").size();
  p->requestMoreData();
  driver.advance(1);
  EXPECT_EQ(requests("113", "4").size(), sent);
  EXPECT_EQ(more->labelSubTitle()->text(), "已加载到最后一页");
  EXPECT_EQ(more->labelTitle()->text(), "无更多内容");
  p->tableView()->setContentOffset({0, 0}, false);
  // The comment header shows on row 1 only; the last row has 5 points more.
  const auto* last = dynamic_cast<YRKTransactionRecommendReplyItem*>(p->listArray()[15].get());
  ASSERT_TRUE(last);
  EXPECT_NEAR(*p->heightForRowAtIndexPath(*p->tableView(), {0, 15}),
              CMRecommendCommentCell::commentRowHeight(*last, 15, 375) + 5, 1e-9);
}

TEST_F(CommunityPagesTest, ASentCommentShowsAtOnceUnderThePost) {
  logIn();
  const std::string id = addPost(0);
  auto p = openDetail(id);
  ASSERT_TRUE(p);
  // Two rows for one post without comments: the list array holds just the post, and the table adds
  // the invitation row, 95 points high. Code that maps rows to array items has to allow for this.
  EXPECT_EQ(p->tableView()->numberOfRowsInSection(0), 2);
  EXPECT_DOUBLE_EQ(*p->heightForRowAtIndexPath(*p->tableView(), {0, 1}), 95);
  EXPECT_TRUE(driver.findText("快来抢沙发吧～"));

  send(*p, "看好后市");
  // The local copy takes the place of the invitation row. It carries the id "-1" and the shortened
  // nickname, and the post's own comment count goes from 0 to 1 along with it.
  ASSERT_TRUE(wait([&] { return p->listArray().size() == 2; }));
  auto copy = std::dynamic_pointer_cast<YRKTransactionRecommendReplyItem>(p->listArray()[1]);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->optionID(), "-1");
  EXPECT_EQ(copy->content(), "看好后市");
  EXPECT_EQ(copy->userIP(), "安妮的投资***");
  EXPECT_EQ(std::dynamic_pointer_cast<YRKTransactionRecommendDetailItem>(p->listArray()[0])->comment(), "1");
  EXPECT_EQ(p->inputView()->textView()->text(), "");
  const auto written = requests("113", "5");
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].stringFor("opid"), id);
  EXPECT_EQ(written[0].stringFor("stock"), kCode);
  EXPECT_EQ(written[0].stringFor("token"), kToken);
  // The comment must also have reached the community, not merely the list on the screen.
  EXPECT_EQ(community.children(id, 1).size(), 1u);
  // The first comment of the installation: the review notice half a second later, once.
  ASSERT_TRUE(passUntil([&] { return p->lastAlert() && p->lastAlert()->tag() == Detail::kReviewAlertTag; }));
  // Answers the notice through the delegate method, which is what sets the flag. The second
  // comment therefore gets the toast, and it joins the first local copy instead of replacing it,
  // giving three rows.
  p->clickedButtonAtIndex(*p->lastAlert(), 0);
  EXPECT_TRUE(YRKArchivedFlag::isSet(Detail::kCommitSuccessKey));
  send(*p, "再来一条");
  ASSERT_TRUE(wait([&] { return p->listArray().size() == 3; }));
  EXPECT_TRUE(toastShown("评论成功"));
}

// The nickname comes before the user name, and the user name before a name made from the end of
// the device token set in SetUp(). In the table the seven-character nickname keeps its first five
// characters and the nine-letter user name its first six, both followed by "***"; the short names
// stay whole.
TEST_F(CommunityPagesTest, TheLocalCopyIsSignedWithAShortenedName) {
  struct Case {
    std::string user, nick, shown;
  };
  for (const Case& c : {Case{"annabelle", "安妮的投资日记", "安妮的投资***"}, Case{"annabelle", "安妮", "安妮"},
                        Case{"annabelle", "", "annabe***"}, Case{"ann", "", "ann"}, Case{"", "", "云澄iPhone股友(4321)"}}) {
    // The user is cleared for each case, or the nickname of the case before could still sign the
    // next one.
    user.user->clearUserInfo();
    if (!c.user.empty()) {
      fnd::Value extra = fnd::Value::dictionary();
      // An empty nickname is left out of the dictionary, so these cases cover a user who has none,
      // not one with a blank entry.
      if (!c.nick.empty()) extra.set(kUikNickname, c.nick);
      user.logIn(c.user, extra);
    }
    EXPECT_EQ(Detail::getDefaulUserIP(), c.shown) << c.user << "/" << c.nick;
  }
}

// The limit counts characters, not bytes: 140 Chinese characters pass although they take 420 bytes
// in UTF-8, while 141 plain letters are refused with 141 bytes.
TEST_F(CommunityPagesTest, CommentLengthIsCheckedBeforeSending) {
  logIn();
  auto p = openDetail(addPost(1));
  ASSERT_TRUE(p);
  struct Case {
    std::string text;
    bool sent;
  };
  std::string chinese140;
  for (int i = 0; i < 140; ++i) chinese140 += "字";
  for (const Case& c : {Case{"", false}, Case{chinese140 + "字", false}, Case{std::string(141, 'a'), false},
                        Case{chinese140, true}}) {
    // All cases share one page and one community, so each compares with the count just before it
    // and not with a fixed number.
    const size_t before = requests("113", "5").size();
    send(*p, c.text);
    if (c.sent) {
      ASSERT_TRUE(wait([&] { return requests("113", "5").size() == before + 1; })) << c.text.size();
    } else {
      driver.runUntilIdle();
      EXPECT_EQ(requests("113", "5").size(), before) << c.text.size();
      ASSERT_TRUE(p->lastAlert());
      EXPECT_EQ(p->lastAlert()->message(), "评论字数不可为空或者大于140字");
    }
  }
}

// An alert outlives its page when the page is taken off the stack while it shows (a route
// that pops to the root); answering it then must not reach the page that is gone.
TEST_F(CommunityPagesTest, AnAlertAnsweredAfterItsPageWentTellsNobody) {
  auto p = openDetail(addPost(0));
  ASSERT_TRUE(p);
  // Two at once: a refusal over another one still open.
  send(*p, "");
  send(*p, std::string(141, 'a'));
  ASSERT_TRUE(driver.isAlertShown());
  // To destroy the page, every owner has to let go: the local pointer, the fixture's pointer and
  // the navigation stack. Expiry while both alerts are still open proves that an alert does not
  // own its page.
  std::weak_ptr<Detail> gone = p;
  p.reset();
  page.reset();
  shell->nav->popToRootViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(gone.expired());
  gone.reset();
  // One answer for each of the two refusals. Both are given after the page has gone, so an alert
  // that still called its old delegate would touch freed memory here.
  EXPECT_TRUE(driver.answerAlert("确定"));
  driver.runUntilIdle();
  EXPECT_TRUE(driver.answerAlert("确定"));
  driver.runUntilIdle();
  EXPECT_FALSE(driver.isAlertShown());
}

// The praised image shows once the praise is accepted, and the post's id is then kept in the
// TransactionContext. The second attempt is answered from the device with "已赞", so the community
// sees one request and one name.
TEST_F(CommunityPagesTest, ThePostIsPraisedOnce) {
  logIn();
  const std::string id = addPost(0);
  auto p = openDetail(id);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->praiseImageName(), "transaction_praiseround_n.png");
  p->selectMutilInputViewType(*p->inputView(), 1);
  ASSERT_TRUE(wait([&] { return p->praiseImageName() == "transaction_praiseround_h.png"; }));
  EXPECT_TRUE(TransactionContext::sharedInstance().optionStringIsExist(id));
  EXPECT_TRUE(toastShown("点赞成功"));
  EXPECT_EQ(community.item(id)->praisedBy.size(), 1u);
  p->selectMutilInputViewType(*p->inputView(), 1);
  driver.runUntilIdle();
  EXPECT_TRUE(toastShown("已赞"));
  EXPECT_EQ(requests("113", "3").size(), 1u);
}

TEST_F(CommunityPagesTest, AGuestIsAskedToLogIn) {
  auto p = openDetail(addPost(0));
  ASSERT_TRUE(p);
  p->selectMutilInputViewType(*p->inputView(), 1);
  ASSERT_TRUE(wait([&] { return bool(p->logTentionView()->overlay()); }));
  EXPECT_TRUE(driver.findText(CMLogTentionView::kPraiseText));
  // Without removing the first prompt, the next wait would be met by it at once and prove nothing
  // about sending a comment.
  CMLogTentionView::removeOverlay();
  send(*p, "想说两句");
  ASSERT_TRUE(wait([&] { return bool(p->logTentionView()->overlay()); }));
  EXPECT_TRUE(driver.findText(CMLogTentionView::kPostText));
  // The refused text stays in the bar.
  EXPECT_EQ(p->inputView()->textView()->text(), "想说两句");
  // A refused comment leaves no local copy: the list still holds the post alone.
  EXPECT_EQ(p->listArray().size(), 1u);
}

TEST_F(CommunityPagesTest, TheSharePanelShowsOverACover) {
  auto p = openDetail(addPost(0));
  ASSERT_TRUE(p);
  p->handleShareMoreBtnPressed(nullptr);
  ASSERT_TRUE(p->shareView());
  EXPECT_FALSE(p->shareView()->isHidden());
  // The panel hangs on the window and not on the page's view, so it can lie over the navigation
  // bar too. That is also why the page has to take it and its cover away itself.
  EXPECT_EQ(p->shareView()->superview().get(), window.get());
  EXPECT_TRUE(p->shareView()->stockFriend()->isHidden());
  EXPECT_TRUE(window->viewWithTag(Detail::kCoverTag));
  // The two ways out are tried in turn, a touch on the cover and the choice of a channel. Both
  // must hide the panel and remove the cover, since a cover left on the window would go on
  // catching touches.
  p->_handleTouch();
  EXPECT_TRUE(p->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(Detail::kCoverTag));
  p->handleShareMoreBtnPressed(nullptr);
  p->onShareButtons(*p->shareView()->buttonWithTag(YRKShareView::kWXSession));
  EXPECT_TRUE(p->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(Detail::kCoverTag));
}

TEST_F(CommunityPagesTest, TheListAndTheBarFillTheScreenUnderTheBars) {
  auto p = openDetail(addPost(2));
  ASSERT_TRUE(p);
  // 375 x 667: the list down to the bar, the bar on the screen's foot under the status and
  // navigation bars (20 + 44); the share panel on the window's foot.
  const gfx::Rect list = p->tableView()->frame(), bar = p->inputView()->frame();
  // 667 - 45 - 20 - 44 leaves 558 points for the list, and the bar starts where it ends. Both
  // frames are in the page's view, which begins under the bars; the share panel is measured in the
  // window, so its top is 667 - 203.5 = 463.5.
  EXPECT_EQ(list, gfx::Rect(0, 0, 375, 667 - 45 - 20 - 44));
  EXPECT_EQ(bar, gfx::Rect(0, 667 - 45 - 20 - 44, 375, 45));
  p->handleShareMoreBtnPressed(nullptr);
  ASSERT_TRUE(p->shareView());
  EXPECT_EQ(p->shareView()->frame(), gfx::Rect(0, 667 - 203.5, 375, 203.5));
  p->_handleTouch();
}

// The page's answers reached as a finger reaches them: the bar's praise and send buttons, the
// login prompt's button, the review notice's button, the share item, the cover and a channel.
TEST_F(CommunityPagesTest, TheBarsPromptsAndPanelAnswerTaps) {
  namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
  const std::string id = addPost(0);
  auto p = openDetail(id);
  ASSERT_TRUE(p);
  ASSERT_TRUE(driver.tap(*p->inputView()->praiseButton()));
  ASSERT_TRUE(wait([&] { return bool(p->logTentionView()->overlay()); }));
  // Given to the shell before the tap, so that the page on top afterwards can be compared by
  // identity with this one.
  shell->login = std::make_shared<ui::ViewController>();
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kLoginTitle));
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), shell->login);
  shell->nav->popToViewController(p, false);
  driver.runUntilIdle();

  // The login happens while the page is already open, so the same page object has to act for the
  // user from its next request on.
  logIn();
  // The tap makes the text view first responder, which is where the keyboard then types. Unlike
  // send(), this takes the path of real input, so the bar itself must notice the text before its
  // button can send it.
  ASSERT_TRUE(driver.tap(*p->inputView()->textView()));
  ASSERT_TRUE(ui::Keyboard::shared().type("逢低吸纳"));
  ASSERT_TRUE(driver.tap(*p->inputView()->commitButton()));
  ASSERT_TRUE(wait([&] { return p->listArray().size() == 2; }));
  // The notice comes after a delay on the program's clock, so the clock is moved on here instead
  // of waiting in real time.
  ASSERT_TRUE(passUntil([&] { return driver.isAlertShown(); }));
  ASSERT_TRUE(driver.answerAlert("我知道了"));
  EXPECT_TRUE(YRKArchivedFlag::isSet(Detail::kCommitSuccessKey));

  // The share button is the last item on the right. The list is asserted non-empty first because
  // back() on an empty vector is undefined.
  const auto items = CNI::rightBarButtonItems(*p);
  ASSERT_FALSE(items.empty());
  ASSERT_TRUE(items.back()->customView());
  ASSERT_TRUE(driver.tap(*items.back()->customView()));
  ASSERT_TRUE(p->shareView());
  EXPECT_FALSE(p->shareView()->isHidden());
  auto cover = window->viewWithTag(Detail::kCoverTag);
  ASSERT_TRUE(cover);
  // The point (10, 10) is in the cover's upper left corner, well away from the panel at the foot
  // of the window.
  ASSERT_TRUE(driver.tapAt(*cover, {10, 10}));
  EXPECT_TRUE(p->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(Detail::kCoverTag));
  ASSERT_TRUE(driver.tap(*items.back()->customView()));
  ASSERT_TRUE(driver.tap(*p->shareView()->buttonWithTag(YRKShareView::kWXSession)));
  driver.runUntilIdle();
  EXPECT_TRUE(p->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(Detail::kCoverTag));
}

// A finger on the list: a drag lowers the keyboard, and a pull past the last row loads the next
// page of comments.
TEST_F(CommunityPagesTest, DraggingTheListLowersTheKeyboardAndPullsTheNextPage) {
  auto p = openDetail(addPost(15));
  ASSERT_TRUE(p);
  // The post's height arrives after the list does. Waiting for it keeps the content from growing
  // between working out the bottom offset and pulling past it.
  ASSERT_TRUE(passUntil([&] { return p->postHeight() > 10; }));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*p->inputView()->textView()));
  ASSERT_TRUE(p->inputView()->textView()->isFirstResponder());
  // This drag starts at the top of the list. It lowers the keyboard and, as the row count of 11
  // shows, does not load another page.
  ASSERT_TRUE(driver.drag(*p->tableView(), 0, -100));
  driver.runUntilIdle();
  EXPECT_FALSE(p->inputView()->textView()->isFirstResponder());
  ASSERT_EQ(p->listArray().size(), 11u);
  auto& table = *p->tableView();
  // The largest offset the content allows, and 0 when the content is shorter than the table. The
  // pull has to start there to go past the last row.
  const double bottom = std::max(0.0, table.contentSize().height - table.bounds().height());
  table.setContentOffset({0, bottom});
  driver.runUntilIdle();
  ASSERT_TRUE(driver.drag(table, 0, -250, 600));
  // The request goes out and its answer comes back in real time.
  ASSERT_TRUE(paced([&] { return requests("113", "4").size() == 2; }));
  EXPECT_EQ(requests("113", "4").back().stringFor("page"), "2");
  ASSERT_TRUE(paced([&] { return p->listArray().size() == 16; }));
}

TEST_F(CommunityPagesTest, HotListPagesAndPraisesInPlace) {
  logIn();
  std::vector<std::string> ids;
  // Twelve recommendations make a first page of ten and a second of two, after which nextPage() is
  // empty.
  for (int i = 0; i < 12; ++i) ids.push_back(community.addRecommendation(kCode, "推荐" + std::to_string(i), "内容", "作者"));
  auto p = openHotList();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title(), "浦发银行吧");
  EXPECT_EQ(p->listArray().size(), 10u);
  // A pull past the end of the list asks for the next page, one past the last page for nothing.
  const auto pullPastTheEnd = [&] {
    // The offset is worked out again on each call because the list has grown since the last one.
    // An ASSERT inside the lambda leaves the lambda alone, not the test, so the checks after each
    // call still run.
    driver.runUntilIdle();
    auto table = p->tableView();
    const double end = std::max(0.0, table->contentSize().height - table->bounds().height());
    table->setContentOffset({0, end}, false);
    driver.runUntilIdle();
    ASSERT_TRUE(driver.drag(*table, 0, -120, 50));
    driver.advance(1);
  };
  pullPastTheEnd();
  ASSERT_TRUE(wait([&] { return p->listArray().size() == 12; }));
  EXPECT_EQ(p->nextPage(), "");
  // Taken after the second page came, so the next pull must change the footer's texts and send no
  // list request.
  const size_t lists = requests("113", "6").size();
  pullPastTheEnd();
  EXPECT_EQ(requests("113", "6").size(), lists);
  auto more = UIScrollView_LoadingFunc::upToLoadingView(*p->tableView());
  ASSERT_TRUE(more);
  EXPECT_EQ(more->labelSubTitle()->text(), "已加载到最后一页");
  EXPECT_EQ(more->labelTitle()->text(), "无更多内容");
  driver.advance(1);
  p->tableView()->setContentOffset({0, 0}, false);

  p->tableView()->reloadData();
  driver.runUntilIdle();
  auto cell = std::dynamic_pointer_cast<CMTransactionRecommendCell>(p->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  auto item = p->listArray()[0];
  // A copy of the text, because the page raises the count in the same item: with "5" before, the
  // item must read "6" after.
  const std::string before = item->praise();
  // Read before the first tap, since these counts go on adding up in the shared module. 20073
  // counts taps on praise and 1193 the praises that were sent.
  const int64_t taps = uses(20073), sends = uses(1193);
  ASSERT_TRUE(driver.tap(*cell->praiseButton()));
  ASSERT_TRUE(wait([&] { return item->isPraised(); }));
  EXPECT_EQ(item->praise(), std::to_string(std::atoi(before.c_str()) + 1));
  EXPECT_TRUE(toastShown("点赞成功"));
  // Fetched again rather than reused, as the table may have given the row another cell when the
  // praise changed it.
  cell = std::dynamic_pointer_cast<CMTransactionRecommendCell>(p->tableView()->cellForRowAtIndexPath({0, 0}));
  EXPECT_EQ(cell->praiseColorId(), 348u);
  // The second praise goes straight to the cell's handler, with 1 for the praise button. An item
  // already praised is answered with "已赞" and sends nothing, so one type 3 request is left in the
  // record.
  cell->buttonClick(1);
  driver.runUntilIdle();
  EXPECT_TRUE(toastShown("已赞"));
  EXPECT_EQ(requests("113", "3").size(), 1u);
  // Both taps count; only the one that went out counts as sent.
  EXPECT_EQ(uses(20073), taps + 2);
  EXPECT_EQ(uses(1193), sends + 1);
}

// Call type "2" opens the item's address in the browser; "0" and an empty type open the post,
// passing on its id and the stock's name with the keyboard down.
TEST_F(CommunityPagesTest, HotListRowsOpenWhatTheirItemsName) {
  community.addRecommendation(kCode, "一篇帖子", "内容", "作者");
  auto p = openHotList();
  ASSERT_TRUE(p);
  auto item = p->listArray()[0];
  struct Case {
    std::string callType;
    std::string url;
    bool post, browser;
  };
  for (const Case& c : {Case{"2", "http://127.0.0.1/a.html", false, true}, Case{"0", "", true, false},
                        Case{"", "", true, false}}) {
    // Changes the very item the page holds, so the next tap reads the new values without another
    // reply from the community.
    item->setCallType(c.callType);
    item->setUrl(c.url);
    shell->opened.clear();
    driver.runUntilIdle();
    auto row = p->tableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(row);
    // The tap goes to the middle of the row near its top, to hit the row itself and not one of its
    // buttons.
    ASSERT_TRUE(driver.tapAt(*row, {row->bounds().width() / 2, 12}));
    driver.advance(1);
    auto top = std::dynamic_pointer_cast<Detail>(shell->nav->topViewController());
    EXPECT_EQ(bool(top), c.post) << c.callType;
    if (top) {
      EXPECT_EQ(top->optionID(), item->optionID());
      EXPECT_EQ(top->name(), "浦发银行");
      EXPECT_FALSE(top->needShowKeyboard());
    }
    EXPECT_EQ(shell->opened.size(), c.browser ? 1u : 0u) << c.callType;
    // Back to the list before the next case, whatever was opened on top; the next tap needs the
    // row on the screen again.
    shell->nav->popToViewController(p, false);
    driver.runUntilIdle();
  }
  // The comment button opens the post with the keyboard up.
  item->setCallType("0");
  auto cell = std::dynamic_pointer_cast<CMTransactionRecommendCell>(p->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  // The use is recorded at the tap, so the count is checked before the clock moves on to open the
  // post.
  const int64_t comments = uses(20072);
  ASSERT_TRUE(driver.tap(*cell->commentButton()));
  EXPECT_EQ(uses(20072), comments + 1);
  driver.advance(1);
  auto top = std::dynamic_pointer_cast<Detail>(shell->nav->topViewController());
  ASSERT_TRUE(top);
  EXPECT_TRUE(top->needShowKeyboard());
  EXPECT_TRUE(top->inputView()->textView()->isFirstResponder());
  // Dragging the list lowers it.
  top->scrollViewWillBeginDragging(*top->tableView());
  EXPECT_FALSE(top->inputView()->textView()->isFirstResponder());
  shell->nav->popToViewController(p, false);
  driver.runUntilIdle();
}

TEST_F(CommunityPagesTest, HotListFillsTheContentAreaAt375) {
  community.addRecommendation(kCode, "一篇帖子", "内容", "作者");
  auto p = openHotList();
  ASSERT_TRUE(p);
  // The list fills the screen under the status bar (20) and the navigation bar (44).
  EXPECT_EQ(p->tableView()->frame(), (gfx::Rect{0, 0, 375, 667 - 20 - 44}));
  auto more = UIScrollView_LoadingFunc::upToLoadingView(*p->tableView());
  ASSERT_TRUE(more);
  EXPECT_EQ(more->busyIndicator()->style(), ui::ActivityIndicatorStyle::Gray);
  EXPECT_EQ(more->labelTitle()->textColor(), gfx::Color::white());
}

TEST_F(CommunityPagesTest, HotListPraiseRefusalsAnswerAsTheServerSays) {
  community.addRecommendation(kCode, "一篇帖子", "内容", "作者");
  auto p = openHotList();
  ASSERT_TRUE(p);
  // Looks the cell up for every praise, because the list is reloaded between them and an older
  // cell could belong to a replaced item. False means that there was no such cell or that the tap
  // failed.
  const auto praise = [&] {
    driver.runUntilIdle();
    auto cell = std::dynamic_pointer_cast<CMTransactionRecommendCell>(p->tableView()->cellForRowAtIndexPath({0, 0}));
    return cell && driver.tap(*cell->praiseButton());
  };
  // A guest is asked to log in; "快速登录" opens the login page.
  ASSERT_TRUE(praise());
  ASSERT_TRUE(wait([&] { return bool(p->logTentionView()->overlay()); }));
  EXPECT_TRUE(driver.findText(CMLogTentionView::kPraiseText));
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kLoginTitle));
  // No login page was set in the shell, so it hands out a plain one; any top page other than the
  // list shows that the prompt's button worked.
  ASSERT_TRUE(passUntil([&] { return shell->nav->topViewController() != p; }));
  EXPECT_FALSE(p->listArray()[0]->isPraised());
  // Coming back reloads the list from its first page.
  const auto shown = p->listArray()[0];
  shell->nav->popToViewController(p, false);
  // The reloaded list has the same contents, so the test compares item pointers: a new object in
  // row 0 proves that the reply was taken again.
  ASSERT_TRUE(wait([&] { return p->listArray()[0] != shown; }));
  // A praise the server already holds (this device forgot it) comes back as its message.
  logIn();
  ASSERT_TRUE(praise());
  ASSERT_TRUE(wait([&] { return p->listArray()[0]->isPraised(); }));
  // Both the file and the live context have to go. With either one kept, the device could still
  // know the praise and answer "已赞" without asking the community.
  CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
  TransactionContext::setShared(std::make_shared<TransactionContext>());
  ASSERT_TRUE(praise());
  ASSERT_TRUE(wait([&] { return bool(p->lastAlert()); }));
  EXPECT_EQ(p->lastAlert()->title(), "提示信息");
  EXPECT_EQ(p->lastAlert()->message(), "已赞过");
  // The guest's praise, the accepted one and the repeated one. The guest's counts as well, so on
  // this page the login prompt follows a request that was really sent.
  EXPECT_EQ(requests("113", "3").size(), 3u);
}

// ---- both themes (the replies given to the pages as the service writes them) ----

fnd::Value recommendationJson(const std::string& id, const std::string& title, const std::string& content,
                              const std::string& author, int level, int bar, const std::string& reply) {
  // A level above 2 also brings the "研究员" title and the V mark: a call with level 3 shows both,
  // one with level 2 or 0 neither. The call type is "0", so the item stands for a post and not for
  // a web address.
  return fnd::Value::dictionary({{"avatar", ""},
                                 {"id", id},
                                 {"ip", author},
                                 {"content", content},
                                 {"cap", level > 2 ? "研究员" : ""},
                                 {"title", title},
                                 {"stock", fnd::Value::dictionary({{kCode, "浦发银行"}})},
                                 {"otime", "2026-06-25 09:05:00"},
                                 {"good", "5"},
                                 {"reply", reply},
                                 {"view", "356"},
                                 {"callurl", ""},
                                 {"calltype", "0"},
                                 {"authortype", ""},
                                 {"authorlink", ""},
                                 {"attr", fnd::Value::dictionary({{"lvl", level}, {"V", level > 2 ? 1 : 0}, {"BZ", bar}})}});
}

// Runs hand-made data through the reply class's own parser, so the gallery pages are filled from
// the same fields as a real answer. Error "0" marks success, and the empty next and prev make it
// the only page. The result is cast to the base object because takeReply() is given a generic
// value.
template <class Reply>
fnd::Value parsedReply(const fnd::Value& data, int type) {
  auto reply = std::make_shared<Reply>();
  reply->parserFromData(data, fnd::Value::dictionary({{"service", "113"}, {"type", std::to_string(type)}, {"error", "0"},
                                                      {"next", ""}, {"prev", ""}}));
  return fnd::Value(std::static_pointer_cast<fnd::Object>(reply));
}

// Builds the page without the fixture and without a server, so it registers the page classes
// itself. The view is loaded before the reply is handed over, so that the reply finds the table it
// fills. The navigation controller is returned, which puts the page under its bar.
ui::ViewControllerPtr postDetailPage() {
  registerTransactionPages(fnd::ClassRegistry::shared());
  auto p = std::dynamic_pointer_cast<Detail>(YRKPageJumpServices::shared().makePage(
      "YRKTransactionDetailViewController",
      fnd::Value::dictionary({{"optionID", "g1"}, {"code", kCode}, {"name", "浦发银行"}})));
  auto nav = std::make_shared<ui::NavigationController>(p);
  p->view();
  fnd::Value data = fnd::Value::array();
  // The post has to be the first entry and the comments follow it, which is the order in which the
  // page lists its rows.
  data.append(recommendationJson(
      "g1", "浦发银行：三季报点评与后市展望",
      "<p>公司三季度营收同比增长<b>12.6%</b>，毛利率环比回升。</p><ul><li>现金流改善</li><li>新产能年底投产</li></ul>",
      "价值投资者", 3, 0, "3"));
  int n = 0;
  for (const char* text : {"分析得很到位，收藏了。", "估值确实不高，但行业景气度一般，短期看资金，长期看业绩。",
                           "等回调到年线附近再考虑。"}) {
    ++n;
    // The counter gives each comment its own id, name, level and minute: the second is c2, level
    // 2, at 09:12. It alone has BZ set to 1, so the picture shows both kinds of comment.
    data.append(fnd::Value::dictionary({{"avatar", ""}, {"id", "c" + std::to_string(n)}, {"ip", "股友10" + std::to_string(n)},
                                        {"content", text}, {"cap", ""}, {"otime", "2026-06-25 09:1" + std::to_string(n) + ":00"},
                                        {"authorlink", ""}, {"attr", fnd::Value::dictionary({{"lvl", n}, {"BZ", n == 2 ? 1 : 0}})}}));
  }
  p->takeReply("1", parsedReply<YRKInterface113SubType4>(data, 4));
  return nav;
}

// Built like the detail page, with three rows chosen to differ: levels 3, 2 and 0, BZ values 0, 1
// and 2, and reply counts from "0" to "12".
ui::ViewControllerPtr hotListPage() {
  registerTransactionPages(fnd::ClassRegistry::shared());
  auto p = std::dynamic_pointer_cast<HotList>(YRKPageJumpServices::shared().makePage(
      "YRKTransactionRecmdListViewController", fnd::Value::dictionary({{"code", kCode}, {"codeName", "浦发银行"}})));
  auto nav = std::make_shared<ui::NavigationController>(p);
  p->view();
  fnd::Value data = fnd::Value::array();
  data.append(recommendationJson("h1", "浦发银行深度解读：估值修复的空间与节奏",
                                 "从基本面看，公司的不良率连续三个季度下降，拨备覆盖率回升，估值仍处历史低位。",
                                 "研究员小周", 3, 0, "12"));
  data.append(recommendationJson("h2", "资金流向周报", "本周主力资金净流入，北向资金小幅加仓。", "数据侠", 2, 1, "0"));
  // This row has no title, so the picture also shows how a recommendation is laid out with its
  // content alone.
  data.append(recommendationJson("h3", "", "短线情绪回暖，量能温和放大，关注前高压力位。", "短线客", 0, 2, "4"));
  p->takeReply("1", parsedReply<YRKInterface113SubType6>(data, 6));
  return nav;
}

// The macro is given the function and not a finished page, so the gallery can build the page when
// it needs one.
QUILLON_GALLERY_PAGE(TransactionPages, PostDetail, postDetailPage);
QUILLON_GALLERY_PAGE(TransactionPages, HotList, hotListPage);

}  // namespace TransactionPages_test
}  // namespace yrk
