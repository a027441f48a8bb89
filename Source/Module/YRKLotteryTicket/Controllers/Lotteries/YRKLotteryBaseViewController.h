#pragma once
// YRKLotteryBaseViewController: the base of the lottery pages: it sends the page's lottery
// requests, receives their replies, keeps the protected requests behind the session key's
// exchange, and binds the logged-in user's lottery account.
//
// Sending. Every request is a 3004 list of one request object sent as this page (its object
// tag), function id "YRKLT", data source "YRKMarket" (YRKLTRequestData):
//   doReqLotteryNormalData(header, data[, tag])   dictionaries; tag 1000 unless told
//   doReqLotteryNormalDataBsType...               the templates of YRKLTWebDataInterface, tag 0
//   doAesReqLotteryNormalData(header, data, param) protected; see below
// The page builds no message itself: the request data model posts it (YRKLTRequestData::post,
// one queue for every lottery request) and wraps a protected request's param in its envelope.
//
// Receiving. The page observes its object tag on CMNetLayerNotificationCenter
// (handle_vcMsgCenterProcess) and "<tag>request" on CMNotificationCenter
// (vcMsgCenterRequestProcess); both go when the page goes. A reply while another module is
// current reaches the page only when it is an account, order or key-exchange reply
// (YRKLTRequestData::reachesPageOutsideLottery); the rest is dropped. A page whose
// takesWholeReplies() is true gets every reply message in vcMsgCenterProcess (failures too) and
// dispatches itself; otherwise the reply objects of a 3004 package go through
// matchingInter3004ResponseData: in list order, objects that are no lottery reply are skipped,
// key-exchange replies (300/110, "error" 8) go to the exchange, every other one to
// matchingSubInterResponseData. Replies arrive on the data layer's thread; pages change views on
// the main queue. handleAccountNotify (the account sub-interface's hook) runs last for every
// message, whichever module is current.
//
// Protected requests (YRKLTSessionKeyExchange, one per page): sent at once under the shared
// session key when a key version of two or more characters and a key are held; otherwise queued
// behind one key request ("service" "300", type 110). The account module's key fetch stores its
// own version in the same place: a request that finds no usable version when it goes out waits
// for a new exchange the same way. The server's key offer ("error" 9) is taken
// only when its key is one of the pinned keys (setting "LotteryPublicKeyPins", Base64 SHA-256 of
// the key's DER SubjectPublicKeyInfo); it is stored as "public_key.pem" in Documents with its
// version, and a new session key (CSPRNG) is registered under it (RSA PKCS #1 v1.5). An offer
// may answer any request of the page (the server changed its key): the protected request it
// answered then waits for the new key and goes once more. An acceptance ("error" 0) is taken only
// in answer to the page's own key requests. Acceptance ("error" 0) stores the key in the keychain and sends
// the queue in order. A request refused with "error" 8 registers a new key and is sent once more
// under it; refused again it is reported failed (protectedRequestFailed). An exchange that does
// not complete within kKeyExchangeTimeout seconds (the application clock) fails its queued
// requests the same way. A protected request sent is kept until its answer: a message that ends
// it without one (the channel's response time-out, a lost connection, an answer that cannot be
// read) or an answer holding no reply for it drops it and reports it failed (a page that takes
// whole replies reads such a message itself and is not told again); an answer that comes after
// that is ignored, neither delivered nor sent again. Keys are never logged.
//
// Account binding: bindLotteryAccountWithCompletion: a user already bound (a lottery user id
// above 0) runs the completion at once; otherwise the account module binds with the stored user
// name and password. An error shows the toast "登录失败,请稍后再试:%@" with its description and
// the completion does not run; a success runs it (main queue). The account module is reached
// through setBinder (default: user management's account module). doLotteryLoginWithCompletion
// first logs in when nobody is (the project context's login page, pushed; popped when the login
// and binding end, whatever the binding answers, with the binding's toast on a failure), binds
// with "正在绑定澄彩账户..." over the page when the user is not bound ("当前无法获取到澄彩id,请稍后再试"
// when that fails), and runs the completion once both hold.
//
// The page itself: a white view; with showTabBar the lottery root's tab bar (the shell's tab bar
// view of the lottery module, one view shared by every lottery page) is moved to the page's
// bottom before each appearance. visibleRect is the view's bounds less the navigation bar (44),
// the current tab bar when shown (49) and the status bar (20). isLoadingData is cleared by every
// reply message of the page (on the data layer's thread); refreshData stamps lastRefreshTime.
//
// Menus over the window: addTitlePopMenuToTouchView / addYRKLTIntroMenuViewToTouchView put a menu
// on a clear full-window touch layer (tags 2999 / 4999) on the shell's window; a touch on the
// layer outside the menu calls removeTouchView, which removes the layers 2999, 4999 and 99959.
// They outlive the page until removed.
//
// Alerts: showAlterWith ("提示", the message, a cancel button and, when its title is not empty,
// one more; the page is the delegate: alertButtonClicked). CallPhone hands "tel:<number>" to the
// shell on a phone (the number keeps only the characters of a telephone number, so a text from
// a page or a reply cannot make it another address); on other devices "此设备不支持拨打电话!".
//
// Bar buttons: getNavBarRightMenuImageBtn (46 x 30, the picture over its background; a tap calls
// moreClick), getNavRightMenuImageBtn (the more picture; a tap calls moreFuctionClick, which opens
// the game's more menu), loadNavBarItemWithBackImgs / loadNavBarItem (a segment of picture or title buttons,
// each item wide, tagged in order; title segments dark with white 14-point titles); both answer
// none for an empty tag list.
//
// Payment: jumpToNextPayController hands a bet order to the pages of the lottery payments
// (YRKLTPayPages, installed by them): buy type 1 pushes the joint purchase page for a logged-in
// user (a user not logged in is sent to the login page and binding, and stays there); any other
// buy type gives the order to the shared payment page, which pays at once when a payment password
// is held and is pushed otherwise.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DLError.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/AlertView.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "YRKLTIntroMenuView.h"
#include "YRKLTSessionKey.h"
#include "YRKLTSubInterfaceBase.h"
#include "YRKStockBaseViewController.h"

namespace ui {
class BarButtonItem;
class Button;
class Control;
class Touch;
}

namespace yrk {

class YRKLTInterface300SubType110;
class YRKLTRequestOrderData;

// The payment and joint-purchase pages as the base page's pay jump needs them (the lottery
// payments install theirs; until they do, nothing is opened and the jump is logged).
class YRKLTPayPages {
 public:
  virtual ~YRKLTPayPages() = default;
  // The joint purchase page for the order (null: none to open).
  virtual std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>& order,
                                                                int64_t serviceType,
                                                                const std::shared_ptr<ui::ViewController>& target) = 0;
  // The shared payment page, given the order (setOrderInfo); null when there is none.
  virtual std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order,
                                                          int64_t serviceType,
                                                          const std::shared_ptr<ui::ViewController>& target) = 0;
  // The payment page's beginPay: pays without showing the page.
  virtual void beginPay() = 0;
};

// A page that takes a bet order on to its next step (the joint-purchase launch page, made by
// class name by the pay pages).
class YRKLTOrderReceiver {
 public:
  virtual ~YRKLTOrderReceiver() = default;
  virtual void setOrderInfo(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t serviceType,
                            const std::shared_ptr<ui::ViewController>& target) = 0;
};

class YRKLotteryBaseViewController : public YRKStockBaseViewController,
                                     public ui::AlertViewDelegate,
                                     public YRKLTIntroMenuViewDelegate {
  FND_CLASS(YRKLotteryBaseViewController)

 public:
  // Binds (name, password) and calls back with an error or null, on any thread.
  using Binder = std::function<void(const std::string& name, const std::string& password,
                                    std::function<void(const DLErrorPtr& error)> done)>;
  // Whether the logged-in user is bound already (default: user management).
  using BoundCheck = std::function<bool()>;
  static void setBinder(Binder binder, BoundCheck bound = nullptr);
  static void setPayPages(std::shared_ptr<YRKLTPayPages> pages);
  static std::shared_ptr<YRKLTPayPages> payPages();

  // Registers page class T (superclass Base) so that a page made by name is made as
  // CMViewController::create makes it; KeepExisting leaves a class already registered as it is.
  enum class Registration { Replace, KeepExisting };
  template <class T, class Base>
  static void registerPageClass(fnd::ClassRegistry& registry, Registration how = Registration::Replace) {
    if (how == Registration::KeepExisting && registry.contains(T::staticClassName())) return;
    fnd::ClassInfo info;
    info.name = std::string(T::staticClassName());
    info.superclass = std::string(Base::staticClassName());
    info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<T>()); };
    registry.add(std::move(info));
  }

  static constexpr int64_t kTitlePopMenuTouchTag = 2999;
  static constexpr int64_t kIntroMenuTouchTag = 4999;
  static constexpr int64_t kOtherTouchTag = 99959;

  YRKLotteryBaseViewController() = default;
  ~YRKLotteryBaseViewController() override;

  void initExtendedData() override;

  void loadUIData() override;
  void loadToolView() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  virtual void refreshData(const fnd::Value& userInfo);

  bool isLoadingData() const { return isLoadingData_.load(); }
  void setIsLoadingData(bool loading) { isLoadingData_.store(loading); }
  double lastRefreshTime() const { return lastRefreshTime_; }
  std::shared_ptr<ui::View> curTitleView() const { return curTitleView_.lock(); }
  void setCurTitleView(const std::shared_ptr<ui::View>& view) { curTitleView_ = view; }
  gfx::Rect visibleRect() const;

  void bindLotteryAccountWithCompletion(std::function<void()> completion);
  void doLotteryLoginWithCompletion(std::function<void()> completion);
  // The result an account page this page opened reports back (the account pages' result codes);
  // pages that open account pages answer it.
  virtual void handAccountResultDelegate(int code) {}

  // ---- page jumps ----
  // The "历史走势" of a number game: makes the draw history page, asks for the game's draws under
  // `service` and presents it modally over this page (its navigation controller when it has one).
  void jumpToHistoryTrendWith(int32_t game, int32_t service);
  // The rules page of a description type (YRKLTGameDescriptionViewController), presented modally
  // over this page (its navigation controller when it has one).
  void jumpToPalyDescriptionWith(int32_t type);
  void jumpToNextPayController(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t serviceType,
                               int64_t buyType, const std::shared_ptr<ui::ViewController>& target);
  // The lowest page of the navigation stack of that class (or a subclass), popped to; null when
  // none is.
  std::shared_ptr<ui::ViewController> popToTargetControllerByName(const std::string& className, bool animated = true);

  // ---- navigation-bar buttons ----
  std::shared_ptr<ui::BarButtonItem> getNavBarRightMenuImageBtn(const gfx::Image& image, const gfx::Image& backImage);
  virtual void moreClick(ui::Control& sender) {}
  // The more button: "DigitalBet_more.png" of the betting images, 46 x 30, tag 0; a tap calls
  // moreFuctionClick.
  std::shared_ptr<ui::BarButtonItem> getNavRightMenuImageBtn();
  // The more menu of a game: "参与合买", "历史走势" and "玩法介绍" (pages act on the choice in
  // introMenuClick).
  virtual void moreFuctionClick();
  virtual void showNavRightMenuTitleBtn() {}
  ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::LightContent; }
  bool prefersStatusBarHidden() const override { return false; }
  using SegmentAction = std::function<void(ui::Button& segment)>;
  std::shared_ptr<ui::BarButtonItem> loadNavBarItemWithBackImgs(const std::vector<gfx::Image>& backImages,
                                                                const std::vector<gfx::Image>& images,
                                                                const std::vector<int64_t>& tags, gfx::Size itemSize,
                                                                SegmentAction action);
  std::shared_ptr<ui::BarButtonItem> loadNavBarItem(const std::vector<std::string>& titles,
                                                    const std::vector<int64_t>& tags, gfx::Size itemSize,
                                                    SegmentAction action);

  // ---- alerts ----
  std::shared_ptr<ui::AlertView> showAlterWith(const std::string& message, const std::string& cancelBtnStr,
                                               const std::string& otherBtnStr, int64_t tag);
  void CallPhone(const std::string& number);
  // The alert's delegate call (a hook).
  virtual void alertButtonClicked(ui::AlertView& alert, int64_t index) {}
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override { alertButtonClicked(alert, index); }

  // ---- menus over the window ----
  void addTitlePopMenuToTouchView(const std::shared_ptr<ui::View>& menu);
  void addYRKLTIntroMenuViewToTouchView(const std::shared_ptr<ui::View>& menu);
  void removeTouchView();
  // The menu of further functions under the bar's right button: a YRKLTIntroMenuView of the
  // titles and images at (screen width - 146, 57, 141, 163), tag 4999, this page its delegate,
  // on the window's tag-4999 touch layer. A choice reaches introMenuClick (empty here).
  std::shared_ptr<YRKLTIntroMenuView> showMoreMenuWithFrame(const std::vector<std::string>& titles,
                                                             const std::vector<gfx::Image>& images);
  // "参与合买": the joint-purchase hall of one game (YRKLTJoinBuyViewController, by class name),
  // pushed; nothing when that page is not installed.
  void jumpToJoinBuyWith(int64_t gameTypeId);
  // The menu's pictures ("DigitalBet_chippedN.png" and the like) from the betting images.
  static gfx::Image moreMenuImage(const std::string& name);
  void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) override {}

  // ---- sending ----
  void doReqLotteryNormalData(const fnd::Value& header, const fnd::Value& data);
  void doReqLotteryNormalDataReqTag(const fnd::Value& header, const fnd::Value& data, uint64_t reqTag);
  // The group text of one request object of the two dictionaries ("" when one cannot be written).
  std::string getReqLotterString(const fnd::Value& header, const fnd::Value& data) const;
  // "Config/3004.json" (isSecret 0, tag 0); the paged and sorted form.
  void doReqLotteryNormalDataBsTypeOperationTypeParameters(int32_t service, uint64_t bsType, int32_t operationType,
                                                           const fnd::Value& parameters);
  void doReqLotteryNormalDataBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
      int32_t service, uint64_t bsType, int32_t operationType, const fnd::Value& parameters,
      const fnd::Value& pageNumber, const fnd::Value& pageSize, const fnd::Value& sortColumn,
      const fnd::Value& sortType);
  // "Config/3004Home.json": client 54, apiVersion "1.0" when empty, game id "" when empty.
  void doReqLotteryNormalData2(int32_t service, uint64_t bsType, int32_t operationType, const std::string& gameID,
                               const std::string& apiVersion);
  // "Config/3004Base2.json" with the data members text.
  void doReqLotteryNormalDataBsTypeOperationTypeRequestDataApiVersion(int32_t service, uint64_t bsType,
                                                                      int32_t operationType,
                                                                      const std::string& requestData,
                                                                      const std::string& apiVersion);
  // Sends a ready request object text with a tag (and param).
  void sendRequestObject(const std::string& requestObject, int64_t reqTag, const fnd::Value& param = fnd::Value());

  // ---- protected requests and the key exchange ----
  void doAesReqLotteryNormalData(const fnd::Value& header, const fnd::Value& data,
                                 const fnd::Value& param = fnd::Value());
  void doReq300();
  void doReq300SendAESKey();
  bool isInAesRegistProgress() const;
  // Protected requests waiting for the key.
  size_t aesContinueCallbackCount() const;
  // Protected requests sent and waiting for their answer.
  size_t aesSentCount() const;
  static constexpr double kKeyExchangeTimeout = 30;

  // ---- receiving ----
  void handle_vcMsgCenterProcess(const fnd::Notification& notification);
  void matchingInter3004ResponseData(const fnd::Value& replies);
  // The same, with the param the request was sent with (a protected request's id rides in it).
  void matchingInter3004ResponseData(const fnd::Value& replies, const fnd::Value& param);
  virtual void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {}
  // The param a page gave its request, as it came back on the reply message (a protected
  // request's param rides inside the exchange's own); absent when none.
  static fnd::Value callerParamOfMessage(const fnd::Value& message);
  virtual void vcMsgCenterRequestProcess(const fnd::Notification& notification) {}
  // A page that takes the whole reply message answers true and overrides vcMsgCenterProcess.
  virtual bool takesWholeReplies() const { return false; }
  virtual void vcMsgCenterProcess(const fnd::Notification& notification) {}
  virtual void handleAccountNotify(const fnd::Notification& notification) {}
  // A protected request (header, data, param) that could not be sent under an agreed key: the
  // exchange timed out, or the server refused it twice. Called on the thread that found it.
  virtual void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) {}
  // Puts `menu` on a clear full-window touch layer of `tag` (see "Menus over the window").
  void addMenuToTouchView(const std::shared_ptr<ui::View>& menu, int64_t tag);

 private:
  // The alerts this page put up: a page that goes is no longer their delegate.
  std::vector<std::weak_ptr<ui::AlertView>> alerts_;
  struct KeyState;
  // Asks the account module (or the installed binder) to bind the logged-in user; the answer
  // comes on the main queue.
  static void askBinding(std::function<void(const DLErrorPtr& error)> answered);
  static bool isLotteryAccountBound();
  void styleView();
  void handleKeyExchangeReply(const std::shared_ptr<YRKLTSubInterfaceBase>& reply, const fnd::Value& param);
  // A pinned key offer ("error" 9): stored, then a new session key is registered under it. An
  // offer that answers another request than the page's key request (the server changed its key)
  // begins the page's exchange, and the protected request it answered waits for the new key.
  void takeKeyOffer(const YRKLTInterface300SubType110& offer, bool answersKeyRequest, const fnd::Value& param);
  // A message that ends a protected request without an answer (a time-out, a lost connection,
  // an answer that cannot be read) drops it from the sent requests.
  void forgetUnansweredRequest(const fnd::Value& message);
  void armKeyTimeout();
  void sendProtected(YRKLTSessionKeyExchange::Request request);
  // Queues the request behind the key exchange, starting one when none runs.
  void waitForKey(YRKLTSessionKeyExchange::Request request);
  std::shared_ptr<KeyState> keys_;
  std::atomic<bool> isLoadingData_{false};
  double lastRefreshTime_ = 0;
  std::weak_ptr<ui::View> curTitleView_;
};

}  // namespace yrk
