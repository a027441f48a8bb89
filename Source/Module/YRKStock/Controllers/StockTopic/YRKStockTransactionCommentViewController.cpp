/*
 * Lets the user write one comment on the post named by newsID_ and sends it. submitButtonClick
 * checks the text and the login, then hands the comment to dataHandler_; the answer moves to the
 * main queue and ends in succeeded, failed or the login prompt. The text stays in the field until
 * a success, which is what allows the failure alert to send it again through the same method.
 * Callbacks hold the page weakly, so a late answer finds nothing to do once the page is gone.
 */
#include "YRKStockTransactionCommentViewController.h"

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "TransactionArtwork.h"
#include "TransactionDataHandler.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "YRKMarketSubInter3005Model.h"

namespace yrk {

YRKStockTransactionCommentViewController::~YRKStockTransactionCommentViewController() {
  if (dataHandler_) dataHandler_->clearAllRequest();
}

void YRKStockTransactionCommentViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  bindNavigationPage(this);
}

void YRKStockTransactionCommentViewController::applyJumpArguments(const fnd::Value& arguments) {
  // Without the key, an id set earlier through setNewsID is kept.
  if (arguments.isDictionary() && arguments.hasKey("newsID")) newsID_ = arguments.stringFor("newsID");
}

void YRKStockTransactionCommentViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto title = std::make_shared<ui::Label>(gfx::Rect{0, 0, 60, 30});
  title->setText("评论");
  title->setFont(gfx::Font::systemFont(18));
  title->setTextColor(gfx::Color::white());
  title->setTextAlignment(gfx::TextAlignment::Center);
  title->setBackgroundColor(gfx::Color::clear());
  navigationItem().setTitleView(title);
  setTitle("评论");
  logtentionView_ = std::make_shared<CMLogTentionView>();
  logtentionView_->setAdelegate(sharedAs<YRKStockTransactionCommentViewController>());

  const gfx::Rect f = view()->frame();
  // The field is inset by 3 points on the left, top and right and leaves the lower part of the
  // view free: a view of 320 by 480 gives a field of 314 by 192.
  const gfx::Rect field{f.x() + 3, f.y() + 3, f.width() - 6, f.height() - 288};
  auto background = std::make_shared<ui::ImageView>(field);
  background->setImage(TransactionArtwork::transaction("searchTFBg.png").stretchable({4, 4, 4, 4}));
  view()->addSubview(background);
  // Uses the same rectangle as the background and is added after it, so the text is drawn over the
  // frame image.
  commentTextView_ = std::make_shared<ui::TextView>(field);
  commentTextView_->setIdentifier("stock-comment-text");
  commentTextView_->setFont(gfx::Font::systemFont(18));
  commentTextView_->setTextColor(gfx::Color::black());
  commentTextView_->setBackgroundColor(gfx::Color::clear());
  commentTextView_->setDelegate(sharedAs<YRKStockTransactionCommentViewController>());
  view()->addSubview(commentTextView_);
  commentPlaceHolder_ = std::make_shared<ui::Label>(gfx::Rect{10, 7, 150, 30});
  commentPlaceHolder_->setText(kPlaceholder);
  commentPlaceHolder_->setTextColor(gfx::Color(0.34, 0.34, 0.34));
  commentPlaceHolder_->setFont(gfx::Font::systemFont(18));
  commentPlaceHolder_->setBackgroundColor(gfx::Color::clear());
  commentPlaceHolder_->setEnabled(false);
  // The label lies inside the text view; with interaction off, a tap on it reaches the field.
  commentPlaceHolder_->setUserInteractionEnabled(false);
  commentTextView_->addSubview(commentPlaceHolder_);

  submitButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitButton_->setIdentifier("stock-comment-submit");
  submitButton_->setFrame({0, 0, 50, 30});
  submitButton_->setTitle(std::string("提交"));
  submitButton_->setTitleColor(gfx::Color::white());
  submitButton_->titleLabel()->setFont(gfx::Font::systemFont(13));
  submitButton_->setBackgroundImage(TransactionArtwork::transaction("BG_W55H32.png"));
  std::weak_ptr<YRKStockTransactionCommentViewController> weak = sharedAs<YRKStockTransactionCommentViewController>();
  // The page owns the button, so a strong capture would form a cycle and the destructor, which
  // clears the requests, would never run.
  submitButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->submitButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  YRKStockBaseViewController_CustomNavigationItem::setRightBarButtonItems(
      *this, {std::make_shared<ui::BarButtonItem>(submitButton_)});
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

void YRKStockTransactionCommentViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  if (commentTextView_) commentTextView_->becomeFirstResponder();
}

void YRKStockTransactionCommentViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (commentTextView_) commentTextView_->resignFirstResponder();
}

void YRKStockTransactionCommentViewController::textViewDidChange(ui::TextView& view) {
  commentPlaceHolder_->setHidden(!view.text().empty());
}

void YRKStockTransactionCommentViewController::showAlert(const std::string& message) {
  // No tag is set here, so didDismissWithButtonIndex ignores this alert and the user stays on the
  // page.
  lastAlert_ = std::make_shared<ui::AlertView>("提示信息", message, this, "确定");
  lastAlert_->show();
}

// Runs for the button and again for the failure alert's resend, so the text and the login are
// checked afresh each time.
void YRKStockTransactionCommentViewController::submitButtonClick() {
  const std::string text = commentTextView_ ? commentTextView_->text() : std::string();
  if (text.empty()) {
    showAlert("评论内容不能为空");
    return;
  }
  if (fnd::text::utf16Length(text) > kMaxLength) {
    showAlert("内容不超过140字");
    return;
  }
  if (!DLUserManagement::sharedInstance().isLogin()) {
    logtentionView_->showLogTentionView(1);
    return;
  }
  std::weak_ptr<YRKStockTransactionCommentViewController> weak = sharedAs<YRKStockTransactionCommentViewController>();
  // The empty second argument means the comment answers the post itself and not another reply.
  dataHandler_->submitTransactionCommentContentWithID(
      newsID_, "", text, [](const fnd::Value&) {},
      [weak](const fnd::Value& reply) {
        // A reply that refuses the comment is no success.
        const auto answer = reply.objectAs<YRKInterface111SubType3>();
        // An answer without a YRKInterface111SubType3 object yields 0 and takes the success path;
        // 2 leads to the login prompt and other numbers to the failure alert.
        const int32_t error = answer ? answer->errorNum() : 0;
        // The page is locked only inside the main-queue block, so it may disappear between the
        // answer and its handling.
        fnd::DispatchQueue::mainQueue().async([weak, error] {
          auto page = weak.lock();
          if (!page) return;
          if (error == 0)
            page->succeeded();
          else if (error == 2)
            page->logtentionView_->showLogTentionView(1);
          else
            page->failed();
        });
      },
      [weak](const fnd::Value&) {
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto page = weak.lock()) page->failed();
        });
      });
}

void YRKStockTransactionCommentViewController::succeeded() {
  commentTextView_->setText("");
  // The placeholder is brought back here directly instead of relying on textViewDidChange to
  // follow the setText above.
  commentPlaceHolder_->setHidden(false);
  commentTextView_->resignFirstResponder();
  ui::ToastCenter::shared().show("发表评论成功", 3.0);
  std::weak_ptr<YRKStockTransactionCommentViewController> weak = sharedAs<YRKStockTransactionCommentViewController>();
  // The delay leaves the toast visible before the page goes. The user may have left by then, so
  // both the page and its navigation controller are checked again.
  fnd::DispatchQueue::mainQueue().after(1.0, [weak] {
    auto page = weak.lock();
    if (page && page->navigationController()) page->navigationController()->popViewController(true);
  });
}

// The field isn't touched, so a resend finds the same text. The cancel button "返回" has index 0 and
// "再发一次" has index 1.
void YRKStockTransactionCommentViewController::failed() {
  lastAlert_ = std::make_shared<ui::AlertView>("提示信息", "发表评论失败", this, "返回",
                                               std::vector<std::string>{"再发一次"});
  lastAlert_->setTag(kFailureAlertTag);
  lastAlert_->show();
}

void YRKStockTransactionCommentViewController::didDismissWithButtonIndex(ui::AlertView& alert, int64_t index) {
  // Only the failure alert leads to an action; closing a validation alert ends here.
  if (alert.tag() != kFailureAlertTag) return;
  if (index == 1)
    submitButtonClick();
  else
    handleNaviBack(nullptr);
}

void YRKStockTransactionCommentViewController::logTentionBtnClick(int64_t tag) {
  if (tag == 0) CMLogTentionView::openLoginPage();
}

}  // namespace yrk
