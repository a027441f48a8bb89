/*
 * Turns a menu choice on the stock page into its action, and supplies the lists those choices come
 * from. Lists are read from the day's plan when it has entries and from the built-in tables
 * otherwise. A choice reaches selectMoreMenuButtonAtIndexWithItem with a menutype, and the code,
 * name and types set on the manager beforehand decide what opens, so they must be set first. The
 * popover and the stock page's hooks work through the one shared manager, while the share panel
 * runs in steps: show, tap, hide, then capture a turn of the main loop later.
 */
#include "YRKMinuteMenuManager.h"

#include <chrono>
#include <cstdio>
#include <cctype>
#include <filesystem>

#include "CMBounceAnimation.h"
#include "CMWebViewLoadExtendObject.h"
#include "Foundation/ClassRegistry.h"
#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "UIKit/Application.h"
#include "WebReplyParsers.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "SubTypeHistoryAlertDataItem.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKLevel2ViewController.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKPageJumpServices.h"
#include "YRKPageJumpStandIns.h"
#include "YRKPanKouViewController.h"
#include "YRKPlateLinkViewController.h"
#include "YRKPopoverView.h"
#include "YRKProjectContext.h"
#include "YRKShareView.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKTrendContainerViewController.h"
#include "YRKDataSideViewController.h"
#include "YRKTechnologyViewController.h"
#include "YRKTokenLinks.h"
#include "YRKTrendViewController.h"
#include "YRKUIThemeManger.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace YRKMinuteMenuManager_detail {

// A value of another kind becomes "", so a plan with a number or null where a text belongs still
// gives a usable entry.
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.stringValue();
  return {};
}

// The entries of a plan's list of records.
MinuteMenuList entries(const fnd::Value& records) {
  MinuteMenuList out;
  // A record that is not a MinuteMenuItem is skipped rather than kept as a null entry, so callers
  // may use each pointer without a check. The result is empty when nothing usable is left, which
  // is what makes menues() and moreMenues() fall back.
  for (const fnd::Value& record : records.items())
    if (auto item = record.objectAs<MinuteMenuItem>()) out.push_back(MinuteMenuEntry::fromItem(*item));
  return out;
}

// loadMenu reads and writes through this one path, so the cache is found again on the next run.
std::string planPath() {
  return fnd::Sandbox::documents() + "/" + YRKMinuteMenuManager::kPlanFile;
}

// Does nothing without a page or a current navigation controller, so the actions below can pass on
// what they made without checking it.
void push(const ui::ViewControllerPtr& page) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (page && nav) nav->pushViewController(page, true);
}

void count(int64_t id, const std::string& code) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(id, code);
}

