/*
 * Runs a comment input bar: a row with a growing text box and a send button, plus optional
 * quick-phrase, emoji and share controls, with panels stacked below the row. The whole bar slides
 * within the window so that the row sits on the keyboard, on an open panel or at the bottom. Two
 * fields steer this: state_ is 0 before the first showing, 1 without the keyboard and 2 with it,
 * while funcType_ names the chosen panel, 1 for quick phrases and 2 for emoji. Panel buttons set
 * both before giving up focus, because the keyboard handlers read state_ to decide where the bar
 * goes. Text changes from typing, phrases or emoji are passed on to a weakly held delegate.
 */
#include "ReplyTextView.h"

#include <algorithm>

#include "CommentInputParts.h"
#include "Foundation/NotificationCenter.h"
#include "TransactionArtwork.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CIP = CommentInputParts;

ReplyTextView::ReplyTextView(const gfx::Rect& frame, int64_t showType) : ui::View(frame), showType_(showType) {}

// Creation takes two steps because build and observeKeyboard need shared and weak references to
// the view, which do not exist until a shared_ptr owns it. Making the view with the constructor
// alone leaves it without subviews or keyboard handling.
std::shared_ptr<ReplyTextView> ReplyTextView::initWithFrame(const gfx::Rect& frame,
                                                            const std::shared_ptr<ReplyTextViewDelegate>& delegate,
                                                            int64_t showType) {
  auto view = std::make_shared<ReplyTextView>(frame, showType);
  view->delegate_ = delegate;
  view->build();
  view->observeKeyboard();
  return view;
}

ReplyTextView::~ReplyTextView() {
  for (auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
}

void ReplyTextView::build() {
  // The panels below the row show only while the bar is tall enough to hold them.
  setClipsToBounds(true);
  setBackgroundColor(gfx::Color::white());
  const gfx::Rect b = bounds();
  const double rowHeight = (showType_ & kShareBit) ? kShareHeight : kHeight;
  // One point wider than the bar on each side, so the side borders fall outside the clipped bounds
  // and just the top and bottom lines show.
  bgView_ = std::make_shared<ui::View>(gfx::Rect{-1, 0, b.width() + 2, rowHeight});
  bgView_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("f7f9fb"));
  bgView_->layer()->setBorderColor(gfx::Color::lightGray());
  bgView_->layer()->setBorderWidth(0.5);
  addSubview(bgView_);

  // The view owns these buttons, so a strong reference in their handlers would form a cycle and
  // keep the bar alive for good.
  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  if (showType_ & kQuickBit) {
    quickButton_ = CIP::panelButton("reply-quick");
    quickButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->quickButtonClick();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(quickButton_);
    setQuickIcon(CIP::kQuickIcon);
  }
  if (showType_ & kEmojiBit) {
    emojiButton_ = CIP::panelButton("reply-emoji");
    emojiButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->emojiButtonClick();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(emojiButton_);
    setEmojiIcon(CIP::kEmojiIcon);
  }

  textView_ = std::make_shared<ui::TextView>();
  textView_->setIdentifier("reply-text");
  textView_->setFont(gfx::Font::systemFont(16));
  CIP::fitOneLineIn(*textView_, kTextHeight);
  textView_->setBackgroundColor(gfx::Color::clear());
  textView_->layer()->setBorderColor(gfx::Color::lightGray());
  textView_->layer()->setBorderWidth(0.5);
  textView_->layer()->setCornerRadius(5);
  textView_->setDelegate(sharedAs<ReplyTextView>());
  addSubview(textView_);

  placeholdLabel_ = std::make_shared<ui::Label>();
  placeholdLabel_->setTextColor(gfx::Color::gray());
  placeholdLabel_->setBackgroundColor(gfx::Color::clear());
  placeholdLabel_->setFont(gfx::Font::systemFont(15));
  placeholdLabel_->setTextAlignment(gfx::TextAlignment::Left);
  placeholdLabel_->setUserInteractionEnabled(false);
  addSubview(placeholdLabel_);

  button_ = CIP::panelButton("reply-send");
  button_->setTitle(std::string("发表"));
  button_->titleLabel()->setFont(gfx::Font::systemFont(17));
  button_->setTitleColor(gfx::Color::darkGray());
  // Starts disabled because the box is empty; refreshSendState turns it on once there is text.
  button_->setEnabled(false);
  button_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->commentButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(button_);

  if (showType_ & kShareBit) {
    shareSButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    shareSButton_->setFrame({15, 50, 20, 20});
    shareSButton_->setImage(TransactionArtwork::image("NewsModule", "choose2x.png"));
    shareSButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->shareButton();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(shareSButton_);
    shareLabel_ = std::make_shared<ui::Label>(gfx::Rect{45, 50, 200, 20});
    shareLabel_->setText(kShareText);
    shareLabel_->setTextColor(gfx::Color::fromRGB(85, 85, 85));
    shareLabel_->setBackgroundColor(gfx::Color::clear());
    shareLabel_->setFont(gfx::Font::systemFont(15));
    addSubview(shareLabel_);
    // Matches the choose2x.png image set above; shareButton flips flag and image together.
    isShareSButton_ = true;
  }

  if (showType_ & kQuickBit) {
    // A bar made with an empty frame gets a list of screen width and full panel height. Otherwise
    // the list fills what is left under the row plus one point: with a row of 45 in a bar of 300
    // it is 256 high and ends at 301, where clipping cuts it.
    const gfx::Rect list = b.isEmpty() ? gfx::Rect{0, rowHeight, ui::Screen::main().bounds().width(), kPanelHeight}
                                       : gfx::Rect{0, rowHeight, b.width(), b.height() - (rowHeight - 1)};
    containerView_ = CMQuickContainerView::initWithFrame(list, sharedAs<ReplyTextView>());
    // Goes to the very back, so the row and its controls are drawn over the list.
    insertSubviewAtIndex(containerView_, 0);
  }
  layoutTopRow();
}

