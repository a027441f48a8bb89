/*
 * Builds the lottery settings page, with its rows, application squares and logout button, and the
 * page it pushes to switch password-free small payments. Loading the settings page fixes the login
 * state, builds the panels, shows the archived application list and then starts a background
 * download whose result returns to the main queue to redraw the squares. The payment page turns a
 * switch change into a password request, and both the reply and the failure callback end in one
 * method that settles the switch, the box and the stored user id. That stored id links the two
 * pages, as the settings page reads it whenever its rows are reloaded. The views are made in
 * loadUIData, so methods that touch them must run after it.
 */
#include "YRKLTSettingViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "JSONFormatFunc.h"
#include "SystemInfoFunc.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Application.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "WMDSuqareApp.h"
#include "YRKAppContext.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTRequestData.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTSettingViewController_detail {

constexpr gfx::Color kGround = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kPanel = gfx::Color::fromRGB(255, 246, 232);
constexpr gfx::Color kTitleGrey = gfx::Color::fromRGB(120, 120, 120);
constexpr gfx::Color kValueGrey = gfx::Color::fromRGB(178, 178, 178);
constexpr gfx::Color kLine = gfx::Color::fromRGB(236, 225, 212);
constexpr double kSquareWidth = 97;
constexpr double kSquareHeight = 87;
// Indexed by row number, so the order must match the cases in rowValue and selectRow, and the
// length must match the 5 that numberOfRowsInSection returns.
const char* const kTitles[] = {"小额免密", "推送提醒", "版本更新", "给我评论", "关于"};

// Anything that is not a string becomes an empty string, so loosely typed fields need no check at
// each call.
std::string text(const fnd::Value& v) { return v.isString() ? v.str() : std::string(); }

// The cast to unsigned char keeps bytes above 127, such as those of UTF-8 text, from reaching
// tolower as negative numbers, for which its behaviour is undefined.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Touches are switched off so that a tap on the text reaches the row or button the label lies on.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& t, const gfx::Font& font, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(t);
  l->setFont(font);
  l->setTextColor(colour);
  l->setTextAlignment(alignment);
  l->setUserInteractionEnabled(false);
  return l;
}

// The allow-listed schemes of suggested applications (setting "SquareAppSchemes").
std::vector<std::string> allowedSchemes() {
  // The setting is read anew at each call. If it is absent or not an array the list stays empty,
  // which allows no scheme. Entries are lowered because they are compared with a lowered scheme.
  std::vector<std::string> out;
  const fnd::Value list = YRKConfiguredSetting("SquareAppSchemes");
  if (list.isArray())
    for (size_t i = 0; i < list.count(); ++i)
      if (list[i].isString()) out.push_back(lower(list[i].str()));
  return out;
}

// A letter must come first, then letters, digits, plus, minus or dot. This keeps colons, slashes
// and spaces out of the address built from the scheme: "my-app" passes, while "1app" and "tel:1"
// fail.
bool isPlainScheme(const std::string& scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  return std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

// An empty address is how suggestAppAddress says that nothing may be opened, so it ends here
// quietly, as does a call while no shell is set.
void openOutside(const std::string& url) {
  if (url.empty()) return;
  if (auto shell = YRKProjectContext::sharedInstance().shell()) shell->openURL(url);
}

}  // namespace YRKLTSettingViewController_detail

namespace LTST = YRKLTSettingViewController_detail;

// ================================================================ settings

void YRKLTSettingViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("设置");
}

// Creates the folder on each call, open to its owner alone (mode 0700), and returns an empty path
// when that fails. Callers test for the empty path and carry on without an archive.
std::string YRKLTSettingViewController::squareArchivePath() {
  const std::string folder = fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), "SquareApps");
  std::string why;
  if (!fnd::fs::createDirectories(folder, 0700, &why)) return {};
  return fnd::fs::joinPath(folder, "defaultApp.plist");
}

