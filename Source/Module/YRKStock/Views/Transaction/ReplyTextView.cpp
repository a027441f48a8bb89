#include "ReplyTextView.h"

#include <algorithm>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "TransactionArtwork.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace ReplyTextView_cpp {

constexpr const char* kQuickIcon = "transaction_quick.png";
constexpr const char* kEmojiIcon = "transaction_emoji.png";
constexpr const char* kKeyboardIcon = "transaction_keyboard.png";

void moveBy(const std::shared_ptr<ui::View>& view, double dy) {
  if (!view) return;
  const gfx::Rect f = view->frame();
  view->setFrame({f.x(), f.y() + dy, f.width(), f.height()});
}

void setHeight(const std::shared_ptr<ui::View>& view, double h) {
  if (!view) return;
  const gfx::Rect f = view->frame();
  view->setFrame({f.x(), f.y(), f.width(), h});
}

}  // namespace ReplyTextView_cpp

namespace RTV = ReplyTextView_cpp;

ReplyTextView::ReplyTextView(const gfx::Rect& frame, int64_t showType) : ui::View(frame), showType_(showType) {}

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
  setBackgroundColor(gfx::Color::white());
  const gfx::Rect b = bounds();
  const double rowHeight = (showType_ & kShareBit) ? kShareHeight : kHeight;
  bgView_ = std::make_shared<ui::View>(gfx::Rect{-1, 0, b.width() + 2, rowHeight});
  bgView_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("f7f9fb"));
  bgView_->layer()->setBorderColor(gfx::Color::lightGray());
  bgView_->layer()->setBorderWidth(0.5);
  addSubview(bgView_);

  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  if (showType_ & kQuickBit) {
    quickButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    quickButton_->setIdentifier("reply-quick");
    quickButton_->setBackgroundColor(gfx::Color::clear());
    quickButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->quickButtonClick();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(quickButton_);
    setQuickIcon(RTV::kQuickIcon);
  }
  if (showType_ & kEmojiBit) {
    emojiButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
    emojiButton_->setIdentifier("reply-emoji");
    emojiButton_->setBackgroundColor(gfx::Color::clear());
    emojiButton_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->emojiButtonClick();
    }, ui::ControlEvents::TouchUpInside);
    addSubview(emojiButton_);
    setEmojiIcon(RTV::kEmojiIcon);
  }

  textView_ = std::make_shared<ui::TextView>();
  textView_->setIdentifier("reply-text");
  textView_->setFont(gfx::Font::systemFont(16));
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

  button_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button_->setIdentifier("reply-send");
  button_->setBackgroundColor(gfx::Color::clear());
  button_->setTitle(std::string("发表"));
  button_->titleLabel()->setFont(gfx::Font::systemFont(17));
  button_->setTitleColor(YRKLTUIUtil::colorWithHexStr("3a83d7"));
  button_->setTitleColor(gfx::Color::darkGray(), ui::ControlState::Disabled);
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
    isShareSButton_ = true;
  }

  if (showType_ & kQuickBit) {
    const gfx::Rect list = b.isEmpty() ? gfx::Rect{0, rowHeight, ui::Screen::main().bounds().width(), kPanelHeight}
                                       : gfx::Rect{0, rowHeight, b.width(), b.height() - (rowHeight - 1)};
    containerView_ = CMQuickContainerView::initWithFrame(list, sharedAs<ReplyTextView>());
    insertSubviewAtIndex(containerView_, 0);
  }
  layoutTopRow();
}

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
  if (superview()) layoutTopRow();
}

void ReplyTextView::observeKeyboard() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  observers_.push_back(center.addObserverForName(
      "UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& note) {
        auto self = weak.lock();
        // Another input's keyboard leaves this bar where it is.
        if (!self || !self->textView_->isFirstResponder()) return;
        self->keyboardWillShow(ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]),
                               note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue());
      }));
  observers_.push_back(center.addObserverForName(
      "UIKeyboardWillHideNotification", nullptr, [weak](const fnd::Notification& note) {
        auto self = weak.lock();
        if (!self || self->state_ == 0) return;
        self->keyboardWillHide(note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue());
      }));
}

double ReplyTextView::windowHeight() const {
  if (auto w = window()) return w->bounds().height();
  return ui::Screen::main().bounds().height();
}

void ReplyTextView::moveTo(double windowTop, double height, double duration) {
  auto host = superview();
  if (!host) return;
  const double top = host->convertPointFromView({0, windowTop}, nullptr).y;
  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  ui::View::animate(duration, 0, ui::ViewAnimationOptions::CurveEaseInOut, [weak, top, height] {
    if (auto self = weak.lock()) {
      const gfx::Rect f = self->frame();
      self->setFrame({f.x(), top, f.width(), height});
    }
  });
}

void ReplyTextView::keyboardWillShow(const gfx::Rect& end, double duration) {
  state_ = 2;
  setQuickIcon(RTV::kQuickIcon);
  setEmojiIcon(RTV::kEmojiIcon);
  if (end.isNull()) return;
  const double h = textView_->frame().height();
  const gfx::Rect f = frame();
  moveTo(end.y() - h - 10 - shareExtra(), f.height(), duration);
}

void ReplyTextView::keyboardWillHide(double duration) {
  const double h = textView_->frame().height();
  const double d = shareExtra();
  const double hw = windowHeight();
  if (state_ == 1) {
    RTV::setHeight(containerView_, kPanelHeight);
    moveTo(hw - kPanelHeight - h - 10 - d, d + h + kPanelHeight + 10, duration);
    return;
  }
  moveTo(hw - h - 10 - d, d + h + 10, duration);
  state_ = 1;
}

