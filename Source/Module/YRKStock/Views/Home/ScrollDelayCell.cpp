/*
 * Builds a fixed set of subviews once per row and then refills them for each stock, so a reused
 * row carries nothing over from the one before. The constructor picks a table of measures by
 * device name, creates the views, places them and subscribes to theme changes. setData stores the
 * item and pushes it through setChangeLabel, applyLending and layoutRow. A theme notification goes
 * back through the same helpers with the stored item. A tap on the button travels up the view tree
 * to the row and on to the delegate.
 */
#include "ScrollDelayCell.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Graphics/TextLayout.h"
#include "HomeViewsTheme.h"
#include "SystemInfoFunc.h"
#include "UIKit/Screen.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace ScrollDelayCell_detail {

constexpr double kButtonWidth = 80;
constexpr double kPriceWidth = 150;

// Gap between the price and the button, growing with the width. 320 gives 21; 375 gives 24.6 times
// 1.5, about 36.9. The test is strict, so 320 itself doesn't get the larger factor.
double spacing(double width) {
  double s = width / 320 * 10 * 2.1;
  if (width > 320) s *= 1.5;
  return s;
}

// The face depends on the theme as well as the size, so fonts made here must be set again when the
// theme changes.
gfx::Font figureFont(double size) {
  return home::isLightTheme() ? gfx::Font::font("HelveticaNeue-Medium", size) : gfx::Font::systemFont(size);
}

}  // namespace ScrollDelayCell_detail

// Names are compared whole, so any other device, larger ones included, gets the last row. The
// values are positional and must keep the field order of Measures.
ScrollDelayCell::Measures ScrollDelayCell::measuresFor(const std::string& deviceName) {
  if (deviceName == "iPhone7,1") return {56, 18, 24, 18, 35, 28, 55.5, 3, 28.5, 15.5};
  if (deviceName == "iPhone7,2") return {49, 17, 22, 18, 34, 24.5, 48.5, 1, 24.5, 10.5};
  return {49, 16, 20, 17, 34, 24.5, 48.5, 0, 25.5, 10.5};
}

ScrollDelayCell::ScrollDelayCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : hasDetailLabelCell(style, std::move(reuseIdentifier)), m_(measuresFor(SystemInfoFunc::deviceName())) {
  namespace d = ScrollDelayCell_detail;
  // The row height doubles as the mark of the large class: changing 56 in measuresFor would also
  // switch off the large offsets below.
  const bool large = m_.rowHeight == 56;
  fontsize_ = int64_t(m_.nameFont);
  setBackgroundColor(gfx::Color::clear());
  const double w = ui::Screen::main().bounds().size.width;
  setFrame({0, 0, w, m_.rowHeight});
  auto& content = *contentView();
  content.setFrame({0, 0, w, m_.rowHeight});

  // The height is that of the tallest row; in a 49-point row the clipping set below cuts off the
  // rest. Index 0 keeps the tint behind the labels.
  topImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, 56});
  topImgView_->setHidden(true);
  topImgView_->setBackgroundColor(home::themeColor(356));
  content.insertSubviewAtIndex(topImgView_, 0);

  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect{70, m_.rowHeight / 2 - 6, 12, 10});
  imgView_->setImage(home::image("alert_home.png"));
  imgView_->setBackgroundColor(gfx::Color::clear());
  imgView_->setHidden(true);
  content.addSubview(imgView_);
  remindLabel_ = std::make_shared<ui::Label>(gfx::Rect{85, m_.rowHeight / 2 - 10, 150, 20});
  remindLabel_->setFont(gfx::Font::systemFont(12));
  remindLabel_->setTextColor(gfx::Color::fromHex("d48700").value_or(gfx::Color::black()));
  remindLabel_->setBackgroundColor(gfx::Color::clear());
  remindLabel_->setText(kRemindText);
  remindLabel_->setHidden(true);
  content.addSubview(remindLabel_);
  setClipsToBounds(true);

  priceLabel_ = std::make_shared<ui::Label>();
  priceLabel_->setTextColor(gfx::Color::black());
  priceLabel_->setTextAlignment(gfx::TextAlignment::Right);
  content.addSubview(priceLabel_);
  percentChgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(percentChgView_);
  percentChgLabel_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  percentChgLabel_->setTag(kChangeButtonTag);
  percentChgLabel_->setTitle("");
  percentChgLabel_->setTitleColor(gfx::Color::white());
  percentChgLabel_->setBackgroundColor(gfx::Color::clear());
  // Lets a long volume or percentage shrink to fit the fixed 80-point button.
  percentChgLabel_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  percentChgLabel_->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  percentChgLabel_->setIdentifier("home-row-change");
  // The handler captures nothing and finds its row by climbing from the button, so the button
  // holds no pointer to the cell. The first ScrollDelayCell met ends the climb.
  percentChgLabel_->addTarget(
      [](ui::Control& sender, const ui::Event*) {
        for (auto v = sender.superview(); v; v = v->superview()) {
          if (auto cell = std::dynamic_pointer_cast<ScrollDelayCell>(v)) {
            cell->changeContent();
            return;
          }
        }
      },
      ui::ControlEvents::TouchUpInside);
  content.addSubview(percentChgLabel_);

  separator_ = std::make_shared<ui::ImageView>(gfx::Rect{0, m_.separatorY, w, 0.5});
  separator_->setTag(kSeparatorTag);
  separator_->setImage(UIImage_Util::imageWithColor(home::themeColor(353)));
  content.addSubview(separator_);

  mDetailText()->setFrame({10, m_.rowHeight / 2 + (large ? 10 : 1), w * 0.45, m_.rowHeight * 0.4});
  mLendingText()->setFrame({0, m_.rowHeight / 2 + (large ? 10 : 6), 10, 10});
  mLabelText()->setFrame({10, large ? 5.0 : 0.0, 105, m_.rowHeight * 0.6});
  mInfoMineSymbol()->setHidden(true);
  // Both calls dereference the price label, the button and its picture, so they must follow their
  // creation. layoutRow also gives the button the size that setChangeLabel later reads.
  applyFonts();
  layoutRow(w);
  // The callback holds a bare this, so the token must be kept until the destructor removes the
  // observer.
  themeToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { vcMsgThemeChange(); });
  (void)d::kPriceWidth;
}