// Works on the UTF-8 bytes, not on characters: "江" is the bytes E6 B1 9F and becomes "%E6%B1%9F".
std::string percentEscaped(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned: a negative char would be an invalid argument to isalnum and would
  // give a negative index into kHex.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += char(c);
    } else {
      out += '%';
      // High half first, then the low half: for 0xE6 these are 14 and 6, giving "E6".
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The "更多" popover's choice goes to the menu manager; its closing goes to the stock page it was
// opened from, whose tab (touched, never selected) then drops its touch highlight.
class MorePopoverDelegate : public YRKPopoverViewProtocol {
 public:
  // The entries in the order of the popover's titles, so that a row's index finds its entry.
  MinuteMenuList items;
  // Weak, because the delegate lives to the end of the run and must not keep a closed stock page
  // alive.
  std::weak_ptr<YRKTrendViewController> page;
  void popViewDidSelectRowAtIndex(YRKPopoverView&, int index) override {
    if (index < 0 || size_t(index) >= items.size()) return;
    // Copies the shared pointer, not a reference into items: the action gets the entry by
    // reference, and opening another menu meanwhile would replace the list under it.
    const auto item = items[size_t(index)];
    YRKMinuteMenuManager::sharedInstance().selectMoreMenuButtonAtIndexWithItem(item->menutype, *item);
  }
  void popViewWillHidden(YRKPopoverView& popover) override {
    if (auto shown = page.lock()) shown->popViewWillHidden(popover);
  }
};

// The share panel's slide: its centre moves between just below the screen and its resting place,
// with a bounce on the way up.
void slideShare(ui::View& panel, bool up) {
  const double h = ui::Screen::main().bounds().height();
  const double half = YRKMinuteMenuManager::kShareHeight / 2;
  // The values are centres, not top edges. On a screen 667 high, half the panel is 101.75, so it
  // rises from 768.75, just out of sight, to 565.25, where its lower edge meets the screen's.
  const double from = up ? h + half : h - half, to = up ? h - half : h + half;
  auto slide = CMBounceAnimation::create("position.y", from, to, YRKMinuteMenuManager::kShareSlide, up ? 3 : 0, 5);
  panel.layer()->addAnimation(slide, "someKey");
  // The animation only changes what is drawn. The end position is set on the layer itself as well,
  // or the panel would jump back once the slide is over.
  panel.layer()->setValueForKeyPath("position.y", to);
}

// The stock page on screen, scrolled to its top: the container nearest the top of the current
// navigation stack (the window itself when none shows).
gfx::Image stockPageShot() {
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) {
    const auto& pages = nav->viewControllers();
    // Searched from the top down, so with several stock containers on the stack the one opened
    // last is captured, even when other pages lie above it.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
      if (auto container = std::dynamic_pointer_cast<YRKTrendContainerViewController>(*it)) return container->screenShot();
  }
  auto window = ui::Application::sharedApplication().keyWindow();
  return window ? ui::renderToImage(*window, ui::Screen::main().scale()) : gfx::Image();
}

// One delegate for the whole run: the popover is given its plain address, so it has to outlive
// each menu. It describes only the latest menu, and showMoreMenuIn refills it each time.
MorePopoverDelegate& moreDelegate() {
  static MorePopoverDelegate delegate;
  return delegate;
}

}  // namespace YRKMinuteMenuManager_detail

namespace MMD = YRKMinuteMenuManager_detail;

// ---- MinuteMenuEntry

std::shared_ptr<MinuteMenuEntry> MinuteMenuEntry::fromItem(const MinuteMenuItem& item) {
  // Copies the record's fields into an entry of its own, so a list already handed out does not
  // change when a new plan replaces the old one.
  auto entry = std::make_shared<MinuteMenuEntry>();
  entry->menutype = item.menutype();
  entry->menuname = MMD::text(item.menuname());
  entry->linkurl = MMD::text(item.linkurl());
  entry->countid = item.countid();
  entry->menuflag = item.menuflag();
  entry->imgurl = MMD::text(item.imgurl());
  return entry;
}

// ---- YRKMinuteMenuManager

YRKMinuteMenuManager& YRKMinuteMenuManager::sharedYRKMinuteMenuManager() {
  // Made through create() and held by a shared pointer, since loadMenu and showShare take weak
  // references to the manager with sharedAs.
  static std::shared_ptr<YRKMinuteMenuManager> shared = create();
  return *shared;
}

std::shared_ptr<YRKMinuteMenuManager> YRKMinuteMenuManager::create() {
  auto manager = std::make_shared<YRKMinuteMenuManager>();
  manager->httpRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  return manager;
}

std::string YRKMinuteMenuManager::today() { return WebReplyParsers::todayString(); }

// Types 13 and 15, the two that open the in-app browser, share section 10. A type not listed gives
// 0, as 5 and 99 do.
int64_t YRKMinuteMenuManager::getMenuSectionTypeWithMenuType(int64_t menuType) {
  switch (menuType) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 8;
    case 4: return 1;
    case 13:
    case 15: return 10;
    default: return 0;
  }
}

