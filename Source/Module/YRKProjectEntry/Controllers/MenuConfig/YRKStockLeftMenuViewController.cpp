/*
 * Builds the grouped side menu: a head with portrait, name and log-in state, a list of rows from
 * the configuration, and a bottom bar. Each time the page appears it reads the cached document, or
 * downloads, checks and caches one on a worker queue when there is none, and then rebuilds the
 * list from configDic_. updateLayout fits the head to the log-in state and the scrolling height to
 * the list. Taps go back to the page through weak pointers, and most of them close the menu before
 * opening another page.
 */
#include "YRKStockLeftMenuViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"
#include "SMSideMenuController.h"
#include "ShellArtwork.h"
#include "UIKit/AlertController.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKLoginCallbackPage.h"
#include "YRKMenuJumps.h"
#include "YRKProjectContext.h"
#include "YRKQuoteListRoutes.h"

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

// Sized to its text (at most `width` wide) with its centre at width / 2, its top kept.
void fitCentred(ui::Label& label, double width) {
  // In a width of 330, a text 80 wide gets x = 125; one measured wider than 330 is held to 330 and
  // starts at 0. The 1000 is just a generous height limit for measuring.
  const gfx::Size fit = label.sizeThatFits({width, 1000});
  label.setFrame({(width - std::min(fit.width, width)) / 2, label.frame().minY(), std::min(fit.width, width), fit.height});
}

using Action = void (YRKStockLeftMenuViewController::*)();

// The page owns the control and the control owns this closure, so a strong pointer here would form
// a cycle and the page would never be freed.
void onTap(ui::Control& control, const std::weak_ptr<YRKStockLeftMenuViewController>& weak, Action action) {
  control.addTarget(
      [weak, action](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) ((*self).*action)();
      },
      ui::ControlEvents::TouchUpInside);
}

// A button as large as its picture, with the pressed picture.
std::shared_ptr<ui::Button> pictureButton(const char* normal, const char* highlighted) {
  const gfx::Image image = ShellArtwork::image(normal);
  auto b = std::make_shared<ui::Button>(gfx::Rect{{0, 0}, image.size()});
  b->setImage(image);
  b->setImage(ShellArtwork::image(highlighted), ui::ControlState::Highlighted);
  return b;
}

}  // namespace stock_left_menu_detail

namespace SLD = stock_left_menu_detail;

YRKStockLeftMenuViewController::~YRKStockLeftMenuViewController() = default;

std::string YRKStockLeftMenuViewController::_getLeftMenuSettingPath() {
  return fnd::Sandbox::documents() + "/" + kCacheFileName;
}

// Anything but a dictionary, a missing or unreadable file included, is returned as nil, which
// viewWillAppear takes as the sign to download.
fnd::Value YRKStockLeftMenuViewController::getLeftMenuSetting() {
  const fnd::Value cached = fnd::unarchiveValueWithFile(_getLeftMenuSettingPath());
  return cached.isDictionary() ? cached : fnd::Value();
}

// Called from the worker queue, so it uses nothing of the page. The result tells whether the file
// was written.
bool YRKStockLeftMenuViewController::cacheLeftMenuSetting(const fnd::Value& data) {
  std::string error;
  if (fnd::archiveRootObject(data, _getLeftMenuSettingPath(), &error)) return true;
  CMLOG(CMLogLevelWarn, "grouped menu: cache not written: %@", error);
  return false;
}

// Also runs on the worker queue. A missing dictionary and a "data" without a "config" array end in
// the same error text, whereas refused items do not fail the document: they are left out and
// logged.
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

// Fills the page's outside connections with the application's own services. They are replaceable
// function members, and the handlers test each one before calling it, so an empty one switches off
// its feature instead of throwing.
void YRKStockLeftMenuViewController::initExtendedData() {
  CMViewController::initExtendedData();
  newsServer = YRKConfiguredServer("NewsWebServer");
  isLogin = [] { return DLUserManagement::sharedDLUserManagement().isLogin(); };
  displayName = [] { return DLUserManagement::sharedDLUserManagement().displayName(); };
  userLevel = [] { return DLUserManagement::sharedDLUserManagement().userLevel(); };
  recordOperation = [](int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); };
  marketServerAddr = [] { return DLDataManagement::sharedInstance().marketServerAddr(); };
  openQuoteList = [](int32_t kind) { YRKQuoteListRoutes::shared().redirectToQuoteListByType(kind); };
  // Pushes on the project context's current navigation controller, not on one of this page's own;
  // with no such controller or no page nothing happens.
  pushPage = [](const ui::ViewControllerPtr& page) {
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler(); nav && page)
      nav->pushViewController(page, true);
  };
}

