#pragma once
// YRKStockBaseViewController: the base of the market, news, message, account and live pages.
// On top of CMViewController it gives every such page:
//
//  - Network state: "NetworkErrNotif" with {"errInfo": text} shows the text in a discreet bar at
//    the bottom of the page, but only on the page the user sees (currentVisibleViewControler of
//    the project context); "NetworkStatusOKNotif" hides the bar, sliding only on the visible page.
//    Both may be posted from any thread; the bar is changed on the main queue.
//  - Theme: the view's background is colour 19 and the current theme styles the navigation bar,
//    in loadUIData and again on every theme change.
//  - The shared tab bar (showTabBar) moved into the page before every appearance, and on request
//    (showIndexMarquee) the page's own index marquee in a 30-point strip above it; bottomHeight
//    is 49 with the tab bar plus 30 with the marquee. In landscape neither is placed.
//  - addMarqueeView: the shared index marquee (上证指数, 创业板指) in a rounded dark box on the
//    left of the navigation bar, running only while the page is on screen.
//  - A title with a drop-down list of choices (hasDropDownView, dropDownViewTitles, a title set
//    before loadUIData): tapping the title toggles a 137 x 175 list under the bar, one 44-point
//    row per choice; a tapped row calls handleTitleViewItemSelectedAtIndex (a hook, empty here);
//    a tap beside the open list closes it. Colours: 433 border, lines and pressed row, 423 panel
//    and pointer fill, 424 row text.
//  - doUserLoginWithCompletion: runs the completion at once (with null) when a user is logged in,
//    else pushes the project context's default log-in page and runs it with the page on which
//    the login completed (the login page stays; popping it is the completion's business).
//  - rotatePortrait: a page pushed while the device was in landscape accepts every orientation,
//    asks for portrait when it appears and clears the flag once it has turned.
//
// What a page sets before loadUIData (in init or initExtendedData): hasDropDownView with
// dropDownViewTitles and a title, showIndexMarquee, showTabBar.
//
// Ready for tests: notificationView() (the bar), customTitleView(), dropDownTitleView(),
// dropDownTitleOverlay(), marqueevcAbvoeTabBar(), marqueeTitleBackView(). Main thread only,
// except the two network notifications.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CMTilePanelView.h"
#include "CMViewController.h"
#include "UIKit/DiscreetNotificationView.h"
#include "YRKMarketDataManagement.h"

namespace ui {
class Button;
class ImageView;
class Label;
class Layer;
class ScrollView;
}  // namespace ui

namespace yrk {

class AdvertisementMarquView;
class DodEdarCarouseView;
class YRKMarqueeViewController;

class YRKStockBaseViewController : public CMViewController, public CMTilePanelViewDelegate {
  FND_CLASS(YRKStockBaseViewController)

 public:
  using LoginCompletion = std::function<void(const std::shared_ptr<fnd::Object>& loginPage)>;

  static constexpr double kTabBarHeight = 49;
  static constexpr double kIndexMarqueeHeight = 30;
  static constexpr double kNavigationBarHeight = 44;
  static constexpr double kStatusBarHeight = 20;
  static constexpr double kDropDownWidth = 137;
  static constexpr double kDropDownHeight = 175;
  static constexpr double kDropDownRowHeight = 44;
  static constexpr double kDropDownInset = 12;

  YRKStockBaseViewController();
  ~YRKStockBaseViewController() override;

  void init() override;

  // --- Life cycle
  void loadUIData() override;
  void loadToolView() override;
  void receiveLowMemoryWarning() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  // --- Orientation
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  bool shouldAutorotate() const override { return rotatePortrait_; }
  // Portrait. (With rotatePortrait the page is about to be turned back to portrait, so portrait
  // is the orientation to present in as well.)
  virtual ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const {
    return ui::InterfaceOrientation::Portrait;
  }
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override { rotatePortrait_ = false; }
  virtual bool gestureRecognizerShouldRecognizeSimultaneously() const { return true; }

  // --- Tool view and marquees
  void setupToolView();
  void showMarquee();
  void hiddenMarquee();
  void addMarqueeView();
  double bottomHeight() const;
  // Screen height less the navigation bar, the status bar and bottomHeight.
  double pageHeight() const;
  std::shared_ptr<ui::View> topTitleView() const { return marqueeTitleBackView_; }

  // --- Title and drop-down list
  void setTitle(std::string title) override;
  const std::string& customTitle() const { return customTitle_; }
  std::shared_ptr<ui::View> customTitleView();
  std::shared_ptr<ui::Label> customTitleLabel() const { return customTitleLabel_; }
  std::shared_ptr<ui::View> arrowIcon() const { return arrowIcon_.lock(); }
  virtual void handleTitleViewPressed(const std::shared_ptr<ui::Button>& sender);
  void setDropDownViewHidden(bool hidden);
  void toggleDropDownViewHidden();
  std::shared_ptr<ui::View> dropDownTitleView();
  std::shared_ptr<ui::Button> dropDownTitleOverlay();
  virtual void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {}
  void cmTilePanelViewDoRenderTileView(CMTilePanelView& panel, const std::shared_ptr<CMTileView>& tile) override;