std::string YRKMinuteMenuManager::base() const {
  // An address set with setNewsServer wins over the configured one. Trailing slashes go because
  // kPlanPath starts with its own, so "host/" and "host" both lead to "host/wap/...".
  std::string b = newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b;
}

void YRKMinuteMenuManager::loadMenu() {
  // One plan per manager and one request at a time: a call while a plan is held or a download is
  // under way returns at once, so pages may call this freely.
  if (menuData_ || loading_) return;
  if (auto cached = std::dynamic_pointer_cast<MRDMinuteMenuParser>(fnd::unarchiveObjectWithFile(MMD::planPath()))) {
    // Taken before its day is checked: a plan of an earlier day serves the menus until the
    // download below replaces it.
    menuData_ = cached;
    CMLOG(CMLogLevelInfo, "加载本地分时菜单成功!!!");
    if (cached->time() == today()) return;
  }
  loading_ = true;
  const fnd::Value request = YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
      base() + kPlanPath, 0, std::nullopt, "MRDMinuteMenuParser");
  // The callbacks hold the manager weakly, so a reply that comes after it is gone changes nothing.
  std::weak_ptr<YRKMinuteMenuManager> weak = sharedAs<YRKMinuteMenuManager>();
  httpRequest_->sendRequestCompletionSuccessFailure(
      request,
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->loading_ = false;
      },
      [weak](const fnd::Value& response) {
        auto self = weak.lock();
        auto plan = response.objectAs<MRDMinuteMenuParser>();
        // A reply that could not be read as a plan leaves the one in memory and the file on disk
        // as they were.
        if (!self || !plan) return;
        // Set before the test for entries, so a plan without entries still counts as loaded. The
        // lists then come from the built-in tables and the cache file is not touched. One entry in
        // either list is enough for caching.
        self->menuData_ = plan;
        if (MMD::entries(plan->menus()).empty() && MMD::entries(plan->moreMenus()).empty()) return;
        std::error_code ec;
        // The folder is made first so that the archive has somewhere to go. The error code form
        // keeps a failure here from throwing inside the callback.
        std::filesystem::create_directories(fnd::Sandbox::documents(), ec);
        fnd::archiveRootObject(*plan, MMD::planPath());
        CMLOG(CMLogLevelInfo, "请求分时菜单成功!!!");
      },
      nullptr);
}

MinuteMenuList YRKMinuteMenuManager::menues() const {
  MinuteMenuList plan = menuData_ ? MMD::entries(menuData_->menus()) : MinuteMenuList();
  // Each list falls back on its own: a plan with an empty short list and two entries in the long
  // one gives the built-in short list and the plan's long one.
  return plan.empty() ? defaultMenues() : plan;
}

MinuteMenuList YRKMinuteMenuManager::moreMenues() const {
  MinuteMenuList plan = menuData_ ? MMD::entries(menuData_->moreMenus()) : MinuteMenuList();
  return plan.empty() ? defaultMoreMenues() : plan;
}

MinuteMenuList YRKMinuteMenuManager::defaultMenues() {
  return {std::make_shared<MinuteMenuEntry>(1, "股友会", 160), std::make_shared<MinuteMenuEntry>(2, "资讯", 161),
          std::make_shared<MinuteMenuEntry>(3, "题材", 162), std::make_shared<MinuteMenuEntry>(4, "大单", 163)};
}

MinuteMenuList YRKMinuteMenuManager::defaultMoreMenues() {
  return {std::make_shared<MinuteMenuEntry>(5, "预警", 164),       std::make_shared<MinuteMenuEntry>(6, "老版F10", 165),
          std::make_shared<MinuteMenuEntry>(7, "盘口", 166),       std::make_shared<MinuteMenuEntry>(8, "板块联动", 167),
          std::make_shared<MinuteMenuEntry>(9, "L2", 168),         std::make_shared<MinuteMenuEntry>(10, "技术面", 169),
          std::make_shared<MinuteMenuEntry>(11, "数据面", 170),    std::make_shared<MinuteMenuEntry>(12, "添加到桌面", 171)};
}