ScrollDelayCell::~ScrollDelayCell() { fnd::NotificationCenter::defaultCenter().removeObserver(themeToken_); }

void ScrollDelayCell::applyFonts() {
  namespace d = ScrollDelayCell_detail;
  priceLabel_->setFont(d::figureFont(m_.priceFont));
  percentChgLabel_->titleLabel()->setFont(d::figureFont(m_.buttonFont));
}

// Places the columns from the right edge. At width 320 the button starts at 230 and the price at
// 230 - 150 - 21 = 59. The y values in the frames are provisional: setCenter then moves each view
// to the row's centre line and leaves x alone.
void ScrollDelayCell::layoutRow(double width) {
  namespace d = ScrollDelayCell_detail;
  const double buttonX = width - d::kButtonWidth - 10;
  priceLabel_->setFrame({buttonX - d::kPriceWidth - d::spacing(width), 2, d::kPriceWidth, 45});
  priceLabel_->setCenter({priceLabel_->center().x, m_.centreY});
  const gfx::Rect button{buttonX, 0, d::kButtonWidth, m_.buttonHeight};
  percentChgView_->setFrame(button);
  percentChgLabel_->setFrame(button);
  percentChgView_->setCenter({percentChgView_->center().x, m_.centreY});
  percentChgLabel_->setCenter({percentChgLabel_->center().x, m_.centreY});
}

// Without lending, the mark is hidden by clear colours only; its text and frame stay, so both
// branches must set both colours.
void ScrollDelayCell::applyLending() {
  if (stockData_ && stockData_->lending()) {
    mLendingText()->setText("R");
    mLendingText()->setFont(gfx::Font::systemFont(9));
    setLendingTextColor(home::themeColor(20));
    setLendingBGColor(home::themeColor(11));
  } else {
    setLendingTextColor(gfx::Color::clear());
    setLendingBGColor(gfx::Color::clear());
  }
}