  // --- Network state
  virtual void networkErrAction(const fnd::Notification& notification);
  virtual void networkStatusOkAction(const fnd::Notification& notification);
  void showNotificationInfo(const std::string& text, bool showActivity, ui::DiscreetPresentationMode mode);

  // --- Log-in
  void doUserLoginWithCompletion(LoginCompletion completion);

  // --- Fields
  bool hasDropDownView() const { return hasDropDownView_; }
  void setHasDropDownView(bool on) { hasDropDownView_ = on; }
  const std::vector<std::string>& dropDownViewTitles() const { return dropDownViewTitles_; }
  void setDropDownViewTitles(std::vector<std::string> titles) { dropDownViewTitles_ = std::move(titles); }
  bool dropDownViewShowOverlay() const { return dropDownViewShowOverlay_; }
  void setDropDownViewShowOverlay(bool on) { dropDownViewShowOverlay_ = on; }
  bool showIndexMarquee() const { return showIndexMarquee_; }
  void setShowIndexMarquee(bool on) { showIndexMarquee_ = on; }
  bool showOtherMarquee() const { return showOtherMarquee_; }
  void setShowOtherMarquee(bool on) { showOtherMarquee_ = on; }
  bool indexMarqueeExist() const { return indexMarqueeExist_; }
  void setIndexMarqueeExist(bool on) { indexMarqueeExist_ = on; }
  bool rotatePortrait() const { return rotatePortrait_; }
  void setRotatePortrait(bool on) { rotatePortrait_ = on; }
  int32_t marquSource() const { return marquSource_; }
  void setMarquSource(int32_t source) { marquSource_ = source; }
  std::shared_ptr<ui::Button> leftMenuButton() const { return leftMenuButton_.lock(); }
  void setLeftMenuButton(const std::shared_ptr<ui::Button>& button) { leftMenuButton_ = button; }
  const std::shared_ptr<ui::DiscreetNotificationView>& notificationView() const { return notificationView_; }
  void setNotificationView(std::shared_ptr<ui::DiscreetNotificationView> view) { notificationView_ = std::move(view); }
  const std::shared_ptr<ui::View>& marqueeTitleBackView() const { return marqueeTitleBackView_; }
  void setMarqueeTitleBackView(std::shared_ptr<ui::View> view) { marqueeTitleBackView_ = std::move(view); }
  std::shared_ptr<AdvertisementMarquView> marquView() const { return marquView_.lock(); }
  void setMarquView(const std::shared_ptr<AdvertisementMarquView>& view) { marquView_ = view; }
  const std::shared_ptr<ui::Button>& refreshBtn() const { return refreshBtn_; }
  void setRefreshBtn(std::shared_ptr<ui::Button> button) { refreshBtn_ = std::move(button); }
  const std::shared_ptr<YRKMarqueeViewController>& marqueevcAbvoeTabBar() const { return marqueevcAbvoeTabBar_; }
  void setMarqueevcAbvoeTabBar(std::shared_ptr<YRKMarqueeViewController> vc) { marqueevcAbvoeTabBar_ = std::move(vc); }
  std::shared_ptr<DodEdarCarouseView> carouseView() const { return carouseView_.lock(); }
  void setCarouseView(const std::shared_ptr<DodEdarCarouseView>& view) { carouseView_ = view; }
  std::shared_ptr<ui::Layer> msgTipLayer() const { return msgTipLayer_.lock(); }
  void setMsgTipLayer(const std::shared_ptr<ui::Layer>& layer) { msgTipLayer_ = layer; }

 private:
  void applyTheme();
  void buildCustomTitleView();
  void buildDropDownTitleView();
  std::shared_ptr<ui::View> rootTabBar() const;

  std::recursive_mutex lazyMutex_;  // the two lazily built views
  std::shared_ptr<ui::View> customTitleView_;
  std::shared_ptr<ui::Label> customTitleLabel_;
  std::string customTitle_;
  std::weak_ptr<ui::View> arrowIcon_;
  bool hasDropDownView_ = false;
  bool dropDownViewShowOverlay_ = false;
  bool showIndexMarquee_ = false;
  bool showOtherMarquee_ = false;
  bool indexMarqueeExist_ = false;
  bool rotatePortrait_ = false;
  int32_t marquSource_ = 0;
  std::weak_ptr<ui::View> dropDownTitleView_;
  std::vector<std::string> dropDownViewTitles_;
  std::weak_ptr<ui::Button> leftMenuButton_;
  std::shared_ptr<ui::DiscreetNotificationView> notificationView_;
  std::weak_ptr<ui::Button> dropDownTitleOverlay_;
  std::shared_ptr<ui::View> marqueeTitleBackView_;
  std::weak_ptr<AdvertisementMarquView> marquView_;
  std::shared_ptr<ui::Button> refreshBtn_;
  std::shared_ptr<YRKMarqueeViewController> marqueevcAbvoeTabBar_;
  std::weak_ptr<DodEdarCarouseView> carouseView_;
  std::weak_ptr<ui::Layer> msgTipLayer_;
};

}  // namespace yrk
