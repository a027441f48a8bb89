/*
 * Fetches a security's summary items and turns them into table rows: text blocks, label/value
 * grids and a closing row that fills the screen. loadData sends the request; a usable answer
 * passes through answered, which replaces dataArray_ and sets responseType_, and the table is then
 * asked to reload. Row count, heights and cells are worked out afresh from dataArray_ on each
 * call, so no cached layout has to be dropped when the list changes. Heights and cells draw on the
 * same text measure and grid row height from the detail namespace. The request callbacks hold the
 * block weakly, so an answer that arrives after its destruction is dropped.
 */
#include "CMBasicSideExtendObject.h"

#include "CMLoadingStatusViews.h"
#include "Graphics/TextLayout.h"
#include "KLineFundamentalSideNewData.h"
#include "MRDWebStockFundamentalSideParse.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKDataSideViewController.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace CMBasicSideExtendObject_detail {

constexpr double kStatusBarHeight = 20;
constexpr double kTitleHeight = 27;
constexpr double kGridRowHeight = 27;

gfx::Color sideBackground() { return gfx::Color::fromRGB(32, 34, 37); }
// On a screen 667 points high this is 667 - 20 - 44 - 30 = 573.
double freeHeight() { return ui::Screen::main().bounds().height() - kStatusBarHeight - 44 - 30; }
double screenWidth() { return ui::Screen::main().bounds().width(); }
// A value that is not a string reads as empty. The item types are compared as strings, so a type
// held as the number 1 would match neither kind of block.
std::string text(const fnd::Value& v) { return v.isString() ? v.stringValue() : std::string(); }

// The text block's height at the label's width (the label is 20 points narrower than the screen;
// measuring at the full width would cut the last line of some texts).
double textHeight(const std::string& t) {
  // The height limit of 1e7 is practically unbounded, so only the width decides where the text
  // wraps.
  return gfx::measureText(t, gfx::Font::systemFont(13), {screenWidth() - 20, 1e7}).height;
}

}  // namespace CMBasicSideExtendObject_detail

namespace BSD = CMBasicSideExtendObject_detail;

// ---- cells ----

CMBasicContentSideCell::CMBasicContentSideCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(BSD::sideBackground());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cellTitleView_ = std::make_shared<CMCellTitleView>(gfx::Rect{0, 0, BSD::screenWidth(), BSD::kTitleHeight});
  contentView()->addSubview(cellTitleView_);
  contentLabel_ = std::make_shared<ui::Label>();
  // Zero means no limit on lines; together with word wrap the label can show the whole text in the
  // height measured for it.
  contentLabel_->setNumberOfLines(0);
  contentLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  contentLabel_->setBackgroundColor(gfx::Color::clear());
  contentLabel_->setTextColor(gfx::Color::white());
  contentLabel_->setFont(gfx::Font::font("Helvetica", 13));
  contentLabel_->setTextAlignment(gfx::TextAlignment::Left);
  contentView()->addSubview(contentLabel_);
}

// The strip takes the title before the number, the reverse of this method's parameters.
void CMBasicContentSideCell::setTitleViewWithTitleNum(const std::string& num, const std::string& title) {
  cellTitleView_->resetImageTitleStrNumStr("digitalBG.png", title, num);
}

CMBasicRectSideCell::CMBasicRectSideCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(BSD::sideBackground());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cellTitleView_ = std::make_shared<CMCellTitleView>(gfx::Rect{0, 0, BSD::screenWidth(), BSD::kTitleHeight});
  contentView()->addSubview(cellTitleView_);
  // The height 108 is only a starting value: tableViewCellForRowAtIndex sets the frame from the
  // row count whenever it fills the cell.
  rectBaseView_ = std::make_shared<CMRectBaseView>(gfx::Rect{0, BSD::kTitleHeight, BSD::screenWidth(), 108});
  rectBaseView_->setBackgroundColor(gfx::Color::clear());
  contentView()->addSubview(rectBaseView_);
}

void CMBasicRectSideCell::setTitleViewWithTitleNum(const std::string& num, const std::string& title) {
  cellTitleView_->resetImageTitleStrNumStr("digitalBG.png", title, num);
}

// The redraw comes after all four settings, so a reused cell does not draw the new rows with the
// counts or widths of the grid it showed before.
void CMBasicRectSideCell::setRectBaseViewWithRows(int32_t rows, int32_t columns, const fnd::Value& rowArray,
                                                  const fnd::Value& widthArray) {
  rectBaseView_->setRowNum(rows);
  rectBaseView_->setColumnNum(columns);
  rectBaseView_->setRowArray(rowArray);
  rectBaseView_->setColumnWidthArray(widthArray);
  rectBaseView_->reDrawContent();
}

// ---- the block ----

