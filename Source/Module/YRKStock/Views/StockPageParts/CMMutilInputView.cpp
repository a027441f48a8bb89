/*
 * Runs a comment input bar: a growing text field with a send button, optional praise, emoji and
 * quick-text buttons, and panels that open under the line in place of the keyboard. state_ is 0 at
 * rest, 1 with a panel, 2 with the keyboard; funcType_ names the panel, 1 quick texts, 2 emoji.
 * Handlers that swap the keyboard for a panel set state_ before giving up the focus, because
 * keyboardWillHide() reads it to place the bar. A clear cover on the window above the bar turns a
 * touch there into a collapse. The page is told through a weak delegate.
 */
#include "CMMutilInputView.h"

#include <algorithm>

#include "CommentInputParts.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "TransactionArtwork.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMMutilInputView_cpp {

constexpr const char* kPraiseIcon = "transaction_praiseround_n.png";
constexpr double kOwnMove = 0.4;
// Longer than kOwnMove, so the delayed steps run after the bar's own move has ended.
constexpr double kCoverDelay = 0.5;

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

}  // namespace CMMutilInputView_cpp

namespace MIV = CMMutilInputView_cpp;
namespace CIP = CommentInputParts;

void CMMutilInputCoverView::touchesBegan(const ui::TouchSet&, const ui::Event*) {
  // The handler may remove this view: keep it alive until the call returns.
  auto keep = shared_from_this();
  // Calls a copy, so the function stays alive even when the handler clears or replaces onTouch_.
  if (auto onTouch = onTouch_) onTouch();
}

// Only stores the arguments: build() needs a shared pointer to the bar, which does not exist yet
// in a constructor. Make bars with initWithFrame().
CMMutilInputView::CMMutilInputView(const gfx::Rect& frame, int64_t showType) : ui::View(frame), showType_(showType) {}

std::shared_ptr<CMMutilInputView> CMMutilInputView::initWithFrame(const gfx::Rect& frame,
                                                                  std::weak_ptr<CMMutilInputViewDelegate> delegate,
                                                                  int64_t showType) {
  auto bar = std::make_shared<CMMutilInputView>(frame, showType);
  bar->delegate_ = std::move(delegate);
  bar->build();
  bar->addKeyboardNotification();
  return bar;
}

CMMutilInputView::~CMMutilInputView() {
  removeKeyboardNotification();
  // The cover is a child of the window and not of the bar, so it would stay behind and go on
  // taking touches.
  if (auto cover = cover_.lock()) cover->removeFromSuperview();
}