// The order matters: _renderView and renderBar take their measures from scrollView_, so it must
// exist with its final frame first.
void YRKStockLeftMenuViewController::loadUIData() {
  CMViewController::loadUIData();
  view()->setBackgroundColor(kBackground);
  const gfx::Rect bounds = view()->bounds();
  // Leaves 45 points free at the right and kBarH at the bottom: a page 375 wide gets a list 330
  // wide. The rows and the head take their width from this frame.
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, bounds.width() - 45, bounds.height() - kBarH});
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  // The scroll view grows and shrinks with the page's height (not its bottom margin), and the bar
  // keeps to the bottom edge: pushed on a navigation controller the page is shorter than the
  // screen it was built for, and the bar would otherwise fall below it.
  scrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleRightMargin | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(scrollView_);
  _renderView();
  renderBar();
  renderDebugButtons();
}

void YRKStockLeftMenuViewController::renderBar() {
  const double w = scrollView_->frame().width();
  // Starts exactly where the scroll view ends, so the two do not overlap.
  auto bar = SLD::plain({0, scrollView_->frame().maxY(), w, kBarH}, gfx::Color::clear());
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  auto barButton = [&](const char* normal, const char* highlighted, const char* id, double x, SLD::Action action) {
    auto b = SLD::pictureButton(normal, highlighted);
    b->setFrame({x, (kBarH - b->frame().height()) / 2, b->frame().width(), b->frame().height()});
    b->setIdentifier(id);
    SLD::onTap(*b, weak, action);
    bar->addSubview(b);
  };
  barButton("leftmenu_setting.png", "leftmenu_setting_highlight.png", "GroupedMenuSetting", 20,
            &YRKStockLeftMenuViewController::handleSetting);
  // Placed from the right edge: in a width of 330 this button starts at x = 295.
  barButton("leftmenu_about.png", "leftmenu_about_highlight.png", "GroupedMenuAbout", w - 35,
            &YRKStockLeftMenuViewController::handleAbout);
  view()->addSubview(bar);
}

void YRKStockLeftMenuViewController::renderDebugButtons() {
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  auto square = [&](gfx::Point origin, gfx::Color color, const char* id, SLD::Action action) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{origin, {50, 50}});
    b->setBackgroundColor(color);
    b->setIdentifier(id);
    SLD::onTap(*b, weak, action);
    view()->addSubview(b);
  };
  square({20, 40}, gfx::Color::red(), "GroupedMenuServer", &YRKStockLeftMenuViewController::handleShowServer);
  square({20, 100}, gfx::Color::green(), "GroupedMenuQuoteList", &YRKStockLeftMenuViewController::handleOpenQuoteList);
}

