#pragma once
// YRKSubmitTopicViewController ("发表新话题"): a new topic of at most 140 characters about one
// security for the stock bar. The text view fills the page above a white panel at the bottom:
// the quick-reply and emoji buttons (5, 8) and (39, 8) over a 200-point area holding the
// quick-reply list (tag 101) and the shared emoji keyboard (tag 102), whichever is in front.
// "发表" on the right of the navigation bar ("A5AEC3" while the text is empty, "00acf9" otherwise)
// sends the topic through the community handler (service 113, type 2) with the user's session
// token.
//
// Text: an edit is taken while the text has fewer than 140 UTF-16 units (deletions always); a
// longer paste keeps its first 140; a quick reply is appended after a blank only when the whole
// stays within 140; an emoji is appended without a check, and such a text is refused on
// sending ("内容不超过140字"). An empty text is refused ("话题内容不能为空").
//
// Panel states: 0 at first, 1 keyboard, 2 quick replies, 3 emoji. The keyboard carries the panel
// on its top; a panel button raises the panel to 245 points above the window's bottom.
//
// Answers: accepted, the review notice the first time of an installation (alert tag 13487, the
// keyed flag "commitSuccessAlert" set on "我知道了"), else the toast "评论成功"; one second later
// the opener hears commentSuccessWithString and the bound callback, and the page pops. Refused
// with a message: the alert "提示信息" (tag 1003), or the toast "话题发表失败" without one; refused
// for want of a login: the login prompt (kind 1), the text kept. A guest is shown the login
// prompt before anything is sent.
//
// Opened by the stock bar's pen button (YRKTopicSubmitPage: the code, the bar as delegate and a
// callback that shows the topic at once), or by class name with {"code"} (YRKJumpArgumentsReceiver).
// Test entry points: topicTextView(), quickView(), quickButton(), emojiButton(), submitButton(),
// state(), lastAlert(). Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMEmojiView.h"
#include "CMLogTentionView.h"
#include "CMQuickContainerView.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKTopicSubmitPage.h"

namespace yrk {

class TransactionDataHandler;

class YRKSubmitTopicViewController : public YRKStockBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public ui::TextViewDelegate,
                                     public CMQuickContainerViewDelegate,
                                     public CMEmojiViewDelegate,
                                     public CMTentionViewDelegate,
                                     public ui::AlertViewDelegate,
                                     public YRKJumpArgumentsReceiver,
                                     public YRKTopicSubmitPage {
  FND_CLASS(YRKSubmitTopicViewController)

 public:
  static constexpr size_t kMaxLength = 140;
  static constexpr double kPanelHeight = 245;
  static constexpr int64_t kQuickTag = 101;
  static constexpr int64_t kEmojiTag = 102;
  static constexpr int64_t kServerAlertTag = 1003;
  static constexpr int64_t kReviewAlertTag = 13487;
  static constexpr int64_t kTopicOperation = 1137;
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr const char* kPlaceholder = "请输入要发表的话题(140字)";
  static constexpr const char* kReviewNotice =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";
  enum State : int64_t { Initial = 0, Keyboard = 1, QuickReplies = 2, Emoji = 3 };

  ~YRKSubmitTopicViewController() override;

  const std::string& code() const { return code_; }
  // YRKTopicSubmitPage
  void setCode(std::string code) override { code_ = std::move(code); }
  void setDelegate(std::weak_ptr<CommentSuccessDelegate> d) override { delegate_ = std::move(d); }
  void bindCommentSuccessCallback(std::function<void(const std::string&)> callback) override {
    commentSuccess_ = std::move(callback);
  }

  std::shared_ptr<CommentSuccessDelegate> delegate() const { return delegate_.lock(); }
  const std::shared_ptr<ui::TextView>& topicTextView() const { return topicTextView_; }
  const std::shared_ptr<ui::Label>& topicTextViewPlaceHolder() const { return placeHolder_; }
  const std::shared_ptr<ui::View>& quickView() const { return quickView_; }
  const std::shared_ptr<ui::Button>& quickButton() const { return quickButton_; }
  const std::shared_ptr<ui::Button>& emojiButton() const { return emojiButton_; }
  const std::shared_ptr<ui::Button>& submitButton() const { return submitButton_; }
  const std::shared_ptr<CMQuickContainerView>& quickList() const { return quickList_; }
  int64_t state() const { return state_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::shared_ptr<CMLogTentionView>& logtentionView() const { return logtentionView_; }

  void submitTopicRequest();
  void quickButtonClick();
  void emojiButtonClick();
  void showBusyQickView();
  void commitSuccessAlert();

  // Base page
  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // ui::TextViewDelegate
  bool textViewShouldChangeTextInRangeReplacementText(ui::TextView&, gfx::TextRange range,
                                                      const std::string& replacement) override;
  void textViewDidChange(ui::TextView&) override;
  // CMQuickContainerViewDelegate
  void quickContainerViewComment(const std::string& text) override;
  // CMEmojiViewDelegate
  void emojiSelect(const std::string& emoji) override;
  void emojiDelete() override;
  // CMTentionViewDelegate
  void logTentionBtnClick(int64_t tag) override;
  // ui::AlertViewDelegate
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // YRKJumpArgumentsReceiver
  void applyJumpArguments(const fnd::Value& arguments) override;

 private:
  void setQuickViewWithState(int64_t state);
  void setEmojiViewWithState(int64_t state);
  void placeEmojiPanel();
  void textChanged();
  void finish();
  void finishLater();
  void showAlert(const std::string& title, const std::string& message, const std::string& button, int64_t tag);
  void setPanelTop(double top, double height, double duration,
                   ui::ViewAnimationOptions curve = ui::ViewAnimationOptions::CurveEaseInOut);

  std::string code_;
  std::weak_ptr<CommentSuccessDelegate> delegate_;
  std::function<void(const std::string&)> commentSuccess_;
  std::shared_ptr<ui::TextView> topicTextView_;
  std::shared_ptr<ui::Label> placeHolder_;
  std::shared_ptr<ui::View> quickView_;
  std::shared_ptr<ui::Button> quickButton_, emojiButton_, submitButton_;
  std::shared_ptr<CMQuickContainerView> quickList_;
  int64_t state_ = Initial;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  std::shared_ptr<CMLogTentionView> logtentionView_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::string postedText_;
  std::vector<std::shared_ptr<fnd::Object>> keyboardObservers_;
};

}  // namespace yrk
