#pragma once
// YRKStockTransactionCommentViewController ("评论"): a full page for one comment on a stock-bar
// post (`newsID`). A large text field with the placeholder "请输入评论内容" over a framed
// background, and "提交" in the navigation bar. The text must be non-empty ("评论内容不能为空")
// and at most 140 UTF-16 units ("内容不超过140字"); it goes out as a comment on the post
// (service 111, type 3, no reply id) with the user's session token. A guest gets the login
// prompt (kind 1) instead.
//
// Accepted: the field is emptied, the toast "发表评论成功" (3 s) shows and the page pops itself one
// second later. A refusal for want of a login shows the login prompt; any other refusal or a
// transport failure the alert "发表评论失败" (tag 101) with "返回" (leave the page) and "再发一次"
// (send the kept text again).
//
// Opened by class name with {"newsID"} (YRKJumpArgumentsReceiver) or by its opener setting
// newsID. Test entry points: commentTextView(), commentPlaceHolder(), submitButton(),
// lastAlert(). Main thread; answers are handled on the main queue.

#include <memory>
#include <string>

#include "CMLogTentionView.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class TransactionDataHandler;

class YRKStockTransactionCommentViewController : public YRKStockBaseViewController,
                                                 public CustomNavigationItemHandlers,
                                                 public ui::TextViewDelegate,
                                                 public ui::AlertViewDelegate,
                                                 public CMTentionViewDelegate,
                                                 public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKStockTransactionCommentViewController)

 public:
  static constexpr size_t kMaxLength = 140;
  static constexpr int64_t kFailureAlertTag = 101;
  static constexpr const char* kPlaceholder = "请输入评论内容";

  ~YRKStockTransactionCommentViewController() override;

  const std::string& newsID() const { return newsID_; }
  void setNewsID(std::string id) { newsID_ = std::move(id); }
  const std::shared_ptr<ui::TextView>& commentTextView() const { return commentTextView_; }
  const std::shared_ptr<ui::Label>& commentPlaceHolder() const { return commentPlaceHolder_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::shared_ptr<CMLogTentionView>& logtentionView() const { return logtentionView_; }

  void submitButtonClick();

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void textViewDidChange(ui::TextView&) override;
  void didDismissWithButtonIndex(ui::AlertView& alert, int64_t index) override;
  void logTentionBtnClick(int64_t tag) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

 private:
  void showAlert(const std::string& message);
  void succeeded();
  void failed();

  std::shared_ptr<TransactionDataHandler> dataHandler_;
  std::shared_ptr<ui::TextView> commentTextView_;
  std::shared_ptr<ui::Label> commentPlaceHolder_;
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::shared_ptr<CMLogTentionView> logtentionView_;
  std::string newsID_;
};

}  // namespace yrk