// Builds the head from top to bottom, each frame derived from an earlier one: the name hangs below
// the portrait, and the log-in button and stars below the name. Changing one offset therefore
// moves what follows. These frames are set once; later, updateLayout moves just the name and the
// detail label.
void YRKStockLeftMenuViewController::_renderView() {
  const double w = scrollView_->frame().width();
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  auto portrait = std::make_shared<ui::ImageView>(ShellArtwork::image("cloud_noportrait@2x.png"));
  portrait->setFrame({(w - 84) / 2, 41, 84, 84});
  portrait_ = portrait;
  scrollView_->addSubview(portrait_);
  // Given a zero size at first, as fitCentred measures the text and sets the width, keeping the
  // top edge.
  nameLabel_ = SLD::whiteLabel("游客", {0, portrait_->frame().maxY() + 10, 0, 0}, 20, gfx::Color::white());
  SLD::fitCentred(*nameLabel_, w);
  scrollView_->addSubview(nameLabel_);

  detailLabel_ = SLD::whiteLabel("详细", {}, 10, gfx::Color::lightGray());
  detailLabel_->setBackgroundColor(gfx::Color::fromRGB(53, 58, 67));
  detailLabel_->setTextAlignment(gfx::TextAlignment::Center);
  detailLabel_->sizeToFit();
  // Adds a small margin around the fitted text so that the background shows as a badge. The origin
  // is provisional: updateLayout puts the badge beside the name.
  detailLabel_->setFrame({0, 0, detailLabel_->frame().width() + 3, detailLabel_->frame().height() + 2});
  scrollView_->addSubview(detailLabel_);

  // Larger than the 84-point portrait: it runs from y = 41 to 161, past the name's top edge at
  // 135, so a tap on the name can count as well.
  portraitButton_ = std::make_shared<ui::Button>(gfx::Rect{portrait_->frame().origin, {100, 120}});
  portraitButton_->setIdentifier("GroupedMenuPortrait");
  SLD::onTap(*portraitButton_, weak, &YRKStockLeftMenuViewController::handlePortrait);
  scrollView_->addSubview(portraitButton_);

  loginButton_ = std::make_shared<ui::Button>(gfx::Rect{(w - 260) / 2, nameLabel_->frame().maxY() + 44, 260, 47});
  loginButton_->setBackgroundImage(ShellArtwork::image("cloud_normalbutton.png"));
  loginButton_->setBackgroundImage(ShellArtwork::image("cloud_normalbutton_highlight.png"), ui::ControlState::Highlighted);
  loginButton_->setTitle(std::string("登录"));
  loginButton_->setTitleColor(gfx::Color::white());
  loginButton_->setIdentifier("GroupedMenuLogin");
  SLD::onTap(*loginButton_, weak, &YRKStockLeftMenuViewController::handleLogin);
  scrollView_->addSubview(loginButton_);

  // The coin row takes the log-in button's place: the two are never shown together.
  coinRow_ = _renderListCellWithLabelText("我的澄光币");
  const double coinH = coinRow_->frame().height();
  // The row's bottom edge lies 10 points below the log-in button's, whatever the row height is.
  coinRow_->setFrame({0, loginButton_->frame().maxY() + 10 - coinH, w, coinH});
  // Covers the whole row and shows nothing until pressed, when its half-black picture darkens the
  // row.
  auto coinCover = std::make_shared<ui::Button>(gfx::Rect{0, 0, w, coinH});
  coinCover->setBackgroundImage(gfx::Image::solidColor(gfx::Color::black().withAlpha(0.5), {1, 1}),
                                ui::ControlState::Highlighted);
  coinCover->setIdentifier("GroupedMenuCoin");
  SLD::onTap(*coinCover, weak, &YRKStockLeftMenuViewController::handleCoin);
  coinRow_->addSubview(coinCover);
  scrollView_->addSubview(coinRow_);

  stars_ = std::make_shared<StarLevelView>(gfx::Rect{w / 2, nameLabel_->frame().maxY() + 10, 200, 18});
  stars_->setPadding(12);
  // The stars just display the level; without this they could take touches meant for what lies
  // beneath them.
  stars_->setUserInteractionEnabled(false);
  stars_->setFullStarImg(ShellArtwork::image("lf_star_full"));
  stars_->setHalfStarImg(ShellArtwork::image("lf_star_half"));
  stars_->setNoneStarImg(ShellArtwork::image("lf_star_none"));
  scrollView_->addSubview(stars_);
}

// Makes the plain row used for the coin entry, at origin zero; the caller places it. Rows of the
// downloaded list are made by _renderListCellWithNodeItem.
ui::ViewPtr YRKStockLeftMenuViewController::_renderListCellWithLabelText(const std::string& text) {
  const double w = scrollView_->frame().width();
  auto row = SLD::plain({0, 0, w, kRowH}, gfx::Color::clear());
  row->addSubview(SLD::plain({0, 0, w, 1}, gfx::Color::black()));
  row->addSubview(SLD::plain({0, kRowH - 1, w, 1}, gfx::Color::black()));
  row->addSubview(SLD::whiteLabel(text, {25, 0, w - 25, kRowH}, 18, gfx::Color::white()));
  return row;
}

void YRKStockLeftMenuViewController::viewWillAppear(bool animated) {
  CMViewController::viewWillAppear(animated);
  // Read anew at each appearance. If an earlier download could not be cached, this becomes nil
  // again and another download starts, while the rows already built stay on screen.
  configDic_ = getLeftMenuSetting();
  if (!configDic_.isNil()) {
    loadListView();
  } else if (!downloading_) {
    // Keeps a page that appears again during a slow download from starting a second one.
    downloading_ = true;
    const std::string url = newsServer + kGroupedMenuPath;
    // Copied so that the worker does not read the page's members, which the main thread may change
    // or free.
    const YRKMenuConfigGuard::Policy checkPolicy = policy;
    std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
    fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url, checkPolicy] {
      std::string error;
      const fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url, &error);
      std::optional<fnd::Value> data;
      if (error.empty()) data = groupedConfigFromDocument(document, checkPolicy, &error);
      // Written before the hop to the main queue, so the document is kept even if the page is gone
      // by then.
      if (data) cacheLeftMenuSetting(*data);
      else CMLOG(CMLogLevelWarn, "grouped menu: download failed: %@", error);
      fnd::DispatchQueue::mainQueue().async([weak, data] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared on failure too; there is no timer here, so the next appearance is what tries
        // again.
        self->downloading_ = false;
        if (!data) return;
        self->configDic_ = *data;
        self->loadListView();
      });
    });
  }
  // Needed even without a list, because the user may have logged in or out since the page was last
  // shown.
  updateLayout();
}

