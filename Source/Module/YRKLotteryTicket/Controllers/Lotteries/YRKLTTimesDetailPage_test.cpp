// The draw detail page against the loopback lottery server: the request of each game, the draw
// card and the prize grids of a settled issue, and a refused or unanswered request that ends the
// indicator with a message.
#include <gtest/gtest.h>

#include <filesystem>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "ShareKitsTestSupport.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/TableViewCell.h"
#include "UIViewController+HUD.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTResultGridView.h"
#include "YRKLTTimesDetailViewController.h"
#include "YRKProjectContext.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTTimesDetailPage_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;
using Page = YRKLTTimesDetailViewController;

class TimesDetailPageTest : public test::LotteryPeerTest {
 protected:
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    test::LotteryPeerTest::TearDown();
  }
  std::shared_ptr<Page> open(int64_t game, const std::string& name, const std::string& issue) {
    auto page = CMViewController::create<Page>();
    page->setCurrentGameTypeIdWithLotteryNameWithGameId(game, name, issue);
    page->view()->setFrame({0, 0, 375, 603});
    return page;
  }
  std::shared_ptr<YRKLTResultGridView> grid(Page& page, int64_t row) {
    auto cell = page.cellForRowAtIndexPath(*page.timesDetailTableView(), ui::IndexPath{0, row});
    return std::dynamic_pointer_cast<YRKLTResultGridView>(cell->contentView()->viewWithTag(Page::kGridTag));
  }

};

TEST_F(TimesDetailPageTest, ShowsTheDrawAndItsPrizeGrids) {
  const struct {
    int64_t game;
    const char* service;
    int64_t type;
    int prizeLines;
    const char* firstPrize;
  } cases[] = {{4, "205", 4119, 16, "一等奖,基本"}, {6, "204", 6119, 2, "一等奖"}, {1, "204", 1119, 4, "直选3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    auto page = open(c.game, "彩种", "");  // no issue id: the server answers its latest settled draw
    ASSERT_TRUE(test::waitUntil([&] { return page->detail() != nullptr; }, 10));
    const fnd::Value sent = json.requestItems(3004).back();
    EXPECT_EQ(sent["header"]["service"].str(), c.service);
    EXPECT_FALSE(sent["header"]["channelNum"].isNil());
    EXPECT_EQ(sent["data"]["type"].intValue(), c.type);
    ASSERT_EQ(page->numberOfRowsInSection(*page->timesDetailTableView(), 0), 3);
    EXPECT_TRUE(test::waitUntil([&] { return !UIViewController_HUD::showing(*page); }, 10));
    // The draw: the result lists' card with the game, the issue and the drawn numbers as balls.
    auto card = std::dynamic_pointer_cast<YRKLTLotteryResultCell>(
        page->cellForRowAtIndexPath(*page->timesDetailTableView(), ui::IndexPath{0, 0}));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cellType(), 3);
    EXPECT_EQ(card->lotteryNameLabel()->text(), "彩种");
    EXPECT_EQ(card->scheduledLabel()->text(), "第" + page->detail()->gameName + "期");
    EXPECT_EQ(card->timeLabel()->text(), page->detail()->drawTime.substr(0, 16));
    ASSERT_TRUE(card->announcementItem());
    EXPECT_EQ(card->announcementItem()->gameTypeId, c.game);
    auto balls = std::dynamic_pointer_cast<YRKLTDigitalCellView>(card->resultView());
    ASSERT_TRUE(balls) << "the game's ball view";
    std::string shown, drawn;
    for (const auto& label : balls->lableArray()) shown += label->text();
    for (char ch : page->detail()->result)
      if (ch != ',' && ch != '|') drawn += ch;
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(shown, drawn);
    auto prizes = grid(*page, 2);
    ASSERT_TRUE(prizes);
    EXPECT_EQ(prizes->textAt(0, 1), c.firstPrize);
    EXPECT_NE(prizes->textAt(2, 1).find('.'), std::string::npos);  // money with two decimals
    EXPECT_EQ(prizes->textAt(0, c.prizeLines - 1).empty(), false);
    EXPECT_TRUE(prizes->textAt(0, c.prizeLines).empty());
    EXPECT_EQ(*page->heightForRowAtIndexPath(*page->timesDetailTableView(), ui::IndexPath{0, 2}),
              (c.prizeLines - 1) * 25 + 30.5);
    // Filling a row again still makes one grid.
    EXPECT_TRUE(grid(*page, 1));
    // The selection pages are not registered here: the bet button opens nothing.
    page->betAction();
    EXPECT_FALSE(page->presentedViewController());
  }
}

