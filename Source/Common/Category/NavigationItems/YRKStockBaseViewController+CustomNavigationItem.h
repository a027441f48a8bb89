#pragma once
// YRKStockBaseViewController(CustomNavigationItem): the fixed family of navigation-bar items of
// the stock pages. A page calls one set operation per item in its loadUIData; each builds a
// button with its pictures or title, puts it on the page's navigation item and wires it to a
// handler.
//
// Handlers: a page that overrides some derives from CustomNavigationItemHandlers as well as from
// YRKStockBaseViewController and overrides them (an override may call the base's to keep its
// work). A page that does not gets the base handlers. Base handlers that do work: back (pop, then
// close an open More menu (window view 9199) and an open pop view (9888)), message centre (open
// the side menu's left panel), refresh (spin 5 seconds), search (present the search page in a new
// navigation controller), new search (present the stock-code keypad page likewise), trade (switch
// the root tab bar to tab 3), edit (push the self-stock edit page), owner search (present the
// people search). The others are empty hooks.
//
// Themes: every button picture that goes through the common right-item step is tinted with
// colour 203 and tinted again on every theme change (a theme callback of the page under the
// button's description, so setting an item again replaces its callback); back, message entry,
// setting and news-more bind their own callbacks under the operation's name.
//
// Items lists: the platform's navigation item holds one item per side, so the lists of a side
// (buttons and fixed spaces, first item outermost) are kept with the page and shown as one
// container item (rightBarButtonItems / leftBarButtonItems below). A negative fixed space moves
// the items towards the bar's edge, but never past it.
//
// What the shell provides (the side menu, the root tab bar, the advert preview masks, the unread
// message count and red-point registration) comes through CustomNavigationItemServices; without
// services installed those steps do nothing.
//
// Main thread. The refresh steps and the tip's removal run later on the main queue.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class CMCommonTabBarItem;

// A fixed space between bar items (negative widths pull the neighbours together or toward the
// bar's edge).
class CMFixedSpaceBarItem : public ui::BarButtonItem {
  FND_CLASS(CMFixedSpaceBarItem)

 public:
  explicit CMFixedSpaceBarItem(double width) : width_(width) {}
  double width() const { return width_; }
  void setWidth(double width) { width_ = width; }

 private:
  double width_;
};

// The hooks a page may override. The base versions do what the table above says.
class CustomNavigationItemHandlers {
 public:
  virtual ~CustomNavigationItemHandlers() = default;
  using Sender = std::shared_ptr<ui::View>;
  virtual void handleNaviBack(const Sender& sender);
  virtual void handleShowMsgCenter(const Sender& sender);
  virtual void handleSettingBtnPressed(const Sender& sender) {}
  virtual void handleRefreshBtnPressed(const Sender& sender);
  virtual void handleSearchBtnPressed(const Sender& sender);
  virtual void handleOfflinePositionBtnPressed(const Sender& sender) {}
  virtual void handleNewSearchBtnPressed(const Sender& sender);
  virtual void handleOrderBtnPressed(const Sender& sender) {}
  virtual void handleTradeBtnPressed(const Sender& sender);
  virtual void handleEditBtnPressed(const Sender& sender);
  virtual void handleSelectedBtnPressed(const Sender& sender) {}
  virtual void handleMenuBtnPressed(const Sender& sender) {}
  virtual void handleChangeFontBtnPressed(const Sender& sender) {}
  virtual void handleShareMoreBtnPressed(const Sender& sender) {}
  virtual void handleAddBtnPressed(const Sender& sender) {}
  virtual void handleCleanBtnPressed(const Sender& sender) {}
  virtual void handleSendBtnPressed(const Sender& sender) {}
  virtual void handleNewsMoreBtnPressed(const Sender& sender) {}
  virtual void handleOwnerSearch(const Sender& sender);

  // The page these handlers work on (the page itself for a page that derives from this class);
  // set by handlersOf before every call.
  YRKStockBaseViewController* navigationPage() const { return page_; }
  void bindNavigationPage(YRKStockBaseViewController* page) { page_ = page; }

 private:
  YRKStockBaseViewController* page_ = nullptr;
};

// What the items need of the application shell. The defaults of the last three are the real
// ones: the advertisement preview's layer is the key window's view tagged 188888, and the red
// points are the notice manager's (YRKNoticeManager).
class CustomNavigationItemServices {
 public:
  virtual ~CustomNavigationItemServices() = default;
  // Slides the side menu's left panel (the message and account menu) into view.
  virtual void showLeftController(bool animated) {}
  // Selects a tab of the root tab bar (3 is the trade tab).
  virtual void switchTabBarViewCtrlWithIndex(int64_t index) {}
  // Removes the advertisement preview's layer under the navigation bar (with its pictures).
  virtual void removeMaskViewUnderNavigationBar();
  // The number of unread messages (visible children of red point 1).
  virtual int64_t leftMsgCount() const;
  // Hands a red point to the notice manager, which shows and updates it for `type`.
  virtual void registRedPoint(const std::shared_ptr<ui::View>& point, int64_t type);
};