// Brings the head into line with the log-in state and can be called at any time after loading.
// Logged in shows stars, coin row and detail badge; logged out shows the log-in button and the
// guest name.
void YRKStockLeftMenuViewController::updateLayout() {
  CMViewController::updateLayout();
  // Before loadUIData has run none of the views exist, and the lines below would dereference null
  // pointers.
  if (!scrollView_) return;
  const bool loggedIn = isLogin && isLogin();
  loginButton_->setHidden(loggedIn);
  stars_->setHidden(!loggedIn);
  coinRow_->setHidden(!loggedIn);
  detailLabel_->setHidden(!loggedIn);
  nameLabel_->setText(loggedIn && displayName ? displayName() : std::string("游客"));
  const double w = scrollView_->frame().width();
  // Must come after the text is set and before the badge is placed, which hangs on the name's
  // right edge. A name 80 wide in 330 ends at 205, so the badge starts at 210.
  SLD::fitCentred(*nameLabel_, w);
  const gfx::Rect name = nameLabel_->frame();
  detailLabel_->setFrame({name.maxX() + 5, name.minY() + 5, detailLabel_->frame().width(), detailLabel_->frame().height()});
  stars_->setStarLevel(double(loggedIn && userLevel ? userLevel() : 0));
  // Starting from kListTop keeps the head scrollable to its full height when the list is empty.
  double bottom = kListTop;
  for (const auto& v : listViews_) bottom = std::max(bottom, v->frame().maxY());
  scrollView_->setContentSize({w, bottom});
}

