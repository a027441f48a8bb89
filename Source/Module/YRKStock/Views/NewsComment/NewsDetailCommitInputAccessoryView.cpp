#include "NewsDetailCommitInputAccessoryView.h"

#include <algorithm>
#include <functional>

#include "CommentInputParts.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "TransactionArtwork.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"

namespace yrk {

namespace NewsDetailCommitInputAccessoryView_cpp {

gfx::Image newsImage(const char* name) { return TransactionArtwork::image("NewsModule", name); }

void moveBy(const std::shared_ptr<ui::View>& view, double dy) {
  gfx::Rect f = view->frame();
  view->setFrame({f.x(), f.y() + dy, f.width(), f.height()});
}

// The text box, telling its composer when its caret or selection moved without a change of the
// text (the keyboard's arrows, a drag, a placement from code).
class NewsCommentTextView : public ui::TextView {
  FND_CLASS(NewsCommentTextView)

 public:
  std::function<void()> selectionChanged;

  bool moveByKey(ui::EditingKey key, bool extend) override {
    const bool moved = ui::TextView::moveByKey(key, extend);
    if (moved) tell();
    return moved;
  }
  void setSelectedRange(gfx::TextRange range) override {
    ui::TextView::setSelectedRange(range);
    tell();
  }
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override {
    ui::TextView::touchesMoved(touches, event);
    tell();
  }

 private:
  void tell() {
    if (selectionChanged) selectionChanged();
  }
};

}  // namespace NewsDetailCommitInputAccessoryView_cpp

namespace NDC = NewsDetailCommitInputAccessoryView_cpp;

std::shared_ptr<NewsDetailCommitInputAccessoryView> NewsDetailCommitInputAccessoryView::AccessoryViewWithSubmit(
    Submit submit) {
  auto view = std::make_shared<NewsDetailCommitInputAccessoryView>();
  view->build();
  view->submit_ = std::move(submit);
  view->addNotify();
  return view;
}

NewsDetailCommitInputAccessoryView::NewsDetailCommitInputAccessoryView() = default;

NewsDetailCommitInputAccessoryView::~NewsDetailCommitInputAccessoryView() {
  removeNotify();
  submit_ = nullptr;
  willShowAndHide_ = nullptr;
  if (maskView_) maskView_->removeFromSuperview();
}

double NewsDetailCommitInputAccessoryView::screenHeight() const { return ui::Screen::main().bounds().height(); }

void NewsDetailCommitInputAccessoryView::build() {
  setBackgroundColor(gfx::Color::fromRGB(234, 234, 234));
  textBackView_ = std::make_shared<ui::View>();
  textBackView_->setBackgroundColor(gfx::Color::white());
  textBackView_->layer()->setBorderColor(gfx::Color::fromRGB(177, 177, 177));
  textBackView_->layer()->setBorderWidth(0.5);
  textBackView_->layer()->setCornerRadius(5);
  textBackView_->setClipsToBounds(true);
  addSubview(textBackView_);

  placeholder_ = std::make_shared<ui::Label>();
  placeholder_->setFont(gfx::Font::systemFont(15));
  placeholder_->setTextColor(gfx::Color::fromRGB(187, 187, 187));
  placeholder_->setBackgroundColor(gfx::Color::clear());
  placeholder_->setUserInteractionEnabled(false);
  textBackView_->addSubview(placeholder_);
  auto textView = std::make_shared<NDC::NewsCommentTextView>();
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weakSelf = sharedAs<NewsDetailCommitInputAccessoryView>();
  textView->selectionChanged = [weakSelf] {
    if (auto self = weakSelf.lock()) self->textViewDidChangeSelection();
  };
  textView_ = textView;
  textView_->setFont(gfx::Font::systemFont(15));
  textView_->setBackgroundColor(gfx::Color::clear());
  textView_->setDelegate(sharedAs<NewsDetailCommitInputAccessoryView>());
  textView_->setIdentifier("news-comment-text");
  textInsetTop_ = textView_->textContainerInset().top;
  textBackView_->addSubview(textView_);

  faceBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  faceBtn_->addTarget([this](ui::Control&, const ui::Event*) { handleFaceBtnClick(); }, ui::ControlEvents::TouchUpInside);
  addSubview(faceBtn_);

  submitBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitBtn_->setTitle(std::string(kSubmitTitle));
  submitBtn_->setTitleColor(gfx::Color::white());
  submitBtn_->titleLabel()->setFont(gfx::Font::systemFont(18));
  submitBtn_->setBackgroundImage(gfx::Image::solidColor(gfx::Color::fromRGB(58, 131, 215), {1, 1}));
  submitBtn_->setBackgroundImage(gfx::Image::solidColor(gfx::Color::fromRGB(144, 183, 232), {1, 1}),
                                 ui::ControlState::Highlighted);
  submitBtn_->layer()->setCornerRadius(5);
  submitBtn_->setClipsToBounds(true);
  submitBtn_->addTarget([this](ui::Control&, const ui::Event*) { handleClick(); }, ui::ControlEvents::TouchUpInside);
  addSubview(submitBtn_);

  checkBV_ = std::make_shared<ui::View>();
  checkBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  checkBtn_->setUserInteractionEnabled(false);
  checkBV_->addSubview(checkBtn_);
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  ui::addGestureRecognizer(*checkBV_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto self = weak.lock()) self->handleChoose();
                           }));
  addSubview(checkBV_);
  textL_ = std::make_shared<ui::Label>();
  textL_->setText(kForwardText);
  textL_->setTextColor(gfx::Color::fromRGB(85, 85, 85));
  textL_->setFont(gfx::Font::systemFont(15));
  textL_->setBackgroundColor(gfx::Color::clear());
  addSubview(textL_);

  emojiView_ = CMEmojiView::sharedInstance();
  if (emojiView_) {
    addSubview(emojiView_);
    emojiView_->setDelegate(sharedAs<NewsDetailCommitInputAccessoryView>());
  }
  resetSize();
  setSendToStockFriendZone(true);
  setEmojiShow(false);
}