void CMMutilInputView::build() {
  // The panels below the line show only while the bar is tall enough to hold them.
  setClipsToBounds(true);
  setBackgroundColor(MIV::hex("f7f9fb"));
  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(MIV::hex("f7f9fb"));
  bgView_->layer()->setBorderColor(gfx::Color::lightGray());
  bgView_->layer()->setBorderWidth(0.5);
  addSubview(bgView_);

  // The bar owns its buttons; a strong pointer in their actions would keep it alive for good.
  std::weak_ptr<CMMutilInputView> weak = sharedAs<CMMutilInputView>();
  const auto action = [weak](void (CMMutilInputView::*handler)()) {
    return [weak, handler](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*handler)();
    };
  };
  // A button whose bit is not set stays null, which layoutBar() and the emoji and quick handlers
  // check.
  if (showType_ & kPraiseBit) {
    praiseButton_ = CIP::panelButton("comment-input-praise");
    praiseButton_->setImage(TransactionArtwork::transaction(MIV::kPraiseIcon));
    praiseButton_->addTarget(action(&CMMutilInputView::praiseButtonClick), ui::ControlEvents::TouchUpInside);
    addSubview(praiseButton_);
  }
  if (showType_ & kEmojiBit) {
    emojiButton_ = CIP::panelButton("comment-input-emoji");
    emojiButton_->addTarget(action(&CMMutilInputView::emojiButtonClick), ui::ControlEvents::TouchUpInside);
    addSubview(emojiButton_);
  }
  if (showType_ & kQuickBit) {
    quickButton_ = CIP::panelButton("comment-input-quick");
    quickButton_->addTarget(action(&CMMutilInputView::quickButtonClick), ui::ControlEvents::TouchUpInside);
    addSubview(quickButton_);
  }
  setEmojiIcon(CIP::kEmojiIcon);
  setQuickIcon(CIP::kQuickIcon);

  textView_ = std::make_shared<ui::TextView>();
  textView_->setIdentifier("comment-input-text");
  textView_->setFont(gfx::Font::systemFont(16));
  CIP::fitOneLineIn(*textView_, kTextHeight);
  textView_->setBackgroundColor(gfx::Color::white());
  textView_->layer()->setBorderColor(MIV::hex("c3c3c5"));
  textView_->layer()->setBorderWidth(0.5);
  textView_->layer()->setCornerRadius(5);
  textView_->setDelegate(sharedAs<CMMutilInputView>());
  addSubview(textView_);

  placeholdLabel_ = std::make_shared<ui::Label>();
  placeholdLabel_->setText(kPlaceholder);
  placeholdLabel_->setTextColor(gfx::Color::lightGray());
  placeholdLabel_->setFont(gfx::Font::systemFont(15));
  placeholdLabel_->setBackgroundColor(gfx::Color::clear());
  placeholdLabel_->setTextAlignment(gfx::TextAlignment::Left);
  placeholdLabel_->setUserInteractionEnabled(false);
  addSubview(placeholdLabel_);

  commitButton_ = CIP::panelButton("comment-input-send");
  commitButton_->setTitle(std::string(kCommitTitle));
  commitButton_->titleLabel()->setFont(gfx::Font::systemFont(17));
  commitButton_->layer()->setBorderColor(MIV::hex("c3c3c5"));
  commitButton_->layer()->setBorderWidth(0.5);
  commitButton_->layer()->setCornerRadius(5);
  commitButton_->setClipsToBounds(true);
  commitButton_->addTarget(action(&CMMutilInputView::commitButtonClick), ui::ControlEvents::TouchUpInside);
  addSubview(commitButton_);

  // Any bit, praise alone included, brings the quick-text panel.
  if (showType_ != 0) {
    const gfx::Rect b = bounds();
    // A bar exactly kHeight tall gives a panel 1 point high; keyboardWillHide() and
    // quickButtonClick() set kPanelHeight when it is to show.
    const gfx::Rect list = b.isEmpty() ? gfx::Rect{0, kHeight, ui::Screen::main().bounds().width(), kPanelHeight}
                                       : gfx::Rect{0, kHeight, b.width(), b.height() - (kHeight - 1)};
    containerView_ = CMQuickContainerView::initWithFrame(list, sharedAs<CMMutilInputView>());
    insertSubviewAtIndex(containerView_, 0);
  }
  layoutBar();
  refreshCommitState();
}

// Lays the bar out for one line of text, so it must not run while the field has grown. With all
// three buttons and a width of 375, x goes 8, 45, 82, 119; the field is 375 - 119 - 58 = 198 wide
// and ends at 317, 8 points before the send button at 325.
void CMMutilInputView::layoutBar() {
  const double w = bounds().width();
  // One point wider on each side, which puts the side borders outside the clipped bounds.
  bgView_->setFrame({-1, 0, w + 2, kHeight});
  double x = 8;
  if (praiseButton_) {
    praiseButton_->setFrame({8, 8, 29, 29});
    x = 45;
  }
  if (emojiButton_) {
    emojiButton_->setFrame({x, 8, 29, 29});
    x += 37;
  }
  if (quickButton_) {
    quickButton_->setFrame({x, 8, 29, 29});
    x += 37;
  }
  textView_->setFrame({x, 5, std::max(0.0, w - x - 58), kTextHeight});
  placeholdLabel_->setFrame({x + 3, 5, std::max(0.0, w - x - 58), kTextHeight});
  commitButton_->setFrame({w - 50, 5, 45, kTextHeight});
  if (containerView_) {
    const gfx::Rect c = containerView_->frame();
    containerView_->setFrame({0, kHeight, w, c.height()});
  }
}

void CMMutilInputView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  auto host = superview();
  if (!host) return;
  // A bar made with an empty frame takes the bottom line of its page.
  if (frame().isEmpty()) {
    const gfx::Rect b = host->bounds();
    setFrame({0, b.height() - kHeight, b.width(), kHeight});
  }
  // A bar in use or with a grown field keeps its layout, which layoutBar() would reset to one
  // line.
  if (state_ == 0 && textHeight() <= kTextHeight) layoutBar();
}

