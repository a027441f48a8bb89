#pragma once
// YRKPublicMsgManager: public messages, one-line announcements the market server pushes over the
// market channel (data type 2996: a check value and {"header": {"type"}, "data": {"title",
// "urlPage", "urlList", "newsTime"}}). The manager asks for the latest one on every connection
// of the market channel (body: the stored check value, 0 when none or below 1), takes the
// pushes ("PublicMsgCenter"), keeps the latest message and shows its title for 5 s as a tip bar
// (CMTipView, tag 92292) over the navigation bar of a root page; a tap opens the message.
//
// A message of header type 1 (anything else is ignored): the check value is stored ("crckey"),
// the title and both addresses kept; a pushed one also makes its list address (or, when it has
// none, the news server's "/wap/style/msg/cgxx/html/index.html") the list entry's address
// ("lasturllist"); then it is waiting to show and showPublicMsgView runs.
//
// The bar shows (showPublicMsgView) only while: the tip switch is on (the setting
// "PublicMessageTipBar", off unless configured), no bar is on screen, the visible page is the
// only page of its navigation stack and a YRKStockBaseViewController with the message entry (or
// a trade page allowing the side-menu gesture on a stack whose first page is a trade page), the
// title is not empty, and the message is not older than 5 s on screen. Showing lights red point
// 20229 and asks the page for the tip (showPublicMsgViewWithAnimation); after the show time the
// tip clears the waiting state and hides. A tap on the bar (or the list entry) clears the state,
// hides red point 20229, counts operation 20229 and opens the message's address, else the list
// address, through the link opener (the application installs the browser's redirection, which
// applies its allow-lists).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/UserDefaults.h"

namespace ui {
class NavigationController;
}

namespace yrk {

class MRDPackageData2996;
class YRKSocketDataRequest;
class YRKStockBaseViewController;

// A page of another family that shows the tip itself when it is the first page of the stack (the
// trade pages); the manager asks it through this.
class YRKPublicMsgTipHost {
 public:
  virtual ~YRKPublicMsgTipHost() = default;
  virtual void showPublicMsgViewWithAnimationShowTime(bool animated, double showTime) = 0;
};

class YRKPublicMsgManager : public fnd::Object {
  FND_CLASS(YRKPublicMsgManager)

 public:
  static constexpr int64_t kTipTag = 92292;
  static constexpr double kShowTime = 5;
  static constexpr int64_t kRedPointType = 20229;
  static constexpr const char* kPushName = "PublicMsgCenter";
  static constexpr const char* kCrcKey = "crckey";
  static constexpr const char* kLastUrlListKey = "lasturllist";
  static constexpr const char* kDefaultListPath = "/wap/style/msg/cgxx/html/index.html";

  struct Services {
    std::function<void(const std::string& url)> open;  // default: the in-app browser (http(s))
    std::function<bool()> tipSwitch;                    // default: the "PublicMessageTipBar" setting
    std::function<void(int64_t id)> countOperation;     // default: YRKCommonRequestModule
  };

  struct Options {
    fnd::UserDefaults* defaults = nullptr;  // null: the standard defaults
    bool observeMarket = true;              // connections and pushes
  };

  static std::shared_ptr<YRKPublicMsgManager> create(Options options);
  static YRKPublicMsgManager& sharedInstance();
  static YRKPublicMsgManager& sharedYRKPublicMsgManager() { return sharedInstance(); }
  // Tests put their own in the shared one's place; null restores it.
  static void setShared(std::shared_ptr<YRKPublicMsgManager> manager);
  static void setServices(Services services);
  static Services services();

  ~YRKPublicMsgManager() override;

  void registerPublicMessage();
  void vcMsgCenterPushProcess(const fnd::Notification& notification);
  // A message taken from the answer (pushed false) or a push.
  void takeMessage(const MRDPackageData2996& message, bool pushed);
  bool canShowMsgView();
  // A message waits to be seen: its tip bar shows at the next showPublicMsgView on a root page
  // with the message entry (the tip switch on, no bar shown, the message not past its show time).
  // Changes nothing.
  bool hasMessageWaiting() const;
  void showPublicMsgView();
  // Takes the bar off the view of `nav` (default: the current navigation controller).
  void closePublicMessageView(ui::NavigationController* nav = nullptr);
  void handlePublicNavMsgTap();
  void handlePublicListTap();

  // The page's side: puts (or reuses) the tip over the navigation bar of `page`'s navigation
  // controller with the title and, after `showTime`, clears the waiting state and hides it. Only
  // for a page with the message entry and a navigation bar.
  static void showPublicMsgViewWithAnimation(YRKStockBaseViewController& page, bool animated, double showTime);
  // The tip itself, for any page with a navigation bar: over the bar of `nav`, hidden after
  // `showTime` as above.
  static void placeTip(const std::shared_ptr<ui::NavigationController>& nav, bool animated, double showTime);

  const std::string& publicTitle() const { return publicTitle_; }
  void setPublicTitle(std::string title) { publicTitle_ = std::move(title); }
  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  const std::string& urlList() const { return urlList_; }
  void setUrlList(std::string url) { urlList_ = std::move(url); }
  const std::string& lastUrlList() const { return lastUrlList_; }
  void setLastUrlList(std::string url);
  std::optional<double> lastDate() const { return lastDate_; }
  void setLastDate(std::optional<double> date) { lastDate_ = date; }
  bool isNeedShow() const { return isNeedShow_; }
  void setIsNeedShow(bool on) { isNeedShow_ = on; }
  bool isExist() const { return isExist_; }
  void setIsExist(bool on) { isExist_ = on; }
  int32_t crc() const;
  void setCrc(int32_t crc);

  struct PrivateTag {};
  YRKPublicMsgManager(PrivateTag, Options options);

 private:
  void start();
  fnd::UserDefaults& defaults() const { return *defaults_; }
  void clearShowState();

  Options options_;
  fnd::UserDefaults* defaults_;
  std::string publicTitle_ = " ";
  std::string url_;
  std::string urlList_;
  std::string lastUrlList_;
  bool isNeedShow_ = false;
  bool isExist_ = false;
  std::optional<double> lastDate_;
  std::shared_ptr<YRKSocketDataRequest> sockRequest_;
};

}  // namespace yrk