// A null item becomes a placeholder, so after this call stockData_ is set and code() returns "--"
// for such a row.
void ScrollDelayCell::setData(std::shared_ptr<YRKStockListItem> item) {
  namespace T = YRKStockListItemTools;
  if (!item) {
    item = std::make_shared<YRKStockListItem>();
    item->setName("--");
    item->setCode("--");
  }
  stockData_ = std::move(item);
  const YRKStockListItem& s = *stockData_;
  // Drops a two-character prefix for display: "sh600000" shows as "600000". A code of two
  // characters or fewer, such as "--", is shown whole.
  const std::string code = s.code().size() > 2 ? s.code().substr(2) : s.code();
  priceLabel_->setText(T::getNewPriceString(s));
  priceLabel_->setTextAlignment(gfx::TextAlignment::Right);
  priceLabel_->setTextColor(home::isLightTheme() ? gfx::Color::fromHex("222222").value_or(gfx::Color::black())
                                                 : T::getNewPriceColor(s).color());
  setChangeLabel(s);
  setDetailText(code);
  mDetailText()->setTextAlignment(gfx::TextAlignment::Left);
  mDetailText()->setFont(gfx::Font::systemFont(12));
  mDetailText()->setTextColor(home::themeColor(383));
  applyLending();
  const gfx::Font nameFont = gfx::Font::systemFont(double(fontsize_));
  setSubjectText(s.name());
  mLabelText()->setFont(nameFont);
  mLabelText()->setTextColor(home::themeColor(12));
  mLabelText()->setTextAlignment(gfx::TextAlignment::Left);
  auto symbol = mInfoMineSymbol();
  if (s.noteCount() >= 1) {
    // The mark follows the name: the label starts at 10 and 3 more points are left as a gap, so a
    // name 48 wide puts it at x 61.
    const double nameWidth = gfx::measureText(s.name(), nameFont, {105, m_.rowHeight * 0.6}).width;
    symbol->setText("*");
    symbol->setTextColor(gfx::Color::fromRGB(255, 162, 0));
    symbol->setFrame({nameWidth + 13, 3, 8, m_.rowHeight * 0.6});
    symbol->setHidden(false);
  } else {
    symbol->setText("");
    symbol->setHidden(true);
  }
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // The shorter side keeps the columns at their portrait places when the screen is turned: 667 by
  // 375 is laid out as 375.
  layoutRow(std::min(screen.width, screen.height));
  // A filled row keeps its labels on the device class's lines, not the half-height ones it was
  // built with.
  const std::pair<ui::Label*, double> rows[] = {
      {mLabelText().get(), m_.nameY}, {mDetailText().get(), m_.codeY}, {mLendingText().get(), m_.lendingY}};
  // Only y changes. On the large class the code label moves from 28 + 10 = 38 to 28.5.
  for (const auto& [label, y] : rows) {
    const gfx::Rect f = label->frame();
    label->setFrame({f.x(), y, f.width(), f.height()});
  }
}

// setCategoryType only stores the type, so a row shows the new kind of figure once this runs
// again. Types other than 0 and 1 leave the button as it was.
void ScrollDelayCell::setChangeLabel(const YRKStockListItem& item) {
  namespace T = YRKStockListItemTools;
  gfx::Color color;
  if (categoryType_ == 0) {
    const std::string text = T::getZFStringWithUnit(item);
    percentChgLabel_->setTitle(text);
    if (text == "--") {
      color = home::themeColor(385);
    } else {
      // strtod stops at the unit, so "1.25%" reads as 1.25. The small band around zero gives
      // "0.00%" and "-0.00%" the neutral colour.
      const double v = std::strtod(text.c_str(), nullptr);
      color = home::themeColor(v > 0.000001 ? 351 : v < -0.000001 ? 352 : 385);
    }
  } else if (categoryType_ == 1) {
    percentChgLabel_->setTitle(T::getVolString(item));
    color = home::themeColor(373);
  } else {
    return;
  }
  // A push that leaves the sign as it was keeps the box's picture.
  const gfx::Size box = percentChgLabel_->bounds().size;
  // The title is already updated here, so going from 1.25% to 1.30% changes the text and skips
  // only the picture. The null test makes sure the first fill draws one.
  if (changeColor_ == color && changeBox_ == box && !percentChgView_->image().isNull()) return;
  changeColor_ = color;
  changeBox_ = box;
  percentChgLabel_->setBackgroundColor(color);
  percentChgView_->setImage(UIImage_Util::imageWithColorSizeAlpha(color, box, 1));
}

void ScrollDelayCell::showTopStock(bool show) { topImgView_->setHidden(!show); }

void ScrollDelayCell::showRemindTag(bool show) {
  imgView_->setHidden(!show);
  remindLabel_->setHidden(!show);
}

// The delegate is held weakly; once it is gone, a tap does nothing.
void ScrollDelayCell::changeContent() {
  if (auto d = delegate_.lock()) d->scrollDelayCellClick(*this);
}

// Returns the full code with its prefix, unlike the label, and an empty string before the first
// setData.
std::string ScrollDelayCell::code() const { return stockData_ ? stockData_->code() : std::string(); }

void ScrollDelayCell::vcMsgThemeChange() {
  themeDidChange();
  // The colour is looked up afresh, so the picture is redrawn only if the new theme's colour
  // differs. A row not yet filled has no figure to colour.
  if (stockData_) setChangeLabel(*stockData_);
  applyLending();
  mDetailText()->setTextColor(home::themeColor(385));
  separator_->setImage(UIImage_Util::imageWithColor(home::themeColor(353)));
  topImgView_->setBackgroundColor(home::themeColor(356));
  applyFonts();
}

}  // namespace yrk
