/*
 * Builds and fills the three rows that open a topic page: a paging picture strip, a lead text and
 * a grid of stock buttons. Constructors make the fixed views, and the render calls add one picture
 * or button per entry. Those views are kept in no list of their own: they are found again by tag,
 * base plus index, so a reused row updates what it already has. A button's tag also leads back
 * from a touch to its stock in the row's current data.
 */
#include "CMNewTopicTableViewCells.h"

#include <cmath>

#include "AsyncImageView.h"
#include "NewsViewServices.h"
#include "UIKit/Layer.h"

namespace yrk {

namespace CMNewTopicTableViewCells_detail {

namespace M = NewsCellMetrics;

// Searches direct children only and returns the first match, or null. The tag bases start at
// 100000, which keeps entries apart from views left at the default tag of 0.
ui::ViewPtr taggedSubview(ui::View& parent, int64_t tag) {
  for (const auto& sub : parent.subviews())
    if (sub->tag() == tag) return sub;
  return nullptr;
}

gfx::Font buttonFont() { return gfx::Font::systemFont(M::isLargeScreen() ? 15 : 14); }

// The resting look of a stock button. It has to match the fill and border set when the button is
// made, or a button would look different after its first touch.
void restore(ui::Button& button) {
  button.setBackgroundColor(gfx::Color::clear());
  button.layer()->setBorderColor(CMNewTopicRelateStockTableViewCell::kBorderColor);
}

}  // namespace CMNewTopicTableViewCells_detail

namespace TCD = CMNewTopicTableViewCells_detail;

// ---- banner ----

CMNewTopicBannerTableViewCell::CMNewTopicBannerTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  // The height stays 0 until a render supplies it, because it is the caller that knows the picture
  // height.
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, TCD::M::screenWidth(), 0});
  scrollView_->setBounces(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setPagingEnabled(true);
  contentView()->addSubview(scrollView_);
}

// The cast gives null both when no view has the tag and when the view is of another type, so
// callers need a single check.
std::shared_ptr<AsyncImageView> CMNewTopicBannerTableViewCell::pictureAt(size_t index) const {
  return std::dynamic_pointer_cast<AsyncImageView>(TCD::taggedSubview(*scrollView_, kPictureTag + int64_t(index)));
}

// An overload with its own height argument, not an override; it fills the strip directly without
// calling the base render.
void CMNewTopicBannerTableViewCell::renderCellWithData(const fnd::Value& urls, double height) {
  const double w = TCD::M::screenWidth();
  // Anything but an array counts as no pictures, which leaves an empty strip with a content width
  // of 0.
  const size_t count = urls.isArray() ? urls.count() : 0;
  gfx::Rect frame = scrollView_->frame();
  frame.size.height = height;
  scrollView_->setFrame(frame);
  // One screen width per picture makes the paging stop on picture edges: three pictures at 375
  // points give a width of 1125.
  scrollView_->setContentSize({w * double(count), height});
  for (size_t i = 0; i < count; ++i) {
    auto picture = pictureAt(i);
    if (!picture) {
      picture = std::make_shared<AsyncImageView>(gfx::Rect{w * double(i), 0, w, height});
      picture->setDefaultImg(TCD::M::newsImage("hotNewsPicture"));
      picture->resetDefaultImage();
      picture->setTag(kPictureTag + int64_t(i));
      scrollView_->addSubview(picture);
    }
    const std::string url = TCD::M::textOf(urls.at(i));
    // The cache name is what follows the last slash, so "pics/a.png" is stored as "a.png". Without
    // a slash rfind gives npos, npos + 1 wraps to 0, and the whole string is the name.
    if (!url.empty()) picture->loadImageFromURL(url, url.substr(url.rfind('/') + 1), kCacheFolder, ui::ContentMode::ScaleToFill, false);
  }
}

// ---- summary ----

