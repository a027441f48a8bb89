/*
 * Draws the settings list, the refresh-rate sliders and the clear-data list, and passes what the
 * user changes to YRKAppContext, YRKSettingsServices or YRKClearData. On the main list the section
 * and row numbers tie everything together: they select the text, the accessory, the switch handler
 * and the tap action, so moving a row means changing all of these. Main-list cells are built once
 * and kept until a theme change empties the cache. Callbacks that need a page hold it weakly and
 * check that it still exists.
 */
#include "YRKStockSettingViewController.h"

#include <cmath>
#include <cstdio>

#include "Foundation/ClassRegistry.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Toast.h"
#include "YRKAboutViewController.h"
#include "YRKAppContext.h"
#include "YRKClearData.h"
#include "YRKLoginCallbackPage.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKSettingsServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKThemeRows.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace stock_setting_detail {

// Indexed by section and paired with kTexts. Section 4 keeps its entry while logged out; it is
// hidden only by the section count that numberOfSectionsInTableView returns.
constexpr int64_t kRowsPerSection[] = {2, 3, 3, 5, 1};
// Each inner array is five wide, so shorter sections end in null pointers. A row must be held
// below kRowsPerSection before its text is read, as cellForRowAtIndexPath does by clamping.
constexpr const char* kTexts[][5] = {
    {"自选股页面显示推荐主播", "分时页面显示推荐主播"},
    {"刷新频率", "自选股云同步", "切换主题"},
    {"自动锁屏设置", "数据清除", "仅在Wi-Fi环境展示用户头像"},
    {"评分", "关于", "分组菜单", "消息中心", "公共与预警消息"},
    {"退出账号"},
};

// Pages of other modules that only these rows offer, made by their registered names.
void pushNamedPage(ui::NavigationController* nav, const char* className, const char* title) {
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(className);
  // Without a navigation controller or a page of that name the tap has no effect. A null title
  // leaves the title to the page itself.
  if (!nav || !page) return;
  if (title) page->setTitle(title);
  nav->pushViewController(page, true);
}
// The position is the type handed to synchronousSelfStock, and kSyncTexts is indexed by it too, so
// both tables must keep the same order.
constexpr const char* kSyncChoices[] = {"本地自选股覆盖云端自选股", "云端自选股覆盖本地自选股", "云端自选股和本地自选股合并"};
// The second index is the outcome: 0 for the failure text, 1 for the success text.
constexpr const char* kSyncTexts[][2] = {
    {"本地覆盖云端自选股失败", "本地覆盖云端自选股成功"},
    {"云端覆盖本地自选股失败", "云端覆盖本地自选股成功"},
    {"本地和云端自选股合并失败", "本地和云端自选股合并成功"},
};
constexpr gfx::Color kThemeNameGrey = gfx::Color::fromRGB(170, 170, 170);

// With isDisclosureRow this splits sections 0 to 3 completely: each of their rows is in exactly
// one of the two sets. The logout row, section 4, is in neither, so it gets no switch and no arrow
// but can still be selected.
bool isSwitchRow(int64_t section, int64_t row) {
  return (section == 0) || (section == 1 && row == 1) || (section == 2 && row != 1);
}

bool isDisclosureRow(int64_t section, int64_t row) {
  return (section == 1 && row != 1) || (section == 2 && row == 1) || section == 3;
}

// The label starts at a quarter of the cell and is two thirds of the page wide, less 10. With both
// widths at 360 it starts at 90, is 230 wide and ends at 320, which leaves 40 points at the right
// for the disclosure arrow.
std::shared_ptr<ui::Label> rightLabel(double cellWidth, double pageWidth, double height, double fontSize,
                                      gfx::Color color, const std::string& text) {
  return ui::makeLabel({cellWidth * 0.25, 0, pageWidth * 2 / 3 - 10, height}, gfx::Font::systemFont(fontSize), color,
                       text, gfx::TextAlignment::Right);
}

std::string currentThemeName() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->themeName() : std::string();
}

}  // namespace stock_setting_detail

namespace SSD = stock_setting_detail;

// --- YRKStockSettingViewController

YRKStockSettingViewController::~YRKStockSettingViewController() { YRKThemeRows::unbindList(mainTable_); }

void YRKStockSettingViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("系统设置");
}

void YRKStockSettingViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  mainTable_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  mainTable_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  mainTable_->setBackgroundColor(YRKThemeRows::current().background);
  mainTable_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // shared_from_this needs a page that is already owned by a shared_ptr, so this cannot move into
  // a constructor. The destructor undoes the binding with unbindList.
  YRKThemeRows::bindList(*mainTable_, shared_from_this());
  view()->addSubview(mainTable_);
}

// The login flag is read at each query, so the logout section comes or goes the next time the
// table asks for its sections.
int64_t YRKStockSettingViewController::numberOfSectionsInTableView(ui::TableView&) {
  return YRKSettingsServices::shared().isLogin() ? 5 : 4;
}

int64_t YRKStockSettingViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section >= 0 && section < 5 ? SSD::kRowsPerSection[section] : 0;
}

std::optional<double> YRKStockSettingViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKThemeRows::current().rowHeight;
}

ui::ViewPtr YRKStockSettingViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  auto v = std::make_shared<ui::View>(gfx::Rect{0, 0, view()->bounds().width(), 15});
  v->setBackgroundColor(gfx::Color::clear());
  return v;
}

std::optional<double> YRKStockSettingViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 20.0 : 0.0;
}

// Only section 0 has a footer; the others return null here and a height of 0 from
// heightForFooterInSection, and the two must agree.
ui::ViewPtr YRKStockSettingViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (section != 0) return nullptr;
  auto footer = std::make_shared<ui::Label>(gfx::Rect{0, 0, view()->bounds().width(), 20});
  footer->setText(kFooterText);
  footer->setFont(gfx::Font::systemFont(12));
  footer->setTextColor(gfx::Color::black());
  footer->setBackgroundColor(gfx::Color::clear());
  return footer;
}

// Builds the switch for one row and routes its changes to that row's handler. The state is set
// before the handler is attached, so building a row cannot trigger a write to the preferences.
std::shared_ptr<ui::Switch> YRKStockSettingViewController::makeSwitch(const ui::IndexPath& ip, bool on) {
  auto sw = std::make_shared<ui::Switch>(gfx::Rect{view()->bounds().width() - 65, 5, 0, 0});
  sw->setOn(on);
  sw->setIdentifier("Setting-" + std::to_string(ip.section) + "-" + std::to_string(ip.row));
  // The page owns its cells, and through them the switches, so a strong pointer in the handler
  // would form a cycle and the page's destructor would never run.
  std::weak_ptr<YRKStockSettingViewController> weak = sharedAs<YRKStockSettingViewController>();
  // Section and row are packed into one number, for example section 2, row 2 gives 22. This stays
  // unique while no section has more than ten rows.
  const int64_t key = ip.section * 10 + ip.row;
  sw->addTarget(
      [weak, key](ui::Control& control, const ui::Event*) {
        auto page = weak.lock();
        auto* s = dynamic_cast<ui::Switch*>(&control);
        if (!page || !s) return;
        switch (key) {
          case 0: page->handleSwitchViewAccount(*s); break;
          case 1: page->handleSwitchMinuteRB(*s); break;
          case 11: page->handleSwitch11ValueChanged(*s); break;
          // The digits in the handler names are not the row's key: key 20 goes to
          // handleSwitch00ValueChanged and key 22 to handleSwitch02ValueChanged. Go by the key
          // when adding a row.
          case 20: page->handleSwitch00ValueChanged(*s); break;
          case 22: page->handleSwitch02ValueChanged(*s); break;
          default: break;
        }
      },
      ui::ControlEvents::ValueChanged);
  return sw;
}