// Puts the row back to its one-line geometry. Each optional button takes 34 points: with neither,
// the text starts at x = 8, with one at 42, with both at 76. On a 320-wide screen with both, the
// text box is 320 - 76 - 50 = 194 wide and ends at 270.
void ReplyTextView::layoutTopRow() {
  const double w = ui::Screen::main().bounds().width();
  const double rowHeight = (showType_ & kShareBit) ? kShareHeight : kHeight;
  bgView_->setFrame({-1, 0, bounds().width() + 2, rowHeight});
  double x0 = 8;
  if (quickButton_) {
    quickButton_->setFrame({8, 8, 29, 29});
    x0 = 42;
  }
  if (emojiButton_) {
    emojiButton_->setFrame({x0, 8, 29, 29});
    x0 += 34;
  }
  textView_->setFrame({x0, 5, w - x0 - 50, kTextHeight});
  placeholdLabel_->setFrame({x0 + 3, 5, w - 50 - x0, kTextHeight});
  button_->setFrame({w - 55, 0, 60, kHeight});
  if (showType_ & kShareBit) isShareSButton_ = true;
}

void ReplyTextView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  // This hook also runs on removal, when there is no superview and nothing to lay out. On
  // insertion it picks up a frame the host set after build.
  if (superview()) layoutTopRow();
}

void ReplyTextView::observeKeyboard() {
  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  CIP::observeKeyboard(
      observers_,
      [weak](const gfx::Rect& end, double duration) {
        auto self = weak.lock();
        // Another input's keyboard leaves this bar where it is.
        if (self && self->textView_->isFirstResponder()) self->keyboardWillShow(end, duration);
      },
      [weak](double duration) {
        auto self = weak.lock();
        // A bar that has not been shown yet stays where its host put it.
        if (self && self->state_ != 0) self->keyboardWillHide(duration);
      });
}

double ReplyTextView::windowHeight() const { return CIP::windowHeight(*this); }

void ReplyTextView::moveTo(double windowTop, double height, double duration) {
  CIP::moveInWindow(*this, windowTop, height, duration);
}

