#pragma once
// CMMutilInputView: the comment bar at the bottom of the community and news pages. Collapsed it
// is one 45-point line: optional praise, emoji and quick-reply buttons on the left, a text view
// that grows with its text up to 100 points (then it scrolls) and the send button "发表" on the
// right. Tapping the text raises the bar over the keyboard; the emoji and quick-reply buttons
// swap the keyboard for a 200-point panel under the line (the shared CMEmojiView, or the
// CMQuickContainerView list). The bar neither sends nor checks a login: it hands the send and
// the praise tap to its delegate, the page.
//
// Show type bits: 2 praise, 4 quick reply, 8 emoji (initWithFrame's default 14; the stock page
// and the extended content page use 12). Layout (W, H the bar's size): background strip
// (-1, 0, W + 2, 45); buttons 29 x 29 at y 8 from x 8, the praise button moving the start to 45,
// the emoji and quick-reply buttons each taking the next 37 points; text view (x, 5, W - x - 58,
// 35) with the placeholder "快来发表您的评论 (限140字以内)" over it; send button (W - 50, 5, 45, 35),
// disabled and grey ("797979") while the text is empty, white on "3a83d7" otherwise; the quick
// reply list (0, 45, W, H - 44) behind everything. The bar enforces no length.
//
// state: 0 collapsed, 1 panel shown, 2 keyboard shown; funcType: 0 none, 1 quick replies,
// 2 emoji. Positions of the bar's top in window coordinates (h the text view's height, Hw the
// window's height): over the keyboard, the keyboard's top - (h + 10); with a panel,
// Hw - 200 - h - 10 (height h + 210); collapsed, Hw - h - 10 (height h + 10). Keyboard moves
// take the keyboard's duration, the bar's own 0.4 s.
//
// With showCoverView a clear touch view (tag 9199) covers the window above the bar while it is
// in use; a touch on it collapses the bar. The bar removes only the cover it laid itself.
//
// After a successful send a page empties the text, calls registFirstRespond, then resetInputView:
// the bar is one 45-point line at the bottom again.
//
// For the ui::test driver: the text view ("comment-input-text"), the send button
// ("comment-input-send"), the buttons ("comment-input-praise", "comment-input-emoji",
// "comment-input-quick"), the cover ("comment-input-cover"); quickIconName / emojiIconName name
// the pictures the two panel buttons show.
// Main thread; the delayed cover steps run on the main queue.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMEmojiView.h"
#include "CMQuickContainerView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "UIKit/View.h"

namespace yrk {

class CMMutilInputView;

class CMMutilInputViewDelegate {
 public:
  virtual ~CMMutilInputViewDelegate() = default;
  // 0: send tapped (commitString holds the text); 1: praise tapped.
  virtual void selectMutilInputViewType(CMMutilInputView& view, int64_t type) { (void)view, (void)type; }
  // The text view's height changed by `delta` while typing.
  virtual void selectMutilInputViewViewChangeHeight(CMMutilInputView& view, double delta) { (void)view, (void)delta; }
  // True when editing starts or a panel button is tapped, false when send is tapped.
  virtual void mutilInputView(CMMutilInputView& view, bool textViewEditing) { (void)view, (void)textViewEditing; }
};

// The clear view over the window that ends the bar's use when touched.
class CMMutilInputCoverView : public ui::View {
  FND_CLASS(CMMutilInputCoverView)

