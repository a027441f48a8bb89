/*
 * Shows a contract's ticks as rows of the stock page's table. refreshExtendContent asks the data
 * center for them, and the answer comes back through didReceiveData, which turns it into row
 * records and reloads the page's table. The table then asks the block for row count, heights and
 * cells, all read from the same list. Header and tick cells take their column places from one
 * function, so titles and figures stay in line.
 */
#include "StockListExtendObject.h"

#include "CMMatrixCellView.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "MRDPackageData2941.h"
#include "UIImage+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace StockListExtendObject_detail {

constexpr char kThemeChange[] = "ThemeChangeNotification";
// An index for matrixThemeColor, not a colour value, so it has to be looked up again whenever the
// theme changes.
constexpr uint64_t kLineColor = 209;

// Cells are laid out once, in their constructors, from the screen's width and not from their own.
double screenWidth() { return ui::Screen::main().bounds().width(); }

// Black is only a start value: the header recolours its labels in vcMsgThemeChange, the tick row
// in setData.
std::shared_ptr<ui::Label> clearLabel(const gfx::Rect& frame, double fontSize, gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), gfx::Color::black(), {}, alignment);
}

// The orange point before the title (the transaction artwork's "stock_point").
gfx::Image pointImage() {
  return UIImage_Util::shippedOrDrawnArtwork("Transaction", "stock_point", [](const std::string&) {
    gfx::Context ctx({20, 20}, 2);
    ctx.setFillColor(gfx::Color::fromRGB(255, 140, 30));
    ctx.fillEllipseInRect({3, 3, 14, 14});
    return ctx.makeImage();
  });
}

}  // namespace StockListExtendObject_detail

namespace SLD = StockListExtendObject_detail;

// Five adjoining columns that fill the width, the first one wider for the time. For w = 375, f is
// 75 and the columns start at 0, 85, 160, 230 and 300 with widths 85, 75, 70, 70 and 75, ending at
// 375. A change to one width must be made good in the next start.
std::vector<StockListExtendObject::Column> StockListExtendObject::columns(double w) {
  const double f = w / 5;
  return {{0, f + 10}, {f + 10, f}, {2 * f + 10, f - 5}, {3 * f + 5, f - 5}, {4 * f, f}};
}

// ---- StockListHeaderCell

std::shared_ptr<StockListHeaderCell> StockListHeaderCell::make(int32_t type) {
  auto cell = std::make_shared<StockListHeaderCell>(ui::TableViewCellStyle::Default, kIdentifier, type);
  // The handler holds a plain pointer: a shared one would let the registration keep the cell
  // alive, and its destructor, which removes the observer, would not run.
  StockListHeaderCell* raw = cell.get();
  fnd::NotificationCenter::defaultCenter().addObserver(cell, SLD::kThemeChange, nullptr,
                                                       [raw](const fnd::Notification&) { raw->vcMsgThemeChange(); });
  return cell;
}

StockListHeaderCell::StockListHeaderCell(ui::TableViewCellStyle style, std::string reuseIdentifier, int32_t type)
    : ui::TableViewCell(style, std::move(reuseIdentifier)), type_(type) {
  const double w = SLD::screenWidth();
  setBackgroundColor(matrixThemeColor(205));
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = contentView();
  auto point = std::make_shared<ui::ImageView>(gfx::Rect{10, 10, 10, 10});
  point->setImage(SLD::pointImage());
  content->addSubview(point);
  titleLabel_ = SLD::clearLabel({30, 0, 130, 30}, 13, gfx::TextAlignment::Left);
  titleLabel_->setText("分时成交");
  content->addSubview(titleLabel_);
  auto rule = std::make_shared<ui::View>(gfx::Rect{0, 30, w, 1});
  content->addSubview(rule);
  // Rule and dividers are kept together so that a theme change can recolour them.
  imgViewArray_.push_back(rule);
  // The order must match columns() and the texts in StockListCell::setData, as all three are
  // joined by index alone.
  static const char* const kTitles[] = {"时间", "价格", "量", "增仓", "性质"};
  const auto cols = StockListExtendObject::columns(w);
  for (size_t i = 0; i < cols.size(); ++i) {
    auto label = SLD::clearLabel({cols[i].x, 30, cols[i].width, 30}, 13, gfx::TextAlignment::Center);
    label->setText(kTitles[i]);
    content->addSubview(label);
    columnLabels_.push_back(label);
    if (i > 0) {
      auto divider = std::make_shared<ui::View>(gfx::Rect{cols[i].x, 35, 1, 20});
      content->addSubview(divider);
      imgViewArray_.push_back(divider);
    }
  }
  // Comes last because it colours the labels and lines built above.
  vcMsgThemeChange();
}

StockListHeaderCell::~StockListHeaderCell() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void StockListHeaderCell::vcMsgThemeChange() {
  setBackgroundColor(matrixThemeColor(205));
  titleLabel_->setTextColor(matrixThemeColor(206));
  for (const auto& l : columnLabels_) l->setTextColor(matrixThemeColor(206));
  for (const auto& v : imgViewArray_) v->setBackgroundColor(matrixThemeColor(SLD::kLineColor));
}

// ---- StockListCell