// The order matters: the login state decides the heights, the panels must exist before the table
// and scroll view go into them, and updateAppScrollView needs all of these views, the logout
// button included.
void YRKLTSettingViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(LTST::kGround);
  // Read once and kept, because the panel height, the hidden rows and the logout button must agree
  // with one another. Asking again in each place could mix two states on one page.
  isLoginedView_ = DLUserManagement::sharedPointer()->isLoginWithLotteryBinded();
  // Five rows of 40 make 200. Without a lottery account rows 0 and 1 have no height, so three rows
  // make 120.
  topPanel_ = std::make_shared<ui::View>(gfx::Rect{5, area.y() + 5, w - 10, isLoginedView_ ? 200.0 : 120.0});
  bottomPanel_ = std::make_shared<ui::View>(gfx::Rect{5, topPanel_->frame().maxY() + 5, w - 10, 105});
  for (const auto& p : {topPanel_, bottomPanel_}) {
    p->setBackgroundColor(LTST::kPanel);
    p->layer()->setCornerRadius(4);
    p->layer()->setBorderWidth(0.5);
    p->layer()->setBorderColor(gfx::Color::fromRGB(240, 210, 170));
    p->setClipsToBounds(true);
    view()->addSubview(p);
  }
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, w - 10, topPanel_->frame().height()});
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // The panel is exactly as tall as the rows that show, so the table has nothing to scroll.
  table_->setScrollEnabled(false);
  table_->setDataSource(sharedAs<YRKLTSettingViewController>());
  table_->setTableDelegate(sharedAs<YRKLTSettingViewController>());
  topPanel_->addSubview(table_);
  appsScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{10, 10, w - 30, 85});
  bottomPanel_->addSubview(appsScrollView_);

  // The y of 0 is provisional: updateAppScrollView moves the button below the bottom panel once
  // that panel's height is known.
  logout_ = std::make_shared<ui::Button>(gfx::Rect{(w - 280) / 2, 0, 280, 40});
  logout_->setTitle("退出登录");
  logout_->titleLabel()->setFont(gfx::Font::systemFont(17));
  logout_->setTitleColor(gfx::Color::white());
  logout_->setBackgroundColor(gfx::Color::fromRGB(229, 67, 31));
  logout_->layer()->setCornerRadius(4);
  logout_->setHidden(!isLoginedView_);
  // The handlers hold the page weakly. The page owns the button and the button owns its handler,
  // so a strong reference would form a cycle and the page would never be freed.
  std::weak_ptr<YRKLTSettingViewController> weak = sharedAs<YRKLTSettingViewController>();
  logout_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->logoutAction();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(logout_);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  }));

  // A missing file, or an archive that does not decode to a WMDSuqareApp, leaves suggestApps_
  // null, which updateAppScrollView treats as an empty list.
  if (const std::string path = squareArchivePath(); !path.empty() && fnd::fs::exists(path)) {
    std::string why;
    suggestApps_ = std::dynamic_pointer_cast<WMDSuqareApp>(fnd::unarchiveObjectWithFile(path, &why));
  }
  // Laid out before the download starts, so the frames and the archived squares do not wait for
  // the network.
  updateAppScrollView();
  downloadSuggestApps();
}

// Reloading runs rowValue again, so a change made on the pushed password-free page shows on
// return. The null tests cover an appearance before the views are built.
void YRKLTSettingViewController::viewWillAppear(bool animated) {
  YRKLTAccountBaseViewController::viewWillAppear(animated);
  if (topPanel_) topPanel_->setHidden(false);
  if (table_) table_->reloadData();
}

// Row 1 only opens a page and has no state to show, so it falls to the default and gets an empty
// value, as an unknown row does.
std::string YRKLTSettingViewController::rowValue(int64_t row) const {
  switch (row) {
    case 0: return YRKLTFreePwdSettingViewController::isOnForCurrentUser() ? "已开启" : "已关闭";
    case 2: return YRKAppContext::sharedInstance().isNeedToUpdate() ? "更新" : "当前最新版本";
    case 3: return "鼓励一下我们吧!";
    case 4: return "V" + SystemInfoFunc::marketingVersionNumber();
    default: return {};
  }
}

