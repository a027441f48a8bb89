/*
 * Shows the options of one underlying below a header with the underlying's own price, and a switch
 * at the bottom that picks the side. Each refresh queues two requests and sends them together: one
 * answer fills the header through showUnderlying, the other files options into optionItems_, and
 * the completion handler redraws the table. Because the rows are kept here and not in the base
 * page's quote rows, appearing, memory warnings, cell rendering and row selection are handled here
 * as well. The counter listGeneration_ marks when the list was started afresh, and option answers
 * from before that are dropped.
 */
#include "YRKOptionListViewController.h"

#include <algorithm>

#include "Graphics/Image.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2987.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataInterface+Products.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace YRKOptionListViewController_detail {

std::shared_ptr<ui::Label> headerLabel(double fontSize, gfx::TextAlignment alignment) {
  return ui::makeLabel({}, gfx::Font::systemFont(fontSize), gfx::Color::black(), "--", alignment);
}

}  // namespace YRKOptionListViewController_detail

void YRKOptionListViewController::initExtendedData() {
  YRKCommonStockListViewController::initExtendedData();
  setTitle("上证50ETF期权");
  setHasDropDownView(false);
  setSortField(8);
  // The switch yields only 0 and 1, so 2 stands for no side chosen; it is sent as it is in the
  // option request until the user picks one.
  currentOptionType_ = 2;
  setupListStyleWithFieldType(kFieldType);
}

void YRKOptionListViewController::loadUIData() {
  using namespace YRKOptionListViewController_detail;
  YRKCommonStockListViewController::loadUIData();
  const gfx::Rect b = view()->bounds();

  seg_ = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"认购", "认沽"});
  seg_->setTintColor(gfx::Color::fromRGB(0, 172, 249));
  // No side is chosen at first; a switch built again after a memory warning shows the side the
  // list still asks for.
  seg_->setSelectedSegmentIndex(currentOptionType_ == 0 || currentOptionType_ == 1 ? currentOptionType_
                                                                                 : ui::SegmentedControl::NoSegment);
  seg_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  // The handlers below capture a bare this, so each checks the weak pointer first and does nothing
  // once the page is gone.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  seg_->addTarget(
      [weak, this](ui::Control& sender, const ui::Event*) {
        if (weak.lock()) handleSegBtnSelected(static_cast<ui::SegmentedControl&>(sender).selectedSegmentIndex());
      },
      ui::ControlEvents::ValueChanged);
  view()->addSubview(seg_);

  // The header: two columns 2:1, two rows 1.5:1; the left lower row split 0.2:1:1:0.2.
  topPanel_ = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {b.width(), kTopPanelHeight}});
  topPanel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  // At a width of 360 the left column is 240 and the right 120. The lower left row is then cut in
  // units of 240 / 2.4 = 100: a margin of 20, two labels of 100 starting at 20 and 120, and a
  // margin of 20.
  const double left = b.width() * 2 / 3, right = b.width() - left;
  const double upper = kTopPanelHeight * 1.5 / 2.5, lower = kTopPanelHeight - upper;
  labelPrice_ = headerLabel(23, gfx::TextAlignment::Center);
  labelPrice_->setFrame({{0, 0}, {left, upper}});
  const double unit = left / 2.4;
  labelZD_ = headerLabel(17, gfx::TextAlignment::Center);
  labelZD_->setFrame({{unit * 0.2, upper}, {unit, lower}});
  labelZF_ = headerLabel(17, gfx::TextAlignment::Center);
  labelZF_->setFrame({{unit * 1.2, upper}, {unit, lower}});
  labelName_ = headerLabel(25, gfx::TextAlignment::Center);
  labelName_->setText("50ETF");
  // Ends 20 points short of the right edge, as does the code label under it, which is aligned
  // right.
  labelName_->setFrame({{left, 0}, {right - 20, upper}});
  labelCode_ = headerLabel(17, gfx::TextAlignment::Right);
  labelCode_->setText(optionCode_);
  labelCode_->setFrame({{left, upper}, {right - 20, lower}});
  for (const auto& label : {labelPrice_, labelZD_, labelZF_, labelName_, labelCode_}) topPanel_->addSubview(label);
  // Added after the labels, so it lies over the entire panel and receives the touches wherever the
  // header is pressed.
  topButton_ = std::make_shared<ui::Button>(topPanel_->bounds());
  topButton_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  topButton_->addTarget(
      [weak, this](ui::Control&, const ui::Event*) {
        if (weak.lock()) handleTopPanelPressed();
      },
      ui::ControlEvents::TouchUpInside);
  topPanel_->addSubview(topButton_);
  view()->addSubview(topPanel_);
  // Attached after the labels and the button exist, because recolour tests only topPanel_ before
  // it uses them.
  attachThemeChangeCallback([this](const fnd::Value&) { recolour(); }, "optionheader");
  layoutOptionViews();
}

