// The community post share panel (its two channels, the cover it keeps on the window, what each
// tap sends to the WeChat and Weibo applications' fakes), the live rooms' share panel, the page
// that shows both, and their golden pictures.

#include <gtest/gtest.h>

#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "DLTestSupport.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ViewController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "ShareKitsTestSupport.h"
#include "YRKCommonRequestModule.h"
#include "YRKHotShareView.h"
#include "YRKLTUIUtil.h"
#include "YRKShareGalleryViewController.h"
#include "YRKTransactionRecords.h"
#include "YRKTransactionShareView.h"
#include "YRKWebPageServices.h"
#include "subType103Item.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKTransactionShareView_test {

using quillon::peers::AccountWebServer;

int64_t uses(int64_t funcId) {
  int64_t n = 0;
  const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
  for (size_t i = 0; list.isArray() && i < list.count(); ++i)
    if (auto item = list.at(i).objectAs<subType103Item>(); item && item->funcId() == funcId) n += item->usetimes();
  return n;
}

std::shared_ptr<YRKTransactionListItem> post(const std::string& author, const std::string& content) {
  auto item = std::make_shared<YRKTransactionListItem>();
  item->setUserIP(author);
  item->setContent(content);
  return item;
}

int covers(ui::View& root) {
  int n = root.tag() == YRKLTUIUtil::kCoverViewTag ? 1 : 0;
  for (const auto& sub : root.subviews()) n += covers(*sub);
  return n;
}

// The platform's reachability as the test chooses it.
class ReachabilityServices : public YRKWebPageServices {
 public:
  bool reachable = true;
  bool isNetworkReachable() const override { return reachable; }
};

class TransactionShareTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    ASSERT_TRUE(kits.start());
    shareKits.emplace(kits.baseUrl(), "wxtransactiontest", "wbtransactiontest");
    fnd::UserDefaults::standard().setString("https://download.quillon.test/app", "AppDownloadPage");
    YRKWebPageServices::setShared(services);
    ui::ToastCenter::shared().clear();
    panel = std::make_shared<YRKTransactionShareView>(gfx::Rect{0, 460, 375, 203.5});
    window->addSubview(panel);
  }
  void TearDown() override {
    YRKWebPageServices::setShared(nullptr);
    fnd::UserDefaults::standard().removeObjectForKey("AppDownloadPage");
    shareKits.reset();
    panel->removeFromSuperview();
    kits.stop();
  }
  bool settle(size_t shares) {
    const bool arrived = test::waitUntil([&] { return kits.shares().size() >= shares; }, 20);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    driver.runUntilIdle();
    return arrived;
  }

  quillon::peers::AccountService service{{"Tq5#w8Lm2vX9r4Pa", nullptr, nullptr, {}, nullptr, {}}};
  AccountWebServer kits{service};
  std::optional<test::ScopedShareKits> shareKits;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<YRKTransactionShareView> panel;
  std::shared_ptr<ReachabilityServices> services = std::make_shared<ReachabilityServices>();
};

TEST_F(TransactionShareTest, TwoChannelsOverTheCancelBar) {
  const double W = ui::Screen::main().bounds().size.width;
  panel->setHidden(false);
  auto white = panel->viewWithTag(YRKShareView::kPanelTag);
  ASSERT_TRUE(white);
  EXPECT_EQ(white->frame(), (gfx::Rect{7, 0, W - 14, 173}));
  ASSERT_TRUE(panel->buttonWithTag(2002));
  ASSERT_TRUE(panel->buttonWithTag(2000));
  EXPECT_EQ(panel->buttonWithTag(2002)->frame(), (gfx::Rect{30, 27, 52, 52}));
  EXPECT_EQ(panel->buttonWithTag(2000)->frame(), (gfx::Rect{134, 27, 52, 52}));
  for (int64_t gone : {2001, 2009, 2004, 2005, 2006}) EXPECT_FALSE(panel->buttonWithTag(gone)) << gone;
  ASSERT_TRUE(panel->buttonWithTag(2003)) << "the cancel bar stays";
  auto weibo = ui::test::find(*white, ui::test::Query::withText("新浪微博"));
  auto chat = ui::test::find(*white, ui::test::Query::withText("微信好友"));
  ASSERT_TRUE(weibo && chat);
  EXPECT_EQ(weibo->frame(), (gfx::Rect{0, 90, W / 3, 17}));
  EXPECT_EQ(chat->frame(), (gfx::Rect{W / 3, 90, W / 3, 17}));
  EXPECT_FALSE(panel->wxFriend()) << "no channel box of the base panel is left to move";
}