TEST_F(TimesDetailPageTest, ARefusedRequestEndsTheIndicatorAndSaysSo) {
  auto page = open(2, "双色球", "1999001");
  ASSERT_TRUE(test::waitUntil([&] { return !page->failureText().empty(); }, 10));
  EXPECT_EQ(page->failureText(), "该期尚未开奖");
  EXPECT_TRUE(test::waitUntil([&] { return !UIViewController_HUD::showing(*page); }, 10));
  EXPECT_EQ(page->numberOfRowsInSection(*page->timesDetailTableView(), 0), 0);
}

// A request that ends without its answer (the reply holds no item for it, or cannot be read) is
// a failure too: the indicator goes at once and the page says so.
TEST_F(TimesDetailPageTest, AnUnansweredRequestEndsTheIndicatorAndSaysSo) {
  const struct {
    const char* what;
    bool raw;
  } cases[] = {{"no item", false}, {"unreadable", true}};
  // The game's service answers (its requests carry their type in the data part).
  const auto served = json.connectionItemHandler(3004, 205, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.raw)
      json.setRawAnswer(3004, std::string("not a list"));
    else
      json.setItemHandler(3004, 205, 0, [](const fnd::Value&, const fnd::Value&) { return fnd::Value(); });
    auto page = open(2, "双色球", "");
    ASSERT_TRUE(test::waitUntil([&] { return !page->failureText().empty(); }, 10));
    EXPECT_EQ(page->failureText(), "期次详情获取失败");
    EXPECT_TRUE(test::waitUntil([&] { return !UIViewController_HUD::showing(*page); }, 10));
    EXPECT_EQ(page->numberOfRowsInSection(*page->timesDetailTableView(), 0), 0);
    json.setRawAnswer(3004, std::nullopt);
    json.setConnectionItemHandler(3004, 205, 0, served);
  }
}

// A detail reply without its data part is an empty draw, not a failure: the page shows its
// table with empty texts and zeros.
TEST_F(TimesDetailPageTest, AReplyWithoutDataShowsTheEmptyTable) {
  auto page = open(6, "排列五", "");
  ASSERT_TRUE(test::waitUntil([&] { return page->detail() != nullptr; }, 10));
  ASSERT_TRUE(test::waitUntil([&] { return !UIViewController_HUD::showing(*page); }, 10));
  auto empty = std::make_shared<YRKLTInterface204SubType6119>();
  empty->parserFromData(fnd::Value(), fnd::Value::dictionary());
  page->matchingSubInterResponseData(empty);
  EXPECT_EQ(page->failureText(), "");
  ASSERT_TRUE(page->detail());
  EXPECT_EQ(page->detail()->gameName, "");
  EXPECT_EQ(page->numberOfRowsInSection(*page->timesDetailTableView(), 0), 3);
  auto prizes = grid(*page, 2);
  ASSERT_TRUE(prizes);
  EXPECT_EQ(prizes->textAt(0, 1), "一等奖");
}

// Only 3D's card carries the draw's preview; rank three shares its detail kind but not that.
TEST_F(TimesDetailPageTest, OnlyThe3DCardCarriesThePreview) {
  YRKLTFC3DAnnouncementDetail d;
  d.result = "123";
  d.resultPreview = "456";
  d.gameName = "2015126";
  for (auto [game, preview] : {std::pair<int64_t, const char*>{1, "456"}, {5, ""}}) {
    auto page = CMViewController::create<Page>();
    page->setCurrentGameTypeIdWithLotteryNameWithGameId(game, "福彩3D", "2015126");
    const auto item = page->getAnnouncementItem(d);
    EXPECT_EQ(item->resultPreview, preview) << game;
    EXPECT_EQ(item->gameTypeId, game);
    EXPECT_EQ(item->lotteryName, "福彩3D");
    EXPECT_EQ(item->gameName, "2015126");
  }
}

