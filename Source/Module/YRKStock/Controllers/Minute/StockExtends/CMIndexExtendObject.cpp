/*
 * Shows ranking lists as two-sided boards inside a stock page, and opens the security or plate a
 * user taps. A load sends up to four requests, each tied to a slot; the reply replaces that slot's
 * list and asks the page to reload, which rebuilds the cells from the lists. A board cell keeps
 * only texts and asks the block, through a weak delegate, for colours and for the handling of
 * taps. Board row 0 holds the column titles throughout, so board row r stands for list item r - 1.
 */
#include "CMIndexExtendObject.h"

#include <cstdlib>

#include "CMMatrixCellView.h"
#include "Foundation/Text.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2955.h"
#include "NumberFormat.h"
#include "UIImage+Util.h"
#include "UIView+Util.h"
#include "UIKit/Screen.h"
#include "YRKMarketCommonUtil+Color.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace CMIndexExtendObject_detail {

gfx::Color boardGrey() { return gfx::Color(0.275, 0.275, 0.275, 1); }

}  // namespace CMIndexExtendObject_detail

namespace IXD = CMIndexExtendObject_detail;

// ---- the boards ----

CMIndexBoardCell::CMIndexBoardCell(std::string reuseIdentifier, int32_t rows, int32_t columns, double height)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)),
      rows_(rows),
      columns_(columns) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double w = ui::Screen::main().bounds().width();
  // The two outlines, one per half, ignore touches so that they don't take taps from the buttons.
  const gfx::Rect frames[] = {{1, 10, w / 2 - 1.5, height}, {w / 2 + 1, 10, w / 2 - 2, height}};
  for (const gfx::Rect& f : frames) {
    auto frame = std::make_shared<ui::View>(f);
    frame->setBackgroundColor(gfx::Color::clear());
    frame->layer()->setBorderWidth(1);
    frame->layer()->setBorderColor(IXD::boardGrey());
    frame->setUserInteractionEnabled(false);
    contentView()->addSubview(frame);
  }
  for (int32_t r = 0; r < rows; ++r) {
    // The rows are 30 points high and start 10 points down, so row 3 begins at 100.
    // heightForRowAtIndex relies on the same numbers.
    const double y = 30.0 * r + 10;
    for (int32_t c = 0; c < columns; ++c) {
      // The first column of each half also carries what spans the whole half: the button and the
      // dividing line. With four columns that is c = 0 for half 0 and c = 2 for half 1.
      const bool halfStart = c == 0 || c == columns / 2;
      const int64_t h = c == 0 ? 0 : 1;
      if (halfStart) {
        auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
        button->setFrame({w * double(h) / 2 + 1, y, w / 2 - 2, 30});
        // The title row gets a button too, but no highlight, as it leads nowhere: the block
        // ignores selections of row 0.
        if (r > 0)
          button->setBackgroundImage(UIImage_Util::imageWithColorSizeAlpha(IXD::boardGrey(), {w / 2 - 2, 30}, 1),
                                     ui::ControlState::Highlighted);
        // The row a button stands for travels on the button itself, as with the other grids.
        UIView_ViewIndexPath::setIndexPath(*button, ui::IndexPath{h, r});
        button->addTarget(
            [this](ui::Control& sender, const ui::Event*) {
              if (auto at = UIView_ViewIndexPath::indexPath(sender)) buttonClick(at->row, at->section);
            },
            ui::ControlEvents::TouchUpInside);
        contentView()->addSubview(button);
        buttons_.push_back(button);
      }
      // Labels lie above the buttons and must not take touches, or taps on the text would miss the
      // button. They are appended row by row, and fillCellContent and textAt depend on that order.
      auto label = std::make_shared<ui::Label>(gfx::Rect{w * c / columns, y, w / columns, 30});
      label->setFont(gfx::Font::systemFont(13));
      label->setTextAlignment(gfx::TextAlignment::Center);
      label->setBackgroundColor(gfx::Color::clear());
      label->setUserInteractionEnabled(false);
      // On a label the section is the column, from 0 to columns - 1; on a button it is the half.
      UIView_ViewIndexPath::setIndexPath(*label, ui::IndexPath{c, r});
      contentView()->addSubview(label);
      viewArray_.push_back(label);
      if (halfStart && r > 0) {
        auto line = std::make_shared<ui::View>(gfx::Rect{w * double(h) / 2 + 1, y, w / 2 - 2, 1});
        line->setBackgroundColor(IXD::boardGrey());
        line->setUserInteractionEnabled(false);
        contentView()->addSubview(line);
        ++lines_;
      }
    }
  }
  // An empty board doesn't react to taps; fillCellContent switches this on once there are rows to
  // show.
  setUserInteractionEnabled(false);
}

