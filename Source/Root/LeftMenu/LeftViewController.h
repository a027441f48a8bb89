#pragma once
// LeftViewController: the panel the side-menu container uncovers at the left of the root page.
//
// What it shows, over a vertical gradient of theme colours 2101 (top) and 2102 (bottom) with two
// translucent sine waves (CMWaveView, base line 180, phases 33.6 and 4.7):
//   - the header (200 high, in the list's header): logged out, the "default_avtor" placeholder
//     centred at (width / 2, 100) over "登录 / 注册 "; logged in, the user's avatar at left 25,
//     the display name beside it, the star level under the name (five 16-point stars, spacing
//     5, in a band 100 × 18), the coin line "%.2f 币" (the number at 17 points) with an arrow,
//     and the VIP badge at the avatar's lower right for VIP users. A white ring (opacity 0.3)
//     circles the avatar.
//   - the list (rows 55 high; width = 0.8 × the view's width): icon and title of each entry of
//     the downloaded left-menu configuration, or of the three built-in entries
//     (YRKLeftMenuEntries.h); an entry with a "countid" has a red point of that type under the
//     menu button's red point (type 1). Every row keeps its own cell ("<section>-<row>"); a row
//     whose entry changed with a new configuration gets a new cell, so no row shows the entry
//     it had before.
//   - the footer (50 high, three equal columns): "设置" (close, operation 1172, push the settings
//     page), "换肤" (operation 20227, switch between the dark and the light theme), "客服"
//     (operation 20228, close, the customer-service chat page in the in-app browser, no token).
//
// A row tap closes the menu; an entry with a "countid" hides its red point, resets what the
// id stands for (20105 the WebSocket module's red-point count, 20225 its red-point version,
// 20256 the push history) and records the id as user operation; then a non-empty "callurl" goes
// to the in-app browser's redirect entry. A tap on the header opens the personal centre
// (operation 1243) or the login page (1320, popped again on success); a tap on the avatar of a
// logged-in user offers "拍照" / "从手机相册选取" (operation 1342) and uploads the picked picture
// (100 × 100) to user management; the new avatar and "头像上传成功！" show only while the page
// that showed the upload's HUD is still the visible one.
//
// Refreshes: every appearance (entries, header, and, logged in, the coin balance and level
// asked of user management), "DLUserManagement_UpdateUserProfileNotification" (header),
// "YRKAccountDataModule_UserLoginSuccessNotification" (header, moved to the main queue, only
// while the menu shows); "YRKDodEdarAudioNotification" closes the menu while it is visible. A
// theme switch re-colours the gradient, and reloads the list while the menu shows. Pulling the
// list moves the waves' base line with it (180 − the content offset).
//
// The menu is the side-menu container's child page: closing it means the container's
// showRootController, animated; isShowLeftView is the container's. The container puts the
// menu's view in and out of its own without appearance calls: the menu takes its view still
// being in a window one turn after it arrived there for an appearance (viewWillAppear, when it
// comes, counts once). Everything the menu asks of other subsystems goes through
// YRKLeftMenuServices.
//
// Tests reach the parts through the accessors below and drive it with ui::test (the footer
// buttons carry the identifiers "LeftMenuSetting", "LeftMenuSkin", "LeftMenuService"; the
// header "LeftMenuHeader", the avatar "LeftMenuAvatar"). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "CMWaveView.h"
#include "Graphics/AttributedString.h"
#include "SMSideMenuController.h"
#include "StarLevelViews.h"
#include "UIKit/Button.h"
#include "UIKit/GradientLayer.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TableView.h"
#include "YRKLeftMenuEntries.h"
#include "YRKLeftMenuServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class LeftViewController : public CMViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate,
                           public SMSideMenuIntroducing {
  FND_CLASS(LeftViewController)

 public:
  static constexpr double kFooterH = 50;
  static constexpr double kHeaderH = 200;
  static constexpr double kRowH = 55;
  static constexpr double kAvatarSide = 70;
  static constexpr double kWaveBase = 180;
  // The star control takes a band 18 high under the name; its stars are 16 high, centred in
  // the band, so that five of them with spacing 5 fit its width of 100.
  static constexpr double kStarBandH = 18;
  static constexpr double kStarSide = 16;
  static constexpr int64_t kIconTag = 1231;
  static constexpr int64_t kTitleTag = 1222;
  static constexpr int64_t kMenuButtonRedPoint = 1;
  static constexpr uint64_t kIntroduceKey = 6;
  static constexpr int64_t kSettingOperation = 1172;
  static constexpr int64_t kSkinOperation = 20227;
  static constexpr int64_t kServiceOperation = 20228;
  static constexpr int64_t kPersonalCenterOperation = 1243;
  static constexpr int64_t kLoginOperation = 1320;
  static constexpr int64_t kAvatarOperation = 1342;
  static constexpr int64_t kRpcCountId = 20105;
  static constexpr int64_t kGbrpCountId = 20225;
  static constexpr int64_t kPushHistoryCountId = 20256;
  static constexpr char kLoginPrompt[] = "登录 / 注册 ";

  // --- Hooks and life cycle
  void initExtendedData() override;
  void loadView() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void vcStatusBarFrameChange(const fnd::Notification& notification) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void updateLayout() override;
  ~LeftViewController() override;

  // --- Actions
  void showIndtroView() override;
  void handleLoginBtn();
  void handleChangeAvtor();
  void handleUserLogin();
  void hdGoToAudio();
  void handleSetting();
  void handleChangeSkin();
  void handleService();
  // The picker's answer: the picture is uploaded (see above).
  void didPickAvatarImage(const gfx::Image& image);

  // --- List
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowH; }
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  // --- Text of the coin line: "%.2f 币", the number at 17 points, the rest at 12.
  static gfx::AttributedString coinLine(double coins);

  // --- Parts
  double width() const { return width_; }
  double footerH() const { return footerH_; }
  const std::vector<YRKLeftMenuEntry>& config() const { return config_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CMWaveView>& wave1() const { return wave1_; }
  const std::shared_ptr<CMWaveView>& wave2() const { return wave2_; }
  const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }
  const std::shared_ptr<ui::View>& tableHeader() const { return tableHeader_; }
  const std::shared_ptr<ui::Button>& avtor() const { return avtor_; }
  const std::shared_ptr<ui::ShapeLayer>& circleLy() const { return circleLy_; }
  const std::shared_ptr<ui::Label>& lbName() const { return lbName_; }
  const std::shared_ptr<StarLevelView>& starLevelViewCell() const { return starLevelViewCell_; }
  const std::shared_ptr<ui::Label>& lbHVb() const { return lbHVb_; }
  const std::shared_ptr<ui::ImageView>& arrowImg() const { return arrowImg_; }
  const std::shared_ptr<ui::ImageView>& vipView() const { return vipView_; }
  const std::shared_ptr<ui::View>& footer() const { return footer_; }

 private:
  void _renderBgView();
  void _renderTableView();
  void _renderFooterView();
  void _drawAvtorCircle();
  void _refreshView();
  void _refreshBiLabel();
  void updateFooterPos();
  void reloadConfig();
  // What every appearance does (see above), once per appearance: the side-menu container
  // inserts the menu's view without telling the menu, so the view's arrival in a window counts
  // as an appearance as well as viewWillAppear.
  void menuWillAppear();
  void menuWillDisappear();
  // The side-menu container holding the menu; null when there is none.
  std::shared_ptr<SMSideMenuController> sideMenu() const;
  bool isShowLeftView() const;
  void closeMenu();
  void pushNamedPage(const char* className);
  void pushLoginPage();

  double width_ = 0;
  double footerH_ = kFooterH;
  std::vector<YRKLeftMenuEntry> config_;
  YRKLeftMenuSettings settings_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CMWaveView> wave1_, wave2_;
  std::shared_ptr<ui::GradientLayer> gradientLayer_;
  std::shared_ptr<ui::View> tableHeader_;
  std::shared_ptr<ui::Button> avtor_;
  std::shared_ptr<ui::ShapeLayer> circleLy_;
  std::shared_ptr<ui::Label> lbName_;
  std::shared_ptr<StarLevelView> starLevelViewCell_;
  std::shared_ptr<ui::Label> lbHVb_;
  std::shared_ptr<ui::ImageView> arrowImg_;
  std::shared_ptr<ui::ImageView> vipView_;
  std::shared_ptr<ui::View> footer_;
  std::shared_ptr<fnd::Object> audioObserver_;
  bool appearing_ = false;
};

// Registers LeftViewController, the settings, about and grouped menu pages, and the stand-ins of
// the other pages it opens, by name.
void registerLeftMenuClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
