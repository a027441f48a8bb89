/*
 * Builds the cells of the large-order block, fills in their texts and keeps their colours in step
 * with the theme. Each constructor lays out its subviews once from the screen width; later calls
 * replace only texts, colours and the figures of the pie. Observation of the theme starts once,
 * from create() or from the first move into a superview, because it needs a shared pointer to the
 * finished cell. A notification then runs through a weak pointer to the cell's own
 * vcMsgThemeChange, which looks the colours up again. In the summary cell the value texts also
 * pass through sharesOfValues on their way to the pie.
 */
#include "CMLargeOrderCells.h"

#include <cstdlib>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Screen.h"
#include "YRKMarketCommonUtil.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace CMLargeOrderCells_detail {

// The float value of a text as the block writes it: a leading number, else 0 ("--").
float floatValue(const std::string& text) {
  // strtof stops at the first character that does not belong to a number, so "12.5x" gives 12.5.
  // When it reads nothing, end stays at begin, which is how a text without a number is told apart.
  const char* begin = text.c_str();
  char* end = nullptr;
  const float value = std::strtof(begin, &end);
  return end == begin ? 0.0f : value;
}

const gfx::Color kPressedBackground = gfx::Color::fromRGB(54, 54, 54);

}  // namespace CMLargeOrderCells_detail

// ---- CMLargeOrderCellBase

CMLargeOrderCellBase::CMLargeOrderCellBase(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  // The cell and its content view each have a background of their own, so both must be clear for
  // what lies behind to show.
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

CMLargeOrderCellBase::~CMLargeOrderCellBase() {
  // Removal goes by the raw pointer, as weak_from_this() can no longer give a shared one during
  // destruction. The flag skips it for a cell that never registered.
  if (observing_) fnd::NotificationCenter::defaultCenter().removeObserver(this, kThemeChangeNotification);
}

void CMLargeOrderCellBase::observeThemeChanges() {
  // Inside a constructor weak_from_this() is still empty, so this call would do nothing there. In
  // that case observing_ stays false and a later call can try again; once registered, further
  // calls return at once and the cell is not added twice.
  auto self = std::dynamic_pointer_cast<CMLargeOrderCellBase>(weak_from_this().lock());
  if (observing_ || !self) return;
  observing_ = true;
  // The handler holds the cell weakly. A strong pointer kept in the notification center would keep
  // the cell alive, and its destructor, which removes the observer, would never run.
  std::weak_ptr<CMLargeOrderCellBase> weak = self;
  fnd::NotificationCenter::defaultCenter().addObserver(self, kThemeChangeNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto cell = weak.lock()) cell->vcMsgThemeChange(n);
                                                       });
}

void CMLargeOrderCellBase::willMoveToSuperview(ui::View* newSuperview) {
  ui::TableViewCell::willMoveToSuperview(newSuperview);
  // A null superview means the cell is being taken out. The observation is kept then, so a cell
  // waiting for reuse still follows theme changes.
  if (newSuperview) observeThemeChanges();
}

double CMLargeOrderCellBase::screenWidth() { return ui::Screen::main().bounds().width(); }

gfx::Color CMLargeOrderCellBase::themeColor(uint64_t colorID) {
  auto style = YRKProjectContext::sharedInstance().currentTheme();
  // Two things can be missing, the theme itself or this colour in it; both end in a clear colour,
  // so callers need no check.
  return style ? style->colorWithID(colorID).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

std::shared_ptr<ui::Label> CMLargeOrderCellBase::addLabel(const ui::ViewPtr& parent, const gfx::Rect& frame,
                                                          const gfx::Font& font, uint64_t colorID,
                                                          gfx::TextAlignment alignment, std::string text) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(font);
  // The colour is looked up once, at creation. A later theme change reaches only the labels that
  // the cell's vcMsgThemeChange sets again.
  label->setTextColor(themeColor(colorID));
  label->setTextAlignment(alignment);
  label->setText(std::move(text));
  // The parent holds the label from here on, so a caller may drop the returned pointer, as the
  // caption labels of CMOrganizeAmountCell do.
  parent->addSubview(label);
  return label;
}

ui::ViewPtr CMLargeOrderCellBase::addLine(const ui::ViewPtr& parent, const gfx::Rect& frame) {
  auto line = std::make_shared<ui::View>(frame);
  line->setBackgroundColor(themeColor(kColorIDLine));
  parent->addSubview(line);
  return line;
}

void CMLargeOrderCellBase::setDarkSelectedBackground() {
  auto pressed = std::make_shared<ui::View>(frame());
  pressed->setBackgroundColor(CMLargeOrderCells_detail::kPressedBackground);
  setSelectedBackgroundView(pressed);
}

// ---- CMSingleCell

