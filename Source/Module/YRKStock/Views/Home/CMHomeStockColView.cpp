/*
 * Shows one index as a price over a short name and its percentage change, and opens its minute
 * chart on a touch. Setting a stock runs resizeSubviews, which takes the texts and colour from
 * textsFor, fits the labels and then places them in up to three attempts until name and change no
 * longer collide. Without a stock the same path shows dashes, and a touch opens nothing.
 */
#include "CMHomeStockColView.h"

#include <algorithm>

#include <cmath>

#include "HomeViewServices.h"
#include "HomeViewsTheme.h"
#include "NumberFormat.h"

namespace yrk {

namespace CMHomeStockColView_detail {

// UTF-8 characters of `text`.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xE4 >> 4 is 0xE, so three bytes. A stray or invalid byte
    // counts as one, so the loop always moves on; substr cuts a truncated last character at the
    // end of the text.
    const size_t n = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace CMHomeStockColView_detail

CMHomeStockColView::Texts CMHomeStockColView::textsFor(const YRKStockListItem* s) {
  Texts t;
  if (!s) {
    t.price = t.change = "--";
    return t;
  }
  // Prices arrive as scaled numbers: a newprice of 312345 with decimal 2 becomes about 3123.45.
  const float scale = std::pow(0.1f, float(s->decimal()));
  const float price = float(s->newprice()) * scale;
  const float last = float(s->lastclose()) * scale;
  t.price = NumberFormat::format_stringNoZeroWithFloatValuePrecision(price, s->decimal());
  t.change = NumberFormat::format_stringForPriceChangePercentWithPrice(price, last, 8, s->decimal());
  // Compares the raw values, so float rounding from the scaling can't affect the colour: 402 for a
  // rise, 408 for a fall, 15 for no change.
  t.colorID = s->newprice() > s->lastclose() ? 402 : s->newprice() < s->lastclose() ? 408 : 15;
  return t;
}

std::string CMHomeStockColView::halfName(const std::string& name) {
  const auto chars = CMHomeStockColView_detail::characters(name);
  std::string out;
  // The division rounds down: 创业板指 gives 创业, five characters give two, and a single character
  // gives an empty name.
  for (size_t i = 0; i < chars.size() / 2; ++i) out += chars[i];
  return out;
}

CMHomeStockColView::CMHomeStockColView(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.width(), h = frame.height();
  newPriceLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 7, w, h / 2});
  newPriceLabel_->setFont(gfx::Font::font("HelveticaNeue-Medium", 22));
  newPriceLabel_->setTextAlignment(gfx::TextAlignment::Center);
  nameLabel_ = std::make_shared<ui::Label>(gfx::Rect{3, h / 2 + 6, w / 2, h / 2});
  nameLabel_->setFont(gfx::Font::systemFont(14));
  nameLabel_->setTextAlignment(gfx::TextAlignment::Left);
  zdLabel_ = std::make_shared<ui::Label>(gfx::Rect{w / 2 - 3, h / 2 + 6, w / 2, h / 2});
  zdLabel_->setFont(gfx::Font::systemFont(14));
  zdLabel_->setTextAlignment(gfx::TextAlignment::Right);
  for (const auto& l : {newPriceLabel_, nameLabel_, zdLabel_}) {
    l->setBackgroundColor(gfx::Color::clear());
    addSubview(l);
  }
  setBackgroundColor(gfx::Color::clear());
  // No stock is set yet, so this first pass puts up the dashes.
  resizeSubviews();
}

void CMHomeStockColView::setStock(std::shared_ptr<YRKStockListItem> stock) {
  stock_ = std::move(stock);
  resizeSubviews();
}

void CMHomeStockColView::resizeSubviews() {
  const Texts t = textsFor(stock_.get());
  const gfx::Color color = home::themeColor(t.colorID);
  newPriceLabel_->setText(t.price);
  nameLabel_->setText(stock_ ? halfName(stock_->name()) : std::string());
  zdLabel_->setText(t.change);
  newPriceLabel_->setTextColor(color);
  zdLabel_->setTextColor(color);
  nameLabel_->setTextColor(home::themeColor(508));
  const double w = bounds().width(), h = bounds().height();
  // Sized from their full places (sizing to fit measures within the current frame).
  newPriceLabel_->setFrame({0, 7, w, h / 2});
  nameLabel_->setFrame({3, h / 2 + 6, w / 2, h / 2});
  zdLabel_->setFrame({w / 2 - 3, h / 2 + 6, w / 2, h / 2});
  newPriceLabel_->sizeToFit();
  nameLabel_->sizeToFit();
  zdLabel_->sizeToFit();
  // The centre of the price's full place, which starts at 7 and is h / 2 high; fitting has shrunk
  // the label towards its origin.
  newPriceLabel_->setCenter({w / 2, 7 + h / 4});
  const gfx::Rect price = newPriceLabel_->frame();
  gfx::Rect name = nameLabel_->frame();
  gfx::Rect zd = zdLabel_->frame();
  // First attempt: name and change line up with the price's left and right edges.
  name.origin = {price.x(), h / 2 + 6};
  zd.origin = {price.maxX() - zd.width(), h / 2 + 6};
  // Touching counts as a collision. In a width of 200 with a price 60 wide, a name of 28 spans 70
  // to 98 and a change of 50 spans 80 to 130; the quarters move them to 50 to 78 and 100 to 150.
  if (zd.x() <= name.maxX()) {
    name.origin.x = w / 4;
    zd.origin.x = 3 * w / 4 - zd.width();
  }
  // Texts too wide even for the quarters (a long index name in a column narrowed by the hot
  // strip) would draw over each other: the two then take the column's edges, and the name gives
  // way to the change, which is the figure a person reads.
  if (zd.x() <= name.maxX()) {
    constexpr double kEdge = 3, kGap = 4;
    // In a width of 100, a change 75 wide starts at 22, which leaves the name 22 − 4 − 3 = 15
    // points. A change wider than the column less its edges starts at 3 and the name's width drops
    // to 0.
    zd.origin.x = std::max(kEdge, w - kEdge - zd.width());
    name.origin.x = kEdge;
    name.size.width = std::max(0.0, std::min(name.width(), zd.x() - kGap - kEdge));
  }
  nameLabel_->setFrame(name);
  zdLabel_->setFrame(zd);
}

void CMHomeStockColView::tapped() {
  const std::string code = stock_ ? stock_->code() : std::string();
  // These two indexes are recorded even when no openMinute handler is set.
  if (code == "SH000001") HomeViewServices::record(1244);
  if (code == "SZ399006") HomeViewServices::record(1245);
  if (code.empty()) return;
  // An unset handler makes the touch do nothing further.
  if (auto& open = HomeViewServices::shared().openMinute) open(stock_->name(), code, stock_->stockType());
}

void CMHomeStockColView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  tapped();
}

}  // namespace yrk