// ---- keyboard

void CMMutilInputView::addKeyboardNotification() {
  if (!keyboardObservers_.empty()) return;
  std::weak_ptr<CMMutilInputView> weak = sharedAs<CMMutilInputView>();
  CIP::observeKeyboard(
      keyboardObservers_,
      [weak](const gfx::Rect& end, double duration) {
        // The keyboard may have come for another field of the page; the bar rises only when its
        // own field has the focus.
        auto self = weak.lock();
        if (self && self->textView_->isFirstResponder()) self->keyboardWillShow(end, duration);
      },
      [weak](double duration) {
        auto self = weak.lock();
        // A bar at rest stays where its page keeps it (shown or slid away).
        if (self && self->raised_) self->keyboardWillHide(duration);
      });
}

void CMMutilInputView::removeKeyboardNotification() {
  for (auto& o : keyboardObservers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  keyboardObservers_.clear();
}

double CMMutilInputView::windowHeight() const { return CIP::windowHeight(*this); }

void CMMutilInputView::moveTo(double windowTop, double height, double duration) {
  if (!superview()) return;
  CIP::moveInWindow(*this, windowTop, height, duration);
  // The cover ends at the bar's new top.
  if (cover_.lock()) resizeCover();
}

// Puts the line above an open panel, with the bar's bottom at the window's. With a field 60 high
// the top is windowHeight() - kPanelHeight - 70 and the height kPanelHeight + 70; the 10 is the 5
// points above and below the field.
void CMMutilInputView::moveToPanelPosition(double duration) {
  const double h = textHeight();
  raised_ = true;
  moveTo(windowHeight() - kPanelHeight - h - 10, h + kPanelHeight + 10, duration);
}

void CMMutilInputView::moveToCollapsedPosition(double duration) {
  const double h = textHeight();
  // From now on the keyboard's hide callback leaves the bar alone.
  raised_ = false;
  moveTo(windowHeight() - h - 10, h + 10, duration);
}

void CMMutilInputView::keyboardWillShow(const gfx::Rect& end, double duration) {
  state_ = 2;
  funcType_ = 0;
  setQuickIcon(CIP::kQuickIcon);
  // A notification without a frame switches the mode but moves nothing.
  if (end.isNull()) return;
  raised_ = true;
  // Only the top moves. With the keyboard's top at 400 and a field 60 high the line runs from 330
  // to 400, and whatever the bar holds below it lies behind the keyboard.
  moveTo(end.y() - (textHeight() + 10), frame().height(), duration);
}

void CMMutilInputView::keyboardWillHide(double duration) {
  // state_ 1 means that a panel button took the focus away, so the bar stops at panel height. In
  // the other modes it goes down to the bottom.
  if (state_ == 1) {
    CIP::setHeight(containerView_, kPanelHeight);
    CIP::setHeight(ownEmojiView(), kPanelHeight);
    moveToPanelPosition(duration);
  } else {
    moveToCollapsedPosition(duration);
  }
}

// ---- modes

void CMMutilInputView::tellEditing(bool editing) {
  if (auto d = delegate_.lock()) d->mutilInputView(*this, editing);
}

void CMMutilInputView::setQuickIcon(const std::string& name) { CIP::setIcon(quickButton_, quickIcon_, name); }

void CMMutilInputView::setEmojiIcon(const std::string& name) { CIP::setIcon(emojiButton_, emojiIcon_, name); }

std::shared_ptr<CMEmojiView> CMMutilInputView::ownEmojiView() const { return CIP::emojiViewIn(*this); }

// The emoji view is a shared instance, so the bar that shows it takes it over as its delegate and
// fits it to its own bounds. fromCollapsed says that neither keyboard nor panel is up: no keyboard
// callback will then move the bar, so it is moved here.
void CMMutilInputView::showEmojiPanel(bool fromCollapsed) {
  auto emoji = CMEmojiView::sharedInstance();
  if (!emoji) return;
  const gfx::Rect b = bounds();
  if (emoji->delegate().get() != static_cast<CMEmojiViewDelegate*>(this) || !ownEmojiView()) {
    emoji->setDelegate(sharedAs<CMMutilInputView>());
    emoji->setFrame({0, kHeight, b.width(), std::max(0.0, b.height() - (kHeight - 1))});
  }
  if (containerView_)
    insertSubviewAboveSubview(emoji, containerView_.get());
  else
    insertSubviewAtIndex(emoji, 0);
  bringSubviewToFront(emoji.get());
  if (fromCollapsed) {
    CIP::setHeight(emoji, kPanelHeight);
    moveToPanelPosition(MIV::kOwnMove);
  }
}

// The counterpart of showEmojiPanel(): both panels lie in the same place below the line, and the
// one in front is seen.
void CMMutilInputView::quickPanelAboveEmoji() {
  if (!containerView_) return;
  if (auto emoji = ownEmojiView())
    insertSubviewAboveSubview(containerView_, emoji.get());
  else
    bringSubviewToFront(containerView_.get());
}

// Later taps do not cancel a step, so both steps used here check the situation when they run. The
// weak pointer lets the bar go within the delay.
void CMMutilInputView::afterDelay(void (CMMutilInputView::*step)()) {
  std::weak_ptr<CMMutilInputView> weak = sharedAs<CMMutilInputView>();
  fnd::DispatchQueue::mainQueue().after(MIV::kCoverDelay, [weak, step] {
    if (auto self = weak.lock()) ((*self).*step)();
  });
}

void CMMutilInputView::becomFirstRespond() {
  setQuickIcon(CIP::kQuickIcon);
  state_ = 2;
  textView_->becomeFirstResponder();
}

// Goes by state_ and funcType_: an open emoji panel gives way to the keyboard, the keyboard to the
// emoji panel, an open quick-text panel is replaced in place, and a bar at rest is raised.
void CMMutilInputView::emojiButtonClick() {
  if (!emojiButton_) return;
  tellEditing(true);
  auto& stats = YRKCommonRequestModule::sharedInstance();
  if (state_ == 1 && funcType_ == 2) {
    setEmojiIcon(CIP::kEmojiIcon);
    state_ = 2;
    textView_->becomeFirstResponder();
    funcType_ = 0;
  } else if (state_ == 2) {
    stats.addOperationItem(kEmojiOperation);
    setEmojiIcon(CIP::kKeyboardIcon);
    state_ = 1;
    showEmojiPanel(false);
    funcType_ = 2;
    // Comes after state_ is set: losing the focus leads to keyboardWillHide(), which finds 1 and
    // stops at the panel. With 2 the bar would drop to the bottom.
    textView_->resignFirstResponder();
  } else if (state_ == 1) {
    stats.addOperationItem(kEmojiOperation);
    setQuickIcon(CIP::kQuickIcon);
    setEmojiIcon(CIP::kKeyboardIcon);
    state_ = 1;
    showEmojiPanel(false);
    funcType_ = 2;
  } else {
    stats.addOperationItem(kEmojiOperation);
    setEmojiIcon(CIP::kKeyboardIcon);
    state_ = 1;
    funcType_ = 2;
    showEmojiPanel(true);
  }
  // Makes the cover, or fits it to the bar's top, once the move is over.
  afterDelay(&CMMutilInputView::resizeCover);
}

// The same four cases as in emojiButtonClick() with the panels exchanged, but without
// addOperationItem().
void CMMutilInputView::quickButtonClick() {
  if (!quickButton_) return;
  tellEditing(true);
  if (state_ == 1 && funcType_ == 1) {
    setQuickIcon(CIP::kQuickIcon);
    state_ = 2;
    textView_->becomeFirstResponder();
    funcType_ = 0;
  } else if (state_ == 2) {
    setQuickIcon(CIP::kKeyboardIcon);
    state_ = 1;
    quickPanelAboveEmoji();
    funcType_ = 1;
    textView_->resignFirstResponder();
  } else if (state_ == 1) {
    setEmojiIcon(CIP::kEmojiIcon);
    setQuickIcon(CIP::kKeyboardIcon);
    // The panel may still have the height it got in build().
    CIP::setHeight(containerView_, kPanelHeight);
    state_ = 1;
    quickPanelAboveEmoji();
    funcType_ = 1;
  } else {
    setQuickIcon(CIP::kKeyboardIcon);
    state_ = 1;
    funcType_ = 1;
    quickPanelAboveEmoji();
    CIP::setHeight(containerView_, kPanelHeight);
    moveToPanelPosition(MIV::kOwnMove);
  }
  afterDelay(&CMMutilInputView::resizeCover);
}

void CMMutilInputView::praiseButtonClick() {
  if (auto d = delegate_.lock()) d->selectMutilInputViewType(*this, 1);
}

void CMMutilInputView::commitButtonClick() {
  tellEditing(false);
  // Copied before the page is told, so that the text outlasts a page that clears the field in
  // reply.
  commitString_ = textView_->text();
  // The page may answer at once (an alert, a send): keep the bar alive through the call.
  auto keep = sharedAs<CMMutilInputView>();
  if (auto d = delegate_.lock()) d->selectMutilInputViewType(*this, 0);
  afterDelay(&CMMutilInputView::dismissCover);
}

// Collapses the bar. With the keyboard up, giving up the focus is enough, as keyboardWillHide()
// then brings the bar down at the keyboard's pace. With a panel open no such call comes, so the
// bar moves itself.
void CMMutilInputView::registFirstRespond() {
  setQuickIcon(CIP::kQuickIcon);
  setEmojiIcon(CIP::kEmojiIcon);
  if (state_ == 2 && textView_->isFirstResponder())
    textView_->resignFirstResponder();
  else
    moveToCollapsedPosition(MIV::kOwnMove);
  funcType_ = 0;
  state_ = 0;
  afterDelay(&CMMutilInputView::dismissCover);
}

void CMMutilInputView::resetInputView() {
  // Read before the field's frame is reset below, after which the difference would be lost.
  const double excess = textHeight() - kTextHeight;
  state_ = 0;
  const bool empty = textView_->text().empty();
  if (empty) {
    // The bar is one line again: its top moves down and it sheds what the text had grown.
    const gfx::Rect f = frame();
    // A field grown by 40 in a bar at y 500 gives y 540; the height loses 40 too but stays at
    // least kHeight.
    setFrame({f.x(), f.y() + excess, f.width(), std::max(kHeight, f.height() - excess)});
    refreshCommitState();
  }
  if (!empty && excess <= kTextHeight) return;
  const gfx::Rect t = textView_->frame();
  textView_->setFrame({t.x(), t.y(), t.width(), kTextHeight});
  const gfx::Rect g = bgView_->frame();
  bgView_->setFrame({g.x(), g.y(), g.width(), g.height() - excess});
  shiftParts(-excess);
  afterDelay(&CMMutilInputView::dismissCover);
}

// ---- text

void CMMutilInputView::refreshCommitState() {
  const bool has = !textView_->text().empty();
  placeholdLabel_->setHidden(has);
  commitButton_->setEnabled(has);
  if (has) {
    commitButton_->setBackgroundColor(MIV::hex("3a83d7"));
    commitButton_->setTitleColor(gfx::Color::white());
    commitButton_->setTitleColor(gfx::Color::white(), ui::ControlState::Disabled);
  } else {
    commitButton_->setBackgroundColor(gfx::Color::clear());
    commitButton_->setTitleColor(MIV::hex("797979"));
    commitButton_->setTitleColor(MIV::hex("797979"), ui::ControlState::Disabled);
  }
}

// A tap straight on the field goes through no button handler, so the cover, the icons and the mode
// are set here.
void CMMutilInputView::textViewDidBeginEditing(ui::TextView&) {
  resizeCover();
  tellEditing(true);
  setQuickIcon(CIP::kQuickIcon);
  setEmojiIcon(CIP::kEmojiIcon);
  state_ = 2;
  funcType_ = 0;
}

void CMMutilInputView::textViewDidChange(ui::TextView&) {
  refreshCommitState();
  // Typing reports a change of height to the page; insertText() and emojiDelete() pass false and
  // do not.
  fitText(true);
}

void CMMutilInputView::insertText(const std::string& text) {
  // Appends at the end wherever the caret stands, while emojiDelete() works at the caret.
  textView_->setText(textView_->text() + text);
  refreshCommitState();
  textScrolls_ = true;
  fitText(false);
}

void CMMutilInputView::quickContainerViewComment(const std::string& text) { insertText(text); }

void CMMutilInputView::emojiSelect(const std::string& emoji) { insertText(emoji); }

void CMMutilInputView::emojiDelete() {
  if (textView_->text().empty()) return;
  CIP::deleteBeforeCaret(*textView_);
  refreshCommitState();
  fitText(false);
}

// The field is not among the parts: it keeps its top and grows downwards, and these move along to
// stay level with its bottom.
void CMMutilInputView::shiftParts(double delta) {
  for (const ui::ViewPtr& v :
       std::initializer_list<ui::ViewPtr>{praiseButton_, emojiButton_, quickButton_, commitButton_, containerView_})
    CIP::moveBy(v, delta);
  CIP::moveBy(ownEmojiView(), delta);
}

// Fits the bar to its text. A field going from 35 to 54 gives a delta of 19: the bar's top rises
// by 19 and its height grows by 19, so its bottom stays put. Shorter text gives a negative delta
// and the reverse.
void CMMutilInputView::fitText(bool report) {
  const gfx::Rect box = textView_->frame();
  const gfx::Size fit = textView_->sizeThatFits({box.width(), 0});
  // Past the maximum no frame changes: the field keeps the height it has.
  if (fit.height > kMaxTextHeight) {
    textScrolls_ = true;
    return;
  }
  textScrolls_ = false;
  // A single line keeps the bar's own line height.
  const double newHeight = std::max(kTextHeight, fit.height);
  const double newWidth = std::max(fit.width, box.width());
  const double delta = newHeight - box.height();
  if (delta == 0) return;
  if (report)
    if (auto d = delegate_.lock()) d->selectMutilInputViewViewChangeHeight(*this, delta);
  std::weak_ptr<CMMutilInputView> weak = sharedAs<CMMutilInputView>();
  ui::View::animate(
      0.1,
      [weak, delta, newHeight, newWidth] {
        auto self = weak.lock();
        if (!self) return;
        const gfx::Rect t = self->textView_->frame();
        self->textView_->setFrame({t.x(), t.y(), newWidth, newHeight});
        const gfx::Rect f = self->frame();
        self->setFrame({f.x(), f.y() - delta, f.width(), f.height() + delta});
        const gfx::Rect g = self->bgView_->frame();
        self->bgView_->setFrame({g.x(), g.y(), g.width(), g.height() + delta});
        self->shiftParts(delta);
      });
  resizeCover();
}

// ---- cover

void CMMutilInputView::resizeCover() {
  if (!showCoverView_) return;
  auto win = window();
  if (!win) return;
  // A null target means window coordinates, which the cover needs as a child of the window.
  const gfx::Rect inWindow = convertRectToView(bounds(), nullptr);
  if (auto cover = cover_.lock()) {
    const gfx::Rect c = cover->frame();
    // Only the height follows the bar: with the bar's top at 330 the cover spans 0 to 330. A bar
    // reaching above the window gives 0 and not a negative height.
    cover->setFrame({c.x(), c.y(), c.width(), std::max(0.0, inWindow.y())});
    return;
  }
  // Another overlay of the community (a prompt) already covers the window.
  if (win->viewWithTag(kCoverTag)) return;
  auto cover = std::make_shared<CMMutilInputCoverView>(gfx::Rect{inWindow.x(), 0, inWindow.width(), std::max(0.0, inWindow.y())});
  cover->setIdentifier("comment-input-cover");
  cover->setTag(kCoverTag);
  cover->setBackgroundColor(gfx::Color::clear());
  std::weak_ptr<CMMutilInputView> weak = sharedAs<CMMutilInputView>();
  cover->setOnTouch([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->registFirstRespond();
    // registFirstRespond() removes the cover only after kCoverDelay; taking it off at once lets
    // the next touch reach the page.
    if (auto c = self->cover_.lock()) c->removeFromSuperview();
  });
  win->addSubview(cover);
  // Weak, as the window owns the cover. Once the removed cover is released the pointer is empty,
  // and resizeCover() can make a new one.
  cover_ = cover;
}

void CMMutilInputView::dismissCover() {
  if (!showCoverView_) return;
  // A send the page did not follow with a collapse, or a tap on the field within the delay,
  // leaves the keyboard up: the bar is still in use over it and keeps its cover and state.
  if (textView_->isFirstResponder()) return;
  if (auto cover = cover_.lock()) cover->removeFromSuperview();
  cover_.reset();
  // After a send this step returns the bar to rest; registFirstRespond() has already cleared
  // state_ itself.
  state_ = 0;
}

}  // namespace yrk
