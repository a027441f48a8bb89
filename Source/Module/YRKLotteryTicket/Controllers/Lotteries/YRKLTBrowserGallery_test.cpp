// Gallery pages of the lottery browser: a lottery web page under the lottery navigation bar with
// each kind of right bar (none, back and forward, telephone).
#include <gtest/gtest.h>

#include "CMViewController.h"
#include "UIKit/NavigationController.h"
#include "YRKProjectContext.h"
#include "YRKLTBrowserViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTBrowserGallery_test {

constexpr char kPage[] =
    "<html><head><meta charset=\"utf-8\"></head><body style=\"margin:12px;font-size:15px;color:#333\">"
    "<h3 style=\"color:#e4393c\">双色球 第2026150期</h3>"
    "<p>奖池累计 8.62 亿元，每周二、四、日 21:15 开奖。</p>"
    "<p><a href=\"/50\">立即投注</a> · <a href=\"/util/1121tz/index.php\">购彩须知</a></p>"
    "<p style=\"color:#999;font-size:12px\">理性购彩，量力而行</p></body></html>";

ui::ViewControllerPtr browserWith(int64_t rightBarType, const std::string& title) {
  auto browser = CMViewController::create<YRKLTBrowserViewController>();
  browser->setTitle(title);
  browser->setRightBarType(rightBarType);
  // Pushed, as its openers do (the bar takes the section's style for a page it shows).
  auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
  browser->view();
  nav->pushViewController(browser, false);
  browser->webV()->loadHTMLString(kPage);
  return nav;
}

// Lottery pages show in the lottery section (its red bar); the section is the stock one again after.
void showLotteryPage(const char* name, int64_t rightBarType, const std::string& title) {
  auto& context = YRKProjectContext::sharedInstance();
  const int32_t saved = context.currentModuleType();
  context.setCurrentModuleType(YRKProjectContext::kModuleLottery);
  quillon::gallery::showPage(__FILE__, "LotteryBrowser", name, quillon::gallery::kDefaultPageSize,
                             [=] { return browserWith(rightBarType, title); });
  context.setCurrentModuleType(saved);
}

TEST(Gallery_LotteryBrowser, BrowserPlain) { showLotteryPage("BrowserPlain", 0, "活动"); }
TEST(Gallery_LotteryBrowser, BrowserNavigation) { showLotteryPage("BrowserNavigation", 1, "彩票资讯"); }
TEST(Gallery_LotteryBrowser, BrowserTelephone) { showLotteryPage("BrowserTelephone", 2, "客服中心"); }

}  // namespace YRKLTBrowserGallery_test
}  // namespace yrk