ui::TableViewCellPtr YRKLTSettingViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier("LotterySettingRow");
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "LotterySettingRow");
  // A reused cell still carries the labels and line of its former row; without this step they
  // would pile up beneath the new ones.
  for (const auto& sub : cell->contentView()->subviews()) sub->removeFromSuperview();
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(gfx::Color::clear());
  const double w = table.bounds().width();
  // Must stay the same condition as in heightForRowAtIndexPath. Hiding the cell alone would leave
  // a gap of 40, and zero height alone could let its labels show over the next row.
  const bool hidden = !isLoginedView_ && path.row < 2;
  cell->setHidden(hidden);
  cell->contentView()->addSubview(
      LTST::label({15, 0, 120, 40}, LTST::kTitles[path.row], gfx::Font::boldSystemFont(15), LTST::kTitleGrey));
  // The right edge lies at w - 240 + 200 = w - 40, which leaves 10 before the arrow at w - 30.
  cell->contentView()->addSubview(LTST::label({w - 240, 0, 200, 40}, rowValue(path.row), gfx::Font::systemFont(13),
                                              LTST::kValueGrey, gfx::TextAlignment::Right));
  cell->contentView()->addSubview(LTST::label({w - 30, 0, 20, 40}, "›", gfx::Font::systemFont(20), LTST::kValueGrey));
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 39, w, 1});
  line->setBackgroundColor(LTST::kLine);
  cell->contentView()->addSubview(line);
  return cell;
}

// Hidden rows keep their index and shrink to nothing, so a row number means the same with or
// without a login: "版本更新" is row 2 in both cases.
std::optional<double> YRKLTSettingViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  return !isLoginedView_ && path.row < 2 ? 0.0 : 40.0;
}

void YRKLTSettingViewController::selectRow(int64_t row) {
  auto nav = navigationController();
  // This ends the call for each row, even those that would push no page.
  if (!nav) return;
  switch (row) {
    case 0:
      // The test repeats what the hidden row implies, because this public method can also be
      // called directly with a row number.
      if (isLoginedView_) nav->pushViewController(CMViewController::create<YRKLTFreePwdSettingViewController>(), true);
      return;
    case 1: {
      if (!isLoginedView_) return;
      std::weak_ptr<YRKLTSettingViewController> weak = sharedAs<YRKLTSettingViewController>();
      // The login may end long after the tap, so the page and its navigation controller are looked
      // up again at that point instead of being held.
      doLotteryLoginWithCompletion([weak] {
        auto self = weak.lock();
        if (!self || !self->navigationController()) return;
        // The page is created by its class name, so no header is needed for it; when the registry
        // returns nothing, the completion does nothing.
        if (auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTPushViewController"))
          self->navigationController()->pushViewController(page, true);
      });
      return;
    }
    case 2:
      if (YRKAppContext::sharedInstance().isNeedToUpdate()) YRKProjectContext::sharedInstance().redirectToAppStore();
      else showLotteryAlert("系统提示", "当前已经是最新版本", "确定", "", [](int64_t) {});
      return;
    case 3: YRKProjectContext::sharedInstance().redirectToAppStore(); return;
    case 4: {
      // The lottery's own about page when one is registered, else the application's.
      auto& registry = fnd::ClassRegistry::shared();
      auto page = registry.createAs<ui::ViewController>("YRKLTAboutViewController");
      if (!page) page = registry.createAs<ui::ViewController>("YRKAboutViewController");
      if (page) nav->pushViewController(page, true);
      return;
    }
    default: return;
  }
}

void YRKLTSettingViewController::logoutAction() {
  std::weak_ptr<YRKLTSettingViewController> weak = sharedAs<YRKLTSettingViewController>();
  showLotteryAlert("确认", "您确定要退出登录吗？", "取消", "确定", [weak](int64_t index) {
    // The index follows the order of the button titles above, so 1 is "确定" and any other index
    // leaves the user logged in.
    if (index != 1) return;
    // The user data is cleared before the notification goes out, so observers that look at it find
    // the cleared state. Both steps run even if the page has gone; only the pop needs the page.
    DLUserManagement::sharedPointer()->clearUserInfo();
    fnd::NotificationCenter::defaultCenter().post(kObserveClearData);
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(false);
  });
}

void YRKLTSettingViewController::downloadSuggestApps() {
  refreshData(fnd::Value());
  const std::string url = YRKConfiguredServer("NewsWebServer") + kSquarePath;
  std::weak_ptr<YRKLTSettingViewController> weak = sharedAs<YRKLTSettingViewController>();
  // The download blocks its thread until it ends, so it runs off the main queue. It takes along
  // the finished address and a weak reference, and so does not keep the page alive.
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url] {
    std::string error;
    const auto body = JSONFormatFunc::synGetDataFromUrl(url, &error);
    if (!body) {
      CMLOG(CMLogLevelWarn, "推荐应用下载失败: %@", error);
      return;
    }
    // A new object is filled here and handed over complete, so the list the page is showing is not
    // changed from a background thread.
    auto apps = std::make_shared<WMDSuqareApp>();
    apps->parseFromData(*body, fnd::Value());
    if (!apps->appArray().isArray() || apps->appArray().count() == 0) return;  // the last good list stays
    // A failed save is only logged and the new list is still shown. The save also happens when the
    // page has been closed meanwhile, so the next visit starts with the newer list.
    if (const std::string path = squareArchivePath(); !path.empty()) {
      std::string why;
      if (!fnd::archiveRootObject(*apps, path, &why)) CMLOG(CMLogLevelWarn, "推荐应用未保存: %@", why);
    }
    // Views are changed on the main queue only, so the list goes there before the page takes it.
    fnd::DispatchQueue::mainQueue().async([weak, apps] {
      if (auto self = weak.lock()) self->takeSuggestApps(apps);
    });
  });
}

