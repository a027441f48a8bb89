/*
 * Ties the message pages to the rest of the program. Registration makes the page classes available
 * by name and installs the object that the push module calls to open pages; its methods push a
 * page on the current navigation controller or pass the request on to the services and the
 * application context. The tour steps walk through the real screens: an action leads to a page and
 * returns whether it got there, then a check returns an empty string for success or a sentence
 * saying what is wrong. The steps build on a few shared helpers, so a change to the way into the
 * message list is made in one place.
 */
#include "PushCenterPages.h"

#include "MessageCenterViewController.h"
#include "MessageDetailViewController.h"
#include "MessageSettingViewController.h"
#include "PushCenterServices.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonWebViewController.h"
#include "YRKMessageCenterViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

namespace PushCenterPages_detail {

// On the current navigation controller, or else the one of the page on show.
void push(const ui::ViewControllerPtr& page) {
  // Does nothing when no navigation controller is found either way, or when the page is null, so
  // callers may hand over the result of a failed creation.
  auto& context = YRKProjectContext::sharedInstance();
  auto nav = context.currentNavigationViewControler();
  if (!nav) {
    auto visible = context.currentVisibleViewControler();
    nav = visible ? visible->navigationController() : nullptr;
  }
  if (nav && page) nav->pushViewController(page, true);
}

// Null when the page on show is of another class, which openList() uses as its sign to go on
// waiting.
std::shared_ptr<MessageDetailViewController> shownList(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<MessageDetailViewController>(walker.page());
}

// From the start screen to the message list, as a person does: the left menu's "消息" row.
bool openList(YRKTourWalker& walker) {
  // Each tap needs the screen that the one before it opened, so the chain stops at the first that
  // fails.
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("消息")) return false;
  return walker.waitUntil([&] { return shownList(walker) != nullptr; });
}

// Empty once the list of `title` answered and shows bubbles.
std::string listShows(YRKTourWalker& walker, const std::string& title) {
  // The class is checked first because the lines after it use the list without a null test.
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "MessageDetailViewController"); !wrong.empty()) return wrong;
  auto list = shownList(walker);
  if (list->title() != title) return "the list is titled \"" + list->title() + "\"";
  // A count other than zero means that a request is still out. An empty list would then prove
  // nothing, so this is tested before the messages.
  if (list->socketRequest()->callBackCount() != 0) return "the list has no answer yet";
  if (list->sphBubbledata().empty()) return "the list shows no message";
  // The data alone is not enough: the table may hold messages and still show no cell, so the view
  // tree is searched as well.
  if (!ui::test::find(*list->view(), ui::test::Query::ofClass("CMTextMessageTableViewCell"))) return "no bubble is shown";
  return {};
}

}  // namespace PushCenterPages_detail

namespace PCP = PushCenterPages_detail;

// ---------------------------------------------------------------- jump pages

void PushCenterJumpPages::openMinuteChart(int32_t origin, const std::string& code) {
  PushCenterServices::shared().openMinuteChart(origin, code);
}

void PushCenterJumpPages::openMessageList(int32_t msgType) {
  // The new page takes its type from the class-wide setting, so this must come before create().
  MessageDetailViewController::setMsgType(msgType);
  PCP::push(CMViewController::create<MessageDetailViewController>());
}