ui::TableViewCellPtr YRKStockSettingViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  const int64_t section = std::clamp<int64_t>(ip.section, 0, 4);
  // An index path outside the table is pulled to the nearest valid row: section 2, row 9 becomes
  // section 2, row 2. The lookups below rely on this for their bounds.
  const int64_t row = std::clamp<int64_t>(ip.row, 0, SSD::kRowsPerSection[section] - 1);
  // Both vectors get their full size before a reference to the slot is taken, so no later growth
  // in this method can leave that reference dangling.
  if (cells_.size() < 5) cells_.resize(5);
  auto& sectionCells = cells_[size_t(section)];
  if (sectionCells.size() < size_t(SSD::kRowsPerSection[section])) sectionCells.resize(size_t(SSD::kRowsPerSection[section]));
  auto& cell = sectionCells[size_t(row)];
  // The cell is built on the first request and handed back on later ones. Switch states, the
  // version text and the metrics are read only in this block; the theme name is refreshed below
  // it.
  if (!cell) {
    const auto metrics = YRKThemeRows::current();
    const double screenWidth = ui::Screen::main().bounds().width();
    const double pageWidth = view()->bounds().width();
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                               std::to_string(section) + "-" + std::to_string(row));
    cell->textLabel()->setText(SSD::kTexts[section][row]);
    cell->setSelectionStyle(SSD::isSwitchRow(section, row) ? ui::TableViewCellSelectionStyle::None
                                                           : ui::TableViewCellSelectionStyle::Default);
    YRKThemeRows::decorate(*cell, metrics, screenWidth, row == 0, row == SSD::kRowsPerSection[section] - 1, 15);
    if (SSD::isDisclosureRow(section, row)) {
      cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
      YRKThemeRows::addDisclosureIndicator(*cell, metrics, screenWidth);
    }
    auto& context = YRKAppContext::sharedInstance();
    auto& services = YRKSettingsServices::shared();
    if (SSD::isSwitchRow(section, row)) {
      bool on = false;
      if (section == 0) on = row == 0 ? context.showTjZhuBo() : context.showMinuteRB();
      if (section == 2) on = row == 0 ? context.autoLockDevice() : context.showUserPhotoInWiFi();
      if (section == 1) {
        const auto last = context.lastUserName();
        // The preference counts only for the user it was last used with. If the last user was "a"
        // and "b" is logged in, the switch shows off even with the preference on. The test of last
        // must come before it is dereferenced.
        on = services.isLogin() && last && *last == services.userName() && context.autoSyncSelfStockList();
      }
      auto sw = makeSwitch({section, row}, on);
      // Kept weakly, as the cell owns the switch; syncSheetChose uses it to turn the switch back
      // when the sheet is cancelled.
      if (section == 1) syncSwitch_ = sw;
      cell->contentView()->addSubview(sw);
    }
    if (section == 1 && row == 2) {
      auto label = SSD::rightLabel(cell->frame().width(), pageWidth, metrics.rowHeight, metrics.fontSize,
                                   SSD::kThemeNameGrey, SSD::currentThemeName());
      themeLabel_ = label;
      cell->contentView()->addSubview(label);
    }
    if (section == 3 && row == 1) {
      cell->contentView()->addSubview(SSD::rightLabel(cell->frame().width(), pageWidth, metrics.rowHeight,
                                                      metrics.fontSize, metrics.text,
                                                      YRKAboutViewController::versionText()));
    }
  }
  // This stands outside the building block so that a kept cell also shows the current theme name.
  // It runs for whichever row is requested, and does nothing until the theme row has been built.
  if (auto label = themeLabel_.lock()) label->setText(SSD::currentThemeName());
  return cell;
}

void YRKStockSettingViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, false);
  auto nav = navigationController();
  // The same packing as in makeSwitch. Switch rows have no case here, so a tap beside a switch
  // changes nothing.
  const int64_t key = ip.section * 10 + ip.row;
  switch (key) {
    case 10:
      if (nav) nav->pushViewController(CMViewController::create<YRKRefreshRateSettingViewController>(), true);
      break;
    case 12:
      showThemeSheet();
      break;
    case 21:
      if (nav) nav->pushViewController(CMViewController::create<YRKClearDataViewController>(), true);
      break;
    case 30:
      YRKSettingsServices::shared().redirectToAppStore();
      break;
    case 31:
      if (nav) nav->pushViewController(CMViewController::create<YRKAboutViewController>(), true);
      break;
    case 32:
      // The grouped left-menu design: no side menu hosts it, so it is offered here as a page.
      SSD::pushNamedPage(nav.get(), "YRKStockLeftMenuViewController", SSD::kTexts[3][2]);
      break;
    case 33:
      // The message centre by type and the older page of public messages and fired alerts: no
      // other page offers them (the menu and the pushes open the message list).
      SSD::pushNamedPage(nav.get(), "MessageCenterViewController", nullptr);
      break;
    case 34:
      SSD::pushNamedPage(nav.get(), "YRKMessageCenterViewController", nullptr);
      break;
    case 40:
      confirmLogout();
      break;
    default:
      break;
  }
}