CMSingleCell::CMSingleCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMLargeOrderCellBase(style, std::move(reuseIdentifier)) {
  const double W = screenWidth();
  const auto& content = contentView();
  setDarkSelectedBackground();
  topLineView_ = addLine(content, {0, 0, W, 0.5});

  const gfx::Font header = gfx::Font::systemFont(12);
  // For a screen of 375 the left header runs from 10 to 187.5 and the right one from 197.5 to 365,
  // which leaves ten points at both edges and between them.
  rightTotalBillLabel_ = addLabel(content, {10, 1, W / 2 - 10, 23}, header, kColorIDSell, gfx::TextAlignment::Left);
  leftTotalBillLabel_ = addLabel(content, {W / 2 + 10, 1, W / 2 - 20, 23}, header, kColorIDBuy,
                                 gfx::TextAlignment::Right);

  const gfx::Font row = gfx::Font::systemFont(13);
  // Four columns of 80 per row. For a width of 375 they are: sell caption 10 to 90, sell value
  // 102.5 to 182.5, buy caption 192.5 to 272.5, buy value 285 to 365.
  for (size_t k = 0; k < 4; ++k) {
    const double y = kRowTops[k];
    sellTag_[k] = addLabel(content, {10, y, 80, kRowHeight}, row, kColorIDSell, gfx::TextAlignment::Left,
                           kSellCaptions[k]);
    sellValue_[k] = addLabel(content, {W / 2 - 85, y, 80, kRowHeight}, row, kColorIDSell, gfx::TextAlignment::Right);
    buyTag_[k] = addLabel(content, {W / 2 + 5, y, 80, kRowHeight}, row, kColorIDBuy, gfx::TextAlignment::Left,
                          kBuyCaptions[k]);
    buyValue_[k] = addLabel(content, {W - 90, y, 80, kRowHeight}, row, kColorIDBuy, gfx::TextAlignment::Right);
  }

  // The last row starts at 95 and is 24 high, so it ends at 119. The line takes the next half
  // point and the pie begins right below it at 119.5; a change to the row tops or height has to
  // move all three.
  bottomLineView_ = addLine(content, {0, 119, W, 0.5});
  pieChartView_ = std::make_shared<CMPieChartView>(gfx::Rect{0, kPieTop, W, kPieHeight});
  content->addSubview(pieChartView_);
}

std::vector<std::string> CMSingleCell::sharesOfValues(const std::vector<std::string>& values) {
  namespace d = CMLargeOrderCells_detail;
  // An index past the end reads as 0, so four shares come back for a list of any length, even an
  // empty one.
  const auto valueAt = [&](size_t k) { return k < values.size() ? d::floatValue(values[k]) : 0.0f; };
  float sum = 0;
  for (size_t k = 0; k < 4; ++k) sum += valueAt(k);
  std::vector<std::string> shares;
  // For "3" and "1" the sum is 4 and the ratios are 0.75, 0.25, 0 and 0. The test for a zero sum
  // comes before the division, which would otherwise be 0 / 0.
  for (size_t k = 0; k < 4; ++k)
    shares.push_back(sum == 0 ? "--" : YRKMarketCommonUtil::FormatPer(valueAt(k) / sum, true));
  return shares;
}

void CMSingleCell::setDataWithTotalBuyTotalSellBuyArraySellArrayFundIn(const std::string& totalBuy,
                                                                        const std::string& totalSell,
                                                                        const std::vector<std::string>& buyArray,
                                                                        const std::vector<std::string>& sellArray,
                                                                        const std::string& fundIn) {
  rightTotalBillLabel_->setText(totalBuy);
  leftTotalBillLabel_->setText(totalSell);
  for (size_t k = 0; k < 4; ++k) {
    if (k < sellArray.size()) sellValue_[k]->setText(sellArray[k]);
    if (k < buyArray.size()) buyValue_[k]->setText(buyArray[k]);
  }
  // Each side is divided by its own sum: buys of 3 and 1 and sells of 30 and 10 give the same
  // shares, so the pie compares sizes within a side, not the sides with each other.
  const std::vector<std::string> buyShares = sharesOfValues(buyArray);
  const std::vector<std::string> sellShares = sharesOfValues(sellArray);
  // Only the buy list is turned round, by building a new vector from its reverse iterators: shares
  // a, b, c, d are handed over as d, c, b, a.
  pieChartView_->setBuyRateArraySellRateArrayMoneyTotal({buyShares.rbegin(), buyShares.rend()}, sellShares, fundIn);
}

void CMSingleCell::vcMsgThemeChange(const fnd::Notification&) {
  topLineView_->setBackgroundColor(themeColor(kColorIDLine));
  bottomLineView_->setBackgroundColor(themeColor(kColorIDLine));
  const gfx::Color sell = themeColor(kColorIDSell), buy = themeColor(kColorIDBuy);
  rightTotalBillLabel_->setTextColor(sell);
  leftTotalBillLabel_->setTextColor(buy);
  for (size_t k = 0; k < 4; ++k) {
    sellTag_[k]->setTextColor(sell);
    sellValue_[k]->setTextColor(sell);
    buyTag_[k]->setTextColor(buy);
    buyValue_[k]->setTextColor(buy);
  }
  // The pie is given no colours here, it is only marked to be drawn again.
  pieChartView_->setNeedsDisplay();
}

// ---- CMOrganizeAmountCell