// The list must be replaced before the squares are rebuilt: each square keeps just an index, and
// openSuggestApp looks that index up in suggestApps_ at the time of the tap.
void YRKLTSettingViewController::takeSuggestApps(const std::shared_ptr<WMDSuqareApp>& apps) {
  suggestApps_ = apps;
  updateAppScrollView();
}

// Squares are rebuilt only for a non-empty list, but the frames are set on each call, since the
// first call has to place the logout button even when there is nothing to show.
void YRKLTSettingViewController::updateAppScrollView() {
  const fnd::Value list = suggestApps_ ? suggestApps_->appArray() : fnd::Value();
  // A missing list or one that is not an array counts as 0, and a list of nine is cut to 6.
  const size_t count = list.isArray() ? std::min(list.count(), kMaxSquares) : 0;
  if (count > 0) {
    // squares_ and icons_ are emptied together, so that iconsLoaded judges only the icons of the
    // present squares.
    for (const auto& s : squares_) s->removeFromSuperview();
    squares_.clear();
    icons_.clear();
    // Splits the width left by three squares into two gaps. A view 310 wide leaves 310 - 291 = 19,
    // so 9.5 each; one narrower than 291 gives 0 instead of a negative gap that would make squares
    // overlap.
    const double gap = std::max(0.0, (appsScrollView_->bounds().width() - 3 * LTST::kSquareWidth) / 2);
    std::weak_ptr<YRKLTSettingViewController> weak = sharedAs<YRKLTSettingViewController>();
    for (size_t i = 0; i < count; ++i) {
      // An entry that is not a YRKSquareApp still gets a square, without picture or title, so that
      // positions go on matching the indexes of the list.
      auto app = list[i].objectAs<YRKSquareApp>();
      // Index 4 falls in column 4 % 3 = 1 and row 4 / 3 = 1, so its y is 87 + 10 = 97: the second
      // square of the second row.
      const double x = static_cast<double>(i % 3) * (LTST::kSquareWidth + gap);
      const double y = static_cast<double>(i / 3) * (LTST::kSquareHeight + 10);
      auto square = std::make_shared<ui::Button>(gfx::Rect{x, y, LTST::kSquareWidth, LTST::kSquareHeight});
      square->setBackgroundColor(gfx::Color::white());
      square->layer()->setCornerRadius(5);
      auto icon = std::make_shared<ui::ImageView>(gfx::Rect{(LTST::kSquareWidth - 53) / 2, 8, 53, 53});
      icon->setContentMode(ui::ContentMode::ScaleAspectFill);
      icon->setClipsToBounds(true);
      icon->layer()->setCornerRadius(10);
      icon->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
      // The icon lies on the button and must not take touches, or a tap on the picture would miss
      // the button.
      icon->setUserInteractionEnabled(false);
      if (app) UIImageView_YRKURLCache::yrk_setImageWithURL(icon, LTST::text(app->appIconUrl()));
      square->addSubview(icon);
      icons_.push_back(icon);
      square->addSubview(LTST::label({0, LTST::kSquareHeight - 22, LTST::kSquareWidth, 17}, app ? LTST::text(app->appTitle()) : "",
                                     gfx::Font::systemFont(14), gfx::Color::fromRGB(109, 109, 109), gfx::TextAlignment::Center));
      square->addTarget([weak, i](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->openSuggestApp(i);
      }, ui::ControlEvents::TouchUpInside);
      appsScrollView_->addSubview(square);
      squares_.push_back(square);
    }
  }
  // Four squares are the first to need a second row. A height of 210 leaves 190 inside the
  // margins, enough for two rows of 87 with 10 between them, 184 in all. An empty list gets the
  // one-row height.
  const double bottom = squares_.size() > 3 ? 210 : 105;
  bottomPanel_->setFrame({bottomPanel_->frame().x(), topPanel_->frame().maxY() + 5, bottomPanel_->frame().width(), bottom});
  appsScrollView_->setFrame({10, 10, bottomPanel_->frame().width() - 20, bottom - 20});
  // Content one point wider than the frame keeps the view scrollable sideways although the squares
  // fit.
  appsScrollView_->setContentSize({appsScrollView_->frame().width() + 1, bottom - 20});
  // With a top panel of 200 and a bottom panel of 105, the bottom panel ends at 5 + 200 + 5 + 105
  // = 315 below the top of the visible area and the button starts at 335, a gap of 20.
  logout_->setFrame({logout_->frame().x(), visibleRect().y() + topPanel_->frame().height() + bottom + 20 + 10,
                     logout_->frame().width(), logout_->frame().height()});
}