TEST_F(TransactionShareTest, ShowingTwiceShowsThenHidesAndLeavesNoCover) {
  auto item = post("股友A", "看多");
  EXPECT_TRUE(panel->isHidden()) << "hidden until shown";
  panel->showShareViewWithData(item);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(covers(*window), 1);
  EXPECT_EQ(window->subviews().back().get(), panel.get()) << "the panel lies over its cover";
  panel->showShareViewWithData(item);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(covers(*window), 0);
  // A tap on the cover closes it the same way; another tap on nothing changes nothing.
  panel->showShareViewWithData(item);
  ASSERT_TRUE(driver.tap(*window->viewWithTag(YRKLTUIUtil::kCoverViewTag)));
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(covers(*window), 0);
  panel->_handleTouch();
  EXPECT_TRUE(panel->isHidden());
}

TEST_F(TransactionShareTest, CancelRecordsTheUseAndSendsNothing) {
  panel->showShareViewWithData(post("股友A", "看多"));
  const int64_t before = uses(YRKTransactionShareView::kUsageOperation);
  panel->buttonTapped(YRKShareView::kCancel);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(covers(*window), 0);
  EXPECT_EQ(uses(YRKTransactionShareView::kUsageOperation), before) << "the action waits for the next turn";
  driver.runUntilIdle();
  EXPECT_EQ(uses(YRKTransactionShareView::kUsageOperation), before + 1);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
  EXPECT_TRUE(kits.shares().empty());
}

TEST_F(TransactionShareTest, ThePostGoesOutAsAuthorInBracketsThenItsText) {
  auto item = post("A", "B");
  panel->showShareViewWithData(item);
  EXPECT_EQ(panel->shareText(), "[A]B");
  const int64_t before = uses(YRKTransactionShareView::kUsageOperation);
  panel->buttonTapped(YRKShareView::kWXSession);
  ASSERT_TRUE(settle(1));
  panel->showShareViewWithData(item);
  panel->buttonTapped(YRKShareView::kWeibo);
  ASSERT_TRUE(settle(2));
  const auto shares = kits.shares();
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[0].kit, "wechat");
  EXPECT_EQ(shares[0].scene, 0);
  EXPECT_EQ(shares[0].title, "[A]B");
  EXPECT_EQ(shares[0].description, "查看详情，请点击下载云澄客户端");
  EXPECT_EQ(shares[0].url, "https://download.quillon.test/app");
  EXPECT_EQ(shares[1].kit, "weibo");
  EXPECT_EQ(shares[1].text, "[A]B(点击下方链接，下载云澄客户端查看具体详情)\nhttps://download.quillon.test/app");
  EXPECT_TRUE(shares[1].image.empty());
  EXPECT_EQ(uses(YRKTransactionShareView::kUsageOperation), before + 2);
  EXPECT_EQ(covers(*window), 0);
}

TEST_F(TransactionShareTest, WeiboWithoutANetworkOnlySaysSo) {
  services->reachable = false;
  panel->showShareViewWithData(post("A", "B"));
  panel->buttonTapped(YRKShareView::kWeibo);
  driver.runUntilIdle();
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "无网络链接，请检查网络");
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
  EXPECT_TRUE(kits.shares().empty());
}

