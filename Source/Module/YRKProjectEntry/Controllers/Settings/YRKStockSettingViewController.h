#pragma once
// The settings pages. The preferences live in YRKAppContext (user defaults); the pages read and
// write them, and ask other subsystems through YRKSettingsServices.
//
// YRKStockSettingViewController ("系统设置"), rows by section (section 4 only while logged in):
//   0  "自选股页面显示推荐主播" switch (showTjZhuBo: also resets the home-hot version to "0" and
//      records operation 20268 on / 20269 off), "分时页面显示推荐主播" switch (showMinuteRB);
//      footer "    (关闭后将不能获得云澄提供的优质的服务)"
//   1  "刷新频率" → the refresh-rate page; "自选股云同步" switch; "切换主题" with the theme's
//      name at the right → the theme sheet "选择皮肤" (operation 20117, switch, reload)
//   2  "自动锁屏设置" switch (autoLockDevice); "数据清除" → the clear-data page;
//      "仅在Wi-Fi环境展示用户头像" switch (showUserPhotoInWiFi)
//   3  "评分" → the store page; "关于" with "V<version>" at the right → the about page
//   4  "退出账号": confirmed, clears the user and returns the navigation to its root
// Cloud sync: on only when logged in as the last user with the preference on. Logged out,
// switching it on asks to log in ("设置同步自选股功能需要账号登陆") and the switch goes back off;
// logged in, switching it on offers the three synchronisation kinds (cancel: off again), runs
// the chosen one under the HUD "正在同步" and toasts its result.
//
// YRKRefreshRateSettingViewController ("刷新频率"): three rows (quote lists, minute charts,
// K-line charts), each with a slider from 5 to 60 seconds and the value "%.0f秒" at the right.
// The value stored is the value shown: the slider's value rounded to whole seconds. (Storing it
// truncated would keep 14 while the row shows "15秒".)
//
// YRKClearDataViewController ("清除数据"): four confirmed wipes (see YRKClearData.h).
//
// Switches carry the identifiers "Setting-<section>-<row>", sliders "RefreshRate-<row>".
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/Slider.h"
#include "UIKit/Switch.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace ui {
class AlertController;
class ScrollView;
}  // namespace ui

namespace yrk {

class YRKStockSettingViewController : public YRKStockBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
  FND_CLASS(YRKStockSettingViewController)

 public:
  static constexpr int64_t kThemeSheetTag = 10086;
  static constexpr char kFooterText[] = "    (关闭后将不能获得云澄提供的优质的服务)";
  static constexpr char kLogoutMessage[] = "亲爱的用户，已保存的用户信息将被清除，您确定要退出登录吗？";
  static constexpr char kSyncLoginMessage[] = "设置同步自选股功能需要账号登陆";

  ~YRKStockSettingViewController() override;
  void initExtendedData() override;
  void loadUIData() override;

  // --- List
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 15; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  // --- Switch actions (value changed)
  void handleSwitchViewAccount(ui::Switch& sender);
  void handleSwitchMinuteRB(ui::Switch& sender);
  void handleSwitch11ValueChanged(ui::Switch& sender);
  void handleSwitch00ValueChanged(ui::Switch& sender);
  void handleSwitch02ValueChanged(ui::Switch& sender);

  // The synchronisation kind chosen in the sheet (0-2), or -1 for cancel.
  void syncSheetChose(int64_t type);
  // Texts of the synchronisation result toast: failure for code 1, success otherwise.
  static std::string syncResultText(int64_t type, int64_t code);

  const std::shared_ptr<ui::TableView>& mainTable() const { return mainTable_; }
  std::shared_ptr<ui::Label> themeLabel() const { return themeLabel_.lock(); }
  std::shared_ptr<ui::Switch> syncSwitch() const { return syncSwitch_.lock(); }

 private:
  std::shared_ptr<ui::Switch> makeSwitch(const ui::IndexPath& ip, bool on);
  void showThemeSheet();
  void showSyncSheet();
  void askToLogin();
  void confirmLogout();

  std::shared_ptr<ui::TableView> mainTable_;
  std::weak_ptr<ui::Label> themeLabel_;
  std::weak_ptr<ui::Switch> syncSwitch_;
  std::vector<std::vector<ui::TableViewCellPtr>> cells_;
};

class YRKRefreshRateSettingViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKRefreshRateSettingViewController)

 public:
  static constexpr double kMinRate = 5;
  static constexpr double kMaxRate = 60;
  static constexpr int64_t kRowCount = 3;

  void initExtendedData() override;
  void loadUIData() override;
  // Row 0-3 (3, the home list, is known but not shown).
  ui::ViewPtr _viewItemForRowIndex(int64_t index);

  // The whole seconds stored for a slider value: the value shown, rounded and held in 5...60.
  static int64_t storedSeconds(double sliderValue);
  // The text the row shows for a slider value ("%.0f秒").
  static std::string shownText(double sliderValue);

  std::shared_ptr<ui::Slider> slider(int64_t row) const;
  std::shared_ptr<ui::Label> valueLabel(int64_t row) const;

 private:
  void sliderChanged(int64_t row);

  std::shared_ptr<ui::ScrollView> scroll_;
  std::vector<std::shared_ptr<ui::Slider>> sliders_;
  std::vector<std::shared_ptr<ui::Label>> values_;
};

class YRKClearDataViewController : public YRKStockBaseViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
  FND_CLASS(YRKClearDataViewController)

 public:
  ~YRKClearDataViewController() override;
  void initExtendedData() override;
  void loadUIData() override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 4; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

  const std::shared_ptr<ui::TableView>& list() const { return list_; }

 private:
  std::shared_ptr<ui::TableView> list_;
};

// Registers the three pages by class name (replacing the left menu's stand-in settings page).
void registerSettingsClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
