#include "YRKLTAboutViewController.h"
#include "LotteryAccountPages.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "SDK/AlipaySDK.h"
#include "UIKit/Toast.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TextField.h"
#include "UIKit/WebView.h"
#include "Foundation/Clock.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTLoginPages.h"
#include "YRKLTSettingViewController.h"
#include "YRKLTLotteryStyleVC.h"
#include "YRKLTMyFundsViewController.h"
#include "YRKLTMyLotteryViewController.h"
#include "YRKLTMyTicketsWelcomeViewController.h"
#include "YRKLTPaymentViewController.h"
#include "YRKLTPhonePages.h"
#include "YRKLTPrizePages.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTSafeCenterViewController.h"
#include "YRKLTVerifierPhoneNumberViewController.h"
#include "YRKLTWithdrawalViewController.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSmallControls.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKTour.h"
#include "YRKWelcomeView.h"

namespace yrk {

namespace LotteryAccountPages_detail {

class PayPages : public YRKLTPayPages {
 public:
  // The launch page ("YRKLTHMViewController") is registered by the joint-purchase pages, which
  // build on these; it is made by name and given the order.
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>& order,
                                                        int64_t serviceType,
                                                        const std::shared_ptr<ui::ViewController>& target) override {
    auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTHMViewController");
    auto receiver = std::dynamic_pointer_cast<YRKLTOrderReceiver>(page);
    if (!receiver) {
      CMLOG(CMLogLevelError, "彩票合买页面尚未提供");
      return nullptr;
    }
    receiver->setOrderInfo(order, serviceType, target);
    return page;
  }
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order,
                                                  int64_t serviceType,
                                                  const std::shared_ptr<ui::ViewController>& target) override {
    auto page = YRKLTPaymentViewController::newPayment();
    page->setOrderInfo(order, serviceType, target);
    return page;
  }
  void beginPay() override { YRKLTPaymentViewController::sharedUnPresentPayment()->beginPay(); }
};

// The lottery tab's 我的彩票 page, reached as a person does: the lottery module, then its tab 3.
std::shared_ptr<YRKLTMyLotteryViewController> myLottery(YRKTourWalker& walker) {
  auto page = walker.page();
  if (auto mine = std::dynamic_pointer_cast<YRKLTMyLotteryViewController>(page)) return mine;
  return nullptr;
}

// A share panel an earlier step left over the window goes first, by a tap on its cover.
void closeSharePanel(YRKTourWalker& walker) {
  auto cover = ui::test::find(ui::test::Query::withTag(YRKLTUIUtil::kCoverViewTag));
  if (!cover || !walker.driver().tap(*cover)) return;
  walker.settle();
}

bool openMyLottery(YRKTourWalker& walker) {
  closeSharePanel(walker);
  // The lottery module's entry: its root tab where the root shows one, else the module switch
  // the lottery links of the stock pages use (the lottery browser's codes 50-70).
  if (!walker.tapRootTab("彩票")) {
    auto shell = YRKProjectContext::sharedInstance().shell();
    if (!shell) return false;
    // From the stock section, as the links do (a lottery left open by an earlier walk is closed).
    shell->switchTabBarViewCtrlWithIndex(0);
    walker.settle();
    shell->switchTabBarViewCtrlWithIndex(5);
  }
  walker.settle();
  if (!walker.tapText("我的彩票", 3)) return false;
  walker.settle();
  return walker.waitUntil(
      [&] { return myLottery(walker) || YRKTourChecks::pageIs(walker.page(), "YRKLTMyTicketsWelcomeViewController").empty(); },
      5);
}

std::string myLotteryMissing(YRKTourWalker& walker, int segment) {
  auto page = myLottery(walker);
  if (!page) {
    const std::string shown = YRKTourChecks::pageIs(walker.page(), "YRKLTMyTicketsWelcomeViewController");
    if (shown.empty()) return {};  // a guest sees the welcome page
    return "the lottery tab 3 (我的彩票) is not on screen: " +
           YRKTourChecks::pageIs(walker.page(), "YRKLTMyLotteryViewController");
  }
  if (page->selectedIndex() != segment) return "segment " + std::to_string(segment) + " is not selected";
  if (!page->userInfo()) return "no account reply yet";
  return {};
}

// The recharge page as a person opens it: 我的彩票, then its "充值".
bool openRecharge(YRKTourWalker& walker) {
  if (!openMyLottery(walker) || !walker.tapText("充值")) return false;
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKLTRechargeViewController>(walker.page()) != nullptr; }, 5);
}

