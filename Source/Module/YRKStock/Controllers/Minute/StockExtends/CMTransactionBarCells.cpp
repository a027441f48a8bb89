#include "CMTransactionBarCells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "NSString+Util.h"
#include "ReplyFloorCell.h"
#include "TransactionContext.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMTransactionBarCells_detail {

std::shared_ptr<ui::Label> label(double size, gfx::Color color, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::Button> button(const std::string& title, gfx::Color color, double size) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setTitle(title);
  b->setTitleColor(color);
  b->titleLabel()->setFont(gfx::Font::systemFont(size));
  b->setBackgroundColor(gfx::Color::clear());
  return b;
}

void outline(ui::View& view, gfx::Color color, double radius) {
  view.layer()->setBorderWidth(1);
  view.layer()->setBorderColor(color);
  view.layer()->setCornerRadius(radius);
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

}  // namespace CMTransactionBarCells_detail

namespace TBC = CMTransactionBarCells_detail;

// ---- CMTransactionRecommendCell ----

CMTransactionRecommendCell::CMTransactionRecommendCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  frameView_ = std::make_shared<ui::View>();
  frameView_->setUserInteractionEnabled(false);
  titleLabel_ = TBC::label(16, matrixThemeColor(337));
  titleLabel_->setNumberOfLines(2);
  contentLabel_ = TBC::label(15, YRKLTUIUtil::colorWithHexStr("9c9c9c"));
  contentLabel_->setNumberOfLines(2);
  authorLabel_ = TBC::label(12, matrixThemeColor(339));
  praiseButton_ = TBC::button("赞", matrixThemeColor(339), 12);
  commentButton_ = TBC::button("评论", matrixThemeColor(339), 12);
  for (const auto& v : std::initializer_list<ui::ViewPtr>{frameView_, titleLabel_, contentLabel_, authorLabel_,
                                                           praiseButton_, commentButton_})
    contentView()->addSubview(v);
  auto tap = [this](int32_t type) {
    return [this, type](ui::Control&, const ui::Event*) {
      if (auto d = delegate_.lock()) d->transactionRecmdCell(*this, type);
    };
  };
  praiseButton_->addTarget(tap(1), ui::ControlEvents::TouchUpInside);
  commentButton_->addTarget(tap(0), ui::ControlEvents::TouchUpInside);
}

void CMTransactionRecommendCell::setData(const std::shared_ptr<YRKTransactionRecommendItem>& item, double height) {
  item_ = item;
  const double w = TBC::screenWidth();
  frameView_->setFrame({5, 3, w - 10, height - 6});
  frameView_->layer()->setBorderWidth(0.5);
  frameView_->layer()->setBorderColor(matrixThemeColor(350));
  if (!item) {
    for (const auto& l : {titleLabel_, contentLabel_, authorLabel_}) l->setText("");
    return;
  }
  double y = 10;
  authorLabel_->setFrame({10, y, w - 20, 18});
  authorLabel_->setText(item->userIP() + "  " + TransactionContext::getTimeWithSpecialFormat(item->date()));
  y += 18 + 6;
  const double inner = w - 20;
  if (!item->title().empty()) {
    const double h = gfx::measureText(item->title(), gfx::Font::systemFont(16), {inner, 2 * SystemFontLineHeight(15) + 8}).height;
    titleLabel_->setFrame({10, y, inner, h});
    titleLabel_->setText(item->title());
    titleLabel_->setTextColor(matrixThemeColor(337));
    y += h + 8;
  } else {
    titleLabel_->setText("");
  }
  if (!item->content().empty()) {
    const double h =
        gfx::measureText(item->content(), gfx::Font::systemFont(15), {inner, 2 * SystemFontLineHeight(15) + 8}).height;
    contentLabel_->setFrame({10, y, inner, h});
    contentLabel_->setText(item->content());
  } else {
    contentLabel_->setText("");
  }
  praiseButton_->setFrame({w - 120, height - 30, 50, 24});
  praiseButton_->setTitle((item->isPraised() ? "已赞 " : "赞 ") + item->praise());
  praiseButton_->setTitleColor(item->isPraised() ? matrixThemeColor(402) : matrixThemeColor(339));
  commentButton_->setFrame({w - 65, height - 30, 55, 24});
  commentButton_->setTitle("评论 " + item->comment());
  authorLabel_->setTextColor(matrixThemeColor(339));
}

// ---- ReplyTextView ----

ReplyTextView::ReplyTextView(const gfx::Rect& frame, std::weak_ptr<ReplyTextViewDelegate> delegate)
    : ui::View(frame), delegate_(std::move(delegate)) {}

void ReplyTextView::build() {
  if (textField_) return;
  const double w = bounds().width();
  setBackgroundColor(matrixThemeColor(20));
  textField_ = std::make_shared<ui::TextField>(gfx::Rect{8, 7, w - 80, 31});
  textField_->setFont(gfx::Font::systemFont(15));
  textField_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  textField_->setReturnKeyType(ui::ReturnKeyType::Send);
  textField_->setDelegate(sharedAs<ReplyTextView>());
  textField_->setIdentifier("reply-input-text");
  textField_->addTarget([this](ui::Control&, const ui::Event*) {
    updateSend();
    if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, text());
  }, ui::ControlEvents::EditingChanged);
  addSubview(textField_);
  sendButton_ = TBC::button("发送", gfx::Color::white(), 15);
  sendButton_->setFrame({w - 66, 7, 58, 31});
  sendButton_->setBackgroundColor(YRKLTUIUtil::colorWithHexStr("2376CE"));
  sendButton_->layer()->setCornerRadius(4);
  sendButton_->setIdentifier("reply-input-send");
  sendButton_->addTarget([this](ui::Control&, const ui::Event*) { send(); }, ui::ControlEvents::TouchUpInside);
  addSubview(sendButton_);
  updateSend();
}

void ReplyTextView::setText(const std::string& text) {
  textField_->setText(text);
  updateSend();
}

void ReplyTextView::typeText(const std::string& text) {
  textField_->insertText(text);
  updateSend();
  if (auto d = delegate_.lock()) d->replyViewTextEditingText(*this, this->text());
}

void ReplyTextView::updateSend() {
  const bool on = !text().empty();
  sendButton_->setEnabled(on);
  sendButton_->setAlpha(on ? 1 : 0.5);
}

void ReplyTextView::send() {
  const std::string t = text();
  if (t.empty()) return;
  auto keep = sharedAs<ReplyTextView>();
  if (auto d = delegate_.lock()) d->replyViewSubmitComment(*this, t);
}

void ReplyTextView::textFieldDidEndEditing(ui::TextField&) {
  if (auto d = delegate_.lock()) d->replyViewEndEditingText(*this, text());
}

bool ReplyTextView::textFieldShouldReturn(ui::TextField&) {
  send();
  return false;
}

}  // namespace yrk