void NewsDetailCommitInputAccessoryView::resetSize() {
  const double w = ui::Screen::main().bounds().width();
  setFrame({0, screenHeight() - kBarsHeight - decrementY_, w, kHeight});
  faceBtn_->setFrame({8, 12, 28, 28});
  textBackView_->setFrame({48, 10, w - 80 - 48, 35});
  const double tw = textBackView_->frame().width();
  textView_->setFrame({3, 0, tw - 20, 35});
  placeholder_->setFrame({10, 0, tw - 20, 35});
  submitBtn_->setFrame({w - 70, 10, 60, 35});
  checkBV_->setFrame({5, 40, 40, 40});
  checkBtn_->setFrame({10, 10, 20, 20});
  textL_->setFrame({40, 50, 150, 20});
  if (emojiView_ && emojiView_->superview().get() == static_cast<ui::View*>(this)) emojiView_->setFrame({0, kInputHeight, w, kEmojiHeight});
  heightMargin_ = 0;
  placeholder_->setText(placeholderText_);
}

void NewsDetailCommitInputAccessoryView::setY(double y) {
  gfx::Rect f = frame();
  setFrame({f.x(), y, f.width(), f.height()});
}

void NewsDetailCommitInputAccessoryView::setDecrementY(double value) {
  decrementY_ = value;
  setY(screenHeight() - kBarsHeight - value);
}

void NewsDetailCommitInputAccessoryView::addNotify() {
  if (!observers_.empty()) return;
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  const auto frameAndDuration = [](const fnd::Notification& note) {
    return std::make_pair(ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]),
                          note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue());
  };
  observers_.push_back(center.addObserverForName("UIKeyboardWillShowNotification", nullptr,
                                                 [weak, frameAndDuration](const fnd::Notification& note) {
                                                   auto self = weak.lock();
                                                   if (!self || !self->textView_->isFirstResponder()) return;
                                                   auto [end, duration] = frameAndDuration(note);
                                                   self->keyboardWillShow(end, duration);
                                                 }));
  observers_.push_back(center.addObserverForName("UIKeyboardWillHideNotification", nullptr,
                                                 [weak, frameAndDuration](const fnd::Notification& note) {
                                                   auto self = weak.lock();
                                                   if (!self) return;
                                                   auto [end, duration] = frameAndDuration(note);
                                                   self->keyboardWillHide(end, duration);
                                                 }));
}