// Also true when there are no icons, since all_of holds for an empty range; squareCount tells that
// case apart.
bool YRKLTSettingViewController::iconsLoaded() const {
  return std::all_of(icons_.begin(), icons_.end(), [](const auto& icon) { return !icon->image().isNull(); });
}

std::string YRKLTSettingViewController::suggestAppAddress(const std::string& scheme, const std::string& storePath) {
  const std::string lowered = LTST::lower(scheme);
  if (LTST::isPlainScheme(lowered)) {
    const auto allowed = LTST::allowedSchemes();
    const std::string url = lowered + "://";
    if (std::find(allowed.begin(), allowed.end(), lowered) != allowed.end() &&
        ui::Application::sharedApplication().canOpenURL(url))
      return url;
  }
  // The lowered copy serves only the prefix test, so an upper-case HTTPS prefix passes, and the
  // address is returned with its own capitals because paths can depend on them. Searching from
  // position 0 accepts the prefix at the very start only.
  const std::string store = LTST::lower(storePath);
  if (store.rfind("https://", 0) == 0 || store.rfind("itms-apps://", 0) == 0) return storePath;
  return {};
}

void YRKLTSettingViewController::openSuggestApp(size_t index) {
  const fnd::Value list = suggestApps_ ? suggestApps_->appArray() : fnd::Value();
  // The index was fixed when the square was made, so it is checked against the list as it is now.
  if (!list.isArray() || index >= list.count()) return;
  auto app = list[index].objectAs<YRKSquareApp>();
  if (!app) return;
  LTST::openOutside(suggestAppAddress(LTST::text(app->appSchema()), LTST::text(app->appStorePath())));
}

// ================================================================ password-free small payments

bool YRKLTFreePwdSettingViewController::isOnForCurrentUser() {
  // The user id is stored instead of a flag, so the setting belongs to one account: a stored "17"
  // reads as off for user "23". The test for an empty id is needed because switching off stores
  // "", which would otherwise match a person without an id.
  const fnd::Value stored = fnd::UserDefaults::standard().objectForKey(kFreePwdForSmallAmount);
  const std::string id = DLUserManagement::sharedPointer()->userId();
  return stored.isString() && !id.empty() && stored.str() == id;
}

void YRKLTFreePwdSettingViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("小额免密");
}