// The balance 我的彩票 showed before the tour's Alipay recharge.
double& balanceBeforeRecharge() {
  static double balance = 0;
  return balance;
}

// The demo account of the local run's user service (README, "Accounts").
constexpr char kDemoName[] = "quill_demo";
constexpr char kDemoPassword[] = "Quill@2025";

bool typeInto(YRKTourWalker& walker, const std::string& identifier, const std::string& text) {
  auto field = ui::test::find(ui::test::Query::withIdentifier(identifier));
  // A field the page filled in (a saved user name) is emptied first, as a person would.
  if (auto editable = std::dynamic_pointer_cast<ui::TextField>(field)) editable->setText("");
  return field && walker.driver().typeText(*field, text);
}

// The lottery login page, presented over the welcome page by its "登 录".
std::shared_ptr<YRKLTLoginViewController> presentedLogin(YRKTourWalker& walker) {
  auto page = walker.page();
  if (auto login = std::dynamic_pointer_cast<YRKLTLoginViewController>(page)) return login;
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page))
    return std::dynamic_pointer_cast<YRKLTLoginViewController>(nav->topViewController());
  return nullptr;
}

bool openLotteryLogin(YRKTourWalker& walker) {
  if (!openMyLottery(walker) || !walker.tapText("登 录")) return false;
  return walker.waitUntil([&] { return presentedLogin(walker) != nullptr; }, 5);
}

// The settings from my lottery's "设置".
bool openSettings(YRKTourWalker& walker) {
  if (!openMyLottery(walker)) return false;
  // 我的彩票 binds the lottery account of a user who has none yet; the settings read it once.
  walker.waitUntil([] { return DLUserManagement::sharedDLUserManagement().isLoginWithLotteryBinded(); }, 20);
  if (!walker.tapText("设置")) return false;
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<YRKLTSettingViewController>(walker.page()) != nullptr; }, 5);
}

std::string cardPayPageMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKLTBrowserViewController"); !wrong.empty()) return wrong;
  auto browser = std::static_pointer_cast<YRKLTBrowserViewController>(walker.page());
  if (browser->rightBarType() != YRKLTBrowserViewController::kRightBarNavigation)
    return "the browser has no back and forward buttons";
  if (!std::dynamic_pointer_cast<YRKLTRechargeViewController>(browser->browserDelegate()))
    return "the browser reports to no recharge page";
  auto web = browser->webV();
  if (!web) return "the web pay page shows no web view";
  if (web->isLoading()) return "the web pay page is still loading";
  if (web->evaluateJavaScript("document.title") != "彩票充值") return "the web pay page has not come";
  return {};
}

}  // namespace LotteryAccountPages_detail

namespace LTAP = LotteryAccountPages_detail;