TEST_F(TransactionShareTest, ADownloadLinkThatIsNotAWebAddressIsLeftOut) {
  fnd::UserDefaults::standard().setString("javascript:alert(1)", "AppDownloadPage");
  EXPECT_EQ(YRKTransactionShareView::downloadPageLink(), "");
  fnd::UserDefaults::standard().setString("https://download.quillon.test/app", "AppDownloadPage");
  EXPECT_EQ(YRKTransactionShareView::downloadPageLink(), "https://download.quillon.test/app");
}

TEST(HotSharePanel, ThreeChannelsWithoutWeiboOrCancelBar) {
  const double W = ui::Screen::main().bounds().size.width;
  YRKHotShareView panel;
  for (int64_t tag : {2000, 2001, 2009}) EXPECT_TRUE(panel.buttonWithTag(tag)) << tag;
  for (int64_t tag : {2002, 2003, 2004, 2005, 2006}) EXPECT_FALSE(panel.buttonWithTag(tag)) << tag;
  EXPECT_FALSE(panel.viewWithTag(YRKShareView::kPanelTag));
  const double a = (W - 180) / 6;
  int i = 0;
  for (auto* box : {panel.wxFriend(), panel.wxZone(), panel.stockFriend()}) {
    ASSERT_TRUE(box) << i;
    EXPECT_EQ(box->frame(), (gfx::Rect{a + i * (60 + 2 * a), 20, 60, 82})) << i;
    ++i;
  }
  EXPECT_FALSE(panel.weibo());
  struct Host : YRKShareViewDelegate {
    std::vector<int64_t> tags;
    void onShareButtons(ui::Button& button) override { tags.push_back(button.tag()); }
  } host;
  panel.setDelegate(&host);
  panel.buttonTapped(2009);
  EXPECT_EQ(host.tags, (std::vector<int64_t>{2009}));
}

TEST(ShareGalleryPage, ItsRowsOpenBothPanels) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKShareGalleryViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  ui::test::Driver driver;
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapText(YRKShareGalleryViewController::kTransactionRow));
  ASSERT_TRUE(page->transactionShareView());
  EXPECT_FALSE(page->transactionShareView()->isHidden());
  EXPECT_EQ(page->transactionShareView()->data(), page->samplePost());
  page->transactionShareView()->_handleTouch();
  ASSERT_TRUE(driver.tapText(YRKShareGalleryViewController::kHotRow));
  ASSERT_TRUE(page->hotShareView());
  EXPECT_EQ(page->hotShareView()->frame().height(), 130);
  page->hotShareView()->buttonTapped(2000);
  driver.runUntilIdle();
  EXPECT_FALSE(page->hotShareView()) << "a choice closes the sample panel";
  page->transactionShareView()->removeFromSuperview();
  ui::setRootViewController(*window, nullptr);
}

ui::ViewPtr shownTransactionPanel(const gfx::Rect& b) {
  auto root = std::make_shared<ui::View>(b);
  root->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.5));
  auto panel = std::make_shared<YRKTransactionShareView>(gfx::Rect{0, b.size.height - 203.5, b.size.width, 203.5});
  panel->setHidden(false);
  root->addSubview(panel);
  return root;
}

ui::ViewPtr hotPanel(const gfx::Rect& b) {
  auto root = std::make_shared<ui::View>(b);
  root->setBackgroundColor(gfx::Color::fromRGB(60, 70, 90));
  auto panel = std::make_shared<YRKHotShareView>();
  panel->setFrame({0, b.size.height - 130, b.size.width, 130});
  root->addSubview(panel);
  return root;
}

QUILLON_GALLERY_PAGE(SharePanel, CommunityPost, quillon::gallery::galleryViewPage(shownTransactionPanel));
QUILLON_GALLERY_PAGE(SharePanel, LiveRoom, quillon::gallery::galleryViewPage(hotPanel));

}  // namespace YRKTransactionShareView_test
}  // namespace yrk