// Later subviews lie on top, so the views are added from back to front: panel and hint, then the
// dark overlay, then the box. When shown, the overlay covers the switch while the box stays within
// reach.
void YRKLTFreePwdSettingViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(LTST::kGround);
  std::weak_ptr<YRKLTFreePwdSettingViewController> weak = sharedAs<YRKLTFreePwdSettingViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  auto panel = std::make_shared<ui::View>(gfx::Rect{10, area.y() + 10, w - 20, 44});
  panel->setBackgroundColor(gfx::Color::white());
  panel->layer()->setCornerRadius(2);
  panel->addSubview(LTST::label({10, 0, 150, 44}, "小额免密", gfx::Font::systemFont(14), gfx::Color::fromRGB(102, 102, 102)));
  // A y of (44 - 31) / 2 = 6.5 centres the switch in the panel, and its right edge ends 5 before
  // the panel's.
  sw_ = std::make_shared<ui::Switch>(gfx::Rect{w - 20 - 56, 6.5, 51, 31});
  // The stored state is set before the handler is attached, so showing it cannot open the password
  // box.
  sw_->setOn(isOnForCurrentUser());
  sw_->setIdentifier("LotteryFreePwdSwitch");
  sw_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->switchChanged();
  }, ui::ControlEvents::ValueChanged);
  panel->addSubview(sw_);
  view()->addSubview(panel);
  view()->addSubview(LTST::label({0, panel->frame().maxY() + 8, w, 20}, "使用手机购彩时，投注金额≤500元时无需输入购彩密码",
                                 gfx::Font::systemFont(12), gfx::Color::fromRGB(102, 102, 102), gfx::TextAlignment::Center));

  overlay_ = std::make_shared<ui::View>(view()->bounds());
  overlay_->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.5));
  overlay_->setHidden(true);
  view()->addSubview(overlay_);
  const double bw = w * 0.8;
  confirm_ = std::make_shared<ui::View>(gfx::Rect{(w - bw) / 2, area.y() + 50, bw, 150});
  confirm_->setBackgroundColor(gfx::Color::white());
  confirm_->layer()->setCornerRadius(4);
  confirm_->setHidden(true);
  confirm_->addSubview(LTST::label({0, 8, bw, 20}, "云澄账户", gfx::Font::systemFont(14), gfx::Color::fromRGB(51, 51, 51),
                                   gfx::TextAlignment::Center));
  confirm_->addSubview(LTST::label({0, 30, bw, 18}, DLUserManagement::sharedPointer()->userName(), gfx::Font::systemFont(12),
                                   gfx::Color::fromRGB(120, 120, 120), gfx::TextAlignment::Center));
  pwd_ = std::make_shared<ui::TextField>(gfx::Rect{15, 56, bw - 30, 32});
  pwd_->setPlaceholder("请输入登录密码");
  pwd_->setFont(gfx::Font::systemFont(13));
  pwd_->setSecureTextEntry(true);
  pwd_->layer()->setBorderWidth(0.5);
  pwd_->layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
  pwd_->layer()->setCornerRadius(1);
  pwd_->setIdentifier("LotteryFreePwdPassword");
  confirm_->addSubview(pwd_);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 100, bw, 0.5});
  line->setBackgroundColor(gfx::Color::fromRGB(200, 200, 200));
  confirm_->addSubview(line);
  const std::pair<const char*, bool> buttons[] = {{"取消", false}, {"确定", true}};
  // Two equal buttons share the width left by three margins of 15. For bw = 255 each is (255 - 45)
  // / 2 = 105 wide, at x = 15 and x = 135.
  double x = 15;
  for (const auto& [title, confirm] : buttons) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, 108, (bw - 45) / 2, 32});
    b->setTitle(title);
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    b->setTitleColor(gfx::Color::fromRGB(102, 102, 102));
    b->layer()->setBorderWidth(0.5);
    b->layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
    b->layer()->setCornerRadius(2);
    // The copy is needed because before C++20 a lambda cannot capture a structured binding.
    const bool isConfirm = confirm;
    b->addTarget([weak, isConfirm](ui::Control&, const ui::Event*) {
      auto self = weak.lock();
      if (!self) return;
      if (isConfirm) self->confirmAction();
      else self->cancelAction();
    }, ui::ControlEvents::TouchUpInside);
    confirm_->addSubview(b);
    x += (bw - 45) / 2 + 15;
  }
  view()->addSubview(confirm_);
}