// A pushed address comes from the server: it loads as its own web page's, not as the
// application's request.
void PushCenterJumpPages::openInAppBrowser(const std::string& url) {
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

// Makes the same call as openInAppBrowser(); it is also where pushNewsDetail() ends when there is
// no news page.
void PushCenterJumpPages::pushBrowserPage(const std::string& url) {
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

void PushCenterJumpPages::pushNewsDetail(const std::string& url) {
  auto& registry = fnd::ClassRegistry::shared();
  // There are two ways to the browser page: the class is not registered, or it is but makePage()
  // gives no page. Only a page that was really made returns early.
  if (registry.contains("NewsDetailViewController")) {
    if (auto page = YRKPageJumpServices::shared().makePage("NewsDetailViewController", fnd::Value::dictionary({{"url", url}}))) {
      PCP::push(page);
      return;
    }
  }
  pushBrowserPage(url);
}

void PushCenterJumpPages::handleLotteryRemoteNotification(const fnd::Value& payload) {
  // The services get the first say; the base class's handling runs only when they answer false.
  // The qualified name is needed, as a plain call would come back to this override without end.
  if (!PushCenterServices::shared().handleLotteryRemoteNotification(payload))
    YRKApnsPushJumpPages::handleLotteryRemoteNotification(payload);
}

void PushCenterJumpPages::showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                                    const std::vector<std::string>& others, ButtonAction onButton) {
  // No delegate is given: the pressed button is reported through onButton, which is moved into the
  // alert's completion.
  auto alert = std::make_shared<ui::AlertView>(title, message, nullptr, cancel, others);
  UIAlertView_Util::showWithCompletion(alert, std::move(onButton));
}

// ---------------------------------------------------------------- registration

void registerPushCenterPages(fnd::ClassRegistry& registry) {
  // The second type is the parent under which the class is registered. The public message page
  // differs from the other four: it is a web page, so its parent is the web view controller.
  registerPageClass<MessageDetailViewController, YRKStockBaseViewController>(registry);
  registerPageClass<MessageCenterViewController, YRKStockBaseViewController>(registry);
  registerPageClass<MessageSettingViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKMessageCenterViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKPublicMessageViewController, YRKCommonWebViewController>(registry);
  // Replaces the push module's jump pages, so notifications open the pages of this module from
  // here on.
  YRKApnsPushModule::setJumpPages(std::make_shared<PushCenterJumpPages>());
}

void registerPushCenterTourSteps(YRKTour& tour) {
  tour.add({"messages", 130, PCP::openList, [](YRKTourWalker& walker) { return PCP::listShows(walker, "消息中心"); }});
  tour.add({"messages-public", 131,
            [](YRKTourWalker& walker) {
              if (!PCP::openList(walker)) return false;
              // The list is given time to fill before the title is tapped. The result is not used:
              // after a timeout the walk goes on, and the taps and the check decide.
              walker.waitUntil([&] { return PCP::listShows(walker, "消息中心").empty(); });
              auto list = PCP::shownList(walker);
              if (!list || !walker.tapView(*list->titleView())) return false;
              // Entry 1 of the drop-down, which the check expects to retitle the list "公共消息".
              return walker.tapIdentifier("MessageListEntry1");
            },
            [](YRKTourWalker& walker) { return PCP::listShows(walker, "公共消息"); }});
  tour.add({"push-settings", 132,
            [](YRKTourWalker& walker) { return PCP::openList(walker) && walker.tapIdentifier("MessageListSetting"); },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "MessageSettingViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<MessageSettingViewController>(walker.page());
              // Types 0 to 2 have a switch; type 3 is a row that leads to another page, so the
              // loop stops before it.
              for (int64_t type = 0; type <= 2; ++type)
                if (!page->switchAt(type)) return "the switch of type " + std::to_string(type) + " is not shown";
              return {};
            }});
  // The lottery notices from the settings' "彩票消息" (a logged-in, bound user), and the
  // draw notices and the live-score reminders from their rows there.
  auto openLotteryPush = [](YRKTourWalker& walker) {
    if (!PCP::openList(walker) || !walker.tapIdentifier("MessageListSetting")) return false;
    walker.settle();
    if (!walker.tapText("彩票消息推送")) return false;
    // The page may come up some time after the tap, as a login and the account's binding can lie
    // between, so the walk waits for it by class name with a limit of its own.
    return walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTPushViewController").empty(); }, 20);
  };
  tour.add({"lottery-push-settings", 1060, openLotteryPush,
            [](YRKTourWalker& walker) { return YRKTourChecks::pageIs(walker.page(), "YRKLTPushViewController"); }});
  tour.add({"lottery-draw-notices", 1061,
            [openLotteryPush](YRKTourWalker& walker) { return openLotteryPush(walker) && walker.tapText("开奖信息"); },
            [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTLotteryInfomationSettingViewController");
            }});
  tour.add({"lottery-live-score-reminders", 1061,
            [openLotteryPush](YRKTourWalker& walker) { return openLotteryPush(walker) && walker.tapText("比分直播设置"); },
            [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTLiveScoreSettingViewController");
            }});
}

}  // namespace yrk
