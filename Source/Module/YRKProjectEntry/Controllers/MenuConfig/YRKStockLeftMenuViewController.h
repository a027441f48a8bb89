#pragma once
// YRKStockLeftMenuViewController: the grouped left-menu design, a second left menu whose groups
// come from the grouped menu configuration ("/wap/data/mobileconfig/menu/ios_menu_840.json" on
// the news server, fetched with the client's "httpyrk" header; a dictionary or an array whose
// first element is it; its "data" is the configuration kept).
//
// What it shows, on RGB (38, 45, 56): a scroll view (the view narrowed by 45 and shortened by
// 44) with the header — the portrait (84 × 84, centred, top 41) under a 100 × 120 button that
// opens the personal centre when logged in, the name ("游客" logged out, else the display name,
// centred) with the "详细" tag at its right, and logged out the "登录" button (260 × 47, 44 below
// the name); logged in, in its place the "我的澄光币" row and the level's stars (200 × 18, from the
// middle, 10 below the name) — and from y 260 the groups: a black strip 30 high with the group
// title (RGB 0, 172, 249) when "nodename" is not empty, then one 44-point row per item (20 × 20
// icon at left 25, white 18-point title, black line at the bottom). Under the scroll view, a bar
// 44 high with the settings button (left 20) and the about button (left = bar width − 35), both
// sized to their pictures. On the page itself two 50 × 50 buttons: red at (20, 40) shows the
// market server address in use, green at (20, 100) opens quote list page kind 10.
//
// Configuration: each appearance takes the cached configuration ("LeftMenuSetting" in
// Documents, a keyed archive of "data"); with none cached it downloads the document on the
// global high-priority queue, checks it (YRKMenuConfigGuard::groupedConfig: only calltype 0/1
// with a function number and 3/4 with an allowed web address are kept), caches it and shows it
// on the main queue. A failed download, or a malformed document, leaves the list as it was and
// nothing cached; the next appearance tries again.
//
// Taps: an item of calltype 0 or 1 closes the menu and jumps to the function number; 3 or 4
// opens the address in the system browser (both through YRKMenuJumps). Settings and about close
// the menu (not animated) and push the pages registered as "YRKStockSettingViewController" and
// "YRKAboutViewController"; "登录" closes it and pushes the log-in page, which goes again once the
// log-in succeeds; the portrait (logged in) and the coin row push "YRKPersonalCenterViewController"
// (operation 1243) and "YRKMyLumenCoinViewController" (operation 1176).
//
// The menu lives in a side-menu container (closing it = showRootController of its parent);
// pushes go through `pushPage` (default: the project context's current navigation
// controller, animated). Main thread only, except the download.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "StarLevelViews.h"
#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "YRKMenuConfigGuard.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKStockLeftMenuViewController : public CMViewController {
  FND_CLASS(YRKStockLeftMenuViewController)

 public:
  static constexpr char kGroupedMenuPath[] = "/wap/data/mobileconfig/menu/ios_menu_840.json";
  static constexpr char kCacheFileName[] = "LeftMenuSetting";
  static constexpr double kListTop = 260;
  static constexpr double kRowH = 44;
  static constexpr double kStripH = 30;
  static constexpr double kBarH = 44;
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(38, 45, 56);
  static constexpr gfx::Color kGroupTitle = gfx::Color::fromRGB(0, 172, 249);

  ~YRKStockLeftMenuViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void updateLayout() override;

  // --- LeftMenuSetting
  static std::string _getLeftMenuSettingPath();
  static fnd::Value getLeftMenuSetting();
  static bool cacheLeftMenuSetting(const fnd::Value& data);
  // The checked "data" of a grouped menu document; absent (with `error`) when it is not usable.
  static std::optional<fnd::Value> groupedConfigFromDocument(const fnd::Value& document,
                                                             const YRKMenuConfigGuard::Policy& policy,
                                                             std::string* error = nullptr);

  void loadListView();
  void handleListItemPressedWithItem(const fnd::Value& item);
  void handleSetting();
  void handleAbout();
  void handleLogin();
  void handlePortrait();
  void handleCoin();
  void handleShowServer();
  void handleOpenQuoteList();

  static constexpr int64_t kPersonalCenterOperation = 1243;
  static constexpr int64_t kCoinOperation = 1176;
  static constexpr int32_t kQuoteListKind = 10;

  const fnd::Value& configDic() const { return configDic_; }
  void setConfigDic(const fnd::Value& config) { configDic_ = config; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  // Rows of the list in order: a group strip is "# <title>", an item its "menuname".
  std::vector<std::string> listTexts() const { return listTexts_; }

  // Tests and the program replace these.
  std::function<bool()> isLogin;
  std::function<std::string()> displayName;
  std::function<void(const ui::ViewControllerPtr&)> pushPage;
  std::function<int64_t()> userLevel;
  std::function<void(int64_t)> recordOperation;
  std::function<std::string()> marketServerAddr;
  std::function<void(int32_t)> openQuoteList;
  YRKMenuConfigGuard::Policy policy = YRKMenuConfigGuard::Policy::fromConfiguration();
  std::string newsServer;

 private:
  void _renderView();
  ui::ViewPtr _renderListCellWithLabelText(const std::string& text);
  ui::ViewPtr _renderListCellWithNodeItem(const fnd::Value& item, double y);
  void renderBar();
  void renderDebugButtons();
  void closeMenu(bool animated);
  void pushNamed(const char* className);

  fnd::Value configDic_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> portrait_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Button> loginButton_;
  std::shared_ptr<ui::Label> detailLabel_;
  std::shared_ptr<ui::Button> portraitButton_;
  ui::ViewPtr coinRow_;
  std::shared_ptr<StarLevelView> stars_;
  std::vector<ui::ViewPtr> listViews_;
  std::vector<std::string> listTexts_;
  bool downloading_ = false;
};

// Registers the grouped menu page by name.
void registerMenuConfigClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