// Overlay and box change together, since the box alone would leave the switch open to taps.
// Closing also puts the keyboard away, but the typed text is cleared by cancelAction and
// confirmAction, not here.
void YRKLTFreePwdSettingViewController::showBox(bool on) {
  overlay_->setHidden(!on);
  confirm_->setHidden(!on);
  if (!on) pwd_->resignFirstResponder();
}

// Off is written as an empty string, which isOnForCurrentUser reads like a missing key. The key
// holds one id, so switching on for one user replaces the id of another.
void YRKLTFreePwdSettingViewController::store(bool on) {
  fnd::UserDefaults::standard().setObject(fnd::Value(on ? DLUserManagement::sharedPointer()->userId() : std::string()),
                                          kFreePwdForSmallAmount);
}

// Turning on stores nothing yet: the switch already looks on while the box is open, but the
// setting counts only after checked has seen error 0. Turning off asks for no password and is
// stored at once.
void YRKLTFreePwdSettingViewController::switchChanged() {
  if (sw_->isOn()) {
    showBox(true);
  } else {
    store(false);
    showBox(false);
  }
}

// The switch moved to on when the person turned it, so it has to be set back by code along with
// the box, the stored id and the typed text.
void YRKLTFreePwdSettingViewController::cancelAction() {
  showBox(false);
  store(false);
  sw_->setOn(false, true);
  pwd_->setText("");
}

void YRKLTFreePwdSettingViewController::confirmAction() {
  const std::string password = pwd_->text();
  if (password.empty()) {
    cancelAction();
    return;
  }
  // One check runs at a time. A second tap ends here until checked clears the flag, so a double
  // tap sends a single password to be counted.
  if (checking_) return;
  checking_ = true;
  // The text is already copied, so the field is emptied at once and a new try starts blank.
  pwd_->setText("");
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  // The server checks the login password (and counts the wrong ones); nothing on the device
  // keeps a password to compare with.
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::passwordData(DLUserManagement::sharedPointer()->userId(), password),
                            fnd::Value::dictionary({{"kind", "127"}}));
}

void YRKLTFreePwdSettingViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Replies of other types are none of this page's business and are dropped. The code and text are
  // copied out first, so the jump to the main queue does not need the reply object.
  if (!std::dynamic_pointer_cast<YRKLTInterface207SubType127>(reply)) return;
  const int64_t error = YRKLTRequestData::errorCode(*reply);
  const std::string message = reply->errmsg();
  std::weak_ptr<YRKLTFreePwdSettingViewController> weak = sharedAs<YRKLTFreePwdSettingViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, error, message] {
    if (auto self = weak.lock()) self->checked(error, message);
  });
}

void YRKLTFreePwdSettingViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&, const fnd::Value& param) {
  // The "kind" set in confirmAction comes back in param and tells a failure of the password check
  // from that of another request.
  if (!param.isDictionary() || param.get("kind").stringValue() != "127") return;
  std::weak_ptr<YRKLTFreePwdSettingViewController> weak = sharedAs<YRKLTFreePwdSettingViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    // The code -1 is neither 0 nor 1 and the text is not empty, so checked turns the switch off
    // and shows this text as it stands.
    if (auto self = weak.lock()) self->checked(-1, "网络不给力，请稍后再试");
  });
}

void YRKLTFreePwdSettingViewController::checked(int64_t error, const std::string& message) {
  // Reply and failure both arrive here, and the flag lets only the first outcome through, so one
  // request cannot settle the switch twice or show two alerts.
  if (!checking_) return;
  checking_ = false;
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  // This branch is the only place that stores the user id; any other code clears it.
  if (error == 0) {
    sw_->setOn(true, true);
    showBox(false);
    store(true);
    return;
  }
  sw_->setOn(false, true);
  store(false);
  showBox(false);
  // Code 1 shows the fixed text even when the server sent one of its own. Another code, say 5,
  // shows the server's message, or the fixed text if that message is empty.
  const std::string text = error == 1 || message.empty() ? std::string("对不起，您输入的密码不正确") : message;
  showLotteryAlert("提示", text, "确定", "", [](int64_t) {});
}

}  // namespace yrk