void ReplyTextView::keyboardWillShow(const gfx::Rect& end, double duration) {
  state_ = 2;
  setQuickIcon(CIP::kQuickIcon);
  setEmojiIcon(CIP::kEmojiIcon);
  // Without a keyboard rectangle there is no place to move to, but the state and icons above are
  // already switched.
  if (end.isNull()) return;
  const double h = textView_->frame().height();
  const gfx::Rect f = frame();
  // The 10 is the 5-point margin above and below the text box. With the keyboard's top at 400, a
  // 35-high box and no share row, the bar's top goes to 355. The height stays as it was, so any
  // panel area ends up behind the keyboard.
  moveTo(end.y() - h - 10 - shareExtra(), f.height(), duration);
}

void ReplyTextView::keyboardWillHide(double duration) {
  const double h = textView_->frame().height();
  const double d = shareExtra();
  const double hw = windowHeight();
  // State 1 at this point means a panel button gave up the focus on purpose, so the bar stops one
  // panel height above the bottom instead of dropping all the way.
  if (state_ == 1) {
    CIP::setHeight(containerView_, kPanelHeight);
    moveTo(hw - kPanelHeight - h - 10 - d, d + h + kPanelHeight + 10, duration);
    return;
  }
  // A plain dismissal shrinks the bar to its row at the bottom: in an 800-high window with a
  // 35-high box and no share row, the top is 755 and the height 45. State becomes 1 after the
  // move, so a later panel tap knows that no keyboard is up.
  moveTo(hw - h - 10 - d, d + h + 10, duration);
  state_ = 1;
}

// Gives the bar the same place as the panel branch of keyboardWillHide, for the cases where no
// keyboard is leaving. No notification supplies a duration then, so it uses its own 0.4 seconds.
void ReplyTextView::raiseForPanel() {
  const double h = textView_->frame().height();
  const double d = shareExtra();
  CIP::setHeight(containerView_, kPanelHeight);
  // The emoji view is one shared instance that may sit in another bar, so it is resized only when
  // it is found inside this one.
  if (funcType_ == 2)
    if (auto emoji = ownEmojiView()) CIP::setHeight(emoji, kPanelHeight);
  moveTo(windowHeight() - kPanelHeight - h - 10 - d, d + h + kPanelHeight + 10, 0.4);
}

void ReplyTextView::showPanelBelowRow() {
  // Giving up focus makes the keyboard leave, and keyboardWillHide then does the move; raising
  // here as well would move the bar twice.
  if (textView_->isFirstResponder()) {
    textView_->resignFirstResponder();
    return;
  }
  const double h = textView_->frame().height();
  // State 1 covers both a bare row and an open panel. When the bar is already tall enough, as when
  // switching between panels, it stays put and only the stacking order changes.
  if (frame().height() < h + kPanelHeight + 10 + shareExtra()) raiseForPanel();
}

void ReplyTextView::setQuickIcon(const std::string& name) { CIP::setIcon(quickButton_, quickIcon_, name); }

void ReplyTextView::setEmojiIcon(const std::string& name) { CIP::setIcon(emojiButton_, emojiIcon_, name); }

std::shared_ptr<CMEmojiView> ReplyTextView::ownEmojiView() const { return CIP::emojiViewIn(*this); }

// Both panels occupy the same area under the row, so the one in front is the one seen. Without a
// quick list, the emoji view goes to the back, still behind the row.
void ReplyTextView::emojiAboveList() {
  auto emoji = CMEmojiView::sharedInstance();
  if (!emoji) return;
  if (containerView_)
    insertSubviewAboveSubview(emoji, containerView_.get());
  else
    insertSubviewAtIndex(emoji, 0);
}

void ReplyTextView::listAboveEmoji() {
  if (!containerView_) return;
  if (auto emoji = ownEmojiView()) insertSubviewAboveSubview(containerView_, emoji.get());
}