void NewsDetailCommitInputAccessoryView::removeNotify() {
  for (auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  observers_.clear();
}

void NewsDetailCommitInputAccessoryView::keyboardWillShow(const gfx::Rect& end, double duration) {
  maskViewShow();
  setEmojiShow(false);
  const double y = end.y() - (frame().height() - kEmojiHeight) - kBarsHeight;
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  ui::View::animate(duration, [weak, y] {
    if (auto self = weak.lock()) self->setY(y);
  });
}

void NewsDetailCommitInputAccessoryView::keyboardWillHide(const gfx::Rect& end, double duration) {
  const double bottom = end.isNull() ? screenHeight() : end.y();
  const double y = emojiShow_ ? screenHeight() - kBarsHeight - frame().height()
                              : bottom - kBarsHeight - decrementY_ - heightMargin_;
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  ui::View::animate(duration, [weak, y] {
    if (auto self = weak.lock()) self->setY(y);
  });
}

void NewsDetailCommitInputAccessoryView::becomeFirst() { textView_->becomeFirstResponder(); }

void NewsDetailCommitInputAccessoryView::resignFirst() {
  maskViewHide();
  if (!emojiShow_) {
    textView_->resignFirstResponder();
    return;
  }
  const double y = screenHeight() - kBarsHeight - decrementY_ - heightMargin_;
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  ui::View::animate(0.2, [weak, y] {
    if (auto self = weak.lock()) self->setY(y);
  });
  setEmojiShow(false);
}

void NewsDetailCommitInputAccessoryView::maskViewShow() {
  if (willShowAndHide_) willShowAndHide_(*this, true);
  if (!maskView_) {
    const gfx::Rect screen = ui::Screen::main().bounds();
    maskView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, screen.width(), screen.height() - kBarsHeight});
    maskView_->setBackgroundColor(gfx::Color::black());
    maskView_->setAlpha(0);
    maskView_->setIdentifier("news-comment-mask");
    std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
    ui::addGestureRecognizer(*maskView_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                               if (auto self = weak.lock()) self->resignFirst();
                             }));
  }
  if (auto host = superview(); host && !maskView_->superview()) {
    const auto& subs = host->subviews();
    if (subs.empty())
      host->addSubview(maskView_);
    else
      host->insertSubviewBelowSubview(maskView_, subs.back().get());
  }
  std::weak_ptr<ui::View> mask = maskView_;
  ui::View::animate(0.3, [mask] {
    if (auto m = mask.lock()) m->setAlpha(0.3);
  });
}

void NewsDetailCommitInputAccessoryView::maskViewHide() {
  if (willShowAndHide_) willShowAndHide_(*this, false);
  if (!maskView_) return;
  std::weak_ptr<ui::View> mask = maskView_;
  ui::View::animate(
      0.3,
      [mask] {
        if (auto m = mask.lock()) m->setAlpha(0);
      },
      // Gone from the view tree once faded (unless shown again meanwhile), so that it takes no
      // touches at rest.
      [mask](bool) {
        if (auto m = mask.lock(); m && m->alpha() == 0) m->removeFromSuperview();
      });
}

void NewsDetailCommitInputAccessoryView::setSendToStockFriendZone(bool on) {
  sendToStockFriendZone_ = on;
  checkBtn_->setImage(NDC::newsImage(on ? "choose2x.png" : "choose_no@2x.png"));
}

void NewsDetailCommitInputAccessoryView::handleChoose() { setSendToStockFriendZone(!sendToStockFriendZone_); }

void NewsDetailCommitInputAccessoryView::setEmojiShow(bool on) {
  emojiShow_ = on;
  faceBtn_->setImage(on ? TransactionArtwork::transaction(CommentInputParts::kKeyboardIcon) : NDC::newsImage("face@2x.png"));
  if (on) {
    YRKCommonRequestModule::sharedInstance().addOperationItem(kEmojiFuncId);
    // The one emoji keyboard comes to this composer.
    if (emojiView_) {
      addSubview(emojiView_);
      emojiView_->setFrame({0, frame().height() - kEmojiHeight, bounds().width(), kEmojiHeight});
      emojiView_->setDelegate(sharedAs<NewsDetailCommitInputAccessoryView>());
    }
  }
}

void NewsDetailCommitInputAccessoryView::handleFaceBtnClick() {
  const bool hadKeyboard = textView_->isFirstResponder();
  setEmojiShow(!emojiShow_);
  if (!emojiShow_) {
    textView_->becomeFirstResponder();
    return;
  }
  if (hadKeyboard) {
    textView_->resignFirstResponder();
    return;
  }
  maskViewShow();
  const double y = frame().y() - (frame().height() - decrementY_);
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  ui::View::animate(0.3, [weak, y] {
    if (auto self = weak.lock()) self->setY(y);
  });
}

void NewsDetailCommitInputAccessoryView::handleClick() {
  if (submit_) submit_(*this);
}

void NewsDetailCommitInputAccessoryView::setText(const std::string& text) {
  textView_->setText(text);
  refreshPlaceholder();
  ajustHeightOnInput();
}