CMNewTopicSummaryTableViewCell::CMNewTopicSummaryTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  textOHLabel_ = std::make_shared<ui::Label>(gfx::Rect{13, 5, TCD::M::screenWidth() - 26, 50});
  textOHLabel_->setBackgroundColor(gfx::Color::clear());
  // Zero lifts the line limit, so the frame height alone decides how much of the lead shows.
  textOHLabel_->setNumberOfLines(0);
  textOHLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  textOHLabel_->setTextColor(TCD::M::textColor());
  contentView()->addSubview(textOHLabel_);
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

void CMNewTopicSummaryTableViewCell::renderCellWithData(const fnd::Value& data) {
  // Returns before the base render, so an empty dictionary leaves the base untouched as well as
  // the label.
  if (!data.isDictionary() || data.count() == 0) return;
  CMNewsTableViewCellBase::renderCellWithData(data);
  const double height = data["height"].isNumber() ? data["height"].doubleValue() : 0;
  // A missing, non-numeric or non-positive height keeps the frame the label already has.
  if (height > 0) {
    gfx::Rect frame = textOHLabel_->frame();
    frame.size.height = height;
    textOHLabel_->setFrame(frame);
  }
  const std::string summary = TCD::M::textOf(data["summary"]);
  if (summary.empty()) return;
  gfx::TextAttributes base;
  base.font = gfx::Font::systemFont(15);
  base.foregroundColor = TCD::M::textColor();
  gfx::ParagraphStyle paragraph;
  paragraph.lineBreakMode = gfx::LineBreakMode::WordWrap;
  base.paragraphStyle = paragraph;
  gfx::AttributedString text(summary, base);
  // The range below starts at 5 and must not be empty: a text of 6 gives {5, 1}, one of 20 gives
  // {5, 15}.
  if (text.length() > 5) {
    gfx::TextAttributes lead;
    lead.foregroundColor = kLeadColor;
    // Only the colour is set in lead, so the rest of the text keeps the font and word wrap given
    // in base.
    text.addAttributes(lead, {5, text.length() - 5});
  }
  textOHLabel_->setAttributedText(text);
}

// ---- related stocks ----

CMNewTopicRelateStockTableViewCell::CMNewTopicRelateStockTableViewCell(ui::TableViewCellStyle style,
                                                                       std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  const double w = TCD::M::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  dashLine_ = std::make_shared<ui::ShapeLayer>();
  dashLine_->setStrokeColor(gfx::Color::fromRGB(170, 170, 170));
  dashLine_->setFillColor(gfx::Color::clear());
  dashLine_->setLineWidth(0.5);
  dashLine_->setLineJoin(gfx::LineJoin::Round);
  dashLine_->setLineDashPattern({3, 2});
  gfx::Path line;
  line.moveTo({13, 10});
  line.lineTo({w - 26, 10});
  dashLine_->setPath(line);
  // The line goes on the cell's own layer, whereas the label and the buttons go into the content
  // view.
  layer()->addSublayer(dashLine_);
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{13, 20, 100, 20});
  titleLabel_->setText("相关股票:");
  titleLabel_->setFont(gfx::Font::systemFont(15));
  titleLabel_->setTextColor(TCD::M::textColor());
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  contentView()->addSubview(titleLabel_);
}

// The index is shifted by one because the label holds the first slot. At a width of 375 with
// origin 13, stock 0 sits at (143.875, 30) and stock 3 wraps to (56.625, 60). The row number
// relies on integer division before the conversion to double. The first row's 30 is also the
// vertical centre of the label, 20 + 20 / 2.
gfx::Point CMNewTopicRelateStockTableViewCell::centerAtIndex(size_t index) {
  const double w = TCD::M::screenWidth() - 26;
  const double origin = TCD::M::isLargeScreen() ? 0 : 13;
  return {origin + double((index + 1) % 4) * w / 4 + w / 8, 30 + 30 * double((index + 1) / 4)};
}

std::shared_ptr<ui::Button> CMNewTopicRelateStockTableViewCell::buttonAt(size_t index) const {
  return std::dynamic_pointer_cast<ui::Button>(TCD::taggedSubview(*contentView(), kButtonTag + int64_t(index)));
}