void YRKStockSettingViewController::showThemeSheet() {
  auto sheet = ui::AlertController::make("选择皮肤", "", ui::AlertController::Style::ActionSheet);
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel));
  std::weak_ptr<YRKStockSettingViewController> weak = sharedAs<YRKStockSettingViewController>();
  const auto& names = YRKUIThemeManger::sharedYRKUIThemeManger().themeNames();
  for (size_t i = 0; i < names.size(); ++i) {
    // The index is captured by value because the loop variable is gone when the action runs. It is
    // the position in themeNames, and changeThemeWithIndex receives that same position.
    sheet->addAction(ui::AlertAction::make(names[i], ui::AlertAction::Style::Default, [weak, i](ui::AlertAction&) {
      auto page = weak.lock();
      if (!page) return;
      YRKSettingsServices::shared().addOperationItem(20117);
      YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(i);
      // The rows take the new theme's colours: they are built again.
      page->cells_.clear();
      // The cache must be empty before reloadData, since cellForRowAtIndexPath returns any cell it
      // still holds. The table's own background is not part of a cell and is set separately.
      if (page->mainTable_) {
        page->mainTable_->setBackgroundColor(YRKThemeRows::current().background);
        page->mainTable_->reloadData();
      }
    }));
  }
  presentViewController(sheet, true);
}

void YRKStockSettingViewController::handleSwitchViewAccount(ui::Switch& sender) {
  YRKAppContext::sharedInstance().setShowTjZhuBo(sender.isOn());
  auto& services = YRKSettingsServices::shared();
  services.setHomeHotVersion("0");
  services.addOperationItem(sender.isOn() ? 20268 : 20269);
}

void YRKStockSettingViewController::handleSwitchMinuteRB(ui::Switch& sender) {
  YRKAppContext::sharedInstance().setShowMinuteRB(sender.isOn());
}

void YRKStockSettingViewController::handleSwitch00ValueChanged(ui::Switch& sender) {
  YRKAppContext::sharedInstance().setAutoLockDevice(sender.isOn());
}

void YRKStockSettingViewController::handleSwitch02ValueChanged(ui::Switch& sender) {
  YRKAppContext::sharedInstance().setShowUserPhotoInWiFi(sender.isOn());
}

void YRKStockSettingViewController::handleSwitch11ValueChanged(ui::Switch& sender) {
  // The login test comes before the on/off test, so a logged-out user never changes the stored
  // preference here, whichever way the switch was moved.
  if (!YRKSettingsServices::shared().isLogin()) {
    sender.setOn(false);
    askToLogin();
    return;
  }
  // Switching off is stored at once. Switching on stores nothing yet: the preference is written in
  // syncSheetChose, after the user has picked a kind.
  if (!sender.isOn()) {
    YRKAppContext::sharedInstance().setAutoSyncSelfStockList(false);
    return;
  }
  showSyncSheet();
}

void YRKStockSettingViewController::askToLogin() {
  auto alert = UIAlertView_Util::initWithTitle("提示", kSyncLoginMessage, "取消", "确定");
  std::weak_ptr<YRKStockSettingViewController> weak = sharedAs<YRKStockSettingViewController>();
  UIAlertView_Util::showWithCompletion(alert, [weak](int64_t index) {
    auto page = weak.lock();
    // Index 0 is "取消" and index 1 is "确定", following the order in which the titles are passed.
    if (!page || index != 1) return;
    auto login = YRKSettingsServices::shared().loginViewController();
    auto nav = page->navigationController();
    if (!login || !nav) return;
    // The callback is bound to the login page itself, so it refers to that page weakly rather than
    // keeping it alive.
    std::weak_ptr<ui::ViewController> weakLogin = login;
    YRKBindLoginCallbacks(login, [weakLogin](const ui::ViewControllerPtr&) {
      auto l = weakLogin.lock();
      if (!l) return;
      // The login page is popped only while it is on top. If it has already left the stack, or
      // another page covers it, popping would remove the wrong page.
      if (auto n = l->navigationController(); n && n->topViewController() == l) n->popViewController(true);
    });
    nav->pushViewController(login, true);
  });
}