// Built anew on each call because the last entry names the theme it switches to: at index 1 it
// reads "黑色主题", at any other index "白色主题".
MinuteMenuList YRKMinuteMenuManager::titleMenus() {
  const bool light = YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex() == 1;
  return {std::make_shared<MinuteMenuEntry>(5, "预警", 164), std::make_shared<MinuteMenuEntry>(14, "分享好友", 171),
          std::make_shared<MinuteMenuEntry>(12, "添至桌面", 171),
          std::make_shared<MinuteMenuEntry>(101, light ? "黑色主题" : "白色主题", 171)};
}

MinuteMenuList YRKMinuteMenuManager::klineMoreMenus() {
  return {std::make_shared<MinuteMenuEntry>(21, "公告", 167), std::make_shared<MinuteMenuEntry>(20, "研报", 167),
          std::make_shared<MinuteMenuEntry>(8, "板块联动", 167), std::make_shared<MinuteMenuEntry>(10, "技术面", 164),
          std::make_shared<MinuteMenuEntry>(11, "数据面", 167)};
}

// Types 2 and 11 get the list without "公告". It is removed by position, so that entry must stay
// first in klineMoreMenus().
MinuteMenuList YRKMinuteMenuManager::moreTabMenus(int32_t stockType) {
  auto list = klineMoreMenus();
  if (stockType == 2 || stockType == 11) list.erase(list.begin());
  return list;
}

std::string YRKMinuteMenuManager::allowedWebAddress(const std::string& url) {
  return YRKTokenLinks::mayCarryToken(url, YRKTokenLinks::tokenHosts()) ? url : std::string();
}

// Code and name are escaped one by one, and the link, which carries the code too, is escaped as a
// whole, so its own "?", "@" and "=" stay inside the action parameter. For SH600100 the action is
// "yrktovra%3A%2F%2Fparams%3F%40min%3DSH600100".
std::string YRKMinuteMenuManager::pinToScreenAddress(const std::string& code, const std::string& name) {
  const std::string page = YRKConfiguredServer("NewsWebServer") + "/pintoscreen/pintoscreen.html";
  // Without a configured server the text starts with "/pintoscreen", fails both tests and gives
  // "", which the caller takes as nothing to open.
  if (page.rfind("http://", 0) != 0 && page.rfind("https://", 0) != 0) return {};
  const std::string link = "yrktovra://params?@min=" + code;
  return page + "?code=" + MMD::percentEscaped(code) + "&name=" + MMD::percentEscaped(name) +
         "&action=" + MMD::percentEscaped(link);
}