TEST_F(TimesDetailPageTest, OtherGamesSendNothing) {
  const size_t before = json.requestItems(3004).size();
  auto page = open(204, "11选5", "x");
  EXPECT_EQ(json.requestItems(3004).size(), before);
  EXPECT_TRUE(Page::selectionPageName(204).empty());
  EXPECT_EQ(Page::selectionPageName(5), "YRKLTRankThreeViewController");
}

// The share button over the page's window: the panel and its cover, then a capture of the screen
// to WeChat and, with the network reachable, to Weibo; the shares land in the share folder.
TEST_F(TimesDetailPageTest, SharesACaptureOfTheScreenWhereTheNetworkAllows) {
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer kits{service};
  ASSERT_TRUE(kits.start());
  const std::string folder = fnd::Sandbox::tmp() + "/lottery-detail-shares";
  kits.setShareFolder(folder);
  test::ScopedShareKits shareKits(kits.baseUrl(), "wxlotterydetail", "wblotterydetail");

  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<Page>();
  page->setCurrentGameTypeIdWithLotteryNameWithGameId(5, "排列3", "");
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
  ui::test::Driver driver;
  ASSERT_TRUE(test::waitUntil([&] { driver.runUntilIdle(); return page->detail() != nullptr; }, 10));
  // At 375 points the table runs under the navigation bar down to the bet button, which ends the view.
  const gfx::Rect shown = page->view()->bounds();
  EXPECT_EQ(shown.width(), 375);
  EXPECT_EQ(page->betButton()->frame(), gfx::Rect(0, shown.height() - 33, 375, 33));
  EXPECT_EQ(page->timesDetailTableView()->frame(), gfx::Rect(0, 0, 375, shown.height() - 33));
  EXPECT_EQ(page->betButton()->convertRectToView(page->betButton()->bounds(), window.get()).maxY(), 667)
      << "the bet button at the foot of the screen";

  page->barButtonAction(*page->shareButton());
  ASSERT_TRUE(page->shareView());
  EXPECT_FALSE(page->shareView()->isHidden());
  EXPECT_TRUE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag)) << "the cover over the window";
  page->handleTouch();
  EXPECT_TRUE(page->shareView()->isHidden());
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));

  auto tap = [&](int64_t tag) {
    page->barButtonAction(*page->shareButton());
    page->shareView()->buttonTapped(tag);
    driver.runUntilIdle();
    EXPECT_TRUE(page->shareView()->isHidden());
  };
  tap(YRKShareView::kWXTimeline);
  ASSERT_TRUE(test::waitUntil([&] { return kits.shares().size() == 1; }, 20));
  EXPECT_EQ(kits.shares()[0].scene, 1);
  EXPECT_EQ(kits.shares()[0].kind, "image");
  EXPECT_FALSE(kits.shares()[0].image.empty()) << "a capture of the screen";

  test::ScopedShareKits::setReachable(false);
  tap(YRKShareView::kWeibo);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "无网络链接，请检查网络");
  test::ScopedShareKits::setReachable(true);
  tap(YRKShareView::kWeibo);
  ASSERT_TRUE(test::waitUntil([&] { return kits.shares().size() == 2; }, 20));
  EXPECT_EQ(kits.shares()[1].kit, "weibo");
  EXPECT_EQ(kits.shares()[1].text.rfind(Page::kShareText, 0), 0u);
  tap(YRKShareView::kCancel);
  EXPECT_EQ(kits.shares().size(), 2u) << "cancel only closes the panel";
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.path().extension() == ".json";
  EXPECT_EQ(files, 2u);
  std::filesystem::remove_all(folder);
  ui::setRootViewController(*window, nullptr);
}

}  // namespace YRKLTTimesDetailPage_test
}  // namespace yrk