void ReplyTextView::raiseForPanel() {
  const double h = textView_->frame().height();
  const double d = shareExtra();
  RTV::setHeight(containerView_, kPanelHeight);
  if (funcType_ == 2)
    if (auto emoji = ownEmojiView()) RTV::setHeight(emoji, kPanelHeight);
  moveTo(windowHeight() - kPanelHeight - h - 10 - d, d + h + kPanelHeight + 10, 0.4);
}

void ReplyTextView::showPanelBelowRow() {
  if (textView_->isFirstResponder()) {
    textView_->resignFirstResponder();
    return;
  }
  const double h = textView_->frame().height();
  if (frame().height() < h + kPanelHeight + 10 + shareExtra()) raiseForPanel();
}

void ReplyTextView::setQuickIcon(const std::string& name) {
  if (!quickButton_) return;
  quickIcon_ = name;
  quickButton_->setImage(TransactionArtwork::transaction(name));
}

void ReplyTextView::setEmojiIcon(const std::string& name) {
  if (!emojiButton_) return;
  emojiIcon_ = name;
  emojiButton_->setImage(TransactionArtwork::transaction(name));
}

std::shared_ptr<CMEmojiView> ReplyTextView::ownEmojiView() const {
  auto emoji = CMEmojiView::sharedInstance();
  if (emoji && emoji->superview().get() == static_cast<const ui::View*>(this)) return emoji;
  return nullptr;
}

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

void ReplyTextView::takeEmojiView() {
  auto emoji = CMEmojiView::sharedInstance();
  if (!emoji) return;
  if (emoji->delegate().get() == static_cast<CMEmojiViewDelegate*>(this) && ownEmojiView()) return;
  emoji->setDelegate(sharedAs<ReplyTextView>());
  if (!ownEmojiView()) emojiAboveList();
  emoji->setFrame({0, kHeight, bounds().width(), bounds().height() - (kHeight - 1)});
}

void ReplyTextView::emojiButtonClick() {
  if (!emojiButton_) return;
  auto& stats = YRKCommonRequestModule::sharedInstance();
  if (state_ == 1 && funcType_ == 2) {
    setQuickIcon(RTV::kQuickIcon);
    setEmojiIcon(RTV::kEmojiIcon);
    state_ = 2;
    funcType_ = 0;
    textView_->becomeFirstResponder();
    takeEmojiView();
    return;
  }
  stats.addOperationItem(kEmojiOperation);
  const int64_t before = state_;
  setQuickIcon(RTV::kQuickIcon);
  setEmojiIcon(RTV::kKeyboardIcon);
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
  if (auto emoji = ownEmojiView()) RTV::setHeight(emoji, std::max(0.0, frame().height() - (kHeight - 1)));
}

void ReplyTextView::quickButtonClick() {
  if (!quickButton_) return;
  if (state_ == 1 && funcType_ == 1) {
    setQuickIcon(RTV::kQuickIcon);
    setEmojiIcon(RTV::kEmojiIcon);
    state_ = 2;
    textView_->becomeFirstResponder();
    funcType_ = 0;
    return;
  }
  const int64_t before = state_;
  setQuickIcon(RTV::kKeyboardIcon);
  setEmojiIcon(RTV::kEmojiIcon);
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
  if (fit.height > kMaxTextHeight) {
    textScrolls_ = true;
    return;
  }
  textScrolls_ = false;
  // A single line keeps the row's own height.
  const double newHeight = std::max(kTextHeight, std::min(fit.height, kMaxTextHeight));
  const double newWidth = std::max(fit.width, box.width());
  const double delta = newHeight - box.height();
  std::weak_ptr<ReplyTextView> weak = sharedAs<ReplyTextView>();
  ui::View::animate(0.1, [weak, delta, newHeight, newWidth] {
    auto self = weak.lock();
    if (!self) return;
    const gfx::Rect t = self->textView_->frame();
    self->textView_->setFrame({t.x(), t.y(), newWidth, newHeight});
    if (delta == 0) return;
    const gfx::Rect f = self->frame();
    self->setFrame({f.x(), f.y() - delta, f.width(), f.height() + delta});
    const gfx::Rect g = self->bgView_->frame();
    self->bgView_->setFrame({g.x(), g.y(), g.width(), g.height() + delta});
    for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{self->quickButton_, self->emojiButton_,
                                                                    self->containerView_, self->button_})
      RTV::moveBy(v, delta);
    RTV::moveBy(self->ownEmojiView(), delta);
  });
  if (report && delta != 0)
    if (auto d = delegate_.lock()) d->replyViewHeightChanged(*this, delta);
}

void ReplyTextView::quickContainerViewComment(const std::string& text) {
  placeholdLabel_->setHidden(true);
  textScrolls_ = true;
  button_->setEnabled(true);
  textView_->setText(textView_->text() + text);
  fitText(false);
  if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, textView_->text());
}

void ReplyTextView::emojiSelect(const std::string& emoji) {
  textView_->setText(textView_->text() + emoji);
  refreshSendState();
  textScrolls_ = !textView_->text().empty();
  if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, textView_->text());
}

void ReplyTextView::emojiDelete() {
  const std::string text = textView_->text();
  if (!text.empty()) {
    // One whole character (an emoji is two UTF-16 units).
    std::u16string units = fnd::text::toUtf16(text);
    size_t cut = units.size() - 1;
    if (cut > 0 && units[cut] >= 0xDC00 && units[cut] <= 0xDFFF && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF)
      --cut;
    units.resize(cut);
    textView_->setText(fnd::text::fromUtf16(units));
    if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, textView_->text());
  }
  refreshSendState();
}

}  // namespace yrk