std::shared_ptr<CMBasicSideExtendObject> CMBasicSideExtendObject::initWithCode(const std::string& code) {
  // loadBasicSideDataSuccessFailure uses httpDataRequest_ without checking it, so a block that is
  // to be loaded has to be made here and not by a bare make_shared.
  auto block = std::make_shared<CMBasicSideExtendObject>();
  block->httpDataRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  block->dataArray_ = fnd::Value::array();
  block->setCode(code);
  return block;
}

// The code is a two-letter market followed by the number. "SZ300059" gives the path parts "SZ",
// "59" and "300059". Slashes at the end of the base are removed first, so a base with or without
// one gives the same address.
std::string CMBasicSideExtendObject::documentUrl(const std::string& base, const std::string& code,
                                                 const std::string& keyTime) {
  if (code.size() < 3) return {};
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b + "/wap/data/ipad/stock/" + code.substr(0, 2) + "/" + code.substr(code.size() - 2) + "/" + code.substr(2) +
         "/f10/F10_Jbm.json?keytime=" + keyTime;
}

// With a code too short for an address no request is sent, and failure runs before this method
// returns; a caller must be ready for its callback during the call.
void CMBasicSideExtendObject::loadBasicSideDataSuccessFailure(Success success, Failure failure) {
  std::string base = newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_;
  const std::string url = documentUrl(base, code(), DataSideList::keyTimeNow());
  if (url.empty()) {
    responseType_ = 1;
    if (failure) failure("");
    return;
  }
  // The class named here is the one answered casts to, so the two have to change together.
  const fnd::Value request = YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
      url, 0, std::nullopt, "MRDWebStockFundamentalSideParse");
  std::weak_ptr<CMBasicSideExtendObject> weak = sharedAs<CMBasicSideExtendObject>();
  httpDataRequest_->sendRequestCompletionSuccessFailure(
      request, nullptr,
      [weak, success](const fnd::Value& answer) {
        if (auto self = weak.lock()) self->answered(answer, success);
      },
      [weak, failure](const fnd::Value& message) {
        auto self = weak.lock();
        // When the block is gone, the caller's failure callback is not run either.
        if (!self) return;
        self->responseType_ = 1;
        if (failure) failure(BSD::text(message));
      });
}

void CMBasicSideExtendObject::answered(const fnd::Value& answer, const Success& success) {
  auto parsed = answer.objectAs<MRDWebStockFundamentalSideParse>();
  if (!parsed) return;
  const fnd::Value& items = parsed->fundamentalSideArray();
  // Both fields are set before success runs, because the callback from loadData asks for a reload
  // that reads them. An empty list still counts as an answer here: success is called although
  // responseType_ is 1.
  dataArray_ = items.isArray() ? items : fnd::Value::array();
  responseType_ = dataArray_.count() == 0 ? 1 : 0;
  if (success) success(answer);
}

// The code passed in is not stored, so a caller changing the security has to call setCode as well.
void CMBasicSideExtendObject::resetExtendContentWithCode(const std::string&) {
  dataArray_ = fnd::Value::array();
  totalHeight_ = 0;
}

// Both outcomes reload the table: a success brings new rows, and a failure may have to change the
// text of the no-data row.
void CMBasicSideExtendObject::loadData() {
  std::weak_ptr<CMBasicSideExtendObject> weak = sharedAs<CMBasicSideExtendObject>();
  auto reload = [weak] {
    if (auto self = weak.lock()) self->askReload();
  };
  loadBasicSideDataSuccessFailure([reload](const fnd::Value&) { reload(); }, [reload](const std::string&) { reload(); });
}

// Touches the request object only; dataArray_ and the state behind the no-data text stay as they
// are.
void CMBasicSideExtendObject::clearAllData() {
  if (httpDataRequest_) httpDataRequest_->clearAllRequest();
}

void CMBasicSideExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  // This leaves a null value and not an empty array, which is why the row methods test isArray
  // before counting. Until the next answer the block is back to its single no-data row.
  dataArray_ = fnd::Value();
}

int64_t CMBasicSideExtendObject::numberOfRows(int64_t) {
  // The extra row serves two purposes: with four items it is the filler in row 4, and with none it
  // is the no-data row 0.
  return dataArray_.isArray() ? int64_t(dataArray_.count()) + 1 : 1;
}

// Only the first key of an entry is used. {"每股收益": "0.52"} becomes ["每股收益", "0.52"]; a value that
// is not a string becomes an empty cell, and entries that are no dictionary or have no key are
// skipped.
fnd::Value CMBasicSideExtendObject::gridRows(const fnd::Value& title) {
  fnd::Value rows = fnd::Value::array();
  if (!title.isArray()) return rows;
  for (const fnd::Value& entry : title.items()) {
    if (!entry.isDictionary()) continue;
    const auto keys = entry.keys();
    if (keys.empty()) continue;
    const fnd::Value& value = entry.get(keys.front());
    rows.append(fnd::Value::array({keys.front(), value.isString() ? value : fnd::Value(BSD::text(value))}));
  }
  return rows;
}

