// The news comment floors page against the loopback community (service 114): floors read and
// paged, the empty list, praise once, one's own floor, a reply to a quoted floor (its id as
// "opid", the column as "stock"), the review notice once, a refused comment keeping its text,
// the hidden middle unfolded in place, and a guest's comment going through the login prompt and
// the login page and then out.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "CommonFileFunc.h"
#include "DLUserManagementTestSupport.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKLoginCallbackPage.h"
#include "YRKNewsCommitContentViewController.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"
#include "YRKURLCacheManager.h"
#include "YRKWebMarketJsonClasses.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKNewsCommitContentViewController_test {

using quillon::peers::CommunityPeer;
using quillon::peers::SubInterfacePeerJson;
using Page = YRKNewsCommitContentViewController;

constexpr char kNews[] = "n-100";
constexpr char kToken[] = "tok-ann";

class LoginPage : public ui::ViewController, public YRKLoginCallbackPage {
  FND_CLASS(LoginPage)

 public:
  void bindLoginSucessCallback(Callback callback) override { success_ = std::move(callback); }
  void bindBackNaviPressedCallback(Callback) override {}
  void loggedIn() {
    if (success_) success_(sharedAs<ui::ViewController>());
  }

 private:
  Callback success_;
};

class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::ViewController> newLoginViewController() const override { return std::make_shared<LoginPage>(); }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

class FloorsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerWebMarketJsonClasses();
    ASSERT_TRUE(net.start());
    community.install(json);
    community.setNewsTopic(kNews, "央行降准0.5个百分点");
    YRKAppContext::sharedInstance().setDeviceToken("device-ann");
    CommonFileFunc::removeFilePath(CommonFileFunc::getDocumentFilePath(TransactionContext::kPraiseFile));
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    YRKArchivedFlag::set(Page::kCommitSuccessKey, false);
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    auto root = std::make_shared<ui::ViewController>();
    root->setTitle("资讯");
    shell->nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, shell->nav);
    YRKProjectContext::sharedInstance().setShell(shell);
    ui::ToastCenter::shared().clear();
  }
  void TearDown() override {
    if (page) page->multiAccessoryView()->resignFirst();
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
    user.logIn("ann", fnd::Value::dictionary({{kUikNickname, "安"}}));
    user.user->saveServerToken(kToken);
  }
  bool wait(const std::function<bool()>& condition, double seconds = 10) { return test::waitUntil(condition, seconds); }
  void open() {
    page = Page::redirectWitOpid(kNews, "财经要闻", "http://127.0.0.1/wap/html/temp/template.html?jsonurl=x",
                                 "央行降准0.5个百分点");
    ASSERT_TRUE(page);
    ASSERT_TRUE(wait([&] { return page->responseType() != Page::Loading; }));
    driver.runUntilIdle();
  }
  std::shared_ptr<ReplyFloorCell> cellAt(int64_t row) {
    page->tableView()->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Top, false);
    driver.runUntilIdle();
    return std::dynamic_pointer_cast<ReplyFloorCell>(page->tableView()->cellForRowAtIndexPath({0, row}));
  }
  std::vector<fnd::Value> writes(const std::string& type) {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3005))
      if (item.get("data").stringFor("type") == type) out.push_back(item.get("data"));
    return out;
  }
  // Shown, showing or waiting its turn.
  bool toastShown(const std::string& text) {
    auto& toasts = ui::ToastCenter::shared();
    for (const auto& t : toasts.shownTexts())
      if (t == text) return true;
    for (const auto& t : toasts.queuedTexts())
      if (t == text) return true;
    return false;
  }
  // Types into the composer (which takes the focus) and sends; then waits, in real time with the
  // virtual clock standing still, for the service's answer: the page puts the composer to rest
  // once it is in. Stepping the clock before that could pass the channel's response time-out.
  bool sendTyped(const std::string& text) {
    auto field = page->multiAccessoryView()->textView();
    if (!driver.typeText(*field, text)) return false;
    page->multiAccessoryView()->handleClick();
    return wait([&] { return !field->isFirstResponder(); });
  }
  // Lets the page's delayed work (on the virtual clock) run until the condition holds.
  bool passUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 50 && !condition(); ++i) driver.advance(0.2);
    return condition();
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("ann");
    return std::nullopt;
  }};
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<Page> page;
};