// Chooses by menuType alone; the entry itself is read only for type 13, which needs its linkurl.
// The security comes from the manager's fields. A type without a case does nothing, so a plan may
// name types this switch does not know.
void YRKMinuteMenuManager::selectMoreMenuButtonAtIndexWithItem(int64_t menuType, const MinuteMenuEntry& item) {
  auto& pages = YRKPageJumpServices::shared();
  switch (menuType) {
    case 5: {
      MMD::count(1414, code_);
      // The alert setting comes up from below, as the tool bar's alert button shows it.
      auto record = std::make_shared<SubTypeCurrentAlertDataItem>();
      record->setStockCode(code_);
      record->setStockName(codeName_);
      // Uses the navigation controller directly instead of MMD::push, because this page needs its
      // own transition.
      if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
        UINavigationController_CustomNaviAnimation::pushViewController(
            *nav, CMViewController::create<YRKNewPriceAlertSettingVC>(record), 6);
      break;
    }
    case 6: {
      MMD::count(1156, code_);
      // Types 7, 8 and 17 open the index form of F10, and other types the stock form with its
      // isNew argument false. Type 15 below passes true instead.
      if (stockType_ == 7 || stockType_ == 8 || stockType_ == 17)
        MMD::push(F10IndexViewController::initWithCodeCodeName(code_, codeName_));
      else
        MMD::push(F10ViewController::initWithCodeCodeNameIsNew(code_, codeName_, false));
      break;
    }
    case 7: {
      MMD::count(1143, code_);
      auto page = CMViewController::create<YRKPanKouViewController>();
      page->setCode(code_);
      page->setCodeName(codeName_);
      page->setMarketType(marketType_);
      page->setStockType(stockType_);
      MMD::push(page);
      break;
    }
    case 8: {
      MMD::count(1141, code_);
      auto page = CMViewController::create<YRKPlateLinkViewController>();
      page->setCode(code_);
      page->setCodeName(codeName_);
      page->setMarketType(marketType_);
      page->setStockType(stockType_);
      MMD::push(page);
      break;
    }
    case 9: {
      MMD::count(1085, code_);
      auto page = CMViewController::create<YRKLevel2ViewController>();
      page->setCode(code_);
      page->setName(codeName_);
      MMD::push(page);
      break;
    }
    case 10:
      MMD::count(1251, code_);
      {
        auto page = CMViewController::create<YRKTechnologyViewController>();
        page->setCode(code_);
        MMD::push(page);
      }
      break;
    case 11:
      MMD::count(1140, code_);
      {
        auto page = CMViewController::create<YRKDataBasicViewController>();
        page->setCode(code_);
        page->setCodeName(codeName_);
        MMD::push(page);
      }
      break;
    case 12: {
      MMD::count(1385, code_);
      const std::string url = pinToScreenAddress(code_, codeName_);
      if (!url.empty()) ui::Application::sharedApplication().openURL(url);
      break;
    }
    case 13: {
      // The address comes from the downloaded plan, so it has to pass allowedWebAddress before the
      // browser sees it. "" stands for a refused address and is only logged.
      const std::string url = allowedWebAddress(item.linkurl);
      if (!url.empty()) YRKCommonWebViewController::redirectWithUrl(url);
      else CMLOG(CMLogLevelInfo, "menu entry address not on the system's own hosts, not opened");
      break;
    }
    case 14:
      showShare();
      break;
    case 15: {
      // This page is made only to work out its address and is never pushed; the in-app browser
      // shows that address.
      auto f10 = F10ViewController::initWithCodeCodeNameIsNew(code_, codeName_, true);
      const std::string url = f10->F10URL();
      if (!url.empty()) YRKCommonWebViewController::redirectWithUrl(url);
      break;
    }
    case 20:
    case 21:
      // Both entries open the same news page. 20 counts as 1413 and asks for list type 1; 21
      // counts as 1412 and asks for list type 0.
      MMD::count(menuType == 20 ? 1413 : 1412, code_);
      MMD::push(pages.makePage("YRKStockNewsViewController",
                               fnd::Value::dictionary({{"code", code_},
                                                       {"type", int64_t(menuType == 20 ? 1 : 0)},
                                                       {"stockType", int64_t(stockType_)},
                                                       {"marketType", int64_t(marketType_)}})));
      break;
    case 101: {
      YRKCommonRequestModule::sharedInstance().addOperationItem(20116);
      auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
      // Switches between two themes: index 0 goes to 1, and any other index goes to 0.
      themes.changeThemeWithIndex(themes.themeIndex() == 0 ? 1 : 0);
      break;
    }
    default:
      break;
  }
}

