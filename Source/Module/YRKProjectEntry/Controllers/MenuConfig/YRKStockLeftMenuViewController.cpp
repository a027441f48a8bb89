#include "YRKStockLeftMenuViewController.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"
#include "SMSideMenuController.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKMenuJumps.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace stock_left_menu_detail {

std::shared_ptr<ui::Label> whiteLabel(const std::string& text, const gfx::Rect& frame, double size, gfx::Color color) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), color, text);
}

ui::ViewPtr plain(const gfx::Rect& frame, gfx::Color color) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(color);
  return v;
}

}  // namespace stock_left_menu_detail

namespace SLD = stock_left_menu_detail;

YRKStockLeftMenuViewController::~YRKStockLeftMenuViewController() = default;

std::string YRKStockLeftMenuViewController::_getLeftMenuSettingPath() {
  return fnd::Sandbox::documents() + "/" + kCacheFileName;
}

fnd::Value YRKStockLeftMenuViewController::getLeftMenuSetting() {
  const fnd::Value cached = fnd::unarchiveValueWithFile(_getLeftMenuSettingPath());
  return cached.isDictionary() ? cached : fnd::Value();
}

bool YRKStockLeftMenuViewController::cacheLeftMenuSetting(const fnd::Value& data) {
  std::string error;
  if (fnd::archiveRootObject(data, _getLeftMenuSettingPath(), &error)) return true;
  CMLOG(CMLogLevelWarn, "grouped menu: cache not written: %@", error);
  return false;
}

std::optional<fnd::Value> YRKStockLeftMenuViewController::groupedConfigFromDocument(
    const fnd::Value& document, const YRKMenuConfigGuard::Policy& policy, std::string* error) {
  auto object = YRKMenuConfigGuard::documentObject(document);
  auto checked = object ? YRKMenuConfigGuard::groupedConfig((*object)["data"], policy) : std::nullopt;
  if (!checked) {
    if (error) *error = "expected a dictionary (or an array starting with one) whose \"data\" has a \"config\" array";
    return std::nullopt;
  }
  for (const auto& d : checked->dropped) CMLOG(CMLogLevelWarn, "grouped menu: dropped %@", d);
  return checked->value;
}

void YRKStockLeftMenuViewController::initExtendedData() {
  CMViewController::initExtendedData();
  newsServer = YRKConfiguredServer("NewsWebServer");
  isLogin = [] { return DLUserManagement::sharedDLUserManagement().isLogin(); };
  displayName = [] { return DLUserManagement::sharedDLUserManagement().displayName(); };
  pushPage = [](const ui::ViewControllerPtr& page) {
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler(); nav && page)
      nav->pushViewController(page, true);
  };
}

void YRKStockLeftMenuViewController::loadUIData() {
  CMViewController::loadUIData();
  view()->setBackgroundColor(kBackground);
  const gfx::Rect bounds = view()->bounds();
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, bounds.width() - 45, bounds.height() - kBarH});
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  view()->addSubview(scrollView_);
  _renderView();

  const double w = scrollView_->frame().width();
  auto bar = SLD::plain({0, scrollView_->frame().maxY(), w, kBarH}, gfx::Color::clear());
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  auto barButton = [&](const char* title, const char* id, double x, void (YRKStockLeftMenuViewController::*action)()) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, 7, 40, 30});
    b->setTitle(std::string(title));
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    b->setIdentifier(id);
    b->addTarget(
        [weak, action](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) ((*self).*action)();
        },
        ui::ControlEvents::TouchUpInside);
    bar->addSubview(b);
  };
  barButton("设置", "GroupedMenuSetting", 20, &YRKStockLeftMenuViewController::handleSetting);
  barButton("关于", "GroupedMenuAbout", w - 35 - 20, &YRKStockLeftMenuViewController::handleAbout);
  view()->addSubview(bar);
}

void YRKStockLeftMenuViewController::_renderView() {
  const double w = scrollView_->frame().width();
  portrait_ = SLD::plain({(w - 84) / 2, 41, 84, 84}, gfx::Color::fromRGB(90, 98, 112));
  portrait_->layer()->setCornerRadius(42);
  scrollView_->addSubview(portrait_);
  nameLabel_ = SLD::whiteLabel("游客", {0, portrait_->frame().maxY() + 10, w, 24}, 20, gfx::Color::white());
  nameLabel_->setTextAlignment(gfx::TextAlignment::Center);
  scrollView_->addSubview(nameLabel_);
  loginButton_ = std::make_shared<ui::Button>(gfx::Rect{(w - 260) / 2, nameLabel_->frame().maxY() + 44 - 24, 260, 47});
  loginButton_->setTitle(std::string("登录"));
  loginButton_->setTitleColor(gfx::Color::white());
  loginButton_->setBackgroundColor(gfx::Color::fromRGB(0, 172, 249));
  loginButton_->layer()->setCornerRadius(6);
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  loginButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->handleLogin();
      },
      ui::ControlEvents::TouchUpInside);
  scrollView_->addSubview(loginButton_);
}

void YRKStockLeftMenuViewController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
  configDic_ = getLeftMenuSetting();
  if (!configDic_.isNil()) {
    loadListView();
  } else if (!downloading_) {
    downloading_ = true;
    const std::string url = newsServer + kGroupedMenuPath;
    const YRKMenuConfigGuard::Policy checkPolicy = policy;
    std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
    fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url, checkPolicy] {
      std::string error;
      const fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url, &error);
      std::optional<fnd::Value> data;
      if (error.empty()) data = groupedConfigFromDocument(document, checkPolicy, &error);
      if (data) cacheLeftMenuSetting(*data);
      else CMLOG(CMLogLevelWarn, "grouped menu: download failed: %@", error);
      fnd::DispatchQueue::mainQueue().async([weak, data] {
        auto self = weak.lock();
        if (!self) return;
        self->downloading_ = false;
        if (!data) return;
        self->configDic_ = *data;
        self->loadListView();
      });
    });
  }
  updateLayout();
}