TEST_F(FloorsPageTest, FloorsArePagedUntilTheLastPage) {
  community.seedNewsComments(kNews, 15, 3);
  open();
  EXPECT_EQ(page->responseType(), Page::List);
  EXPECT_EQ(page->listArray().size(), 10u);
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 10);
  EXPECT_EQ(page->nextPage(), "2");
  // The newest floor first, its quoted floors numbered from 1.
  const auto& first = page->listArray().front();
  EXPECT_EQ(first->content(), community.item(community.children(std::string("news:") + kNews, 1).back())->content);
  for (const auto& floor : page->listArray())
    for (size_t i = 0; i < floor->floorsList().size(); ++i) EXPECT_EQ(floor->floorsList()[i]->floorIdx(), std::to_string(i + 1));
  // Heights follow the cell's rule.
  EXPECT_FLOAT_EQ(float(*page->heightForRowAtIndexPath(*page->tableView(), {0, 3})),
                  float(ReplyFloorCell::floorRowHeight(*page->listArray()[3], 13)));

  page->requestMoreData();
  ASSERT_TRUE(wait([&] { return page->listArray().size() == 15; }));
  EXPECT_EQ(page->nextPage(), "");
  const size_t lists = writes("4").size();
  page->requestMoreData();
  driver.advance(1);
  EXPECT_EQ(writes("4").size(), lists);  // no request after the last page
}

TEST_F(FloorsPageTest, AnEmptyFirstPageInvitesTheFirstComment) {
  open();
  EXPECT_EQ(page->responseType(), Page::Empty);
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 1);
  EXPECT_TRUE(driver.findText("快来抢沙发吧~"));
}

TEST_F(FloorsPageTest, AFloorIsPraisedOnce) {
  logIn();
  community.addFloor(std::string("news:") + kNews, "利好", "bob");
  open();
  auto cell = cellAt(0);
  ASSERT_TRUE(cell);
  const std::string id = page->listArray()[0]->optionID();
  ASSERT_TRUE(driver.tap(*cell->praiseButton()));
  ASSERT_TRUE(wait([&] { return page->listArray()[0]->isPraised(); }));
  EXPECT_EQ(page->listArray()[0]->praise(), "1");
  EXPECT_TRUE(TransactionContext::sharedInstance().optionStringIsExist(id));
  EXPECT_TRUE(toastShown("点赞成功"));
  EXPECT_EQ(community.item(id)->praisedBy.size(), 1u);
  // The redrawn row has the praised look; a second praise from the pop view is refused here.
  cell = cellAt(0);
  EXPECT_FALSE(cell->praiseButton()->isEnabled());
  page->tapReplyPopViewPraiseButtonWithFloorIndexPath(*std::make_shared<ReplyPopView>(gfx::Rect{}, std::weak_ptr<ReplyPopViewDelegate>()),
                                                      {0, 0});
  EXPECT_TRUE(toastShown("已赞"));
  EXPECT_EQ(writes("3").size(), 1u);
}

TEST_F(FloorsPageTest, OnesOwnFloorTakesNoReplyOrPraise) {
  logIn();
  community.addFloor(std::string("news:") + kNews, "我自己的评论", "ann");
  open();
  ASSERT_EQ(page->listArray().size(), 1u);
  // The service sends the device value to its author only: this reader's own.
  EXPECT_EQ(page->listArray()[0]->macString(), TransactionDataHandler::macString());
  auto cell = cellAt(0);
  ASSERT_TRUE(driver.tap(*cell->buttomButton()));
  EXPECT_FALSE(page->popView());
  ASSERT_TRUE(driver.tap(*cell->praiseButton()));
  EXPECT_TRUE(toastShown("不可回复,点赞自己"));
  EXPECT_TRUE(writes("3").empty());
}