void YRKMinuteMenuManager::showShare() {
  auto window = ui::Application::sharedApplication().keyWindow();
  if (!window) return;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Made at the first request and kept for later ones. The panel belongs to the manager, so its
  // callback holds the manager weakly; a strong reference would form a cycle that frees neither.
  if (!shareView_) {
    std::weak_ptr<YRKMinuteMenuManager> weak = sharedAs<YRKMinuteMenuManager>();
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, screen.height() - kShareHeight, screen.width(), kShareHeight},
                                                0, [weak](int64_t tag) {
                                                  if (auto self = weak.lock()) self->onShareButtons(tag);
                                                });
  }
  if (!shareView_->superview()) window->addSubview(shareView_);
  // The cover doubles as the sign that the panel is open. With one already in the window, this
  // call takes it away and starts no second slide.
  if (auto cover = window->viewWithTag(kCoverTag)) {
    cover->removeFromSuperview();
    return;
  }
  shareView_->setHidden(false);
  MMD::slideShare(*shareView_, true);
  auto cover = std::make_shared<ui::Control>(screen);
  cover->setTag(kCoverTag);
  cover->setBackgroundColor(gfx::Color::black());
  // Starts fully clear so that the fade below has something to run from; it ends at 0.5, leaving
  // the page visible behind it.
  cover->setAlpha(0);
  std::weak_ptr<YRKMinuteMenuManager> weak = sharedAs<YRKMinuteMenuManager>();
  cover->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->hideShare();
      },
      ui::ControlEvents::TouchUpInside);
  window->addSubview(cover);
  ui::View::animate(kCoverFade, [cover] { cover->setAlpha(0.5); });
  // The cover was added after the panel and lies above it, where it would dim the panel and take
  // the taps meant for its buttons.
  window->bringSubviewToFront(shareView_.get());
}

void YRKMinuteMenuManager::hideShare() {
  auto window = ui::Application::sharedApplication().keyWindow();
  // A missing window or cover is no error, so this may be called when nothing is open. The panel
  // is only hidden, not freed, and the next request uses it again.
  if (auto cover = window ? window->viewWithTag(kCoverTag) : nullptr) cover->removeFromSuperview();
  if (shareView_) shareView_->setHidden(true);
}

void YRKMinuteMenuManager::onShareButtons(int64_t tag) {
  // Clears old messages first, so that a toast does not end up in the captured picture and an
  // earlier one is not taken for this tap's answer.
  ui::ToastCenter::shared().clear();
  auto window = ui::Application::sharedApplication().keyWindow();
  if (auto cover = window ? window->viewWithTag(kCoverTag) : nullptr) {
    cover->removeFromSuperview();
    // The panel is switched only together with its cover. A tap that finds no cover leaves the
    // panel as it is and goes straight on to the action.
    if (shareView_) shareView_->setHidden(!shareView_->isHidden());
  }
  // The panel is gone from the screen before the stock page is captured.
  std::weak_ptr<YRKMinuteMenuManager> weak = sharedAs<YRKMinuteMenuManager>();
  // Only the tag is carried over. The security is read from the manager when the action runs, not
  // when the button was tapped.
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto self = weak.lock()) self->doShareAction(tag);
  });
}

void YRKMinuteMenuManager::doShareAction(int64_t tag) {
  if (!shareView_) return;
  switch (tag) {
    case YRKShareView::kWXSession:
      MMD::count(1386, code_);
      shareView_->shareByWXSessionWithOutLogo(MMD::stockPageShot(), codeName_);
      break;
    case YRKShareView::kWXTimeline:
      MMD::count(1387, code_);
      shareView_->shareByWXTimelineWithOutLogo(MMD::stockPageShot(), codeName_);
      break;
    case YRKShareView::kWeibo: {
      MMD::count(1388, code_);
      const std::string host = YRKConfiguredSetting("ReachabilityHost").stringValue();
      // Checked before the picture is taken, so without a network nothing is captured and the user
      // gets the message instead.
      if (fnd::Reachability::reachabilityWithHostName(host)->isReachable())
        shareView_->shareByWeiboWithTextImage("", MMD::stockPageShot());
      else
        ui::ToastCenter::shared().show("无网络链接，请检查网络", 1);
      break;
    }
    case YRKShareView::kCancel: {
      auto window = ui::Application::sharedApplication().keyWindow();
      if (auto cover = window ? window->viewWithTag(kCoverTag) : nullptr) {
        MMD::slideShare(*shareView_, false);
        cover->removeFromSuperview();
      }
      break;
    }
    case YRKShareView::kStockFriends:
      MMD::count(20066, code_);
      // This channel takes JPEG data of quality 0.5, while the others get the image itself.
      YRKStockFriendsShareViewController::redirectStockWithCode(code_, codeName_, MMD::stockPageShot().jpegData(0.5));
      break;
    default:
      break;
  }
}