CMOrganizeAmountCell::CMOrganizeAmountCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMLargeOrderCellBase(style, std::move(reuseIdentifier)) {
  const double W = screenWidth();
  const auto& content = contentView();
  setDarkSelectedBackground();
  // The frame sticks out half a point on both sides, for a width of 375 from -0.5 to 375.5. Its
  // 0.5 border therefore falls outside the screen at the left and right, and only the top and
  // bottom lines are seen.
  auto framed = std::make_shared<ui::View>(gfx::Rect{-0.5, 0, W + 1, kHeight});
  framed->setBackgroundColor(gfx::Color::clear());
  framed->layer()->setBorderWidth(0.5);
  framed->layer()->setBorderColor(themeColor(kColorIDLine));
  // No member keeps this view or the two captions. The theme hook finds them by tag, so the tags
  // must stay distinct within the content view.
  framed->setTag(kFrameTag);
  content->addSubview(framed);

  const gfx::Font font = gfx::Font::font("Helvetica-Bold", 14);
  addLabel(content, {10, 0, W / 4, kHeight}, font, kColorIDText, gfx::TextAlignment::Left, "机构吃货")
      ->setTag(kBuyCaptionTag);
  buyLabel_ = addLabel(content, {W / 4, 0, W / 4 - 10, kHeight}, font, kColorIDText, gfx::TextAlignment::Right);
  addLabel(content, {W / 2, 0, W / 4, kHeight}, font, kColorIDText, gfx::TextAlignment::Left, "机构吐货")
      ->setTag(kSellCaptionTag);
  sellLabel_ = addLabel(content, {3 * W / 4, 0, W / 4 - 10, kHeight}, font, kColorIDText, gfx::TextAlignment::Right);
}

void CMOrganizeAmountCell::loadCellWithInStringOutString(const std::string& inString, const std::string& outString) {
  buyLabel_->setText(inString);
  sellLabel_->setText(outString);
}

void CMOrganizeAmountCell::vcMsgThemeChange(const fnd::Notification&) {
  const auto& content = contentView();
  if (auto framed = content->viewWithTag(kFrameTag)) framed->layer()->setBorderColor(themeColor(kColorIDLine));
  const gfx::Color text = themeColor(kColorIDText);
  // The lookup gives a plain view, and the cast yields null for a missing tag or a view that is no
  // label, so such a tag is skipped.
  for (int64_t tag : {kBuyCaptionTag, kSellCaptionTag})
    if (auto caption = std::dynamic_pointer_cast<ui::Label>(content->viewWithTag(tag))) caption->setTextColor(text);
  buyLabel_->setTextColor(text);
  sellLabel_->setTextColor(text);
}

// ---- CMOrganizeAmountListCell

CMOrganizeAmountListCell::CMOrganizeAmountListCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMLargeOrderCellBase(style, std::move(reuseIdentifier)) {
  const double W = screenWidth();
  const auto& content = contentView();
  setAccessoryType(ui::TableViewCellAccessoryType::None);
  // A clear view stands in for the dark pressed background that the other two cells set.
  auto pressed = std::make_shared<ui::View>(frame());
  pressed->setBackgroundColor(gfx::Color::clear());
  setSelectedBackgroundView(pressed);

  // 19.5 plus the thickness of 0.5 makes 20, the row height, so the line lies on the bottom edge
  // of the row.
  btmLineView_ = addLine(content, {0, 19.5, W, 0.5});
  btmLineView_->setTag(kLineTag);
  const gfx::Font font = gfx::Font::boldSystemFont(14);
  // The block colours the texts per trade kind (setCellElementColor); until then they show 323.
  leftLabel_ = addLabel(content, {10, 0, W / 3 - 10, kHeight}, font, CMOrganizeAmountCell::kColorIDText,
                        gfx::TextAlignment::Left);
  middleLabel_ = addLabel(content, {W / 3, 0, W / 3, kHeight}, font, CMOrganizeAmountCell::kColorIDText,
                          gfx::TextAlignment::Center);
  rightLabel_ = addLabel(content, {2 * W / 3, 0, W / 3 - 10, kHeight}, font, CMOrganizeAmountCell::kColorIDText,
                         gfx::TextAlignment::Right);
}

void CMOrganizeAmountListCell::loadCellWithTimeOrganizationNameCountString(const std::string& time,
                                                                          const std::string& organizationName,
                                                                          const std::string& countString) {
  // Only the texts change here. A reused cell keeps the colour of its last row until
  // setCellElementColor is called again.
  leftLabel_->setText(time);
  middleLabel_->setText(organizationName);
  rightLabel_->setText(countString);
}

void CMOrganizeAmountListCell::setCellElementColor(gfx::Color color) {
  leftLabel_->setTextColor(color);
  middleLabel_->setTextColor(color);
  rightLabel_->setTextColor(color);
}

void CMOrganizeAmountListCell::vcMsgThemeChange(const fnd::Notification&) {
  // The three texts are left alone, because their colour comes from the caller through
  // setCellElementColor and a theme colour set here would overwrite it.
  btmLineView_->setBackgroundColor(themeColor(kColorIDLine));
}

}  // namespace yrk