void YRKOptionListViewController::viewWillAppear(bool animated) {
  // The rows live here, not in the common page's quote rows: whether to reload is decided here.
  const bool autoLoad = autoLoadData();
  // Turned off just for the base call, which would otherwise judge by its own empty quote rows.
  // The saved setting is put back afterwards and decides whether this page loads.
  setAutoLoadData(false);
  YRKCommonStockListViewController::viewWillAppear(animated);
  setAutoLoadData(autoLoad);
  // With options still held this renews the current page of rows; with none it starts the list
  // from the top.
  if (autoLoad) refreshStockList(optionItems_.empty());
}

void YRKOptionListViewController::receiveLowMemoryWarning() {
  YRKCommonStockListViewController::receiveLowMemoryWarning();
  optionItems_.clear();
  // Makes answers still on their way stale. Without it a later page, say one from row 40, would be
  // filed into the emptied list with nothing above it.
  ++listGeneration_;
}

void YRKOptionListViewController::recolour() {
  if (!topPanel_) return;
  topPanel_->setBackgroundColor(matrixThemeColor(20));
  for (const auto& label : {labelName_, labelCode_}) label->setTextColor(matrixThemeColor(206));
  // The price labels take the underlying's colours once it answered.
  if (underlyingRow_) showUnderlying(underlyingRow_);
  else
    for (const auto& label : {labelPrice_, labelZD_, labelZF_}) label->setTextColor(matrixThemeColor(206));
  topButton_->setBackgroundImage(gfx::Image::solidColor(matrixThemeColor(17), {1, 1}), ui::ControlState::Highlighted);
}

void YRKOptionListViewController::layoutOptionViews() {
  const gfx::Rect b = view()->bounds();
  if (seg_) seg_->setFrame({{0, b.height() - kSegHeight}, {b.width(), kSegHeight}});
  if (topPanel_) topPanel_->setFrame({{0, 0}, {b.width(), kTopPanelHeight}});
  // The table takes what the header and the switch leave; the lower bound of 0 avoids a negative
  // height in a very low view.
  setListViewFrameRect({{0, kTopPanelHeight}, {b.width(), std::max(0.0, b.height() - kTopPanelHeight - kSegHeight)}});
}

void YRKOptionListViewController::handleSegBtnSelected(int64_t index) {
  // Filters out the value the switch has while no segment is selected, so it never reaches the
  // request.
  if (index != 0 && index != 1) return;
  currentOptionType_ = int16_t(index);
  refreshStockList(true);
}

void YRKOptionListViewController::refreshStockList(bool reload) {
  namespace L = YRKMarketDataInterfaceList;
  namespace P = YRKMarketDataInterfaceProducts;
  const int64_t pos = requestPos(reload);
  requestCount(reload);
  // Only a reload starts a new generation. Further pages of the same list share the number, so
  // their answers are accepted in whatever order they arrive.
  if (reload) ++listGeneration_;
  const uint64_t generation = listGeneration_;  // keeps the base's pre-load bookkeeping; the page always asks 20 rows
  std::weak_ptr<YRKOptionListViewController> weak = std::static_pointer_cast<YRKOptionListViewController>(shared_from_this());
  auto& module = *realService();
  // This item is independent of the option item below: each checks its own error, so the header
  // can be updated when the options fail, and the other way round. The header answer needs no
  // generation check, since the underlying is the same for each side and page.
  module.addVirudRequestItem(
      L::makeRequestPlateStockInfo(kUnderlyingListType, 0, {optionCode_}, 1, kUnderlyingTag, true),
      [weak](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (!self || error || !reply) return;
        const auto rows = reply->rows();
        if (!rows.empty() && rows.front()) self->showUnderlying(rows.front());
      });
  module.addVirudRequestItem(
      P::makeRequestOptionData(P::kOptionListUnderlying, int32_t(uint32_t(kFieldType)), {optionCode_},
                               int8_t(sortField() & 0xFF), int8_t(sortDirection() & 0xFF),
                               int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX)), kPageRows, int8_t(currentOptionType_),
                               pos, true),
      [weak, reload, pos, generation](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        const auto reply = data.objectAs<MRDPackageData2987>();
        if (!self || error || !reply) return;
        // A page of a list started afresh since (rows far down after a memory warning) is dropped.
        if (generation != self->listGeneration_) return;
        self->fileOptions(reply->rows(), reply->totalCount(), reload, pos);
      });
  // The option handler only files rows and sets the row count; the redraw happens here. The error
  // is ignored so that the refresh animation ends after a failure too.
  module.sendVirudRequestWithCompetition([weak](const fnd::Value&, const DLErrorPtr&) {
    if (auto self = weak.lock()) {
      self->refreshListIfNeed();
      self->endRefreshAnimation();
    }
  });
}

