#pragma once
// CMMutilInputView: the comment input bar of the stock bar (show type 12): one line of text and
// the send button "发送" in a 45-point bar. The send button (or the return key) reports
// selectMutilInputView(view, 0) to the delegate; what was typed is commitString(). The owner
// moves the bar and decides what a send does.
//
// setShowCoverView(true): while the text line has the keyboard, a clear cover over the owner's
// view (this bar's superview, behind the bar) takes a tap away from the page and ends the
// editing, so a tap beside the bar never reaches the page's rows.
//
// While the text line has the keyboard the bar rides on top of it (its bottom at the keyboard's
// top, from the keyboard's will-show frame) and goes back to where it was when the keyboard hides.
//
// registFirstRespond gives up the keyboard; resetInputView empties the line and takes the cover
// away. For the ui::test driver: the text line ("comment-input-text") and the send button
// ("comment-input-send").
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/View.h"

namespace ui {
class Button;
class TextField;
}  // namespace ui

namespace yrk {

class CMMutilInputView;

class CMMutilInputViewDelegate {
 public:
  virtual ~CMMutilInputViewDelegate() = default;
  // Type 0: the user sends the text.
  virtual void selectMutilInputView(CMMutilInputView& view, int64_t type) = 0;
};

class CMMutilInputView : public ui::View {
  FND_CLASS(CMMutilInputView)

 public:
  static constexpr double kHeight = 45;

  CMMutilInputView(const gfx::Rect& frame, std::weak_ptr<CMMutilInputViewDelegate> delegate, int64_t showType);
  ~CMMutilInputView() override;

  int64_t showType() const { return showType_; }
  void setShowCoverView(bool on) { showCoverView_ = on; }
  bool showCoverView() const { return showCoverView_; }
  std::string commitString() const;
  const std::shared_ptr<ui::TextField>& textView() const { return textView_; }
  const std::shared_ptr<ui::Button>& sendButton() const { return sendButton_; }
  const std::shared_ptr<ui::View>& coverView() const { return cover_; }
  void registFirstRespond();
  void resetInputView();
  void updateTheme();
  void layoutSubviews() override;
  void didMoveToWindow() override;

 private:
  void keyboardWillShow(const gfx::Rect& keyboardFrame);
  void keyboardWillHide();
  void send();
  void beginEditing();

  std::weak_ptr<CMMutilInputViewDelegate> delegate_;
  int64_t showType_ = 0;
  bool showCoverView_ = false;
  std::shared_ptr<ui::TextField> textView_;
  std::shared_ptr<ui::Button> sendButton_;
  std::shared_ptr<ui::View> cover_;
  std::vector<std::shared_ptr<fnd::Object>> keyboardObservers_;
  std::optional<double> restingY_;  // where the bar was before it rode on the keyboard
};

}  // namespace yrk