TEST_F(FloorsPageTest, AReplyToAQuotedFloorGoesToThatFloorAndTheNoticeShowsOnce) {
  logIn();
  const std::string floor = community.addFloor(std::string("news:") + kNews, "主楼", "bob");
  community.addReply(floor, "第一层", "carl");
  const std::string second = community.addReply(floor, "第二层", "dan");
  open();
  auto cell = cellAt(0);
  ASSERT_TRUE(cell && cell->floorContent());
  // The second quoted floor's box (boxes are built front-most first).
  auto boxes = cell->floorContent()->boxes();
  ASSERT_EQ(boxes.size(), 2u);
  ASSERT_TRUE(driver.tap(*boxes[1]->bgButton()));
  auto pop = page->popView();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->indexPath(), (ui::IndexPath{0, 2}));
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  EXPECT_EQ(page->currentOpid(), second);
  EXPECT_EQ(page->multiAccessoryView()->placeholder()->text(), "回复 dan：");
  page->multiAccessoryView()->setSendToStockFriendZone(false);
  ASSERT_TRUE(sendTyped("说得对"));
  ASSERT_FALSE(writes("2").empty());
  const fnd::Value sent = writes("2").back();
  EXPECT_EQ(sent.stringFor("opid"), second);
  EXPECT_EQ(sent.stringFor("stock"), "财经要闻");
  EXPECT_EQ(sent.stringFor("content"), "说得对");
  ASSERT_TRUE(passUntil([&] { return driver.isAlertShown(); }));
  EXPECT_TRUE(driver.answerAlert("我知道了"));
  EXPECT_EQ(page->multiAccessoryView()->text(), "");
  EXPECT_TRUE(YRKArchivedFlag::isSet(Page::kCommitSuccessKey));

  // The next comment on the news item: the toast only.
  page->multiAccessoryView()->setText("再来一条");
  page->multiAccessoryView()->handleClick();
  ASSERT_TRUE(wait([&] { return writes("2").size() == 2; }));
  ASSERT_TRUE(wait([&] { return toastShown("评论成功"); }));
  EXPECT_EQ(writes("2").back().stringFor("opid"), kNews);
  EXPECT_FALSE(driver.isAlertShown());
}

TEST_F(FloorsPageTest, ARefusedCommentKeepsItsText) {
  logIn();
  open();
  page->multiAccessoryView()->setSendToStockFriendZone(false);
  ASSERT_TRUE(sendTyped("这是违禁内容"));
  ASSERT_TRUE(passUntil([&] { return driver.isAlertShown(); }));
  EXPECT_EQ(page->multiAccessoryView()->text(), "这是违禁内容");
  EXPECT_EQ(page->currentOpid(), kNews);
  EXPECT_TRUE(driver.answerAlert("关闭"));
  // An empty text is not sent at all.
  page->multiAccessoryView()->setText("");
  const size_t before = writes("2").size();
  page->multiAccessoryView()->handleClick();
  EXPECT_TRUE(toastShown("评论内容不能为空"));
  EXPECT_EQ(writes("2").size(), before);
}

// Replying to a floor brings the floor's bottom onto the composer's top once the keyboard is up,
// also when the floor stands well above the composer (the list then moves down to it).
TEST_F(FloorsPageTest, AReplyBringsTheFloorDownOntoTheComposer) {
  logIn();
  community.seedNewsComments(kNews, 10, 1);
  open();
  ASSERT_EQ(page->responseType(), Page::List);
  auto table = page->tableView();
  ASSERT_GT(table->contentSize().height, 900);
  table->setContentOffset({0, 400});
  driver.runUntilIdle();
  // A floor wholly in sight in the upper half, its top more than 20 points below the visible top.
  std::shared_ptr<ReplyFloorCell> cell;
  for (const auto& c : table->visibleCells()) {
    auto floorCell = std::dynamic_pointer_cast<ReplyFloorCell>(c);
    if (!floorCell) continue;
    const gfx::Rect r = floorCell->convertRectToView(floorCell->bounds(), table.get());
    if (r.y() - 400 >= 40 && r.maxY() - 400 < 250) {
      cell = floorCell;
      break;
    }
  }
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell->buttomButton()));
  auto pop = page->popView();
  ASSERT_TRUE(pop);
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  ASSERT_TRUE(page->multiAccessoryView()->textView()->isFirstResponder());
  driver.advance(1);
  auto input = page->multiAccessoryView();
  const double inputTop = input->convertRectToView(input->bounds(), table.get()).y();
  const double floorBottom = cell->buttomButton()->convertRectToView(cell->buttomButton()->bounds(), table.get()).maxY();
  EXPECT_LT(table->contentOffset().y, 400);
  EXPECT_NEAR(floorBottom, inputTop, 0.5);
}