// Needed before a reused cell is filled, because fillCellContent may return early and would then
// leave the previous texts standing.
void CMIndexBoardCell::resetContent() {
  for (const auto& label : viewArray_) label->setText("");
  rightListArray_.clear();
  leftListArray_.clear();
  setUserInteractionEnabled(false);
}

// The first argument is the left half of the board and is kept in rightListArray_, the second is
// the right half and is kept in leftListArray_. fillCellContent reads them the same way round, so
// a change to one has to be made in both.
void CMIndexBoardCell::setRightListDataArrayLeftListDataArray(Entries left, Entries right) {
  rightListArray_ = std::move(left);
  leftListArray_ = std::move(right);
  fillCellContent();
}

void CMIndexBoardCell::fillCellContent() {
  // Both halves need an entry for each board row, titles included: a board of 11 rows wants the
  // titles plus ten items on either side. With fewer, nothing is written and the board stays as
  // resetContent left it.
  if (rightListArray_.size() < size_t(rows_) || leftListArray_.size() < size_t(rows_)) return;
  setUserInteractionEnabled(true);
  // The column count must be at least 2, since half is used as a divisor below.
  const int32_t half = columns_ / 2;
  for (int32_t r = 0; r < rows_; ++r)
    for (int32_t c = 0; c < columns_; ++c) {
      const auto& label = viewArray_[size_t(r * columns_ + c)];
      // With four columns, c = 3 is in half 1 and gives column 1, the second text of an entry in
      // the right half.
      const int64_t h = c < half ? 0 : 1;
      const int32_t column = c % half;
      const auto& entry = (h == 0 ? rightListArray_ : leftListArray_)[size_t(r)];
      // An entry with fewer texts than the half has columns leaves the remaining labels blank.
      label->setText(size_t(column) < entry.size() ? entry[size_t(column)] : std::string());
      // The delegate works the colour out from the block's current lists, not from the texts kept
      // here, so the lists must not change between building the entries and this call. Without a
      // delegate the text is white.
      label->setTextColor(delegateColor(int32_t(h), r, column).value_or(gfx::Color::white()));
    }
}

// Passes the tap on with the half as section and the board row as row, titles still counted; the
// block takes off the title row.
void CMIndexBoardCell::buttonClick(int64_t row, int64_t half) {
  if (rightListArray_.empty() && leftListArray_.empty()) return;
  reportSelection({half, row});
}

// The delegate is held weakly, so a cell waiting for reuse does not keep its block alive. Once the
// block is gone there is no colour to give, and the caller falls back to white.
std::optional<gfx::Color> CMIndexSideCell::delegateColor(int32_t half, int64_t row, int64_t column) {
  if (auto d = delegate_.lock()) return d->indexSideCellWithLatticeCellTitleColorWithRowColumn(half, row, column);
  return std::nullopt;
}

void CMIndexSideCell::reportSelection(const ui::IndexPath& indexPath) {
  if (auto d = delegate_.lock()) d->indexSideCellDidSelectWithIndexPath(*this, indexPath);
}

std::optional<gfx::Color> CMIndexContributeCell::delegateColor(int32_t half, int64_t row, int64_t column) {
  if (auto d = delegate_.lock()) return d->indexContributeCellWithLatticeCellTitleColorWithRowColumn(half, row, column);
  return std::nullopt;
}

void CMIndexContributeCell::reportSelection(const ui::IndexPath& indexPath) {
  if (auto d = delegate_.lock()) d->indexContributeCellDidSelectWithIndexPath(*this, indexPath);
}