void YRKOptionListViewController::showUnderlying(const std::shared_ptr<YRKStockListItem>& shown) {
  namespace S = YRKStockListItemTools;
  // Stored before the labels are checked, so a quote that arrives without a header is not lost:
  // recolour shows it again when it runs. Callers must pass a row that is not null, because it is
  // dereferenced below.
  underlyingRow_ = shown;
  if (!labelPrice_) return;
  const YRKStockListItem& row = *shown;
  labelPrice_->setText(S::getNewPriceString(row));
  labelPrice_->setTextColor(S::getNewPriceColor(row).color());
  labelZF_->setText(S::getZFStringWithUnit(row));
  labelZF_->setTextColor(S::getZFColor(row).color());
  labelZD_->setText(S::getZDString(row));
  labelZD_->setTextColor(S::getZDColor(row).color());
}

void YRKOptionListViewController::fileOptions(const std::vector<std::shared_ptr<OptionListItem>>& rows, int64_t total,
                                              bool reload, int64_t pos) {
  auto table = stockList();
  // A reload replaces the list and takes the new total as row count. The scroll comes first, so
  // the table is back at the top when the rows are exchanged.
  if (reload) {
    if (table) table->scrollToTop(false);
    optionItems_.clear();
    if (table) table->setMaxRowCount(total);
    for (size_t i = 0; i < rows.size(); ++i) optionItems_[i] = rows[i];
    return;
  }
  // A further page takes the total only while the table has no row count yet. Its rows go under
  // begin + i: a begin of 40 with 20 rows fills 40 to 59 and overwrites what was there.
  if (table && table->maxRowCount() == 0) table->setMaxRowCount(total);
  for (size_t i = 0; i < rows.size(); ++i) optionItems_[uint64_t(pos) + i] = rows[i];
}

void YRKOptionListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  auto it = optionItems_.find(cell.rowIndexForData());
  // The row count is the list's total, so the table can ask for rows whose page has not arrived;
  // those cells keep what the base call gave them.
  if (it == optionItems_.end() || !it->second) return;
  if (cell.idxCol() == 0) {
    // The option's name is the plain label; the security labels stay empty.
    cell.setStockNameText("");
    cell.setStockCode("");
  }
  if (listStyle()) listStyle()->fillMatrixCellForOptionListItem(cell, it->second.get());
}

void YRKOptionListViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  // The clamp keeps a negative index from turning into a huge unsigned key; the next line then
  // rejects the negative index itself.
  auto it = optionItems_.find(uint64_t(std::max<int64_t>(0, rowIndex)));
  if (rowIndex < 0 || it == optionItems_.end() || !it->second) return;
  std::vector<std::shared_ptr<YRKStockListItem>> rows;
  // The chart page takes quote rows, so each loaded option is copied into one with its code, name,
  // type, prices and decimals. Passing the loaded list along with the chosen code gives that page
  // the neighbouring options too; rows not loaded yet are absent.
  for (const auto& [key, option] : optionItems_) {
    if (!option) continue;
    auto row = std::make_shared<YRKStockListItem>();
    row->setCode(option->code());
    row->setName(option->name());
    row->setType(option->type());
    row->setNewprice(option->newprice());
    row->setLastclose(option->lastclose());
    row->setDecimal(option->bit());
    rows.push_back(std::move(row));
  }
  if (auto container = YRKTrendManager::trendForMinuteFrom(1))
    container->resetWithStockListCurrentCode(rows, it->second->code());
}

// Built from fixed values and not from underlyingRow_, so the header can be pressed before the
// underlying's quote has arrived. The list passed on holds this single security.
void YRKOptionListViewController::handleTopPanelPressed() {
  auto underlying = std::make_shared<YRKStockListItem>();
  underlying->setName("50ETF");
  underlying->setCode(optionCode_);
  underlying->setType(10);
  if (auto container = YRKTrendManager::trendForMinuteFrom(1))
    container->resetWithStockListCurrentCode({underlying}, optionCode_);
}

}  // namespace yrk