// Rebuilds the list from configDic_. listViews_ and listTexts_ are filled in step, so the same
// index in both means the same strip or row; a new kind of view must be added to both.
void YRKStockLeftMenuViewController::loadListView() {
  if (!scrollView_) return;
  for (const auto& v : listViews_) v->removeFromSuperview();
  listViews_.clear();
  listTexts_.clear();
  const double w = scrollView_->frame().width();
  double y = kListTop;
  // y runs through all groups without a reset: after one titled group, the second row stands at
  // kListTop + kStripH + kRowH. A missing list simply yields no rows.
  for (const fnd::Value& group : configDic_["config"].items()) {
    const fnd::Value name = group["nodename"];
    // A group without a name gets no strip, but its rows are still shown and follow the previous
    // group directly.
    if (name.isString() && !name.str().empty()) {
      auto strip = SLD::plain({0, y, w, kStripH}, gfx::Color::black());
      strip->addSubview(SLD::whiteLabel(name.str(), {25, 0, w - 25, kStripH}, 17, kGroupTitle));
      scrollView_->addSubview(strip);
      listViews_.push_back(strip);
      // The "# " sets a group's title apart from a row's text.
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
  // The scrolling height depends on the views just made, so it is worked out again here.
  updateLayout();
}

// Builds one row at height y. An item without a usable "imagepath" gets an empty picture and one
// without a "menuname" an empty title, so the columns stay aligned.
ui::ViewPtr YRKStockLeftMenuViewController::_renderListCellWithNodeItem(const fnd::Value& item, double y) {
  const double w = scrollView_->frame().width();
  auto row = SLD::plain({0, y, w, kRowH}, gfx::Color::clear());
  const std::string imagepath = item["imagepath"].isString() ? item["imagepath"].str() : std::string();
  auto icon = std::make_shared<ui::ImageView>(imagepath.empty() ? gfx::Image() : ShellArtwork::image(imagepath));
  icon->setFrame({25, (kRowH - 20) / 2, 20, 20});
  icon->setContentMode(ui::ContentMode::ScaleAspectFit);
  row->addSubview(icon);
  const std::string title = item["menuname"].isString() ? item["menuname"].str() : std::string();
  // The text starts at 25 + 20 + 20 = 65, hence the width w - 65.
  row->addSubview(SLD::whiteLabel(title, {icon->frame().maxX() + 20, 0, w - 65, kRowH}, 18, gfx::Color::white()));
  row->addSubview(SLD::plain({0, kRowH - 1, w, 1}, gfx::Color::black()));
  auto cover = std::make_shared<ui::Button>(gfx::Rect{0, 0, w, kRowH});
  // Pressed, the row darkens as the coin row does (half-black) rather than going solid black
  // over its own title.
  cover->setIdentifier("GroupedMenuItem-" + title);
  cover->setBackgroundImage(gfx::Image::solidColor(gfx::Color::black().withAlpha(0.5), {1, 1}),
                            ui::ControlState::Highlighted);
  std::weak_ptr<YRKStockLeftMenuViewController> weak = sharedAs<YRKStockLeftMenuViewController>();
  cover->addTarget(
      [weak, item](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->handleListItemPressedWithItem(item);
      },
      ui::ControlEvents::TouchUpInside);
  // Added last so that it lies above icon and title and receives the tap.
  row->addSubview(cover);
  return row;
}

void YRKStockLeftMenuViewController::handleListItemPressedWithItem(const fnd::Value& item) {
  // Items reach here only after the guard; the kinds are checked again so that a caller handing
  // in its own item gets the same rule.
  const fnd::Value type = item["calltype"];
  // The number may arrive as text or as a JSON integer: "12" and 12 both become "12".
  const std::string callurl = item["callurl"].isString() ? item["callurl"].str()
                              : item["callurl"].isInteger() ? std::to_string(item["callurl"].intValue())
                                                            : std::string();
  // A "calltype" that is not a number becomes -1, which matches no branch below, so the tap does
  // nothing.
  const int64_t calltype = type.isNumber() ? type.intValue() : -1;
  // Web addresses leave for the system browser, and the menu stays open behind it.
  if ((calltype == 3 || calltype == 4) && YRKMenuConfigGuard::isAllowedWebAddress(callurl, policy)) {
    YRKMenuJumps::shared().openUrlWithNativeBrowser(callurl);
  } else if (calltype == 0 || calltype == 1) {
    auto id = YRKMenuConfigGuard::functionId(callurl);
    // Returns before closeMenu, so an unknown number leaves the menu as it was.
    if (!id) return;
    closeMenu(true);
    const int64_t funcId = *id;
    // Queued and not called directly, so that this tap's handling and the start of the closing
    // come first. The number is captured alone, so the jump does not depend on the page still
    // being there.
    fnd::DispatchQueue::mainQueue().async([funcId] { YRKMenuJumps::shared().redirectWithFuncId(funcId); });
  }
}

// Works when the side-menu container is the direct parent; when the page is pushed on a navigation
// controller the cast fails and nothing is closed.
void YRKStockLeftMenuViewController::closeMenu(bool animated) {
  if (auto container = std::dynamic_pointer_cast<SMSideMenuController>(parentViewController()))
    container->showRootController(animated);
}

// Creates the page by its registered name, so this code needs no header of the target. The menu
// closes first, without animation, so it does not run against the push; it stays closed even if
// the name is unknown and just a warning is logged.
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
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  // The callback is bound to the log-in page, so a strong pointer to that page inside it could
  // keep the page alive.
  std::weak_ptr<ui::ViewController> weakLogin = login;
  YRKBindLoginCallbacks(login, [weakLogin](const ui::ViewControllerPtr&) {
    auto page = weakLogin.lock();
    if (!page) return;
    // Pops only while the log-in page is on top; otherwise the pop would remove some other page.
    if (auto nav = page->navigationController(); nav && nav->topViewController() == page) nav->popViewController(true);
  });
  if (pushPage && login) pushPage(login);
}

void YRKStockLeftMenuViewController::handlePortrait() {
  // The button is there for guests as well, so the log-in state is tested at the tap.
  if (!isLogin || !isLogin()) return;
  pushNamed("YRKPersonalCenterViewController");
  if (recordOperation) recordOperation(kPersonalCenterOperation);
}

// Has no log-in test of its own: updateLayout hides the coin row from guests.
void YRKStockLeftMenuViewController::handleCoin() {
  pushNamed("YRKMyLumenCoinViewController");
  if (recordOperation) recordOperation(kCoinOperation);
}

void YRKStockLeftMenuViewController::handleShowServer() {
  auto alert = ui::AlertController::make("", marketServerAddr ? marketServerAddr() : std::string(),
                                         ui::AlertController::Style::Alert);
  alert->addAction(ui::AlertAction::make("确定", ui::AlertAction::Style::Cancel));
  presentViewController(alert, true);
}

void YRKStockLeftMenuViewController::handleOpenQuoteList() {
  closeMenu(false);
  if (openQuoteList) openQuoteList(kQuoteListKind);
}

// Makes the page creatable by name, the same way pushNamed creates its targets. It must run before
// anyone asks the registry for this class.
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