// Counts labels row by row: on a board of four columns, row 2 column 1 is label 9. An index past
// the last label gives an empty string.
std::string CMIndexBoardCell::textAt(int32_t row, int32_t column) const {
  const size_t i = size_t(row * columns_ + column);
  return i < viewArray_.size() ? viewArray_[i]->text() : std::string();
}

// ---- the block ----

std::shared_ptr<CMIndexExtendObject> CMIndexExtendObject::initWithIndexType(int32_t indexType) {
  // Loading and clearing both use the request object made here, so a block has to come from this
  // factory.
  auto block = std::make_shared<CMIndexExtendObject>();
  block->stockType_ = indexType;
  block->socketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  return block;
}

// Slots 0 and 1 are the two halves of the upper board, 2 and 3 those of the contribution board. A
// reply of another type is dropped: the old list stays and success is not called. Otherwise the
// list is replaced before success runs, because the reload that follows reads it.
void CMIndexExtendObject::answered(int slot, const fnd::Value& reply, const Success& success) {
  if (slot <= 1) {
    auto list = reply.objectAs<MRDPackageData2955>();
    if (!list) return;
    (slot == 0 ? upListArray_ : downListArray_) = list->rows();
  } else {
    auto list = reply.objectAs<MRDPackageData2929>();
    if (!list) return;
    (slot == 2 ? contributeRightArray_ : contributeLeftArray_) = list->rows();
  }
  if (success) success(reply);
}

// Collects the requests for the index type first, then queues them and sends them together.
// Success runs once per usable reply, so up to four times for type 4.
void CMIndexExtendObject::loadIndexDataSuccessFailure(Success success, Failure) {
  namespace L = YRKMarketDataInterfaceList;
  struct Item {
    int slot;
    fnd::Value request;
  };
  std::vector<Item> items;
  auto list = [](uint16_t id, uint16_t field, int8_t sort, int8_t direction, int16_t count) {
    return L::makeRequestStockListInfo(id, field, sort, direction, 0, count, {}, 0, 0, true);
  };
  switch (stockType_) {
    case 4: {
      items.push_back({0, list(L::kListBoard, 0, 1, 0, 10)});
      items.push_back({1, list(0, 32, 25, 0, 10)});
      // The contributions belong to the market of the code; without one there are none to ask.
      if (code().size() >= 2) {
        // The market is the first two characters of the code: "SH600100" gives "SH".
        const std::string market = code().substr(0, 2);
        items.push_back({2, YRKMarketDataInterfaceIndicators::makeRequestIndexGX(market, 0, 0, 20, 0, true)});
        items.push_back({3, YRKMarketDataInterfaceIndicators::makeRequestIndexGX(market, 1, 0, 20, 0, true)});
      }
      break;
    }
    // Both halves use the same ranking and differ only in direction: 0 fills the left half with
    // the strongest rises, 1 the right half with the strongest falls.
    case 5:
      items.push_back({0, list(0, 32, 25, 0, 20)});
      items.push_back({1, list(0, 32, 25, 1, 20)});
      break;
    case 6:
      items.push_back({0, list(L::kListBoard, 0, 1, 0, 20)});
      items.push_back({1, list(L::kListBoard, 0, 1, 1, 20)});
      break;
    // Other index types have no lists: nothing is sent and no callback runs.
    default:
      return;
  }
  // A weak reference, so a reply still on its way does not keep the block alive; one that arrives
  // after the block is gone is ignored.
  std::weak_ptr<CMIndexExtendObject> weak = sharedAs<CMIndexExtendObject>();
  for (const Item& item : items) {
    const int slot = item.slot;
    socketDataRequest_->addVirudItemCompletionSuccessFailure(
        item.request, nullptr,
        [weak, slot, success](const fnd::Value& reply) {
          if (auto self = weak.lock()) self->answered(slot, reply, success);
        },
        nullptr);
  }
  socketDataRequest_->sendVirud();
}

// Each list that arrives triggers its own reload, so a board may be rebuilt while its other half
// is still missing.
void CMIndexExtendObject::loadData() {
  std::weak_ptr<CMIndexExtendObject> weak = sharedAs<CMIndexExtendObject>();
  loadIndexDataSuccessFailure(
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->askReload();
      },
      [weak] {
        if (auto self = weak.lock()) self->askReload();
      });
}