std::shared_ptr<StockListCell> StockListCell::make(int32_t type) {
  // No theme observer here, unlike the header: a tick row takes its colours each time it is given
  // data.
  return std::make_shared<StockListCell>(ui::TableViewCellStyle::Default, kIdentifier, type);
}

StockListCell::StockListCell(ui::TableViewCellStyle style, std::string reuseIdentifier, int32_t type)
    : ui::TableViewCell(style, std::move(reuseIdentifier)), type_(type) {
  const double w = SLD::screenWidth();
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = contentView();
  const auto cols = StockListExtendObject::columns(w);
  for (size_t i = 0; i < cols.size(); ++i) {
    auto label = SLD::clearLabel({cols[i].x, 0, cols[i].width, StockListExtendObject::kRowHeight}, 15,
                                 i == 0 ? gfx::TextAlignment::Right : gfx::TextAlignment::Center);
    content->addSubview(label);
    labelArray_.push_back(label);
  }
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 49.5, w, 0.5});
  // The tag is how setData finds the line again, as no member keeps it; its colour is set there
  // too.
  line->setTag(kLineTag);
  content->addSubview(line);
}

// Both arrays hold five entries and the loop runs over the labels, so columns() must not return
// more than five without new entries here. Only price and volume bring their own colours; the
// other three use fixed theme indexes.
void StockListCell::setData(const YRKPriceVolumeEntity& row) {
  const std::string* texts[] = {&row.time, &row.price, &row.volume, &row.incVolume, &row.type};
  const uint64_t colours[] = {40404, row.priceColor, row.volumeColor, 40404, 40303};
  for (size_t i = 0; i < labelArray_.size(); ++i) {
    labelArray_[i]->setText(*texts[i]);
    labelArray_[i]->setTextColor(matrixThemeColor(colours[i]));
  }
  if (auto line = contentView()->viewWithTag(kLineTag)) line->setBackgroundColor(matrixThemeColor(SLD::kLineColor));
}

// ---- StockListExtendObject

std::shared_ptr<StockListExtendObject> StockListExtendObject::initWithStockItem(std::shared_ptr<YRKStockModel> item) {
  auto block = std::make_shared<StockListExtendObject>();
  block->setStockItem(item);
  if (item) block->setCode(item->code());
  block->dataCenter_ = std::make_shared<YRKMarketDataCenter>();
  // Done here and not in a constructor, because the delegate is made from the shared pointer that
  // owns the block.
  block->dataCenter_->setDelegate(std::static_pointer_cast<YRKMarketDataCenterDelegate>(block));
  block->type_ = 0;
  return block;
}

StockListExtendObject::~StockListExtendObject() {
  if (dataCenter_) {
    // The delegate is detached first, so that clearing the requests cannot call back into a block
    // being destroyed.
    dataCenter_->setDelegate({});
    dataCenter_->clearAllRequest();
  }
}

// Counts the header and the ticks, numbered from row 1: three ticks give 4, the header at row 1
// and ticks at rows 2 to 4.
int64_t StockListExtendObject::numberOfRows(int64_t) { return int64_t(listArray_.size()) + 1; }

double StockListExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  return indexPath.row == 1 ? kHeaderHeight : kRowHeight;
}

ui::TableViewCellPtr StockListExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  if (indexPath.row <= 1) {
    auto cell = std::dynamic_pointer_cast<StockListHeaderCell>(
        table.dequeueReusableCellWithIdentifier(StockListHeaderCell::kIdentifier));
    return cell ? cell : StockListHeaderCell::make(type_);
  }
  auto cell = std::dynamic_pointer_cast<StockListCell>(table.dequeueReusableCellWithIdentifier(StockListCell::kIdentifier));
  if (!cell) cell = StockListCell::make(type_);
  // Row 2 is the first tick. With three ticks, row 5 gives i = 3, which is past the end, so the
  // cell is returned without new data.
  const size_t i = size_t(indexPath.row - 2);
  if (i < listArray_.size()) cell->setData(listArray_[i]);
  return cell;
}

void StockListExtendObject::refreshExtendContent() {
  if (!stockItem() || !dataCenter_) return;
  dataCenter_->request2941WithCode(stockItem()->code(), kTickBegin, kTickCount);
  dataCenter_->sendAllRequestWithKey("");
}

void StockListExtendObject::didReceiveData(const fnd::Value& cache, const std::string&) {
  if (!cache.isDictionary() || cache.count() == 0) return;
  // Fetched anew with each answer, before the ticks are converted, since the conversion takes it.
  // It may be null and is then passed as a null pointer.
  if (auto page = delegate()) staticData_ = page->getStaticData().objectAs<MRDPackageData2939>();
  const auto ticks = cache["2941"].objectAs<MRDPackageData2941>();
  if (!ticks) return;
  // Replaces the whole list, so repeated answers do not pile up. An answer without ticks has
  // returned above and leaves the old rows.
  listArray_ = YRKPriceVolumeViewController::recordsFromTicks(*ticks, staticData_.get());
  if (auto page = delegate())
    if (auto table = page->marketTableView()) table->reloadData();
}

// Drops what a later answer can bring back. The table is not reloaded here, so it may still ask
// for old rows; the index test in tableViewCellForRowAtIndex covers that.
void StockListExtendObject::onMemoryWarning() {
  staticData_.reset();
  listArray_.clear();
  CMextendBaseObject::onMemoryWarning();
}

}  // namespace yrk
