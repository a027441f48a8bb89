#pragma once
// ReplyTextView: the reply bar that rides on the keyboard when the user answers a floor of the
// stock bar. A 45-point top row (75 with the share row): optional quick-reply and emoji buttons,
// a text view that grows with its text up to 100 points and then scrolls, and the send button
// "发表" (dark grey, enabled only while there is text). Below the top row the bar shows either
// nothing, the quick-reply list (CMQuickContainerView) or the one shared emoji keyboard
// (CMEmojiView), each 200 points high in place of the keyboard. The emoji keyboard, when the bar
// takes it, starts under the top row's background as the text has grown it (at 45 while the row
// is one line without the share row). The bar sends nothing itself: its delegate (the stock-bar
// block) hears the send, the growth, every inserted text and the end of editing.
//
// Show type bits: 4 quick-reply button, 8 emoji button, 16 share row ("同时转发到我的股友圈"
// with a tick box, ticked at first; the tick is not reported). Default 12.
// Top row, x0 starting at 8: the quick-reply button (8, 8, 29, 29) moves x0 to 42; the emoji
// button (x0, 8, 29, 29) moves it on by 34; text view (x0, 5, W - x0 - 50, 35); placeholder
// (x0 + 3, 5, W - 50 - x0, 35); send button (W - 55, 0, 60, 45). W is the screen's width.
//
// state: 0 nothing shown yet, 1 keyboard down (a panel or nothing below the row), 2 keyboard up.
// funcType: 0 none, 1 quick replies, 2 emoji. The two buttons switch between their panel and the
// keyboard (the button of the open panel shows the keyboard picture); a switch from the keyboard
// to a panel keeps the bar raised (the keyboard's hide sees state 1). Positions, with h the text
// view's height and Hw the window's height, in window coordinates: over the keyboard, the top
// h + 10 above the keyboard's top; raised for a panel, the top at Hw - 200 - h - 10 and the
// height h + 210; lowered, the top at Hw - h - 10 and the height h + 10 (30 more with the share
// row in each case).
//
// For the ui::test driver: the text view ("reply-text"), the send button ("reply-send"), the
// buttons ("reply-quick", "reply-emoji"); quickIconName / emojiIconName name the pictures shown.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMEmojiView.h"
#include "CMQuickContainerView.h"
#include "UIKit/Button.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "UIKit/View.h"

namespace yrk {

class ReplyTextView;

class ReplyTextViewDelegate {
 public:
  virtual ~ReplyTextViewDelegate() = default;
  virtual void replyViewSubmitComment(ReplyTextView& view, const std::string& text) { (void)view, (void)text; }
  virtual void replyViewHeightChanged(ReplyTextView& view, double delta) { (void)view, (void)delta; }
  virtual void replyViewEndEditingText(ReplyTextView& view, const std::string& text) { (void)view, (void)text; }
  virtual void replyViewTextEditingText(ReplyTextView& view, const std::string& text) { (void)view, (void)text; }
};

class ReplyTextView : public ui::View,
                      public ui::TextViewDelegate,
                      public CMQuickContainerViewDelegate,
                      public CMEmojiViewDelegate {
  FND_CLASS(ReplyTextView)

 public:
  static constexpr double kHeight = 45;
  static constexpr double kShareHeight = 75;
  static constexpr double kPanelHeight = 200;
  static constexpr double kTextHeight = 35;
  static constexpr double kMaxTextHeight = 100;
  static constexpr int64_t kQuickBit = 4;
  static constexpr int64_t kEmojiBit = 8;
  static constexpr int64_t kShareBit = 16;
  static constexpr int64_t kDefaultShowType = kQuickBit | kEmojiBit;
  static constexpr int64_t kEmojiOperation = 20089;
  static constexpr const char* kShareText = "同时转发到我的股友圈";

  static std::shared_ptr<ReplyTextView> initWithFrame(const gfx::Rect& frame,
                                                      const std::shared_ptr<ReplyTextViewDelegate>& delegate,
                                                      int64_t showType = kDefaultShowType);
  ReplyTextView(const gfx::Rect& frame, int64_t showType);
  ~ReplyTextView() override;

  void setPlaceholdText(const std::string& text);
  std::string placeholdText() const { return placeholdLabel_->text(); }
  // Restores an unsent reply.
  void setTextViewText(const std::string& text);

  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<ui::Button>& quickButton() const { return quickButton_; }
  const std::shared_ptr<ui::Button>& emojiButton() const { return emojiButton_; }
  const std::shared_ptr<ui::Button>& shareSButton() const { return shareSButton_; }
  const std::shared_ptr<ui::Label>& placeholdLabel() const { return placeholdLabel_; }
  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<CMQuickContainerView>& containerView() const { return containerView_; }
  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& ip) { indexPath_ = ip; }
  std::shared_ptr<ReplyTextViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<ReplyTextViewDelegate>& d) { delegate_ = d; }
  int64_t showType() const { return showType_; }
  int64_t state() const { return state_; }
  int64_t funcType() const { return funcType_; }
  bool isShareSButton() const { return isShareSButton_; }
  bool textScrolls() const { return textScrolls_; }
  double lastTextHeight() const { return lastTextHeight_; }
  const std::string& quickIconName() const { return quickIcon_; }
  const std::string& emojiIconName() const { return emojiIcon_; }

  void quickButtonClick();
  void emojiButtonClick();
  void commentButtonClick();
  void shareButton();

  void didMoveToSuperview() override;

  // ui::TextViewDelegate
  void textViewDidBeginEditing(ui::TextView&) override;
  void textViewDidEndEditing(ui::TextView&) override;
  void textViewDidChange(ui::TextView&) override;
  // CMQuickContainerViewDelegate
  void quickContainerViewComment(const std::string& text) override;
  // CMEmojiViewDelegate
  void emojiSelect(const std::string& emoji) override;
  void emojiDelete() override;

 private:
  void build();
  void layoutTopRow();
  void observeKeyboard();
  void keyboardWillShow(const gfx::Rect& end, double duration);
  void keyboardWillHide(double duration);
  void setQuickIcon(const std::string& name);
  void setEmojiIcon(const std::string& name);
  void emojiAboveList();
  void listAboveEmoji();
  void takeEmojiView();
  double emojiTop() const;
  void raiseForPanel();
  // A panel chosen while nothing is below the row: raise the bar for it (the keyboard's hide
  // does it when the keyboard was up).
  void showPanelBelowRow();
  void refreshSendState();
  void fitText(bool report);
  void moveTo(double windowTop, double height, double duration);
  double windowHeight() const;
  double shareExtra() const { return (showType_ & kShareBit) ? 30 : 0; }
  std::shared_ptr<CMEmojiView> ownEmojiView() const;

  double lastTextHeight_ = 0;
  std::shared_ptr<CMQuickContainerView> containerView_;
  std::shared_ptr<ui::Button> quickButton_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> placeholdLabel_;
  std::shared_ptr<ui::Button> emojiButton_;
  std::shared_ptr<ui::Label> shareLabel_;
  std::shared_ptr<ui::Button> shareSButton_;
  bool isShareSButton_ = false;
  int64_t state_ = 0;
  int64_t funcType_ = 0;
  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<ui::Button> button_;
  ui::IndexPath indexPath_;
  std::weak_ptr<ReplyTextViewDelegate> delegate_;
  int64_t showType_ = kDefaultShowType;
  bool textScrolls_ = true;
  std::string quickIcon_, emojiIcon_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