// Touches the requests only. The four lists stay, so a cell built afterwards still shows the last
// rows.
void CMIndexExtendObject::clearAllData() { socketDataRequest_->clearAllRequest(); }

// Drops the lists but leaves the requests alone. A cell built after this is blank until new
// replies have filled the lists.
void CMIndexExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  upListArray_.clear();
  downListArray_.clear();
  contributeLeftArray_.clear();
  contributeRightArray_.clear();
}

// The heights follow from the board layout of 10 points plus 30 per row: 340 fits the titles and
// 10 items, 640 the titles and 20 items.
double CMIndexExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  return indexPath.row == 0 ? 340 : indexPath.row == 1 ? 640 : 0;
}

// The value counts hundredths of a percent: 123 becomes 1.23 and then "1.23%". Reading the
// formatted text back with atof fixes the result at two decimals, and a text that is no number
// would come out as "0.00%".
std::string CMIndexExtendObject::getZDFString(const IndexGXItem& item) {
  const std::string t = NumberFormat::format_stringWithFloatValueLengthPrecision(float(item.value()) / 100.f, 7, 2);
  return fnd::format("%.2f%%", std::atof(t.c_str()));
}

// Also counts in hundredths, so 250 stands for 2.5 points; the formatter's text is used as it is,
// without a unit.
std::string CMIndexExtendObject::getNumbersString(const IndexGXItem& item) {
  return NumberFormat::format_stringWithFloatValueLengthPrecision(float(item.bit()) / 100.f, 5, 2);
}

// Goes by the sign of the points, not of the percentage, so both figures of a row share one
// colour; zero has a colour of its own.
gfx::Color CMIndexExtendObject::getValueColor(const IndexGXItem& item) {
  return matrixThemeColor(item.bit() > 0 ? 402 : item.bit() < 0 ? 408 : 412);
}

