#pragma once
// The stock page's menus: the "更多" tab's list, the minute page's short and long lists and the
// title menu, and what each entry does.
//
// MinuteMenuEntry: one entry as the pages use it (menutype: its action; menuname; linkurl;
// countid: its usage statistics id; menuflag; imgurl). The day's plan is the news server's
// "/wap/data/mobileconfig/menu/menu_plan801.json" read by MRDMinuteMenuParser into MinuteMenuItem
// records; a list is taken only when it has entries. The plan is kept as a keyed archive in
// "minutemenu.data" of the documents folder, with its day in UTC+8.
//
// YRKMinuteMenuManager (one for the run): the shown security, the plan (loadMenu: in memory, else
// the cached file when it is of today, else a download; a download with at least one entry is
// cached), the built-in lists, and selectMoreMenuButtonAtIndexWithItem, which performs an entry's
// action (pages pushed animated on the current navigation controller, usage statistics with the
// code). Web addresses from the plan (type 13) open in the in-app browser only when they are https
// addresses on the system's own hosts ("TokenHosts"); any other address is not opened, so a page
// from elsewhere never gets the browser's bridge. The share entry shows the share panel over the
// window under a dimming cover (tag 3838238); a tap on the cover or on cancel closes both. Its
// channels send a picture of the stock page on screen: to WeChat with the security's name as the
// title, to Weibo only while the network is reachable, and to the stock-friends composer.
//
// installMinuteMenu makes the stock page's "更多" tab show the K-line more menu in a popover
// under the tab, and the stock page's minute actions overlay share the shown security ("分享好友")
// and put it on the desktop ("添至桌面") through the title menu's entries. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "YRKHTTPDataRequest.h"
#include "MRDMinuteMenuParser.h"
#include "MinuteMenuItem.h"
#include "YRKWebMarketResponseDataBase.h"

namespace ui {
class View;
class ViewController;
}  // namespace ui

namespace yrk {

class YRKPopoverView;
class YRKShareView;
class YRKTrendViewController;

// One entry of a menu as the pages use it: the built-in lists' entries, or a plan's record.
struct MinuteMenuEntry {
  MinuteMenuEntry() = default;
  MinuteMenuEntry(int64_t type, std::string name, int64_t countid, int64_t flag = 1)
      : menutype(type), menuname(std::move(name)), countid(countid), menuflag(flag) {}
  // The record of a plan (texts of another kind read as "").
  static std::shared_ptr<MinuteMenuEntry> fromItem(const MinuteMenuItem& item);

  int64_t menutype = 0;
  std::string menuname;
  std::string linkurl;
  int64_t countid = 0;
  int64_t menuflag = 0;
  std::string imgurl;
};

using MinuteMenuList = std::vector<std::shared_ptr<MinuteMenuEntry>>;

class YRKMinuteMenuManager : public fnd::Object {
  FND_CLASS(YRKMinuteMenuManager)

 public:
  static constexpr char kPlanPath[] = "/wap/data/mobileconfig/menu/menu_plan801.json";
  static constexpr char kPlanFile[] = "minutemenu.data";
  static constexpr int64_t kCoverTag = 3838238;
  static constexpr double kShareHeight = 203.5;
  // The share panel's slide and its cover's fade, in seconds.
  static constexpr double kShareSlide = 0.5;
  static constexpr double kCoverFade = 0.5;

  static YRKMinuteMenuManager& sharedYRKMinuteMenuManager();
  static YRKMinuteMenuManager& sharedInstance() { return sharedYRKMinuteMenuManager(); }
  static std::shared_ptr<YRKMinuteMenuManager> create();

  // Today in UTC+8, "yyyy-MM-dd".
  static std::string today();
  static int64_t getMenuSectionTypeWithMenuType(int64_t menuType);

  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& code() const { return code_; }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  const std::string& codeName() const { return codeName_; }
  void setStockType(int32_t type) { stockType_ = type; }
  int32_t stockType() const { return stockType_; }
  void setMarketType(int32_t type) { marketType_ = type; }
  int32_t marketType() const { return marketType_; }
  // The news server's base for the plan (empty: the configured "NewsWebServer").
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

  void loadMenu();
  const std::shared_ptr<MRDMinuteMenuParser>& menuData() const { return menuData_; }
  MinuteMenuList menues() const;
  MinuteMenuList moreMenues() const;
  static MinuteMenuList defaultMenues();
  static MinuteMenuList defaultMoreMenues();
  static MinuteMenuList titleMenus();
  static MinuteMenuList klineMoreMenus();
  // The entries the "更多" popover shows for a security of this type.
  static MinuteMenuList moreTabMenus(int32_t stockType);

  void selectMoreMenuButtonAtIndexWithItem(int64_t menuType, const MinuteMenuEntry& item);
  // The share panel's button (tag 2000-2009).
  void onShareButtons(int64_t tag);
  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }

  // The in-app browser address of a plan's web entry; empty when it may not open (see above).
  static std::string allowedWebAddress(const std::string& url);
  // The add-to-home-screen address for the code and name (empty without a page host).
  static std::string pinToScreenAddress(const std::string& code, const std::string& name);

 private:
  void showShare();
  void hideShare();
  // A share button's action, a turn of the main loop after the tap.
  void doShareAction(int64_t tag);
  std::string base() const;

  std::string code_, codeName_;
  int32_t stockType_ = 0, marketType_ = 0;
  std::shared_ptr<MRDMinuteMenuParser> menuData_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<YRKShareView> shareView_;
  std::string newsServer_;
  bool loading_ = false;
};

// Registers the plan's reply and archive classes, and the pages the menus open that are not
// built yet (by name); makes the stock page's "更多" tab show the more menu.
void installMinuteMenu(fnd::ClassRegistry& registry);
// The "更多" popover for `page` with its tip at the bottom centre of `anchor` (window points).
void showStockMoreMenu(YRKTrendViewController& page, const gfx::Rect& anchor);
// The same popover in `view` with its tip at `tip` (view points) for a security of `stockType`.
std::shared_ptr<YRKPopoverView> showMoreMenuIn(const std::shared_ptr<ui::View>& view, gfx::Point tip, int32_t stockType);

}  // namespace yrk