namespace YRKStockBaseViewController_CustomNavigationItem {

inline constexpr uint64_t kRefreshColorID = 201;
inline constexpr uint64_t kRefreshPressedColorID = 202;
inline constexpr uint64_t kItemColorID = 203;
inline constexpr uint64_t kSearchFieldColorID = 504;
inline constexpr int64_t kMoreMenuTag = 9199;
inline constexpr int64_t kPopViewTag = 9888;
inline constexpr int64_t kPublicMsgTipTag = 92292;
inline constexpr double kRefreshSpinSeconds = 5;
inline constexpr double kRefreshEndDelay = 0.5;
inline constexpr double kPublicMsgFixedSeconds = 5;

// Null restores the defaults.
void setServices(std::shared_ptr<CustomNavigationItemServices> services);
std::shared_ptr<CustomNavigationItemServices> services();
inline constexpr int64_t kAdvertisementPreviewMaskTag = 188888;
// The pages the search, owner-search and edit items make by name (a placeholder while none is
// registered); the search page's "searchType" property (0 stocks, 1 people) is set through the
// registered class's property setter.
inline constexpr char kSearchPageName[] = "YRKSearchViewController";
inline constexpr char kSelfStockEditPageName[] = "YRKSelfStockEditViewController";

// --- The items lists of the page's navigation item (see above); any page may use them (the code
// scanner, which is no stock page, puts its back button at the bar's edge with them).
std::vector<ui::BarButtonItemPtr> leftBarButtonItems(ui::ViewController& page);
void setLeftBarButtonItems(ui::ViewController& page, std::vector<ui::BarButtonItemPtr> items);
std::vector<ui::BarButtonItemPtr> rightBarButtonItems(ui::ViewController& page);
void setRightBarButtonItems(ui::ViewController& page, std::vector<ui::BarButtonItemPtr> items);

// The common right-item step: a button gets a theme callback tinting its normal picture with
// colour 203 (run at once); then an item with the view is appended to the right items.
void _addRightBtnItem(YRKStockBaseViewController& page, const std::shared_ptr<ui::View>& view);

// --- The item family.
void setBackBtn(YRKStockBaseViewController& page);
void setMsgEntryToLeft(YRKStockBaseViewController& page);
void setSettingBtnItemToLeft(YRKStockBaseViewController& page);
void setRefreshBtnItem(YRKStockBaseViewController& page);
void setSearchBtnItem(YRKStockBaseViewController& page);
void setOfflinePositionBtnItem(YRKStockBaseViewController& page);
void setNewSearchBtnItem(YRKStockBaseViewController& page);
void setOrderBtnItem(YRKStockBaseViewController& page);
void setTradeBtnItem(YRKStockBaseViewController& page);
void setEditBtnItem(YRKStockBaseViewController& page);
void setSelectBtnItem(YRKStockBaseViewController& page);
void setMenuBtnItem(YRKStockBaseViewController& page);
void setChangeFontBtnItem(YRKStockBaseViewController& page);
void setShareMoreBtnItem(YRKStockBaseViewController& page);
void setAddBtnItem(YRKStockBaseViewController& page);
void setCleanBtnItem(YRKStockBaseViewController& page);
void setSendBtnItem(YRKStockBaseViewController& page);
void setNewsMoreBtnItem(YRKStockBaseViewController& page);
void setSearchSpecialBtnItem(YRKStockBaseViewController& page);
void setTradeSpecialBtnItem(YRKStockBaseViewController& page);
// Only on a screen whose longer side is 736 points: an empty item and a fixed space of -15 as
// the whole right side.
void setNullBtn(YRKStockBaseViewController& page);
void setOwnerSearchView(YRKStockBaseViewController& page);

// --- Refresh animation: disable the refresh button and spin on it / enable it and stop 0.5 s
// later; both only while the page is visible and has a refresh button.
void startRefreshAnimation(YRKStockBaseViewController& page);
void endRefreshAnimation(YRKStockBaseViewController& page);

// --- Public messages over the navigation bar (only on pages with the message-centre entry).
void showPublicMsgViewWithAnimation(YRKStockBaseViewController& page, bool animated, double showTime);
void foo(YRKStockBaseViewController& page, const std::shared_ptr<ui::View>& sender);

// The handlers the page's buttons call: the page's own when it derives from
// CustomNavigationItemHandlers, else the base ones.
CustomNavigationItemHandlers& handlersOf(YRKStockBaseViewController& page);

}  // namespace YRKStockBaseViewController_CustomNavigationItem

}  // namespace yrk