ui::TableViewCellPtr CMIndexExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                    const ui::IndexPath& indexPath) {
  auto self = sharedAs<CMIndexExtendObject>();
  using Entries = CMIndexBoardCell::Entries;
  if (indexPath.row == 0) {
    // A reused cell may still point to another block, so its delegate is set again before it is
    // filled, as filling already asks for colours.
    auto cell = std::dynamic_pointer_cast<CMIndexSideCell>(table.dequeueReusableCellWithIdentifier("zdstockcell"));
    if (cell)
      cell->setDelegate(self);
    else
      cell = std::make_shared<CMIndexSideCell>("zdstockcell", self);
    const bool plates = stockType_ == 4 || stockType_ == 6;
    // The titles are entry 0 of each half. They shift the items down by one, which the colour and
    // selection methods undo with row - 1.
    Entries left{plates ? std::vector<std::string>{"板块", "涨幅"} : std::vector<std::string>{"名称", "5分钟涨幅"}};
    Entries right{plates ? std::vector<std::string>{"个股", "5分钟涨幅"} : std::vector<std::string>{"名称", "5分钟跌幅"}};
    for (const auto& item : upListArray_) {
      if (!item) continue;
      left.push_back({item->name(), plates ? YRKStockListItemTools::getZFString(*item) + "%"
                                           : YRKStockListItemTools::getSpeedUpString(*item) + "%"});
    }
    for (const auto& item : downListArray_) {
      if (!item) continue;
      right.push_back({item->name(), plates ? YRKStockListItemTools::getZFStringWithUnit(*item)
                                            : YRKStockListItemTools::getSpeedUpString(*item) + "%"});
    }
    cell->resetContent();
    // With both lists empty the board is left blank, without titles, and takes no taps.
    if (!upListArray_.empty() || !downListArray_.empty()) cell->setRightListDataArrayLeftListDataArray(left, right);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<CMIndexContributeCell>(table.dequeueReusableCellWithIdentifier("indexcontribute"));
  if (cell)
    cell->setDelegate(self);
  else
    cell = std::make_shared<CMIndexContributeCell>("indexcontribute", self);
  // Contribution entries have three texts per half, where the upper board has two.
  Entries left{{"名称", "涨幅", "点数"}};
  Entries right{{"名称", "跌幅", "点数"}};
  for (const auto& item : contributeLeftArray_)
    if (item) left.push_back({item->name(), getZDFString(*item), getNumbersString(*item)});
  for (const auto& item : contributeRightArray_)
    if (item) right.push_back({item->name(), getZDFString(*item), getNumbersString(*item)});
  cell->resetContent();
  if (!contributeLeftArray_.empty() || !contributeRightArray_.empty())
    cell->setRightListDataArrayLeftListDataArray(left, right);
  return cell;
}

// Titles and names are white; only the figures are coloured. Item r - 1 belongs to board row r,
// and a row without an item is white as well.
gfx::Color CMIndexExtendObject::indexSideCellWithLatticeCellTitleColorWithRowColumn(int32_t lattice, int64_t row,
                                                                                int64_t column) {
  if (row <= 0 || column == 0) return gfx::Color::white();
  // The five-minute ranking is coloured by side, because a security can rise within five minutes
  // and still stand below its last close. The other types compare the price with the last close.
  if (stockType_ == 5) return matrixThemeColor(lattice == 0 ? 402 : 408);
  const auto& list = lattice == 0 ? upListArray_ : downListArray_;
  const size_t i = size_t(row - 1);
  if (i >= list.size() || !list[i]) return gfx::Color::white();
  return YRKMarketCommonUtilColor::getColorFromPriceEx(list[i]->newprice(), list[i]->lastclose());
}

gfx::Color CMIndexExtendObject::indexContributeCellWithLatticeCellTitleColorWithRowColumn(int32_t lattice,
                                                                                      int64_t row, int64_t column) {
  if (row <= 0 || column == 0) return gfx::Color::white();
  const auto& list = lattice == 0 ? contributeLeftArray_ : contributeRightArray_;
  const size_t i = size_t(row - 1);
  if (i >= list.size() || !list[i]) return gfx::Color::white();
  return getValueColor(*list[i]);
}

// An index past the end or an empty entry opens nothing, so callers can pass a tapped row on
// without checking it; the same goes when no page container is to be had.
void CMIndexExtendObject::openStockPage(const std::vector<std::shared_ptr<YRKStockListItem>>& list, size_t index) {
  if (index >= list.size() || !list[index]) return;
  // The page entry finds the position by the code; a ranking or contribution list names each
  // security once, so the row's own place is the one shown.
  if (auto container = YRKTrendManager::trendForMinuteFrom(1))
    container->resetWithStockListCurrentCode(list, list[index]->code());
}

void CMIndexExtendObject::indexSideCellDidSelectWithIndexPath(CMIndexSideCell&, const ui::IndexPath& indexPath) {
  if (indexPath.row <= 0) return;
  const size_t i = size_t(indexPath.row - 1);
  const auto& list = indexPath.section == 0 ? upListArray_ : downListArray_;
  // For type 6 both halves list plates, so a tap opens the plate's stocks instead of a stock page.
  if (stockType_ != 6) return openStockPage(list, i);
  if (i < list.size() && list[i])
    YRKQuoteMarketFactory::sharedInstance().goToPlateStocksWithPlateCode(list[i]->code(), list[i]->name());
}

// The page takes stock list items, so the contribution items are copied into new ones that carry
// only code and name.
void CMIndexExtendObject::indexContributeCellDidSelectWithIndexPath(CMIndexContributeCell&,
                                                                   const ui::IndexPath& indexPath) {
  if (indexPath.row <= 0) return;
  std::vector<std::shared_ptr<YRKStockListItem>> list;
  for (const auto& item : indexPath.section == 0 ? contributeLeftArray_ : contributeRightArray_) {
    auto row = std::make_shared<YRKStockListItem>();
    if (item) {
      row->setCode(item->code());
      row->setName(item->name());
    }
    // An empty entry still adds a blank item, which keeps the positions in step: board row 3 is
    // index 2 whatever came before it.
    list.push_back(row);
  }
  openStockPage(list, size_t(indexPath.row - 1));
}

}  // namespace yrk
