/*
 * Sends one text message from a page through the system composer and reports the outcome. sendSMS
 * prepares and presents the composer without waiting for the person, so its return value says only
 * whether a composer was presented. How the sending went arrives later in the delegate callback,
 * which dismisses the sheet and then shows a toast or an alert. The two halves share nothing but
 * the composer, which carries its own delegate.
 */
#include "UIViewController+SMSMessageFunc.h"

#include <memory>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/MessageComposeViewController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"

namespace yrk::UIViewController_SMSMessageFunc {

namespace SMSMessageFunc_detail {

// The composer's delegate; it lives as long as the composer holds it.
class ComposeDelegate : public fnd::Object, public ui::MessageComposeViewControllerDelegate {
 public:
  void messageComposeViewControllerDidFinishWithResult(ui::MessageComposeViewController& controller,
                                                       ui::MessageComposeResult result) override {
    // sendSMS wraps the composer in a navigation controller, so that controller is the presented
    // sheet; a composer without one is taken as the sheet itself.
    auto sheet = controller.navigationController() ? std::static_pointer_cast<ui::ViewController>(controller.navigationController())
                                                   : controller.sharedAs<ui::ViewController>();
    if (auto presenting = sheet->presentingViewController()) presenting->dismissViewController(true);
    switch (result) {
      case ui::MessageComposeResult::Cancelled:
        CMLOG(CMLogLevelDebug, "Result: SMS sending canceled");
        break;
      case ui::MessageComposeResult::Sent:
        CMLOG(CMLogLevelDebug, "Result: SMS sent");
        ui::ToastCenter::shared().show("发送成功");
        break;
      case ui::MessageComposeResult::Failed:
        CMLOG(CMLogLevelDebug, "Result: SMS sent failure");
        UIAlertView_Util::showAlertWithTitle("提示", "短信发送失败！");
        break;
    }
  }
};

}  // namespace SMSMessageFunc_detail

bool sendSMS(ui::ViewController& page, const std::string& recipient, const std::string& content) {
  // The indicator is made only when the page has none yet; later calls reuse it.
  if (!UIViewController_HUD::hud(page)) UIViewController_HUD::initHUD(page);
  UIViewController_HUD::showHudWithAnimation(page, true);
  std::weak_ptr<ui::ViewController> weak = page.sharedAs<ui::ViewController>();
  // Both exits call this. The hiding is queued on the main queue, so it runs after sendSMS has
  // returned, and the weak pointer allows for a page that is gone by then.
  auto hide = [weak] {
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto p = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*p, true);
    });
  };
  if (!ui::MessageComposeViewController::canSendText()) {
    auto alert = std::make_shared<ui::AlertView>("提示", "此设备没有短信功能", nullptr, "确定");
    alert->setTag(kNoTextAlertTag);
    alert->show();
    hide();
    return false;
  }
  auto composer = std::make_shared<ui::MessageComposeViewController>();
  composer->navigationItem().setTitle("新短信");
  composer->navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>("取消", ui::BarButtonItem::Style::Plain, nullptr));
  auto delegate = std::make_shared<SMSMessageFunc_detail::ComposeDelegate>();
  // The next line passes only a raw pointer, so the composer must also own the delegate; otherwise
  // it would be destroyed when sendSMS returns.
  composer->setAssociatedValue("SMSComposeDelegate", fnd::Value(std::static_pointer_cast<fnd::Object>(delegate)));
  composer->setMessageComposeDelegate(delegate.get());
  composer->setBody(content);
  // An empty recipient gives an empty list, not a list with one empty string.
  composer->setRecipients(recipient.empty() ? std::vector<std::string>{} : std::vector<std::string>{recipient});
  page.presentViewController(std::make_shared<ui::NavigationController>(composer), true);
  hide();
  return true;
}

}  // namespace yrk::UIViewController_SMSMessageFunc