// Claims the shared emoji view for this bar, so that its picks and deletions arrive here. When the
// bar is already both its delegate and its parent, the frame is left alone.
void ReplyTextView::takeEmojiView() {
  auto emoji = CMEmojiView::sharedInstance();
  if (!emoji) return;
  if (emoji->delegate().get() == static_cast<CMEmojiViewDelegate*>(this) && ownEmojiView()) return;
  emoji->setDelegate(sharedAs<ReplyTextView>());
  if (!ownEmojiView()) emojiAboveList();
  const double top = emojiTop();
  emoji->setFrame({0, top, bounds().width(), bounds().height() - (top - 1)});
}

// Under the row's background, which a grown text (and the share row) have made taller than 45:
// the keyboard taken there keeps its first line of emoji clear of the row.
double ReplyTextView::emojiTop() const { return bgView_->frame().maxY(); }

void ReplyTextView::emojiButtonClick() {
  if (!emojiButton_) return;
  auto& stats = YRKCommonRequestModule::sharedInstance();
  // The emoji panel is already chosen, so this tap asks for the keyboard back. It is not counted
  // as an operation; only opening the panel is.
  if (state_ == 1 && funcType_ == 2) {
    setQuickIcon(CIP::kQuickIcon);
    setEmojiIcon(CIP::kEmojiIcon);
    state_ = 2;
    funcType_ = 0;
    textView_->becomeFirstResponder();
    takeEmojiView();
    return;
  }
  stats.addOperationItem(kEmojiOperation);
  // Kept because state_ is overwritten just below, while the choice of how to raise the bar
  // depends on where it was.
  const int64_t before = state_;
  setQuickIcon(CIP::kQuickIcon);
  setEmojiIcon(CIP::kKeyboardIcon);
  // Must be set before the focus is given up: keyboardWillHide would otherwise find state 2 and
  // drop the bar to its bare row, hiding the panel.
  state_ = 1;
  funcType_ = 2;
  emojiAboveList();
  takeEmojiView();
  if (before == 0) {
    raiseForPanel();
  } else if (before == 2) {
    textView_->resignFirstResponder();
  } else {
    showPanelBelowRow();
  }
  // Stretches the emoji view from its own top to one point past the bar's bottom. The clamp
  // matters when the bar is shorter than that top: 45 - (60 - 1) would give -14, which becomes 0.
  if (auto emoji = ownEmojiView()) CIP::setHeight(emoji, std::max(0.0, frame().height() - (emoji->frame().y() - 1)));
}

// Works like emojiButtonClick for the quick list: a second tap returns to the keyboard, and a
// first tap brings the list to the front and raises the bar according to its former state.
void ReplyTextView::quickButtonClick() {
  if (!quickButton_) return;
  if (state_ == 1 && funcType_ == 1) {
    setQuickIcon(CIP::kQuickIcon);
    setEmojiIcon(CIP::kEmojiIcon);
    state_ = 2;
    textView_->becomeFirstResponder();
    funcType_ = 0;
    return;
  }
  const int64_t before = state_;
  setQuickIcon(CIP::kKeyboardIcon);
  setEmojiIcon(CIP::kEmojiIcon);
  state_ = 1;
  funcType_ = 1;
  listAboveEmoji();
  if (before == 0)
    raiseForPanel();
  else if (before == 2)
    textView_->resignFirstResponder();
  else
    showPanelBelowRow();
}

// Hands over the text and leaves the box, the focus and the bar's position unchanged.
void ReplyTextView::commentButtonClick() {
  if (auto d = delegate_.lock()) d->replyViewSubmitComment(*this, textView_->text());
}

void ReplyTextView::shareButton() {
  isShareSButton_ = !isShareSButton_;
  if (shareSButton_)
    shareSButton_->setImage(TransactionArtwork::image("NewsModule", isShareSButton_ ? "choose2x.png" : "choose_no@2x.png"));
}

void ReplyTextView::setPlaceholdText(const std::string& text) { placeholdLabel_->setText(text); }