// A text block adds 27 + 3 to its text height; the label starts at 28, which leaves 2 points below
// it. A grid of four entries takes 4 * 27 + 27 = 135. An item of unknown type gets 0 but keeps its
// row, so the numbers shown on later blocks skip one.
double CMBasicSideExtendObject::blockHeight(size_t index) const {
  auto item = dataArray_.at(index).objectAs<KLineFundamentalSideNewData>();
  if (!item) return 0;
  const std::string type = BSD::text(item->type());
  if (type == "1") return BSD::textHeight(BSD::text(item->title())) + BSD::kTitleHeight + 3;
  if (type == "2") return double(item->title().isArray() ? item->title().count() : 0) * BSD::kGridRowHeight + BSD::kTitleHeight;
  return 0;
}

double CMBasicSideExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  const size_t count = dataArray_.isArray() ? dataArray_.count() : 0;
  if (count == 0) return BSD::freeHeight();
  const size_t row = size_t(std::max<int64_t>(0, indexPath.row));
  if (row < count) return blockHeight(row);
  // The filler: the free height the blocks leave (their total, however often the table asks).
  double total = 0;
  for (size_t i = 0; i < count; ++i) total += blockHeight(i);
  totalHeight_ = total;
  return total >= BSD::freeHeight() ? 0 : BSD::freeHeight() - total;
}

ui::TableViewCellPtr CMBasicSideExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  const double width = table.bounds().width();
  const size_t count = dataArray_.isArray() ? dataArray_.count() : 0;
  if (count == 0) {
    auto cell = table.dequeueReusableCellWithIdentifier("nodatatransactioncell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "nodatatransactioncell");
      cell->setBackgroundColor(gfx::Color::black());
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    // A reused cell already holds its error view; finding it by tag keeps a second one from being
    // stacked on top.
    auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(kErrorViewTag));
    if (!error) {
      error = std::make_shared<ErrorView>(gfx::Rect{0, 0, width, 7});
      error->setTag(kErrorViewTag);
      error->setBackgroundColor(gfx::Color::black());
      cell->contentView()->addSubview(error);
    }
    // Set on every pass, since a reused cell may still carry the other text.
    error->setTipText(responseType_ == 0 ? "暂时无数据!" : "数据请求失败!请刷新");
    return cell;
  }
  const size_t row = size_t(std::max<int64_t>(0, indexPath.row));
  // Null for the filler row and also for an element of another class; both fall through to the
  // plain cell at the end.
  auto item = row < count ? dataArray_.at(row).objectAs<KLineFundamentalSideNewData>() : nullptr;
  const std::string type = item ? BSD::text(item->type()) : std::string();
  if (item && type == "1") {
    auto cell = std::dynamic_pointer_cast<CMBasicContentSideCell>(table.dequeueReusableCellWithIdentifier("contentsidecell"));
    if (!cell) cell = std::make_shared<CMBasicContentSideCell>("contentsidecell");
    cell->setTitleViewWithTitleNum(std::to_string(row + 1), BSD::text(item->keyName()));
    const std::string t = BSD::text(item->title());
    // The width must stay equal to the one textHeight measures with, or the text would wrap
    // differently from the height reserved for it.
    cell->setContentLabelFrame({10, 28, BSD::screenWidth() - 20, BSD::textHeight(t)});
    cell->setContentLabelString(t);
    return cell;
  }
  if (item && type == "2") {
    auto cell = std::dynamic_pointer_cast<CMBasicRectSideCell>(table.dequeueReusableCellWithIdentifier("rectsidecell"));
    if (!cell) cell = std::make_shared<CMBasicRectSideCell>("rectsidecell");
    cell->setTitleViewWithTitleNum(std::to_string(row + 1) + ".", BSD::text(item->keyName()));
    const fnd::Value rows = gridRows(item->title());
    // The grid starts right under the title strip; four rows make it 108 high.
    cell->setRectBaseFrame({0, BSD::kTitleHeight, width, double(rows.count()) * BSD::kGridRowHeight});
    cell->setRectBaseViewWithRows(int32_t(rows.count()), 2, rows, fnd::Value::array({width / 2.5, width * 2 / 3}));
    return cell;
  }
  // The filler, and the rows of items of no known type (no height).
  auto cell = table.dequeueReusableCellWithIdentifier("indefDefaultdatacell");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "indefDefaultdatacell");
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  return cell;
}

}  // namespace yrk