void YRKStockSettingViewController::showSyncSheet() {
  auto sheet = ui::AlertController::make("", "", ui::AlertController::Style::ActionSheet);
  std::weak_ptr<YRKStockSettingViewController> weak = sharedAs<YRKStockSettingViewController>();
  for (int64_t type = 0; type < 3; ++type) {
    sheet->addAction(ui::AlertAction::make(SSD::kSyncChoices[type], ui::AlertAction::Style::Default,
                                           [weak, type](ui::AlertAction&) {
                                             if (auto page = weak.lock()) page->syncSheetChose(type);
                                           }));
  }
  // Cancel needs a handler because the switch already stands at on when the sheet opens. The -1
  // makes syncSheetChose store off and move the switch back.
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel, [weak](ui::AlertAction&) {
    if (auto page = weak.lock()) page->syncSheetChose(-1);
  }));
  presentViewController(sheet, true);
}

// Only code 1 selects the failure text: type 1 with code 1 gives "云端覆盖本地自选股失败", while type 1 with
// code 0 or 2 gives the success text. A type outside 0 to 2 gives an empty string.
std::string YRKStockSettingViewController::syncResultText(int64_t type, int64_t code) {
  if (type < 0 || type > 2) return {};
  return SSD::kSyncTexts[type][code == 1 ? 0 : 1];
}

void YRKStockSettingViewController::syncSheetChose(int64_t type) {
  auto& context = YRKAppContext::sharedInstance();
  if (type < 0 || type > 2) {
    context.setAutoSyncSelfStockList(false);
    if (auto sw = syncSwitch_.lock()) sw->setOn(false, true);
    return;
  }
  // The preference records the user's choice, not the outcome: it is stored before the
  // synchronisation starts, and a result of 1 changes only the toast.
  context.setAutoSyncSelfStockList(true);
  // The HUD must exist before the request is made, because the callback may run before
  // synchronousSelfStock returns, as it does with the default services.
  auto hud = ui::ProgressHUD::showHUDAddedTo(*view(), true);
  hud->setLabelText("正在同步");
  std::weak_ptr<ui::ProgressHUD> weakHud = hud;
  // The callback does not use the page, so the result is still toasted after the user has left it;
  // the HUD is hidden only if it still exists.
  YRKSettingsServices::shared().synchronousSelfStock(type, [weakHud, type](int64_t code) {
    if (auto h = weakHud.lock()) h->hide(true);
    ui::ToastCenter::shared().show(syncResultText(type, code));
  });
}

void YRKStockSettingViewController::confirmLogout() {
  auto alert = UIAlertView_Util::initWithTitle("提示", kLogoutMessage, "取消", "确定");
  std::weak_ptr<YRKStockSettingViewController> weak = sharedAs<YRKStockSettingViewController>();
  UIAlertView_Util::showWithCompletion(alert, [weak](int64_t index) {
    if (index != 1) return;
    // The user is cleared before the page is looked up, so a confirmed logout takes effect even if
    // the page has gone. In that case the project context's current navigation controller is
    // unwound instead.
    YRKSettingsServices::shared().clearUserInfo();
    auto page = weak.lock();
    auto nav = page ? page->navigationController() : YRKProjectContext::sharedInstance().currentNavigationViewControler();
    if (nav) nav->popToRootViewController(true);
  });
}

// --- YRKRefreshRateSettingViewController

namespace refresh_rate_detail {

// Ties a row's label to the getter and setter of its preference as member-function pointers, so
// one piece of slider code serves all the rates.
struct Row {
  const char* text;
  int64_t (YRKAppContext::*get)() const;
  void (YRKAppContext::*set)(int64_t);
};

// loadUIData shows the first kRowCount entries, that is three; the fourth can be built only by
// asking _viewItemForRowIndex for index 3. The order is also the row number in the slider
// identifiers.
constexpr Row kRows[] = {
    {"列表刷新频率", &YRKAppContext::refreshRateForStockList, &YRKAppContext::setRefreshRateForStockList},
    {"分时刷新频率", &YRKAppContext::refreshRateForMinutes, &YRKAppContext::setRefreshRateForMinutes},
    {"K线刷新频率", &YRKAppContext::refreshRateForKLine, &YRKAppContext::setRefreshRateForKLine},
    {"首页刷新频率", &YRKAppContext::refreshRateForHomeList, &YRKAppContext::setRefreshRateForHomeList},
};

}  // namespace refresh_rate_detail

void YRKRefreshRateSettingViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("刷新频率");
}

int64_t YRKRefreshRateSettingViewController::storedSeconds(double sliderValue) {
  // Clamping does not remove a NaN, and rounding one gives no usable number, so non-finite input
  // is caught first. Infinity of either sign also gives the minimum, 5.
  if (!std::isfinite(sliderValue)) return int64_t(kMinRate);
  // Clamping comes first, then rounding with halves going up: 14.4 gives 14, 14.5 gives 15, 3
  // gives 5 and 72 gives 60.
  return int64_t(std::lround(std::clamp(sliderValue, kMinRate, kMaxRate)));
}

std::string YRKRefreshRateSettingViewController::shownText(double sliderValue) {
  // Going through storedSeconds keeps the text and the stored value from drifting apart: 14.6 is
  // shown as "15秒" and stored as 15.
  return std::to_string(storedSeconds(sliderValue)) + "秒";
}

void YRKRefreshRateSettingViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  scroll_ = std::make_shared<ui::ScrollView>(view()->bounds());
  scroll_->setAlwaysBounceVertical(true);
  scroll_->setBackgroundColor(YRKThemeRows::current().background);
  view()->addSubview(scroll_);
  double y = 15;
  for (int64_t row = 0; row < kRowCount; ++row) {
    auto item = _viewItemForRowIndex(row);
    // Items are built at y 0 and moved into place here, each starting where the previous one ends.
    // With a row height of 44 they start at 15, 59 and 103.
    item->setFrame({0, y, item->frame().width(), item->frame().height()});
    scroll_->addSubview(item);
    y += item->frame().height();
  }
  // Each slider reports once, so that the rows show the stored values.
  for (int64_t row = 0; row < kRowCount; ++row) sliderChanged(row);
}

// Builds one row and records its slider and value label under the index, which is how
// sliderChanged finds them later. The caller positions the returned view.
ui::ViewPtr YRKRefreshRateSettingViewController::_viewItemForRowIndex(int64_t index) {
  namespace R = refresh_rate_detail;
  // The upper limit is the last entry of kRows, not the last row shown, so index 3 is accepted and
  // index 9 is treated as 3.
  index = std::clamp<int64_t>(index, 0, 3);
  const auto metrics = YRKThemeRows::current();
  const double w = view()->bounds().width();
  const double h = metrics.rowHeight;
  auto item = std::make_shared<ui::View>(gfx::Rect{0, 0, w, h});
  item->setBackgroundColor(metrics.cell);
  auto name = std::make_shared<ui::Label>(gfx::Rect{10, 0, 120, h});
  name->setText(R::kRows[index].text);
  name->setFont(gfx::Font::systemFont(metrics.fontSize));
  name->setTextColor(gfx::Color::black());
  name->setBackgroundColor(gfx::Color::clear());
  item->addSubview(name);
  auto value = std::make_shared<ui::Label>(gfx::Rect{w - 50, 0, 45, h});
  // A first text only; the sliderChanged call at the end of loadUIData replaces it with the stored
  // value.
  value->setText("5秒");
  value->setFont(gfx::Font::systemFont(metrics.fontSize));
  value->setTextColor(gfx::Color::black());
  value->setBackgroundColor(gfx::Color::clear());
  item->addSubview(value);
  auto slider = std::make_shared<ui::Slider>(gfx::Rect{130, 5, 120, 30});
  // The range is set before the value, so the stored rate is placed on a scale that already runs
  // from 5 to 60.
  slider->setMinimumValue(kMinRate);
  slider->setMaximumValue(kMaxRate);
  slider->setValue(double((YRKAppContext::sharedInstance().*R::kRows[index].get)()));
  slider->setIdentifier("RefreshRate-" + std::to_string(index));
  // The page keeps the slider in sliders_, so the handler must not own the page in return.
  std::weak_ptr<YRKRefreshRateSettingViewController> weak = sharedAs<YRKRefreshRateSettingViewController>();
  slider->addTarget(
      [weak, index](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->sliderChanged(index);
      },
      ui::ControlEvents::ValueChanged);
  item->addSubview(slider);
  if (index == 0) item->addSubview(YRKThemeRows::line({0, 0, w, 0.5}, metrics.separator));
  // The last row shown, index 2, closes the group with a line from the left edge; the others start
  // theirs 10 points in.
  const double x = index == kRowCount - 1 ? 0 : 10;
  item->addSubview(YRKThemeRows::line({x, h - 0.5, w, 0.5}, metrics.separator));
  // The vectors grow on demand, so rows can be built in any order. Building row 3 first leaves
  // slots 0 to 2 null, and sliderChanged skips such rows. Both vectors must grow together, as one
  // index serves both.
  if (size_t(index) >= sliders_.size()) {
    sliders_.resize(size_t(index) + 1);
    values_.resize(size_t(index) + 1);
  }
  sliders_[size_t(index)] = slider;
  values_[size_t(index)] = value;
  return item;
}