void NewsDetailCommitInputAccessoryView::refreshPlaceholder() {
  placeholder_->setText(textView_->text().empty() ? placeholderText_ : "");
}

bool NewsDetailCommitInputAccessoryView::textViewShouldChangeTextInRangeReplacementText(ui::TextView& view,
                                                                                         gfx::TextRange range,
                                                                                         const std::string& replacement) {
  const size_t now = fnd::text::utf16Length(view.text());
  const size_t removed = std::min(range.length, now);
  return now - removed + fnd::text::utf16Length(replacement) <= kMaxLength || replacement.empty();
}

void NewsDetailCommitInputAccessoryView::textViewDidChange(ui::TextView&) {
  refreshPlaceholder();
  ajustHeightOnInput();
}

void NewsDetailCommitInputAccessoryView::textViewDidChangeSelection() {
  const double scrolled = textInsetTop_ - textView_->textContainerInset().top;
  const double content = textView_->sizeThatFits({textView_->frame().width(), 0}).height + scrolled;
  if (content > kMaxTextHeight) scrollCaretIntoView(content);
}

// The text view draws its whole text from its top inset and does not scroll: text taller than
// the box is scrolled by lifting that inset, so that the caret's line stays inside the box.
void NewsDetailCommitInputAccessoryView::scrollCaretIntoView(double contentHeight) {
  gfx::EdgeInsets inset = textView_->textContainerInset();
  const double visible = textView_->bounds().height();
  const double scrolled = textInsetTop_ - inset.top;
  const gfx::Rect caret = textView_->caretRect();
  const double caretTop = caret.y() + scrolled;
  double offset = std::max(scrolled, caretTop + caret.height() + inset.bottom - visible);
  offset = std::min(offset, caretTop - textInsetTop_);
  offset = std::clamp(offset, 0.0, std::max(0.0, contentHeight - visible));
  inset.top = textInsetTop_ - offset;
  textView_->setTextContainerInset(inset);
}

void NewsDetailCommitInputAccessoryView::emojiSelect(const std::string& emoji) {
  const std::string text = textView_->text();
  if (fnd::text::utf16Length(text) + fnd::text::utf16Length(emoji) > kMaxLength) return;
  textView_->setText(text + emoji);
  placeholder_->setText("");
  ajustHeightOnInput();
}

void NewsDetailCommitInputAccessoryView::emojiDelete() {
  CommentInputParts::deleteBeforeCaret(*textView_);
  refreshPlaceholder();
  ajustHeightOnInput();
}

void NewsDetailCommitInputAccessoryView::ajustHeightOnInput() {
  const gfx::Rect box = textView_->frame();
  gfx::EdgeInsets inset = textView_->textContainerInset();
  const double scrolled = textInsetTop_ - inset.top;
  const double content = textView_->sizeThatFits({box.width(), 0}).height + scrolled;
  if (content > kMaxTextHeight) {
    scrollCaretIntoView(content);
    return;
  }
  if (scrolled != 0) {
    inset.top = textInsetTop_;
    textView_->setTextContainerInset(inset);
  }
  const gfx::Size fit{box.width(), content};
  // One line keeps the box's first height.
  const double newHeight = std::max(35.0, fit.height);
  const double delta = newHeight - box.height();
  if (delta == 0) return;
  std::weak_ptr<NewsDetailCommitInputAccessoryView> weak = sharedAs<NewsDetailCommitInputAccessoryView>();
  ui::View::animate(0.1, [weak, delta, newHeight] {
    auto self = weak.lock();
    if (!self) return;
    const gfx::Rect b = self->textView_->frame();
    self->textView_->setFrame({b.x(), b.y(), b.width(), newHeight});
    const gfx::Rect f = self->frame();
    self->setFrame({f.x(), f.y() - delta, f.width(), f.height() + delta});
    const gfx::Rect t = self->textBackView_->frame();
    self->textBackView_->setFrame({t.x(), t.y(), t.width(), t.height() + delta});
    for (const ui::ViewPtr& v :
         std::initializer_list<ui::ViewPtr>{self->submitBtn_, self->checkBV_, self->textL_, self->faceBtn_})
      NDC::moveBy(v, delta);
    if (self->emojiView_ && self->emojiView_->superview().get() == static_cast<ui::View*>(self.get())) NDC::moveBy(self->emojiView_, delta);
  });
  if (decrementY_ > 0) heightMargin_ += delta;
}

}  // namespace yrk