// A composer that rides above the navigation bar (a very high keyboard) moves the list by as
// much at once, instead of lining the floor up later.
TEST_F(FloorsPageTest, AComposerAboveTheBarsMovesTheListAtOnce) {
  logIn();
  community.seedNewsComments(kNews, 10, 1);
  open();
  auto table = page->tableView();
  table->setContentOffset({0, 400});
  driver.runUntilIdle();
  std::shared_ptr<ReplyFloorCell> cell;
  for (const auto& c : table->visibleCells())
    if (auto floorCell = std::dynamic_pointer_cast<ReplyFloorCell>(c))
      if (floorCell->convertRectToView(floorCell->bounds(), table.get()).y() - 400 >= 40) {
        cell = floorCell;
        break;
      }
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell->buttomButton()));
  auto pop = page->popView();
  ASSERT_TRUE(pop);
  auto& keyboard = ui::Keyboard::shared();
  const double keyboardHeight = keyboard.height();
  keyboard.setHeight(600);
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  auto input = page->multiAccessoryView();
  const double inputTop = input->convertRectToView(input->bounds(), nullptr).y();
  driver.advance(1);
  input->resignFirst();
  keyboard.setHeight(keyboardHeight);
  ASSERT_LT(inputTop - 20 - 44, 0);
  EXPECT_NEAR(table->contentOffset().y, 400 + (inputTop - 20 - 44), 0.5);
}

// Every first page starts from an empty picture cache: memory and the pictures kept on disk.
TEST_F(FloorsPageTest, AFirstPageEmptiesThePictureCache) {
  auto& cache = YRKURLCacheManager::sharedInstance();
  const std::string url = "http://127.0.0.1/avatar-of-a-floor.png";
  ASSERT_TRUE(cache._saveDiskCache({"", fnd::Bytes{1, 2, 3}}, url));
  ASSERT_TRUE(cache._diskCacheForKey(url));
  open();
  EXPECT_FALSE(cache._diskCacheForKey(url));
}

TEST_F(FloorsPageTest, TheHiddenMiddleUnfoldsInPlace) {
  const std::string floor = community.addFloor(std::string("news:") + kNews, "主楼", "bob");
  std::vector<std::string> replies;
  for (int i = 1; i <= 7; ++i) replies.push_back(community.addReply(floor, "第" + std::to_string(i) + "层", "u" + std::to_string(i)));
  open();
  auto item = page->listArray()[0];
  ASSERT_TRUE(item->needShowHidden());
  ASSERT_EQ(item->floorsList().size(), 3u);
  auto cell = cellAt(0);
  auto boxes = cell->floorContent()->boxes();
  ASSERT_EQ(boxes.size(), 4u);
  ASSERT_TRUE(driver.tap(*boxes[2]->expandButton()));
  ASSERT_TRUE(wait([&] { return page->listArray()[0]->floorsList().size() == 7; }));
  const auto& quotes = page->listArray()[0]->floorsList();
  for (size_t i = 0; i < quotes.size(); ++i) {
    EXPECT_EQ(quotes[i]->optionID(), replies[i]) << i;
    EXPECT_EQ(quotes[i]->floorIdx(), std::to_string(i + 1));
  }
  EXPECT_FALSE(page->listArray()[0]->needShowHidden());
  EXPECT_FALSE(cellAt(0)->floorContent()->boxes()[0]->style() == 1);
}

TEST_F(FloorsPageTest, AGuestsCommentGoesOutAfterTheLogin) {
  open();
  EXPECT_FALSE(page->multiAccessoryView()->sendToStockFriendZone());  // no user: no forward
  page->multiAccessoryView()->setText("游客的评论");
  page->multiAccessoryView()->handleClick();
  ASSERT_TRUE(wait([&] { return bool(window->viewWithTag(CMLogTentionView::kOverlayTag)); }));
  EXPECT_TRUE(driver.findText(CMLogTentionView::kPostText));
  EXPECT_EQ(page->multiAccessoryView()->text(), "游客的评论");
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kLoginTitle));
  driver.advance(1);
  auto login = std::dynamic_pointer_cast<LoginPage>(shell->nav->topViewController());
  ASSERT_TRUE(login);
  logIn();
  login->loggedIn();
  ASSERT_TRUE(wait([&] { return writes("2").size() == 2; }));
  EXPECT_EQ(shell->nav->topViewController(), page);
  EXPECT_EQ(writes("2").back().stringFor("content"), "游客的评论");
  // The server has the request on record before it has stored the comment.
  wait([&] { return community.children(std::string("news:") + kNews, 1).size() == 1u; });
  EXPECT_EQ(community.children(std::string("news:") + kNews, 1).size(), 1u);
}