// Shows and stores the slider's current value. As loadUIData calls it for each shown row, opening
// the page also writes the rates back in range: a stored 3 becomes 5 and a stored 90 becomes 60.
void YRKRefreshRateSettingViewController::sliderChanged(int64_t row) {
  namespace R = refresh_rate_detail;
  auto s = slider(row);
  auto label = valueLabel(row);
  if (!s || !label) return;
  label->setText(shownText(s->value()));
  // The frame is saved before sizeToFit changes it. Only the new width is kept, for instance when
  // "5秒" becomes "15秒"; position and height are restored so that the text stays in line with its
  // row.
  const gfx::Rect f = label->frame();
  label->sizeToFit();
  label->setFrame({f.x(), f.y(), label->frame().width(), f.height()});
  (YRKAppContext::sharedInstance().*R::kRows[row].set)(storedSeconds(s->value()));
}

// Returns null for a negative row, a row past the end or one not built yet, so callers must test
// the result.
std::shared_ptr<ui::Slider> YRKRefreshRateSettingViewController::slider(int64_t row) const {
  return row >= 0 && size_t(row) < sliders_.size() ? sliders_[size_t(row)] : nullptr;
}

std::shared_ptr<ui::Label> YRKRefreshRateSettingViewController::valueLabel(int64_t row) const {
  return row >= 0 && size_t(row) < values_.size() ? values_[size_t(row)] : nullptr;
}

// --- YRKClearDataViewController

YRKClearDataViewController::~YRKClearDataViewController() { YRKThemeRows::unbindList(list_); }

void YRKClearDataViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("清除数据");
}

void YRKClearDataViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  list_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  list_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  list_->setContentInset({20, 0, 0, 0});
  list_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  list_->setBackgroundColor(YRKThemeRows::current().background);
  YRKThemeRows::bindList(*list_, shared_from_this());
  view()->addSubview(list_);
}

std::optional<double> YRKClearDataViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKThemeRows::current().rowHeight;
}

ui::TableViewCellPtr YRKClearDataViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Cells are made anew for each request, so they take the current theme without a cache to empty,
  // unlike those of the main list.
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "");
  cell->textLabel()->setText(YRKClearData::rowText(ip.row));
  YRKThemeRows::decorate(*cell, YRKThemeRows::current(), ui::Screen::main().bounds().width(), ip.row == 0,
                         ip.row == YRKClearData::kRowCount - 1, 10);
  return cell;
}

void YRKClearDataViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, false);
  const int64_t row = ip.row;
  // "确定" stands in the cancel place (index 0).
  auto alert = UIAlertView_Util::initWithTitle("提示", YRKClearData::confirmationMessage(row), "确定", "取消");
  // Only the row number is captured, by value, so a confirmed wipe runs even if this page has been
  // closed in the meantime.
  UIAlertView_Util::showWithCompletion(alert, [row](int64_t index) {
    // Index 0 confirms here, whereas confirmLogout and askToLogin confirm with index 1. Swapping
    // the two button titles without changing this test would make "取消" run the wipe.
    if (index == 0) YRKClearData::run(row);
  });
}

// The about classes are registered from here as well, so one call covers them and the three pages.
// Each page is registered together with its base class, YRKStockBaseViewController.
void registerSettingsClasses(fnd::ClassRegistry& registry) {
  registerAboutClasses(registry);
  registerPageClass<YRKStockSettingViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKRefreshRateSettingViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKClearDataViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk
