/*
 * Sends the star-plan requests and hands their replies to a delegate. The request methods build a
 * header and a data dictionary and give both to doReqLotteryNormalData. An answer comes back as a
 * message to handle3004TypeRequestWithResponseData, which passes its reply objects on to
 * matchingInter3004ResponseData or takes the loading indicator down; matchingSubInterResponseData
 * then looks up the delegate method for one reply in the routes() table. initExtendedData has to
 * run before replies arrive, because it sets the delegate, and a reply that finds none is dropped.
 */
#include "YRKLotteryDataSourceViewController.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "UIKit/Toast.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTRequestData.h"
#include "YRKAppContext.h"

namespace yrk {

namespace YRKLotteryDataSourceViewController_detail {

fnd::Value text(const fnd::Value& v) { return JSONFormatFunc::formatJsonStrData(v); }

// Turns an empty string into a null Value before text() sees it, so a user who is not logged in or
// a missing channel goes out as null and not as "".
fnd::Value optionalText(const std::string& s) { return s.empty() ? fnd::Value() : fnd::Value(s); }

// The header of the account requests of service 207.
fnd::Value accountHeader() {
  auto& app = YRKAppContext::sharedInstance();
  // This header carries more than the one doRequestWithService builds, which has just service and
  // channelNum. The 207 requests need client, clientVersion and apiVersion as well, so they do not
  // go through that method.
  return fnd::Value::dictionary({{"service", text(fnd::Value("207"))},
                                 {"channelNum", text(optionalText(app.channelNo()))},
                                 {"client", text(fnd::Value("54"))},
                                 {"clientVersion", text(optionalText(app.currentVersionNum()))},
                                 {"apiVersion", text(fnd::Value("1.0"))}});
}

}  // namespace YRKLotteryDataSourceViewController_detail

namespace LTDS = YRKLotteryDataSourceViewController_detail;

// The order matters because matchingSubInterResponseData tests with isKindOf: an object can match
// more than one entry if its class derives from another's, and the earlier entry is tried first.
// The table is built on the first call and shared by reference afterwards. A new reply type needs
// its row here as well as a delegate that answers the method.
const std::vector<std::pair<std::string, std::string>>& YRKLotteryDataSourceViewController::routes() {
  static const std::vector<std::pair<std::string, std::string>> order = {
      {"YRKLTInterface208SubType150", "matching208SubType150InterfaceData"},
      {"YRKLTInterface208SubType151", "matching208SubType151InterfaceData"},
      {"YRKLTInterface207SubType139", "matching207SubType139InterfaceData"},
      {"YRKLTInterface208SubType147", "matching208SubType147InterfaceData"},
      {"YRKLTInterface207SubType111", "matching207SubType111InterfaceData"},
      {"YRKLTInterface208SubType152", "matching208SubType152InterfaceData"},
      {"YRKLTInterface209SubType101", "matching209SubType101InterfaceData"},
      {"YRKLTInterface206SubType205100", "matching206SubType205100InterfaceData"},
  };
  return order;
}

void YRKLotteryDataSourceViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  showDefaultHud_ = true;
  // The delegate is held weakly, so a page that is its own delegate does not keep itself alive.
  // sharedAs needs an object already owned by a shared_ptr, which is why this is done here and not
  // in a constructor.
  delegate_ = sharedAs<YRKLotteryDataSourceViewController>();
}

void YRKLotteryDataSourceViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  view()->setBackgroundColor(kBackground);
  UIViewController_KeyboardManager::buildKeyboardManager(*this);
  UIViewController_KeyboardManager::setTouchOutsideDisappearKeyboard(*this, true);
}

void YRKLotteryDataSourceViewController::viewDidAppear(bool animated) {
  YRKLotteryBaseViewController::viewDidAppear(animated);
  UIViewController_HUD::initHUD(*this);
}

// Both helpers go before the base class handles the warning. The indicator is made again by the
// next viewDidAppear.
void YRKLotteryDataSourceViewController::receiveLowMemoryWarning() {
  UIViewController_KeyboardManager::destroyKeyboardManager(*this);
  UIViewController_HUD::destroyHUD(*this);
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

void YRKLotteryDataSourceViewController::showDefaultHud() {
  if (!showDefaultHud_) return;
  std::weak_ptr<YRKLotteryDataSourceViewController> weak = sharedAs<YRKLotteryDataSourceViewController>();
  // The indicator is shown from a block on the main queue, so a request may be started from
  // elsewhere. The block holds the page weakly and tests isViewLoaded when it runs, not when it
  // was queued: a page gone by then, or one without a view, shows nothing.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock(); self && self->isViewLoaded())
      UIViewController_HUD::showHudWithAnimationDimBackground(*self, true, false);
  });
}

// The service goes as text and the type as a number: (208, 151) gives the header service "208" and
// the data type 151. The 207 requests below send their type as text instead.
void YRKLotteryDataSourceViewController::doRequestWithService(int32_t service, int32_t type) {
  doReqLotteryNormalData(
      fnd::Value::dictionary({{"service", std::to_string(service)},
                              {"channelNum", YRKAppContext::sharedInstance().channelNo()}}),
      fnd::Value::dictionary({{"type", static_cast<int64_t>(type)}}));
}

