#pragma once
// YRKBrowserCommandServices: what the browser's URL redirection and its command URLs ask of
// features that are not built yet, or of the platform. Each default is a stand-in or the real
// service, as named:
//
//   isLogin, browserToken      the web pages' services (YRKWebPageServices)
//   fetchBrowserToken          the account module's browser-token request (answered on the main
//                              queue)
//   whenBrowserTokenArrives    at once when a token is there, else when user management's token
//                              wait brings one (bindFetchTokenSuccessCallback; may run twice)
//   loadInView                 the web view's own loadSuperRequest
//   alert                      a platform alert; `onButton` hears the index of the pressed
//                              button (0 the cancel button)
//   webAlert                   the web alert panel (YRKCommWebAlertView)
//   goToPlateStocks            the quote factory's plate member list; the shell cannot reach it,
//                              so the default only logs (the application installs the real one)
//   openStockChart             the stock page container on the minute or K-line chart; the
//                              default only logs (the application installs the real one)
//   categoryDictWithParent     the market-list data centre's category dictionary of a parent
//   openScanner                the QR and bar-code scanner presented over the page; the shell
//                              cannot reach it, so the default only logs (the application
//                              installs the real one)
//   collectPage                the news favourites: adds the page through the news requester
//                              (success or failure as the news server answers)
//   shareArticle               the window's advice-article share panel (UIWindowShare)
//   sendGift                   the live room page's webviewSendGift (the activity overlay closed,
//                              the present panel opened)
//   playVideo                  the platform's full-screen movie player, presented from the root
//                              page of the web view's window until its playback finishes
//   doHpPayment                the coin payment page's payment (YRKCoinRechargePage) when the
//                              page is that page
//   rechargeCoins              openCoinRecharge with no callbacks
//   openCoinRecharge           the coin payment page made by its class name
//                              ("YRKHpPaymentViewController") opened with the balance and the
//                              callbacks; logged when no such page is registered
//   reconnectMarket            the data manager's market channel: clear the queue, disconnect,
//                              connect again
//   isPaymentPage              the page is the coin payment page (or its stand-in)
//   presentAccountKit          the two outside account-opening kits (stand-ins in the SDK
//                              folder): kit 1's engine started and its opening page presented
//                              with a red status bar; kit 2's entry page presented with its
//                              quit action; on the current navigation controller, animated
// Tests install a recording subclass with setShared; null restores the default. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/ViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKCommonWebView;

// What the coin payment page offers to the commands and the room pages, which cannot reach its
// module: the page registers under kCoinRechargePageClass.
inline constexpr char kCoinRechargePageClass[] = "YRKHpPaymentViewController";

class YRKCoinRechargePage {
 public:
  virtual ~YRKCoinRechargePage() = default;
  // Pays by pay type (0 in-app purchase, 1 WeChat Pay, 2 Alipay) with {"rmb", "subid", "code"}.
  virtual void doHpPaymentWithInfo(const fnd::Value& info, int32_t payType) = 0;
  // Opens this (new) page with the balance the opener knows: pushed at once when a user is
  // logged in, else after the login.
  virtual void doRechargeWithHVD(int64_t balance, std::function<void()> completion, std::function<void()> cancel) = 0;
};

class YRKBrowserCommandServices {
 public:
  using Done = std::function<void(bool ok)>;
  using ButtonAction = std::function<void(int64_t index)>;
  enum class ChartMode { Minute, KLine };

  virtual ~YRKBrowserCommandServices() = default;
  static YRKBrowserCommandServices& shared();
  static void setShared(std::shared_ptr<YRKBrowserCommandServices> services);

  virtual bool isLogin() const;
  virtual std::string browserToken() const;
  virtual void fetchBrowserToken(Done done);
  virtual void whenBrowserTokenArrives(std::function<void()> arrived);
  virtual void loadInView(YRKCommonWebView& view, const std::string& url);
  virtual void alert(const std::string& title, const std::string& message, const std::string& cancel,
                     const std::vector<std::string>& others, ButtonAction onButton);
  virtual void webAlert(const std::string& url);
  virtual void goToPlateStocks(const std::string& code, const std::string& name);
  virtual void openStockChart(ChartMode mode, const std::string& code, int64_t stockType);
  virtual fnd::Value categoryDictWithParent(const std::string& parent) const;
  virtual void shareArticle(const fnd::Value& article, YRKCommonWebView& view);
  virtual void playVideo(YRKCommonWebView& view, const std::string& url, const std::string& title);
  virtual void openScanner(const ui::ViewControllerPtr& host);
  virtual void collectPage(const std::string& title, const std::string& url, Done done);
  virtual void sendGift(const ui::ViewControllerPtr& liveRoom);
  virtual bool isPaymentPage(const ui::ViewControllerPtr& page) const;
  virtual void doHpPayment(const ui::ViewControllerPtr& page, const fnd::Value& info, int64_t payType);
  virtual void rechargeCoins(int64_t amount);
  virtual void openCoinRecharge(int64_t balance, std::function<void()> done, std::function<void()> cancel);
  virtual void reconnectMarket();
  // kit 1: {"channel_url" (only when given), "channel_key", "sec_name_en", "channel_seq"};
  // kit 2: {"ext", "channel", "type", "configUrl", "mobileNo"} and a quit action.
  virtual void presentAccountKit(int kit, const fnd::Value& parameters, std::function<void()> quit);
};

// Whether `page` is of the class `className`, or the page stand-in registered under that name.
bool isPageOfClass(const ui::ViewControllerPtr& page, const std::string& className);

// Registers the placeholders of the pages of parts not built yet that the commands open (only
// names not registered yet). The viewer's live room is the live module's own; the market index,
// US and Hong Kong market pages and the plate links are the market pages', the extended news
// page the news pages' (registered by the application).
void registerBrowserCommandStandInPages(fnd::ClassRegistry& registry);

}  // namespace yrk