void YRKStockLeftMenuViewController::updateLayout() {
  CMViewController::updateLayout();
  if (!scrollView_) return;
  const bool loggedIn = isLogin && isLogin();
  loginButton_->setHidden(loggedIn);
  nameLabel_->setText(loggedIn && displayName ? displayName() : std::string("游客"));
  double bottom = kListTop;
  for (const auto& v : listViews_) bottom = std::max(bottom, v->frame().maxY());
  scrollView_->setContentSize({scrollView_->frame().width(), bottom});
}

void YRKStockLeftMenuViewController::loadListView() {
  if (!scrollView_) return;
  for (const auto& v : listViews_) v->removeFromSuperview();
  listViews_.clear();
  listTexts_.clear();
  const double w = scrollView_->frame().width();
  double y = kListTop;
  for (const fnd::Value& group : configDic_["config"].items()) {
    const fnd::Value name = group["nodename"];
    if (name.isString() && !name.str().empty()) {
      auto strip = SLD::plain({0, y, w, kStripH}, gfx::Color::black());
      strip->addSubview(SLD::whiteLabel(name.str(), {25, 0, w - 25, kStripH}, 17, kGroupTitle));
      scrollView_->addSubview(strip);
      listViews_.push_back(strip);
      listTexts_.push_back("# " + name.str());
      y += kStripH;
    }
    for (const fnd::Value& item : group["nodelist"].items()) {
      auto row = _renderListCellWithNodeItem(item, y);
      scrollView_->addSubview(row);
      listViews_.push_back(row);
      listTexts_.push_back(item["menuname"].isString() ? item["menuname"].str() : std::string());
      y += kRowH;
    }
  }
  updateLayout();
}

ui::ViewPtr YRKStockLeftMenuViewController::_renderListCellWithNodeItem(const fnd::Value& item, double y) {
  const double w = scrollView_->frame().width();
  auto row = SLD::plain({0, y, w, kRowH}, gfx::Color::clear());
  auto icon = SLD::plain({25, (kRowH - 20) / 2, 20, 20}, gfx::Color::fromRGB(0, 172, 249).withAlpha(0.6));
  icon->layer()->setCornerRadius(4);
  row->addSubview(icon);
  const std::string title = item["menuname"].isString() ? item["menuname"].str() : std::string();
  row->addSubview(SLD::whiteLabel(title, {icon->frame().maxX() + 20, 0, w - 65, kRowH}, 18, gfx::Color::white()));
  row->addSubview(SLD::plain({0, kRowH - 1, w, 1}, gfx::Color::black()));
  auto cover = std::make_shared<ui::Button>(gfx::Rect{0, 0, w, kRowH});
  cover->setIdentifier("GroupedMenuItem-" + title);
  cover->setBackgroundImage(gfx::Image::solidColor(gfx::Color::black().withAlpha(0.5), {1, 1}),
                            ui::ControlState::Highlighted);
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  cover->addTarget(
      [weak, item](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->handleListItemPressedWithItem(item);
      },
      ui::ControlEvents::TouchUpInside);
  row->addSubview(cover);
  return row;
}

void YRKStockLeftMenuViewController::handleListItemPressedWithItem(const fnd::Value& item) {
  // Items reach here only after the guard; the kinds are checked again so that a caller handing
  // in its own item gets the same rule.
  const fnd::Value type = item["calltype"];
  const std::string callurl = item["callurl"].isString() ? item["callurl"].str()
                              : item["callurl"].isInteger() ? std::to_string(item["callurl"].intValue())
                                                            : std::string();
  const int64_t calltype = type.isNumber() ? type.intValue() : -1;
  if ((calltype == 3 || calltype == 4) && YRKMenuConfigGuard::isAllowedWebAddress(callurl, policy)) {
    YRKMenuJumps::shared().openUrlWithNativeBrowser(callurl);
  } else if (calltype == 0 || calltype == 1) {
    auto id = YRKMenuConfigGuard::functionId(callurl);
    if (!id) return;
    closeMenu(true);
    const int64_t funcId = *id;
    fnd::DispatchQueue::mainQueue().async([funcId] { YRKMenuJumps::shared().redirectWithFuncId(funcId); });
  }
}

void YRKStockLeftMenuViewController::closeMenu(bool animated) {
  if (auto container = std::dynamic_pointer_cast<SMSideMenuController>(parentViewController()))
    container->showRootController(animated);
}

void YRKStockLeftMenuViewController::pushNamed(const char* className) {
  closeMenu(false);
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(className);
  if (!page) {
    CMLOG(CMLogLevelWarn, "grouped menu: no page %@", std::string(className));
    return;
  }
  if (pushPage) pushPage(page);
}

void YRKStockLeftMenuViewController::handleSetting() { pushNamed("YRKStockSettingViewController"); }
void YRKStockLeftMenuViewController::handleAbout() { pushNamed("YRKAboutViewController"); }
void YRKStockLeftMenuViewController::handleLogin() {
  closeMenu(false);
  if (pushPage) pushPage(YRKProjectContext::sharedInstance().defaultLoginViewController());
}

void registerMenuConfigClasses(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKStockLeftMenuViewController::staticClassName());
  info.superclass = std::string(CMViewController::staticClassName());
  info.factory = [] {
    return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKStockLeftMenuViewController>());
  };
  registry.add(std::move(info));
}

}  // namespace yrk