// ---- the stock page's "更多" tab

namespace YRKMinuteMenuManager_detail {

// The shared manager, set to the page's security.
YRKMinuteMenuManager& managerFor(YRKTrendViewController& page) {
  auto& manager = YRKMinuteMenuManager::sharedInstance();
  manager.setCode(page.code());
  if (const auto& item = page.stockItem()) {
    manager.setCodeName(item->name());
    manager.setStockType(item->stockType());
    manager.setMarketType(item->marketType());
  }
  return manager;
}

}  // namespace YRKMinuteMenuManager_detail

// The anchor is in window points, so its bottom centre is converted into the page's view. An
// anchor at x 250, y 100, 125 wide and 40 high puts the tip at window point (312.5, 140).
void showStockMoreMenu(YRKTrendViewController& page, const gfx::Rect& anchor) {
  auto& manager = MMD::managerFor(page);
  auto view = page.view();
  showMoreMenuIn(view, view->convertPointFromView({anchor.midX(), anchor.maxY()}, nullptr), manager.stockType());
  // Must come after showMoreMenuIn, which clears the page: set earlier it would be lost, and the
  // tab would keep its highlight when the menu closes.
  MMD::moreDelegate().page = page.sharedAs<YRKTrendViewController>();
}

std::shared_ptr<YRKPopoverView> showMoreMenuIn(const std::shared_ptr<ui::View>& view, gfx::Point tip, int32_t stockType) {
  auto& delegate = MMD::moreDelegate();
  delegate.items = YRKMinuteMenuManager::moreTabMenus(stockType);
  // Cleared because a caller other than the stock page has no tab to reset, and a page left from
  // an earlier menu must not be told about this one.
  delegate.page.reset();
  YRKPopoverView::removeAllPopoverView();
  auto menu = std::make_shared<YRKPopoverView>(gfx::Size{100, 40}, gfx::Size{15, 10}, tip, view,
                                               int64_t(delegate.items.size()), 1);
  YRKPopoverView_Theme::setTheme(*menu);
  for (const auto& item : delegate.items) menu->titles.push_back(item->menuname);
  menu->titleFont = gfx::Font::systemFont(13);
  menu->direction = 1;
  menu->setTag(YRKTrendViewController::kMoreMenuTag);
  menu->delegate = &delegate;
  menu->show();
  return menu;
}

void installMinuteMenu(fnd::ClassRegistry& registry) {
  registerTechnologyPage(registry);
  registerDataSidePages(registry);
  // Starts from the hooks already set and replaces two of them, so the others stay in force.
  YRKTrendHooks hooks = YRKTrendViewController::hooks();
  hooks.showMoreMenu = [](YRKTrendViewController& page, const gfx::Rect& anchor) { showStockMoreMenu(page, anchor); };
  hooks.minuteAction = [](YRKTrendViewController& page, int32_t action) {
    // The overlay's share (1) and desktop (2) are the title menu's entries of those actions.
    const int64_t wanted = action == 1 ? 14 : action == 2 ? 12 : 0;
    for (const auto& entry : YRKMinuteMenuManager::titleMenus())
      if (entry->menutype == wanted) MMD::managerFor(page).selectMoreMenuButtonAtIndexWithItem(wanted, *entry);
  };
  YRKTrendViewController::setHooks(std::move(hooks));
}

}  // namespace yrk