// A guest's reply with the forward tick on waits for the login page and then goes to the floor
// it answers, with its text.
TEST_F(FloorsPageTest, AGuestsForwardedReplyGoesToItsFloorAfterTheLogin) {
  const std::string floor = community.addFloor(std::string("news:") + kNews, "主楼", "bob");
  open();
  auto cell = cellAt(0);
  ASSERT_TRUE(driver.tap(*cell->buttomButton()));
  auto pop = page->popView();
  ASSERT_TRUE(pop);
  ASSERT_TRUE(driver.tap(*pop->replyButton()));
  page->multiAccessoryView()->setSendToStockFriendZone(true);
  ASSERT_TRUE(driver.typeText(*page->multiAccessoryView()->textView(), "游客的回复"));
  page->multiAccessoryView()->handleClick();
  driver.advance(1);
  auto login = std::dynamic_pointer_cast<LoginPage>(shell->nav->topViewController());
  ASSERT_TRUE(login);
  EXPECT_TRUE(writes("2").empty());
  logIn();
  login->loggedIn();
  ASSERT_TRUE(wait([&] { return writes("2").size() == 1; }));
  EXPECT_EQ(writes("2").back().stringFor("opid"), floor);
  EXPECT_EQ(writes("2").back().stringFor("content"), "游客的回复");
}

TEST_F(FloorsPageTest, AGuestsPraiseGoesThroughTheLoginPromptAndThenOut) {
  const std::string id = community.addFloor(std::string("news:") + kNews, "利好", "bob");
  open();
  auto cell = cellAt(0);
  ASSERT_TRUE(driver.tap(*cell->praiseButton()));
  ASSERT_TRUE(wait([&] { return bool(driver.findText(CMLogTentionView::kPraiseText)); }));
  EXPECT_TRUE(community.item(id)->praisedBy.empty());
  ASSERT_TRUE(driver.tapText(CMLogTentionView::kLoginTitle));
  driver.advance(1);
  auto login = std::dynamic_pointer_cast<LoginPage>(shell->nav->topViewController());
  ASSERT_TRUE(login);
  logIn();
  login->loggedIn();
  ASSERT_TRUE(wait([&] { return page->listArray()[0]->isPraised(); }));
  EXPECT_EQ(community.item(id)->praisedBy.size(), 1u);
  EXPECT_TRUE(TransactionContext::sharedInstance().optionStringIsExist(id));
}

// The page in both themes: floors with quoted floors and a hidden middle, and the reply pop view
// over a quoted floor.
TEST_F(FloorsPageTest, Gallery) {
  // Every item at 2025-01-01 08:00 in UTC+8, the virtual clock's day: "今日 08:00".
  community.setTimeSource([] { return std::time_t(1735689600); });
  const std::string thread = std::string("news:") + kNews;
  const std::string a = community.addFloor(thread, "消息早就出来了，已经反映在股价里了。", "老股民");
  community.addFloor(thread, "长期看好，短期波动不用太在意。", "价值投资者");
  const std::string b = community.addFloor(thread, "同意楼上的看法，不过仓位要控制好。", "短线客");
  community.addReply(b, "这条消息利好整个板块，明天大概率高开。", "股友1007");
  community.addReply(b, "数据看着不错，但还要看后续的落地情况。", "股友1014");
  for (int i = 0; i < 5; ++i) community.addReply(a, "第" + std::to_string(i + 1) + "层的看法", "股友" + std::to_string(2000 + i));
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [index, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(index);
    open();
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsCommit", std::string("FloorsPage_") + name);
    auto cell = cellAt(0);
    ASSERT_TRUE(cell && cell->floorContent());
    ASSERT_TRUE(driver.tap(*cell->floorContent()->boxes()[0]->bgButton()));
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsCommit", std::string("FloorsPagePop_") + name);
    CMLogTentionView::removeOverlay();
    shell->nav->popViewController(false);
    driver.advance(1);
    page.reset();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKNewsCommitContentViewController_test
}  // namespace yrk
