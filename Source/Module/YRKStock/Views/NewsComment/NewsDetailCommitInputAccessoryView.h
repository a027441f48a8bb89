#pragma once
// NewsDetailCommitInputAccessoryView: the comment composer of the news pages. A 277-point view
// inside the page's view (which starts 64 points below the screen's top): an input area of 77
// points (the emoji button, the growing text box with its hint, "发表", the forward tick
// "同时转发到我的股友圈") over the shared emoji keyboard (200 points).
//
// At rest it stands `decrementY` points (plus what the text box has grown) above the bottom of
// the content area: 0 keeps it out of sight (the article page), 50 shows its top (the comment
// floors page). It rides on the system keyboard (the input area on top of it), swaps the
// keyboard for the emoji panel, dims the page behind it while editing (a tap on the dimmed page
// ends editing) and hands the text to its owner through `submit`; sending is the owner's work.
//
// Text: at most kMaxLength (140) UTF-16 units, the limit the hint tells; typing, pasting or an
// emoji beyond it is refused (the owner checks again before sending).
//
// Geometry (W, H the screen's size): composer (0, H - 64 - decrementY, W, 277); emoji button
// (8, 12, 28, 28); text frame (48, 10, W - 128, 35) with the text box (3, 0, w - 20, 35) and
// the hint (10, 0, w - 20, 35); "发表" (W - 70, 10, 60, 35); tick area (5, 40, 40, 40) with the
// tick (10, 10, 20, 20); tick label (40, 50, 150, 20); emoji panel (0, 77, W, 200). The text box
// grows with its text up to 100 points, moving the composer up and the parts below the text
// down by the same amount; beyond that the text scrolls inside it to keep the caret in sight.
//
// Test entry points: textView(), faceBtn(), submitBtn(), checkBV(), maskView(), placeholder().
// Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMEmojiView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TextView.h"
#include "UIKit/View.h"

namespace yrk {

class NewsDetailCommitInputAccessoryView : public ui::View,
                                           public ui::TextViewDelegate,
                                           public CMEmojiViewDelegate {
  FND_CLASS(NewsDetailCommitInputAccessoryView)

 public:
  using Submit = std::function<void(NewsDetailCommitInputAccessoryView&)>;
  using WillShowAndHide = std::function<void(NewsDetailCommitInputAccessoryView&, bool showing)>;

  static constexpr double kHeight = 277;
  static constexpr double kInputHeight = 77;
  static constexpr double kEmojiHeight = 200;
  static constexpr double kBarsHeight = 64;  // status and navigation bars above the page's view
  static constexpr double kMaxTextHeight = 100;
  static constexpr size_t kMaxLength = 140;
  static constexpr const char* kDefaultPlaceholder = "发表评论";
  static constexpr const char* kForwardText = "同时转发到我的股友圈";
  static constexpr const char* kSubmitTitle = "发表";
  static constexpr int64_t kEmojiFuncId = 20089;

  static std::shared_ptr<NewsDetailCommitInputAccessoryView> AccessoryViewWithSubmit(Submit submit);
  NewsDetailCommitInputAccessoryView();
  ~NewsDetailCommitInputAccessoryView() override;

  void setDecrementY(double value);
  double decrementY() const { return decrementY_; }
  double heightMargin() const { return heightMargin_; }
  void becomeFirst();
  void resignFirst();
  void resetSize();
  void addNotify();
  void removeNotify();

  bool sendToStockFriendZone() const { return sendToStockFriendZone_; }
  void setSendToStockFriendZone(bool on);
  const std::string& placeholderText() const { return placeholderText_; }
  void setPlaceholderText(std::string text) { placeholderText_ = std::move(text); }
  bool emojiShow() const { return emojiShow_; }
  void setEmojiShow(bool on);
  void setSubmit(Submit submit) { submit_ = std::move(submit); }
  void setWillShowAndHide(WillShowAndHide callback) { willShowAndHide_ = std::move(callback); }

  std::string text() const { return textView_->text(); }
  void setText(const std::string& text);

  const std::shared_ptr<ui::TextView>& textView() const { return textView_; }
  const std::shared_ptr<ui::Label>& placeholder() const { return placeholder_; }
  const std::shared_ptr<ui::Button>& faceBtn() const { return faceBtn_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<ui::View>& checkBV() const { return checkBV_; }
  const std::shared_ptr<ui::View>& textBackView() const { return textBackView_; }
  const std::shared_ptr<ui::View>& maskView() const { return maskView_; }
  std::shared_ptr<CMEmojiView> emojiView() const { return emojiView_; }

  // "发表".
  void handleClick();
  void handleFaceBtnClick();
  void handleChoose();

  // ui::TextViewDelegate
  bool textViewShouldChangeTextInRangeReplacementText(ui::TextView&, gfx::TextRange range,
                                                      const std::string& replacement) override;
  void textViewDidChange(ui::TextView&) override;
  // CMEmojiViewDelegate
  void emojiSelect(const std::string& emoji) override;
  void emojiDelete() override;

 private:
  void build();
  void keyboardWillShow(const gfx::Rect& end, double duration);
  void keyboardWillHide(const gfx::Rect& end, double duration);
  void ajustHeightOnInput();
  void scrollCaretIntoView(double contentHeight);
  void textViewDidChangeSelection();
  void maskViewShow();
  void maskViewHide();
  void refreshPlaceholder();
  void setY(double y);
  double screenHeight() const;

  std::shared_ptr<ui::TextView> textView_;
  std::shared_ptr<ui::Label> placeholder_, textL_;
  std::shared_ptr<ui::Button> faceBtn_, submitBtn_, checkBtn_;
  std::shared_ptr<ui::View> textBackView_, checkBV_, maskView_;
  std::shared_ptr<CMEmojiView> emojiView_;
  std::string placeholderText_ = kDefaultPlaceholder;
  bool sendToStockFriendZone_ = true;
  bool emojiShow_ = false;
  double decrementY_ = 0;
  double heightMargin_ = 0;
  double textInsetTop_ = 0;
  Submit submit_;
  WillShowAndHide willShowAndHide_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