void YRKLotteryDataSourceViewController::doRequest208subType151() {
  showDefaultHud();
  doRequestWithService(208, 151);
}

void YRKLotteryDataSourceViewController::doRequest208subType150() {
  showDefaultHud();
  doRequestWithService(208, 150);
}

// The team id stays an unsigned 64-bit number in the data, whereas the follow reminder takes its
// id as text because it becomes part of a key.
void YRKLotteryDataSourceViewController::doRequest208subType152WithTeamId(uint64_t teamId) {
  doReqLotteryNormalData(fnd::Value::dictionary({{"service", "208"},
                                                 {"channelNum", YRKAppContext::sharedInstance().channelNo()}}),
                         fnd::Value::dictionary({{"type", int64_t{152}}, {"teamId", teamId}}));
}

void YRKLotteryDataSourceViewController::doRequest208SubType134() {
  showDefaultHud();
  doRequestWithService(208, 134);
}

// The second argument, the project id, is unnamed and goes into no field of the request.
void YRKLotteryDataSourceViewController::doRequest207SubType111WithTeamid(const std::string& teamId,
                                                                         const std::string&, bool isFollowed) {
  showDefaultHud();
  auto& app = YRKAppContext::sharedInstance();
  const auto user = DLUserManagement::sharedPointer();
  fnd::Value data = fnd::Value::dictionary(
      {{"type", LTDS::text(fnd::Value("111"))},
       {"chengcai_account_id", LTDS::text(LTDS::optionalText(user->userId()))},
       {"chengcai_account_name", LTDS::text(LTDS::optionalText(user->userInfoDic()["uik_chengicainickname"].isString()
                                                                   ? user->userInfoDic()["uik_chengicainickname"].str()
                                                                   : std::string()))},
       {"platform", LTDS::text(fnd::Value(YRKAppContext::platformId()))},
       {"platform_name", LTDS::text(fnd::Value("云澄手机版本"))},
       {"platform_version", LTDS::text(LTDS::optionalText(app.currentVersionNum()))},
       {"token", LTDS::text(LTDS::optionalText(app.deviceToken()))}});
  // This key depends on the team, so it is added after the fixed fields. For teamId "12" and
  // isFollowed true the entry is remind_star_team_12 with "0"; isFollowed is the state before the
  // request.
  data.set(fnd::Value("remind_star_team_" + teamId), LTDS::text(fnd::Value(isFollowed ? "0" : "1")));
  doReqLotteryNormalData(LTDS::accountHeader(), data);
}

void YRKLotteryDataSourceViewController::doRequest207SubType139() {
  showDefaultHud();
  doReqLotteryNormalData(
      LTDS::accountHeader(),
      fnd::Value::dictionary(
          {{"type", LTDS::text(fnd::Value("139"))},
           {"platform", LTDS::text(fnd::Value(YRKAppContext::platformId()))},
           {"chengcai_account_id", LTDS::text(LTDS::optionalText(DLUserManagement::sharedPointer()->userId()))}}));
}

void YRKLotteryDataSourceViewController::handleBindTicketUserFailed() {
  ui::ToastCenter::shared().show(kBindFailedText);
  CMLOG(CMLogLevelWarn, "绑定澄彩用户失败");
}

void YRKLotteryDataSourceViewController::handAccountResultDelegate(int code) {
  // Any other account result leaves the navigation stack as it is.
  if (code != YRKLTAccountResult::kPhoneVerified && code != YRKLTAccountResult::kPhoneSkipped) return;
  auto self = sharedAs<YRKLotteryDataSourceViewController>();
  fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr<YRKLotteryDataSourceViewController>(self)] {
    auto page = weak.lock();
    if (!page) return;
    // Popping to this page removes whatever was pushed above it, however many account pages that
    // is. Once the page has left its stack, navigationController() is null and nothing is popped.
    if (auto nav = page->navigationController()) nav->popToViewController(page, true);
  });
}

void YRKLotteryDataSourceViewController::handle3004TypeRequestWithResponseData(const fnd::Value& message) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  // The three conditions belong together: a flag of 1 with an empty list, or with something that
  // is not an array, counts as unanswered. The request's own parameters are read from the same
  // message and passed along with the replies.
  if (NSDictionary_DLMessageCenter::msgCenterResponseFlag(message) == 1 && replies.isArray() && replies.count() > 0) {
    matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
    return;
  }
  // Reached just when nothing was passed on; the branch above returns without touching the
  // indicator.
  UIViewController_HUD::hideHudDefault(*this);
}

void YRKLotteryDataSourceViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Locking once keeps the delegate alive for the whole loop and the call into it.
  auto delegate = delegate_.lock();
  if (!reply || !delegate) return;
  for (const auto& [className, method] : routes()) {
    if (!reply->isKindOf(className)) continue;
    // A declined method continues the search instead of ending it. With a delegate answering just
    // the 208/152 method, a 208/150 reply matches the first row, is declined, matches no later row
    // and is dropped. The inherited answers() returns false, so a page that is its own delegate
    // has to override it to receive replies.
    if (!delegate->answers(method)) continue;
    delegate->matchingInterfaceData(method, reply);
    return;
  }
}

}  // namespace yrk