void CMNewTopicRelateStockTableViewCell::renderCellWithData(const fnd::Value& stocks) {
  CMNewsTableViewCellBase::renderCellWithData(stocks);
  if (!stocks.isArray() || stocks.count() == 0) return;
  // The buttons belong to the cell's view tree, so handlers holding the cell strongly would form a
  // cycle and keep it alive.
  std::weak_ptr<CMNewTopicRelateStockTableViewCell> weak = sharedAs<CMNewTopicRelateStockTableViewCell>();
  for (size_t i = 0; i < stocks.count(); ++i) {
    const std::string name = TCD::M::textOf(stocks.at(i)["stockname"]);
    auto button = buttonAt(i);
    if (!button) {
      const gfx::Font font = TCD::buttonFont();
      const gfx::Size size = gfx::measureText(name, font);
      button = ui::Button::buttonWithType(ui::ButtonType::Custom);
      // The padding around the measured name is 17 across and 5 down; half the padded height as
      // corner radius gives fully rounded ends.
      button->setFrame({0, 0, size.width + 17, size.height + 5});
      button->titleLabel()->setFont(font);
      button->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
      button->setTitleColor(kNameColor);
      button->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
      button->setBackgroundColor(gfx::Color::clear());
      button->layer()->setCornerRadius((size.height + 5) / 2);
      button->layer()->setBorderWidth(1);
      button->layer()->setBorderColor(kBorderColor);
      // Placed by its centre after the size is set, so names of different lengths stay centred in
      // their columns.
      button->setCenter(centerAtIndex(i));
      button->setTag(kButtonTag + int64_t(i));
      // A shared pointer captured here would make the button own itself through its handlers. The
      // plain pointer is enough because the handlers are stored in that button.
      ui::Button* raw = button.get();
      button->addTarget(
          [weak, raw](ui::Control&, const ui::Event*) {
            if (auto self = weak.lock()) self->handleTouchDown(*raw);
          },
          ui::ControlEvents::TouchDown);
      button->addTarget(
          [weak, raw](ui::Control&, const ui::Event*) {
            if (auto self = weak.lock()) self->handleTouchCancel(*raw);
          },
          ui::ControlEvents::TouchCancel | ui::ControlEvents::TouchUpOutside);
      button->addTarget(
          [weak, raw](ui::Control&, const ui::Event*) {
            if (auto self = weak.lock()) self->handleTouchUpInside(*raw);
          },
          ui::ControlEvents::TouchUpInside);
      contentView()->addSubview(button);
    }
    // Outside the creation branch, so a button from an earlier render also takes the new name.
    button->setTitle(name);
  }
}

void CMNewTopicRelateStockTableViewCell::handleTouchDown(ui::Button& button) {
  button.setBackgroundColor(kNameColor);
  button.layer()->setBorderColor(kNameColor);
}

void CMNewTopicRelateStockTableViewCell::handleTouchCancel(ui::Button& button) { TCD::restore(button); }

// Looks the stock up at the time of the touch through the tag, so it follows the row's current
// data and not the data present when the button was made.
void CMNewTopicRelateStockTableViewCell::handleTouchUpInside(ui::Button& button) {
  const int64_t index = button.tag() - kButtonTag;
  const fnd::Value& stocks = dataList();
  // The sign is checked before the cast, since a negative index would turn into a huge size_t. The
  // upper bound covers a button whose index lies beyond the current list.
  if (index >= 0 && stocks.isArray() && size_t(index) < stocks.count()) {
    const std::string code = TCD::M::textOf(stocks.at(size_t(index))["stockcode"]);
    if (!code.empty() && NewsViewServices::shared().openStock) NewsViewServices::shared().openStock("", code, 1);
  }
  // Runs whether or not a stock was opened, so the pressed colours do not stay behind.
  TCD::restore(button);
}

}  // namespace yrk
