#include "CMMutilInputView.h"

#include "PopUpsTheme.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Button.h"
#include "UIKit/Keyboard.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/TextField.h"

namespace yrk {

using popups::themeColor;

CMMutilInputView::CMMutilInputView(const gfx::Rect& frame, std::weak_ptr<CMMutilInputViewDelegate> delegate,
                                   int64_t showType)
    : ui::View(frame), delegate_(std::move(delegate)), showType_(showType) {
  textView_ = std::make_shared<ui::TextField>();
  textView_->setIdentifier("comment-input-text");
  textView_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  textView_->setFont(gfx::Font::systemFont(14));
  textView_->setPlaceholder("说点什么吧");
  sendButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  sendButton_->setIdentifier("comment-input-send");
  sendButton_->setTitle("发送");
  sendButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  addSubview(textView_);
  addSubview(sendButton_);
  // The view lives in a shared_ptr only after construction: the actions find it through the
  // controls' superview.
  sendButton_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto bar = std::dynamic_pointer_cast<CMMutilInputView>(sender.superview())) bar->send();
      },
      ui::ControlEvents::TouchUpInside);
  textView_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto bar = std::dynamic_pointer_cast<CMMutilInputView>(sender.superview())) bar->beginEditing();
      },
      ui::ControlEvents::EditingDidBegin);
  textView_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto bar = std::dynamic_pointer_cast<CMMutilInputView>(sender.superview())) bar->send();
      },
      ui::ControlEvents::EditingDidEndOnExit);
  updateTheme();
}

CMMutilInputView::~CMMutilInputView() {
  for (auto& observer : keyboardObservers_) fnd::NotificationCenter::defaultCenter().removeObserver(observer);
}

void CMMutilInputView::didMoveToWindow() {
  ui::View::didMoveToWindow();
  if (!window() || !keyboardObservers_.empty()) return;
  std::weak_ptr<CMMutilInputView> weak = std::dynamic_pointer_cast<CMMutilInputView>(shared_from_this());
  auto& center = fnd::NotificationCenter::defaultCenter();
  keyboardObservers_.push_back(center.addObserverForName(
      "UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& note) {
        if (auto self = weak.lock()) self->keyboardWillShow(ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]));
      }));
  keyboardObservers_.push_back(
      center.addObserverForName("UIKeyboardWillHideNotification", nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->keyboardWillHide();
      }));
}

void CMMutilInputView::keyboardWillShow(const gfx::Rect& keyboardFrame) {
  auto host = superview();
  if (!host || !textView_->isFirstResponder() || keyboardFrame.isNull()) return;
  if (!restingY_) restingY_ = frame().y();
  const double top = host->convertPointFromView({0, keyboardFrame.y()}, nullptr).y;
  gfx::Rect f = frame();
  f.origin.y = top - f.height();
  setFrame(f);
}

void CMMutilInputView::keyboardWillHide() {
  if (!restingY_) return;
  gfx::Rect f = frame();
  f.origin.y = *restingY_;
  restingY_.reset();
  setFrame(f);
}

std::string CMMutilInputView::commitString() const { return textView_->text(); }

void CMMutilInputView::layoutSubviews() {
  const gfx::Rect b = bounds();
  textView_->setFrame({10, 7, std::max(0.0, b.width() - 80), b.height() - 14});
  sendButton_->setFrame({b.width() - 64, 7, 56, b.height() - 14});
}

void CMMutilInputView::updateTheme() {
  setBackgroundColor(themeColor(420, gfx::Color::white()));
  textView_->setTextColor(themeColor(429, gfx::Color::black()));
  textView_->setBackgroundColor(themeColor(40203, gfx::Color::white()));
  sendButton_->setTitleColor(themeColor(421, gfx::Color(0.1, 0.4, 0.9)));
}

void CMMutilInputView::beginEditing() {
  if (!showCoverView_ || cover_) return;
  auto host = superview();
  if (!host) return;
  cover_ = std::make_shared<ui::View>(host->bounds());
  cover_->setIdentifier("comment-input-cover");
  std::weak_ptr<CMMutilInputView> weak = std::dynamic_pointer_cast<CMMutilInputView>(shared_from_this());
  ui::addGestureRecognizer(*cover_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->registFirstRespond();
  }));
  host->insertSubviewBelowSubview(cover_, this);
}

void CMMutilInputView::send() {
  if (auto d = delegate_.lock()) d->selectMutilInputView(*this, 0);
}

void CMMutilInputView::registFirstRespond() {
  textView_->resignFirstResponder();
  if (cover_) cover_->removeFromSuperview();
  cover_.reset();
}

void CMMutilInputView::resetInputView() {
  textView_->setText("");
  registFirstRespond();
}

}  // namespace yrk
