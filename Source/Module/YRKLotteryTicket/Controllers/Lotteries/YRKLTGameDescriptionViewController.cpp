#include "YRKLTGameDescriptionViewController.h"

#include <array>

#include "UINavigationBar+Customizer.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "CMLogMessage.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTGameDescription_detail {

// Types 1 to 22 in order: the help file ("" for the two that are no help file) and the title.
struct Entry {
  const char* file;
  const char* title;
};
constexpr std::array<Entry, 22> kTopics = {{
    {"ssq.html", "双色球玩法介绍"},
    {"dlt.html", "大乐透玩法介绍"},
    {"pks.html", "快乐扑克3介绍"},
    {"ks.html", "快3玩法介绍"},
    {"syxw.html", "11选5玩法介绍"},
    {"fc3d.html", "福彩3D玩法介绍"},
    {"pl3.html", "排列3玩法介绍"},
    {"pl5.html", "排列5玩法介绍"},
    {"qlc.html", "七乐彩玩法介绍"},
    {"qxc.html", "七星彩玩法介绍"},
    {"jczq.html", "竞彩足球玩法介绍"},
    {"sfc.html", "胜负彩玩法介绍"},
    {"rx9.html", "任选九玩法介绍"},
    {"bjdc.html", "北单玩法介绍"},
    {"lc.html", "篮彩玩法介绍"},
    {"znzh.html", "智能追号介绍"},
    {"hmdgxy.html", "用户合买代购协议介绍"},
    {"tksm.html", "提款说明"},
    {"", "方案详情"},
    {"znzh.html", "智能追号"},
    {"", "你送彩票我买单"},
    {"bdgz.html", "榜单规则"},
}};
constexpr int32_t kPlanContentType = 19;
constexpr int32_t kActivityType = 21;

}  // namespace YRKLTGameDescription_detail

namespace GDD = YRKLTGameDescription_detail;

std::shared_ptr<YRKLTGameDescriptionViewController> YRKLTGameDescriptionViewController::initWithType(int32_t type) {
  auto page = CMViewController::create<YRKLTGameDescriptionViewController>();
  page->setGameDescriptionType(type);
  return page;
}

std::string YRKLTGameDescriptionViewController::getFullUrl(const std::string& fileName) {
  return YRKConfiguredServer("NewsWebServer") + kHelpFolder + fileName;
}

YRKLTGameDescriptionViewController::Topic YRKLTGameDescriptionViewController::topicOf(int32_t type,
                                                                                      const std::string& contentUrl) {
  if (type < 1 || type > static_cast<int32_t>(GDD::kTopics.size()))
    return {YRKConfiguredSetting("LotteryGameRulesUrl").stringValue(), kDefaultTitle};
  const GDD::Entry& entry = GDD::kTopics[static_cast<size_t>(type - 1)];
  if (type == GDD::kPlanContentType) return {contentUrl, entry.title};
  if (type == GDD::kActivityType) return {YRKConfiguredServer("LotteryEventServer") + kActivityRulesPath, entry.title};
  return {getFullUrl(entry.file), entry.title};
}

bool YRKLTGameDescriptionViewController::mayShow(const std::string& url) {
  const std::string origin = YRKAccountLinks::originOf(url);
  if (origin.empty()) return false;
  for (const std::string& configured : {YRKConfiguredServer("NewsWebServer"), YRKConfiguredServer("LotteryEventServer"),
                                        YRKConfiguredSetting("LotteryGameRulesUrl").stringValue()}) {
    if (YRKAccountLinks::originOf(configured) == origin) return true;
  }
  return YRKLTRedirectHandler::isLotteryPage(url);
}

YRKLTGameDescriptionViewController::~YRKLTGameDescriptionViewController() {
  if (webView_) webView_->setDelegate(nullptr);
}

bool YRKLTGameDescriptionViewController::webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest& request,
                                                                          ui::WebNavigationType) {
  if (mayShow(request.url)) return true;
  CMLOG(CMLogLevelWarn, "lottery rules: an address off the configured hosts refused");
  return false;
}

void YRKLTGameDescriptionViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(kDefaultTitle);
  setShowNav(true);
}

void YRKLTGameDescriptionViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect screen = ui::Screen::main().bounds();
  view()->setFrame(screen);
  view()->setBackgroundColor(gfx::Color::black());

  auto web = std::make_shared<ui::WebView>(gfx::Rect{0, kTopInset, screen.width(), screen.height() - 65});
  web->setScalesPageToFit(true);
  if (auto scroll = web->scrollView()) scroll->setBounces(false);

  const Topic topic = topicOf(gameDescriptionType_, contentUrl_);
  curTitle_ = topic.title;
  loadUINavigationBar();
  web->setDelegate(std::dynamic_pointer_cast<ui::WebViewDelegate>(shared_from_this()));
  if (!topic.url.empty()) web->loadRequest(topic.url);
  webView_ = web;
  view()->addSubview(web);
}

void YRKLTGameDescriptionViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  if (webView_) {
    webView_->setDelegate(nullptr);
    webView_->stopLoading();
    webView_->removeFromSuperview();
  }
  webView_.reset();
  curTitle_.clear();
}

void YRKLTGameDescriptionViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKLotteryBaseViewController::vcMsgThemeChange(notification);
  if (isViewLoaded()) view()->setBackgroundColor(gfx::Color::black());
}

void YRKLTGameDescriptionViewController::loadUINavigationBar() {
  const double width = ui::Screen::main().bounds().width();
  if (bar_) bar_->removeFromSuperview();
  // The platform's bar reaches under the status bar and shows its items in the lower 44 points.
  bar_ = std::make_shared<ui::NavigationBar>(gfx::Rect{0, 0, width, ui::NavigationBar::kHeight});
  bar_->setTintColor(gfx::Color::black());
  const gfx::Image background = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "titlebarBg.png", YRKLTSportsLotteryImageCache::imagesFolder("NavigationBarImag"));
  UINavigationBar_Customizer::customNavigationBar(*bar_, background, {0, 0}, 0, {0, 0}, 1);
  bar_->setTitleTextColor(gfx::Color::white());

  ui::NavigationItem item;
  item.setTitle(curTitle_);
  std::weak_ptr<YRKLTGameDescriptionViewController> weak = sharedAs<YRKLTGameDescriptionViewController>();
  auto back = YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->backAction();
  });
  if (auto button = back->customView()) button->setIdentifier("lottery-description-back");
  item.setLeftBarButtonItem(back);
  bar_->showItems(item, nullptr, nullptr);
  view()->addSubview(bar_);
}

void YRKLTGameDescriptionViewController::backAction() { dismissViewController(true, [] {}); }

// The base page's route to this page lives here, beside the page it opens.
void YRKLotteryBaseViewController::jumpToPalyDescriptionWith(int32_t type) {
  auto page = YRKLTGameDescriptionViewController::initWithType(type);
  ui::ViewController& from = navigationController() ? static_cast<ui::ViewController&>(*navigationController()) : *this;
  from.presentViewController(page, true);
}

}  // namespace yrk