void registerLotteryAccountPages(fnd::ClassRegistry& registry) {
  YRKLotteryBaseViewController::registerPageClass<YRKLTAboutViewController, YRKLotteryBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTAccountBaseViewController, YRKLotteryBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTMyLotteryViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTMyTicketsWelcomeViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTPaymentViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTRechargeViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTMyFundsViewController, YRKLTAccountBaseViewController>(registry);
  registerLotteryStylePage(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTVerifierPhoneNumberViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTImproveAccountViewController, YRKLTVerifierPhoneNumberViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTImproveCompletedViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSafeCenterViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSetWithdrawalPassWordViewController, YRKLTDrawPasswordFormViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSetPassWordViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTChangePassWordViewController, YRKLTDrawPasswordFormViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTChangeNickNameViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTWithdrawalViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTAddBankCardViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTAddPayPalViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTGetPrizeController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTPrizeResultController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTPrizeResultOKController, YRKLTPrizeResultController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTLoginViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTRegisterViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTRegisterCompletedViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTAccountCompletedViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSetPwdAfterAutoRegisterViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTFindPasswordByPhoneViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTFindPasswordCompletedViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTFindPasswordByEmailViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTSettingViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTFreePwdSettingViewController, YRKLTAccountBaseViewController>(registry);
  // No page opens the two phone pages; they are reached by class name.
  YRKLotteryBaseViewController::registerPageClass<YRKLTBindingNewPhoneViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTUnbundlingOldPhoneViewController, YRKLTAccountBaseViewController>(registry);
  YRKLotteryBaseViewController::setPayPages(std::make_shared<LTAP::PayPages>());
  // The empty order lists' "立即体验" opens its game as a lottery redirect does.
  NODataView::setGameOpener([](int64_t game) { YRKLTRedirectHandler::sharedInstance().handleLocalLotteryRedirectCode(game); });
  YRKLTRechargeViewController::setAlipayPayer([](const std::string& order, const std::string& scheme) {
    sdk::AlipaySDK::payOrder(order, scheme, [](const fnd::Value& result) {
      if (result["resultStatus"].isString() && result["resultStatus"].str() != "9000")
        ui::ToastCenter::shared().show("支付宝支付未完成");
    });
  });
}

bool openNewestLotteryRecord(YRKTourWalker& walker) {
  if (!LTAP::openMyLottery(walker)) return false;
  auto mine = LTAP::myLottery(walker);
  if (!mine || !walker.waitUntil([&] { return !mine->table()->visibleCells().empty(); }, 10)) return false;
  auto cell = mine->table()->visibleCells().front();
  if (!walker.tapView(*cell)) return false;
  walker.settle();
  return walker.waitUntil([&] { return YRKTourChecks::pageIs(walker.page(), "YRKLTSolutionDetailViewController").empty(); }, 5);
}

void registerLotteryAccountTourSteps(YRKTour& tour) {
  tour.add({"lottery-my-lottery", 1000, LTAP::openMyLottery,
            [](YRKTourWalker& walker) { return LTAP::myLotteryMissing(walker, 0); }});
  // A record of 我的彩票 opens its plan: the newest ticket (the double colour ball the tour paid).
  tour.add({"lottery-plan-detail", 1128, openNewestLotteryRecord,
            [](YRKTourWalker& walker) -> std::string {
              std::string missing = YRKTourChecks::pageIs(walker.page(), "YRKLTSolutionDetailViewController");
              if (!missing.empty()) return missing;
              if (!walker.waitUntil([] { return ui::test::find(ui::test::Query::withText("注数*倍数")) != nullptr; }, 10))
                return "the plan's detail did not come";
              return {};
            }});
  const char* segments[] = {"lottery-my-lottery-won", "lottery-my-lottery-waiting", "lottery-my-lottery-chase"};
  for (int i = 1; i <= 3; ++i) {
    const std::string title = YRKLTMyLotteryViewController::viewTypes()[static_cast<size_t>(i)];
    tour.add({segments[i - 1], 1000 + i,
              [title](YRKTourWalker& walker) { return LTAP::openMyLottery(walker) && walker.tapText(title); },
              [i](YRKTourWalker& walker) { return LTAP::myLotteryMissing(walker, i); }});
  }
  // My lottery's "分享": the share panel over the window.
  tour.add({"lottery-share", 1005,
            [](YRKTourWalker& walker) { return LTAP::openMyLottery(walker) && walker.tapText("分享"); },
            [](YRKTourWalker& walker) -> std::string {
              auto mine = LTAP::myLottery(walker);
              if (!mine) return "my lottery is not on screen: " + YRKTourChecks::pageIs(walker.page(), "YRKLTMyLotteryViewController");
              if (!mine->share() || !mine->share()->isShown()) return "the share panel is not shown";
              return {};
            }});
  tour.add({"lottery-funds", 1010,
            [](YRKTourWalker& walker) {
              return LTAP::openMyLottery(walker) && walker.tapIdentifier("lottery-funds-strip");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLTMyFundsViewController>(walker.page());
              if (!page) return "the fund details are not on screen";
              if (page->list(1).empty() && page->emptyPanel()->isHidden()) return "no movements yet";
              return {};
            }});
  tour.add({"lottery-recharge", 1020,
            [](YRKTourWalker& walker) { return LTAP::openMyLottery(walker) && walker.tapText("充值"); },
            [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTRechargeViewController");
            }});
  // An Alipay recharge: the Alipay application's fake takes the order and returns to the program,
  // and the recharge counts once the account's balance shows it, back on 我的彩票.
  tour.add({"lottery-recharge-alipay", 1030,
            [](YRKTourWalker& walker) {
              auto mine = LTAP::openMyLottery(walker) ? LTAP::myLottery(walker) : nullptr;
              if (!mine || !walker.waitUntil([&] { return mine->userInfo() != nullptr; }, 20)) return false;
              LTAP::balanceBeforeRecharge() = mine->userInfo()->realAmt;
              if (!walker.tapText("充值")) return false;
              walker.settle();
              return walker.tapText("支付宝快捷支付");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto mine = LTAP::myLottery(walker);
              if (!mine) return "not back on 我的彩票: " + YRKTourChecks::pageIs(walker.page(), "YRKLTMyLotteryViewController");
              const auto info = mine->userInfo();
              if (!info || info->realAmt <= LTAP::balanceBeforeRecharge() + 1e-9) return "the recharge is not in the balance";
              return {};
            }});
  // The security centre from 我的彩票's "密" badge: the account's three items, each tab filled.
  tour.add({"lottery-security", 1040,
            [](YRKTourWalker& walker) {
              auto mine = LTAP::openMyLottery(walker) ? LTAP::myLottery(walker) : nullptr;
              if (!mine || !walker.waitUntil([&] { return mine->userInfo() != nullptr; }, 20)) return false;
              return walker.tapText("密");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLTSafeCenterViewController>(walker.page());
              if (!page) return "the security centre is not on screen: " + YRKTourChecks::pageIs(walker.page(), "YRKLTSafeCenterViewController");
              if (!page->userInfo()) return "no account reply yet";
              for (int tab = 0; tab < 3; ++tab)
                if (!page->panel(tab)) return "tab " + std::to_string(tab) + " is empty";
              return {};
            }});
  // The security centre's "登录密码": the login password setting page.
  tour.add({"lottery-login-password", 1041,
            [](YRKTourWalker& walker) {
              auto mine = LTAP::openMyLottery(walker) ? LTAP::myLottery(walker) : nullptr;
              if (!mine || !walker.waitUntil([&] { return mine->userInfo() != nullptr; }, 20)) return false;
              return walker.tapText("密") && walker.tapText("登录密码");
            },
            [](YRKTourWalker& walker) -> std::string {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTSetPassWordViewController");
            }});
  // The withdrawal from the fund details' "提款": the account and its payout accounts; an account
  // still missing a security item is sent on to the security centre by the alert's "确定".
  tour.add({"lottery-withdrawal", 1050,
            [](YRKTourWalker& walker) {
              if (!LTAP::openMyLottery(walker) || !walker.tapIdentifier("lottery-funds-strip")) return false;
              walker.settle();
              if (!walker.tapText("提款")) return false;
              std::shared_ptr<YRKLTWithdrawalViewController> page;
              if (!walker.waitUntil([&] {
                    page = std::dynamic_pointer_cast<YRKLTWithdrawalViewController>(walker.page());
                    return page && page->userInfo() != nullptr;
                  }, 20))
                return false;
              walker.settle();
              if (!openLotteryAlerts().empty()) walker.driver().answerAlert("确定");
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (auto withdrawal = std::dynamic_pointer_cast<YRKLTWithdrawalViewController>(page))
                return withdrawal->userInfo() ? std::string() : "no account reply yet";
              if (std::dynamic_pointer_cast<YRKLTSafeCenterViewController>(page) && page->navigationController()) {
                for (const auto& below : page->navigationController()->viewControllers())
                  if (std::dynamic_pointer_cast<YRKLTWithdrawalViewController>(below)) return {};
              }
              return "the withdrawal is not on screen: " + YRKTourChecks::pageIs(page, "YRKLTWithdrawalViewController");
            }});
  // The lottery settings from 我的彩票's "设置": the rows of an account and the suggested applications.
  tour.add({"lottery-settings", 1060, LTAP::openSettings,
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLTSettingViewController>(walker.page());
              if (!page) return "the settings are not on screen: " + YRKTourChecks::pageIs(walker.page(), "YRKLTSettingViewController");
              if (!page->isLoginedView()) return "the settings show no lottery account";
              if (page->squareCount() == 0) return "no suggested applications yet";
              return {};
            }});
  // The settings' "关于": the lottery's about page with its five links.
  tour.add({"lottery-about", 1064,
            [](YRKTourWalker& walker) {
              if (!LTAP::openSettings(walker) || !walker.tapText("关于")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLTAboutViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTAboutViewController");
              return YRKTourChecks::showsRows(page->view(), 5, "about links");
            }});
  // The about page's "新手指引": the beginner's guide over the window, on its first page.
  tour.add({"lottery-about-guide", 1064,
            [](YRKTourWalker& walker) {
              if (!LTAP::openSettings(walker) || !walker.tapText("关于")) return false;
              walker.settle();
              if (!walker.tapText("新手指引")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLTAboutViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKLTAboutViewController");
              const auto& guide = page->guildView();
              if (!guide || !guide->superview() || guide->isHidden()) return "the beginner's guide is not shown";
              return {};
            }});
  // Password-free small payments switched on with the login password, checked by the server.
  tour.add({"lottery-password-free", 1061,
            [](YRKTourWalker& walker) {
              if (!LTAP::openSettings(walker) || !walker.tapText("小额免密")) return false;
              walker.settle();
              auto page = std::dynamic_pointer_cast<YRKLTFreePwdSettingViewController>(walker.page());
              if (!page) return false;
              if (page->sw()->isOn()) return true;
              if (!walker.tapIdentifier("LotteryFreePwdSwitch")) return false;
              walker.settle();
              return LTAP::typeInto(walker, "LotteryFreePwdPassword", LTAP::kDemoPassword) && walker.tapText("确定");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKLTFreePwdSettingViewController>(walker.page());
              if (!page) return "the password-free page is not on screen";
              if (!page->sw()->isOn() || !YRKLTFreePwdSettingViewController::isOnForCurrentUser()) return "not switched on yet";
              return {};
            }});
  // A card recharge: the lottery web pay page in the lottery browser, which reports to the recharge.
  tour.add({"lottery-recharge-card", 1100,
            [](YRKTourWalker& walker) { return LTAP::openRecharge(walker) && walker.tapText("信用卡快捷支付"); },
            LTAP::cardPayPageMissing});
  // The last steps: a guest's 我的彩票 is the welcome page, whose "登 录" logs in through the
  // general login page and binds the lottery account, back on 我的彩票 with the account.
  tour.add({"lottery-welcome", 1118,
            [](YRKTourWalker& walker) {
              auto& user = DLUserManagement::sharedDLUserManagement();
              if (user.isLogin()) user.clearUserInfo();
              return LTAP::openMyLottery(walker);
            },
            [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTMyTicketsWelcomeViewController");
            }});
  // The welcome page's registration: a new account, then its completion page.
  tour.add({"lottery-register", 1119,
            [](YRKTourWalker& walker) {
              if (!LTAP::openMyLottery(walker) || !walker.tapText("注册")) return false;
              walker.settle();
              const std::string name = "tour" + std::to_string(static_cast<int64_t>(fnd::Clock::wall()) % 1000000);
              return LTAP::typeInto(walker, "LotteryRegisterName", name) &&
                     LTAP::typeInto(walker, "LotteryRegisterPassword", "tour2026") &&
                     walker.tapIdentifier("LotteryRegisterSubmit");
            },
            [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTRegisterCompletedViewController");
            }});
  // The welcome page's "忘记密码？": the reset methods, then the reset by phone.
  tour.add({"lottery-reset", 1120,
            [](YRKTourWalker& walker) {
              if (!LTAP::openMyLottery(walker) || !walker.tapText("忘记密码？")) return false;
              walker.settle();
              return walker.tapText("手机号重置密码");
            },
            [](YRKTourWalker& walker) {
              return YRKTourChecks::pageIs(walker.page(), "YRKLTFindPasswordByPhoneViewController");
            }});
  tour.add({"lottery-login", 1121, LTAP::openLotteryLogin,
            [](YRKTourWalker& walker) -> std::string {
              return LTAP::presentedLogin(walker) ? std::string() : "the lottery login page is not on screen";
            }});
  // The welcome page's "登 录": the lottery login page logs in (and binds the lottery account),
  // back on 我的彩票 with the account.
  tour.add({"lottery-welcome-login", 1122,
            [](YRKTourWalker& walker) {
              if (!LTAP::openLotteryLogin(walker)) return false;
              walker.settle();
              return LTAP::typeInto(walker, "LotteryLoginName", LTAP::kDemoName) &&
                     LTAP::typeInto(walker, "LotteryLoginPassword", LTAP::kDemoPassword) &&
                     walker.tapIdentifier("LotteryLoginButton");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto mine = LTAP::myLottery(walker);
              if (!mine) return "not back on 我的彩票: " + YRKTourChecks::pageIs(walker.page(), "YRKLTMyLotteryViewController");
              if (!DLUserManagement::sharedDLUserManagement().isLoginWithLotteryBinded()) return "the lottery account is not bound";
              if (!mine->userInfo()) return "no account reply yet";
              return {};
            }});
}

}  // namespace yrk