 public:
  using ui::View::View;
  void setOnTouch(std::function<void()> onTouch) { onTouch_ = std::move(onTouch); }
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  std::function<void()> onTouch_;
};

class CMMutilInputView : public ui::View,
                         public ui::TextViewDelegate,
                         public CMQuickContainerViewDelegate,
                         public CMEmojiViewDelegate {
  FND_CLASS(CMMutilInputView)

 public:
  static constexpr double kHeight = 45;
  static constexpr double kTextHeight = 35;
  static constexpr double kMaxTextHeight = 100;
  static constexpr double kPanelHeight = 200;
  static constexpr int64_t kPraiseBit = 2;
  static constexpr int64_t kQuickBit = 4;
  static constexpr int64_t kEmojiBit = 8;
  static constexpr int64_t kCoverTag = 9199;
  static constexpr int64_t kEmojiOperation = 20089;
  static constexpr const char* kPlaceholder = "快来发表您的评论 (限140字以内)";
  static constexpr const char* kCommitTitle = "发表";

  static std::shared_ptr<CMMutilInputView> initWithFrame(const gfx::Rect& frame,
                                                         std::weak_ptr<CMMutilInputViewDelegate> delegate,
                                                         int64_t showType = kPraiseBit | kQuickBit | kEmojiBit);
  CMMutilInputView(const gfx::Rect& frame, int64_t showType);
  ~CMMutilInputView() override;

  void addKeyboardNotification();
  void removeKeyboardNotification();
  void becomFirstRespond();
  void registFirstRespond();
  void resetInputView();

  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<ui::Button>& praiseButton() const { return praiseButton_; }
  const std::shared_ptr<ui::Button>& quickButton() const { return quickButton_; }
  const std::shared_ptr<ui::Button>& emojiButton() const { return emojiButton_; }
  const std::shared_ptr<ui::Button>& commitButton() const { return commitButton_; }
  const std::shared_ptr<ui::Label>& placeholdLabel() const { return placeholdLabel_; }
  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<CMQuickContainerView>& containerView() const { return containerView_; }
  const std::string& commitString() const { return commitString_; }
  void setCommitString(std::string text) { commitString_ = std::move(text); }
  bool showCoverView() const { return showCoverView_; }
  void setShowCoverView(bool on) { showCoverView_ = on; }
  std::shared_ptr<CMMutilInputViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CMMutilInputViewDelegate> d) { delegate_ = std::move(d); }
  int64_t showType() const { return showType_; }
  int64_t state() const { return state_; }
  int64_t funcType() const { return funcType_; }
  bool textScrolls() const { return textScrolls_; }
  // The cover this bar laid (null while none).
  std::shared_ptr<ui::View> coverView() const { return cover_.lock(); }
  const std::string& quickIconName() const { return quickIcon_; }
  const std::string& emojiIconName() const { return emojiIcon_; }

  void praiseButtonClick();
  void emojiButtonClick();
  void quickButtonClick();
  void commitButtonClick();

  void didMoveToSuperview() override;

  // ui::TextViewDelegate
  void textViewDidBeginEditing(ui::TextView&) override;
  void textViewDidChange(ui::TextView&) override;
  // CMQuickContainerViewDelegate
  void quickContainerViewComment(const std::string& text) override;
  // CMEmojiViewDelegate
  void emojiSelect(const std::string& emoji) override;
  void emojiDelete() override;

 private:
  void build();
  void layoutBar();
  void keyboardWillShow(const gfx::Rect& end, double duration);
  void keyboardWillHide(double duration);
  void moveTo(double windowTop, double height, double duration);
  void moveToPanelPosition(double duration);
  void moveToCollapsedPosition(double duration);
  void showEmojiPanel(bool fromCollapsed);
  void quickPanelAboveEmoji();
  void setQuickIcon(const std::string& name);
  void setEmojiIcon(const std::string& name);
  void refreshCommitState();
  void insertText(const std::string& text);
  void fitText(bool report);
  void shiftParts(double delta);
  void resizeCover();
  void dismissCover();
  void afterDelay(void (CMMutilInputView::*step)());
  void tellEditing(bool editing);
  double textHeight() const { return textView_->frame().height(); }
  double windowHeight() const;
  std::shared_ptr<CMEmojiView> ownEmojiView() const;

  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<ui::Label> placeholdLabel_;
  std::shared_ptr<ui::Button> praiseButton_, quickButton_, commitButton_, emojiButton_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<CMQuickContainerView> containerView_;
  int64_t state_ = 0;
  int64_t funcType_ = 0;
  bool showCoverView_ = false;
  std::string commitString_;
  std::weak_ptr<CMMutilInputViewDelegate> delegate_;
  int64_t showType_ = 14;
  bool textScrolls_ = true;
  bool raised_ = false;  // over the keyboard or a panel (the keyboard's hide brings it back)
  std::weak_ptr<ui::View> cover_;
  std::string quickIcon_, emojiIcon_;
  std::vector<std::shared_ptr<fnd::Object>> keyboardObservers_;
};

}  // namespace yrk
