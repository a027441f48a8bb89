/*
 * Shows winning lots and allotment numbers as four-column rows, with a header view and a reusable
 * cell for each list. A header places its titles once, in its constructor. A cell starts without
 * labels: its first setData builds them, each setData picks the record keys for the channel
 * current at that moment, and layoutSubviews sets the frames afterwards. Headers and cells share
 * one column formula, so titles stand over their values as long as both work from the same width.
 */
#include "WTPurchaseQueryViews.h"

#include <cstdlib>

#include "DLDataManagement.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_purchase_query_views {

constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);
constexpr gfx::TextAlignment kLeft = gfx::TextAlignment::Left;
constexpr gfx::TextAlignment kCentre = gfx::TextAlignment::Center;
constexpr gfx::TextAlignment kRight = gfx::TextAlignment::Right;

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }
// Read afresh at each fill, so a row filled after the channel changes uses the new channel's keys.
int32_t channel() { return DLDataManagement::sharedDLDataManagement().YunLoginType(); }

// The 10 points are the two 5 point side margins: a width of 375 gives 91.25 per column, and the
// fourth ends at 5 + 4 * 91.25 = 370.
double column(double width) { return (width - 10) / 4; }

// The label comes back with an empty frame, so the caller has to place it: header does so at once,
// the cells in layoutSubviews.
std::shared_ptr<ui::Label> label(ui::View& into, double size, gfx::TextAlignment alignment,
                                 gfx::Color colour = gfx::Color::black(), const char* title = "") {
  auto l = ui::makeLabel({}, gfx::Font::systemFont(size), colour, title, alignment);
  l->setAdjustsFontSizeToFitWidth(true);
  into.addSubview(l);
  return l;
}

// The header's four titles across `width`.
void header(ui::View& view, double width, const char* const (&titles)[4], const gfx::TextAlignment (&alignments)[4]) {
  const double c = column(width), h = view.bounds().height();
  for (int i = 0; i < 4; ++i) label(view, 14, alignments[i], kHeaderText, titles[i])->setFrame({c * i + 5, 0, c, h});
}

// The whole number a text starts with, in decimal ("0" for none).
std::string wholeNumber(const std::string& s) { return std::to_string(std::strtoll(s.c_str(), nullptr, 10)); }

}  // namespace wt_purchase_query_views

namespace wpq = wt_purchase_query_views;

WTPurchaseQueryHeaderView::WTPurchaseQueryHeaderView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  wpq::header(*this, frame.width(), {"中签日期", "证券名称", "证券代码", "中签数量"},
              {wpq::kLeft, wpq::kCentre, wpq::kCentre, wpq::kCentre});
}

WTDistributionHeaderView::WTDistributionHeaderView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  // Takes the screen's width, not the frame's, because the distribution cell lays out its columns
  // from the screen too.
  wpq::header(*this, ui::Screen::main().bounds().width(), {"配号日期", "证券", "起始配号", "配号数量"},
              {wpq::kLeft, wpq::kRight, wpq::kRight, wpq::kRight});
}

// Adds a new set of labels at each call, so setData calls it just while dateLabel is null.
void WTPurchaseQueryCell::loadContentView() {
  auto& content = *contentView();
  dateLabel = wpq::label(content, 16, wpq::kLeft);
  nameLabel = wpq::label(content, 16, wpq::kCentre);
  codeLabel = wpq::label(content, 16, wpq::kCentre);
  sharesLabel = wpq::label(content, 16, wpq::kCentre);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

void WTPurchaseQueryCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // Layout can come before the first setData; dateLabel stands for the whole set, which is built
  // together.
  if (!dateLabel) return;
  const double c = wpq::column(ui::Screen::main().bounds().width()), h = contentView()->bounds().height();
  const std::shared_ptr<ui::Label> labels[] = {dateLabel, nameLabel, codeLabel, sharesLabel};
  for (int i = 0; i < 4; ++i) labels[i]->setFrame({c * i + 5, 0, c, h});
}

void WTPurchaseQueryCell::setData(const fnd::Value& record) {
  data_ = record;
  if (!dateLabel) loadContentView();
  const int32_t channel = wpq::channel();
  if (channel == 1) {
    dateLabel->setText(wpq::text(record, "init_date"));
    nameLabel->setText("");
    codeLabel->setText(wpq::text(record, "stock_code"));
    sharesLabel->setText(wpq::text(record, "occur_amount"));
  } else if (channel == 2) {
    dateLabel->setText(wpq::text(record, "ASSIGN_DATE"));
    nameLabel->setText(wpq::text(record, "SECU_NAME"));
    codeLabel->setText(wpq::text(record, "SECU_CODE"));
    sharesLabel->setText(wpq::text(record, "MATCHED_QTY"));
  } else {
    dateLabel->setText(wpq::text(record, "1279"));
    nameLabel->setText(wpq::text(record, "1037"));
    codeLabel->setText(wpq::text(record, "1036"));
    // Parsing stops at the first character that is not a digit, so "1500.00" gives 1500; the other
    // two channels show their text as sent.
    sharesLabel->setText(wpq::wholeNumber(wpq::text(record, "1047")));
  }
  // Labels built by this call have no frames until the layout requested here runs.
  setNeedsLayout();
}

void WTDistributionQueryCell::loadContentView() {
  auto& content = *contentView();
  dateLabel = wpq::label(content, 14, wpq::kLeft);
  nameLabel = wpq::label(content, 14, wpq::kRight);
  codeLabel = wpq::label(content, 14, wpq::kRight);
  firstNumberLabel = wpq::label(content, 14, wpq::kRight);
  countLabel = wpq::label(content, 14, wpq::kRight);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

void WTDistributionQueryCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  if (!dateLabel) return;
  const double c = wpq::column(ui::Screen::main().bounds().width()), h = contentView()->bounds().height();
  dateLabel->setFrame({5, 0, c, h});
  // Name and code share the second column, so five labels fit four columns: at a height of 44 the
  // name takes 0 to 22 and the code 22 to 44.
  nameLabel->setFrame({c + 5, 0, c, h / 2});
  codeLabel->setFrame({c + 5, h / 2, c, h / 2});
  firstNumberLabel->setFrame({2 * c + 5, 0, c, h});
  countLabel->setFrame({3 * c + 5, 0, c, h});
}

void WTDistributionQueryCell::setData(const fnd::Value& record) {
  data_ = record;
  if (!dateLabel) loadContentView();
  const int32_t channel = wpq::channel();
  if (channel == 1) {
    dateLabel->setText("");
    nameLabel->setText("");
    codeLabel->setText(wpq::text(record, "stock_code"));
    firstNumberLabel->setText(wpq::text(record, "start_no"));
    countLabel->setText(wpq::text(record, "occur_amount"));
  } else {
    // Past channel 1 both record forms carry the same five values, so just the keys differ; a
    // channel other than 1 or 2 reads the numeric keys.
    const bool gateway = channel == 2;
    dateLabel->setText(wpq::text(record, gateway ? "ASSIGN_DATE" : "1045"));
    nameLabel->setText(wpq::text(record, gateway ? "SECU_NAME" : "1037"));
    codeLabel->setText(wpq::text(record, gateway ? "SECU_CODE" : "1036"));
    firstNumberLabel->setText(wpq::text(record, gateway ? "ASSIGN_SN" : "1057"));
    countLabel->setText(wpq::text(record, gateway ? "ASSIGN_COUNT" : "1058"));
  }
  setNeedsLayout();
}

}  // namespace yrk