void ReplyTextView::setTextViewText(const std::string& text) {
  placeholdLabel_->setHidden(true);
  button_->setEnabled(true);
  textView_->setText(text);
}

// The placeholder and the send button always switch together. Only emptiness counts, so a single
// space already enables sending.
void ReplyTextView::refreshSendState() {
  const bool has = !textView_->text().empty();
  placeholdLabel_->setHidden(has);
  button_->setEnabled(has);
}

void ReplyTextView::textViewDidBeginEditing(ui::TextView& view) {
  lastTextHeight_ = view.sizeThatFits({view.frame().width(), 0}).height;
}

void ReplyTextView::textViewDidEndEditing(ui::TextView& view) {
  if (auto d = delegate_.lock()) d->replyViewEndEditingText(*this, view.text());
}

void ReplyTextView::textViewDidChange(ui::TextView&) {
  refreshSendState();
  fitText(true);
}

void ReplyTextView::fitText(bool report) {
  const gfx::Rect box = textView_->frame();
  const gfx::Size fit = textView_->sizeThatFits({box.width(), 0});
  // Past the maximum the box keeps its present height and the text scrolls inside it, so neither
  // the bar nor the delegate is touched.
  if (fit.height > kMaxTextHeight) {
    textScrolls_ = true;
    return;
  }
  textScrolls_ = false;
  // A single line keeps the row's own height.
  const double newHeight = std::max(kTextHeight, std::min(fit.height, kMaxTextHeight));
  const double newWidth = std::max(fit.width, box.width());
  // Positive when the text grows, negative when it shrinks. Going from 35 to 54 gives 19: the
  // bar's top rises by 19 and its height grows by 19, so its bottom edge stays where it was.
  const double delta = newHeight - box.height();
  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  ui::View::animate(0.1, [weak, delta, newHeight, newWidth] {
    auto self = weak.lock();
    if (!self) return;
    const gfx::Rect t = self->textView_->frame();
    self->textView_->setFrame({t.x(), t.y(), newWidth, newHeight});
    // The new width is applied even when the height has not changed; the rest only follows a
    // change in height.
    if (delta == 0) return;
    const gfx::Rect f = self->frame();
    self->setFrame({f.x(), f.y() - delta, f.width(), f.height() + delta});
    const gfx::Rect g = self->bgView_->frame();
    self->bgView_->setFrame({g.x(), g.y(), g.width(), g.height() + delta});
    // Subview positions count from the bar's top, which has just moved, so the buttons and panels
    // shift by the same amount to stay level with the row's lower edge.
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{self->quickButton_, self->emojiButton_,
                                                                    self->containerView_, self->button_})
      CIP::moveBy(v, delta);
    CIP::moveBy(self->ownEmojiView(), delta);
  });
  // Typing reports the height change. Adding a quick phrase passes false, and the delegate hears
  // of that through replyViewTextEditingText instead.
  if (report && delta != 0)
    if (auto d = delegate_.lock()) d->replyViewHeightChanged(*this, delta);
}

// Appends the phrase to the end of the text, wherever the caret is, then refits the box so a long
// phrase can make the bar grow.
void ReplyTextView::quickContainerViewComment(const std::string& text) {
  placeholdLabel_->setHidden(true);
  textScrolls_ = true;
  button_->setEnabled(true);
  textView_->setText(textView_->text() + text);
  fitText(false);
  if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, textView_->text());
}

// The text is set before refreshSendState, which reads it back to decide on the placeholder and
// the send button.
void ReplyTextView::emojiSelect(const std::string& emoji) {
  textView_->setText(textView_->text() + emoji);
  refreshSendState();
  textScrolls_ = !textView_->text().empty();
  if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, textView_->text());
}

void ReplyTextView::emojiDelete() {
  // With nothing to delete the delegate is not called, but the send state is refreshed either way,
  // which brings the placeholder back after the last character goes.
  if (!textView_->text().empty()) {
    CIP::deleteBeforeCaret(*textView_);
    if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, textView_->text());
  }
  refreshSendState();
}

}  // namespace yrk
