/*
 * Ranks the plates of one kind in a nine-column table whose cells are drawn here. setPlateType
 * picks the list and sort field, refreshStockList turns them into a paged request, and the reply
 * is filed in the base's row map. Drawing reads that map by row index and asks for a fetch where a
 * row is missing. A header tap changes the sort state and goes back through refreshStockList,
 * while a row tap leaves for the plate's members. The tile images are held by the page and must
 * exist before cells are drawn.
 */
#include "YRKStockPlateListViewController.h"

#include <optional>

#include "CMMatrixCellView+Kinds.h"
#include "Foundation/Text.h"
#include "MRDPackageData2990.h"
#include "UIImage+Util.h"
#include "UIKit/Screen.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace YRKStockPlateListViewController_detail {

namespace S = YRKStockListItemTools;
namespace P = YRKStockPlateItemTool;
namespace Plate = CMMatrixCellView_PlateCell;

constexpr double kTileInset = 5;  // the tile's top inset in its cell

struct Column {
  const char* title;
  int32_t sortField;
};
// The order is fixed by position: matrixTableDidRenderContentCell picks what to draw by column
// index, and loadUIData widens index 2. Moving an entry means changing both. The number is the
// sort field that a header tap puts into the request.
constexpr Column kColumns[] = {{"板块", 0},   {"涨幅%", 1},    {"领涨股", 0},     {"涨速%", 25},   {"换手率%", 21},
                               {"量比", 20},  {"涨跌家数", 39}, {"5日涨幅%", 5}, {"主力净额", 17}};

// "up/flat/down" with each number in its colour; the slashes keep the label's own colour.
gfx::AttributedString memberCounts(const YRKStockPlateItem& item) {
  gfx::AttributedString text;
  const auto part = [&text](const std::string& s, std::optional<uint64_t> colorID) {
    gfx::TextAttributes a;
    if (colorID) a.foregroundColor = matrixThemeColor(*colorID);
    text.append(gfx::AttributedString(s, a));
  };
  part(std::to_string(item.upJ()), 404);
  part("/", std::nullopt);
  part(std::to_string(item.pingJ()), 412);
  part("/", std::nullopt);
  part(std::to_string(item.downJ()), 407);
  return text;
}

}  // namespace YRKStockPlateListViewController_detail

using namespace YRKStockPlateListViewController_detail;

// setPlateType has to come after this call, which would otherwise overwrite its list type and sort
// field. Until then the page stands at the list type of kind 0. The tile images are made here so
// that the first cells drawn find them.
void YRKStockPlateListViewController::initExtendedData() {
  YRKPlateListPageBase::initExtendedData();
  setTitle("沪深市场");
  setSortField(1);
  setCurrentListType(105);
  setFieldType(kPlateFieldType);
  setHasDropDownView(false);
  makeCellImages();
}

void YRKStockPlateListViewController::makeCellImages() {
  cellUpImage_ = UIImage_Util::imageWithColor(matrixThemeColor(351));
  cellDownImage_ = UIImage_Util::imageWithColor(matrixThemeColor(352));
  cellPingImage_ = UIImage_Util::imageWithColor(matrixThemeColor(385));
}

void YRKStockPlateListViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  // The images are renewed before the base handles the change, so any redraw it starts already
  // gets tiles in the new theme's colours.
  makeCellImages();
  YRKPlateListPageBase::vcMsgThemeChange(notification);
}

// The kind is stored even when the switch does not know it; the list type then stays and the first
// cell reads just "板块". The list type and sort field take effect in the next request that
// refreshStockList builds.
void YRKStockPlateListViewController::setPlateType(int32_t kind, int32_t sortField) {
  plateType_ = kind;
  std::string word;
  switch (kind) {
    case 0: setCurrentListType(105); word = "热点"; break;
    case 1: setCurrentListType(113); word = "行业"; break;
    case 2: setCurrentListType(114); word = "概念"; break;
    default: break;
  }
  setFirstCellText(fnd::format("%@板块", word));
  setSortField(sortField);
}

void YRKStockPlateListViewController::loadUIData() {
  // The leading stock's tile holds three texts, so its column gets three eighths of the screen
  // width: 140.625 points on a screen 375 wide. The other columns keep the width they have by
  // default.
  const double leaderWidth = 0.375 * ui::Screen::main().bounds().size.width;
  buildStockListColumnWithCount(int64_t(std::size(kColumns)), [leaderWidth](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(kColumns[i].title);
    item.setSortField(kColumns[i].sortField);
    if (i == 2) item.setColumnWidth(leaderWidth);
  });
  YRKPlateListPageBase::loadUIData();
  // The columns are built before the base call and counted into the table after it. The test
  // covers a table that does not exist.
  if (stockList()) stockList()->setColumnCount(double(columnItems().size()));
}

void YRKStockPlateListViewController::refreshStockList(bool reload) {
  const int64_t pos = requestPos(reload);
  const int64_t count = requestCount(reload);
  // The field mask is passed in 32 bits because 1315896 does not fit in 16. The begin is clamped
  // before the cast: 40000 becomes 32767, where a plain cast to 16 bits would give -25536.
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestExtendStockListInfo(
      currentListType(), int32_t(fieldType()), int8_t(sortField() & 0xFF), int8_t(sortDirection()),
      int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX)), int16_t(count), {}, 1, 0, true);
  auto weak = weakPage<YRKStockPlateListViewController>();
  realService()->requestMarketCommonRequestWithReqData(request, [weak, reload, pos](const fnd::Value& data,
                                                                                   const DLErrorPtr& error) {
    auto self = weak.lock();
    if (!self) return;
    self->endRefreshAnimation();
    const auto reply = data.objectAs<MRDPackageData2955>();
    if (error || !reply) return;
    // The zeros file the rows from key 0 with no extra row, since no plate row stands on top here
    // as it does on the single-plate pages.
    self->fileListRows(reply->rows(), reply->total(), reload, pos, 0, 0);
    self->refreshListIfNeed();
  });
}

void YRKStockPlateListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  // Calls the stock list base directly and passes over YRKPlateListPageBase, as the columns are
  // filled by the switch below.
  YRKStockListBaseViewController::matrixTableDidRenderContentCell(table, cell);
  std::shared_ptr<YRKStockPlateItem> item;
  if (auto it = stockListItems().find(cell.rowIndexForData()); it != stockListItems().end())
    item = std::dynamic_pointer_cast<YRKStockPlateItem>(it->second);
  // A missing row, a null one and one that is not a YRKStockPlateItem all arrive here. The blank
  // item lets the switch run without null tests while the fetch is pending.
  if (!item) {
    setNeedFetchData();
    item = std::make_shared<YRKStockPlateItem>();
  }
  const YRKStockPlateItem& row = *item;
  const auto label = [&cell](const std::string& text, const YRKListItemColor& color) {
    cell.setLabelText(text);
    cell.setLabelColor(color.color());
  };
  switch (cell.idxCol()) {
    case 0:
      cell.setStockNameText(row.name().empty() ? "--" : S::getStockNameString(row));
      cell.setStockCode(row.code().empty() ? "--" : S::getStockCodeString(row));
      break;
    case 1: label(S::getZFString(row), S::getZFColor(row)); break;
    case 2: {
      // The flat tile goes on first, and the tests at the end of this case replace it. The cell's
      // ordinary label is emptied because the tile has labels of its own.
      Plate::plateBgView(cell)->setImage(cellPingImage_);
      cell.setLabelText("");
      Plate::setPlateTopTitle(cell, row.upName());
      // The leader's name sits inside its tile: a 50-point row would cut the top of a title
      // centred an eighth of the way down.
      if (auto title = Plate::plateTopTitleLabel(cell); title->frame().minY() < kTileInset)
        title->setFrame({{title->frame().minX(), kTileInset}, title->frame().size});
      Plate::setPlateSubTitle1(cell, P::getSubUpNewPrice(row));
      Plate::setPlateSubTitle2(cell, P::getSubUpZf(row));
      // An upZF() of -1 gives the fall tile, 1 gives the rise tile, and 0 keeps the flat one set
      // above.
      if (row.upZF() < 0) Plate::plateBgView(cell)->setImage(cellDownImage_);
      else if (row.upZF() >= 1) Plate::plateBgView(cell)->setImage(cellUpImage_);
      break;
    }
    case 3: label(S::getSpeedUpString(row), S::getSpeedUpColor(row)); break;
    case 4: label(S::getHSString(row), S::getHSColor(row)); break;
    case 5: label(S::getVolRatioString(row), S::getVolRatioColor(row)); break;
    case 6:
      // The slashes are drawn in the label's colour, which a theme change does not reset.
      cell.setLabelColor(matrixThemeColor(206));
      cell.defaultLabel()->setAttributedText(memberCounts(row));
      break;
    case 7: label(S::getZF7DayString(row), S::getZF7DayColor(row)); break;
    case 8: label(S::getJEString(row, 0), S::getJEColor(row, 0)); break;
    default: break;
  }
}

void YRKStockPlateListViewController::handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) {
  if (stockList()) stockList()->scrollToTop(false);
  // The table has already gone to the top at this point, even for an index outside the columns;
  // such an index changes no sort and sends nothing.
  if (columnIndex < 0 || columnIndex >= int64_t(columnItems().size())) return;
  // A column marked as selected wins over the tapped index, which is the fallback. Field and
  // direction must both be set before refreshStockList, which reads them while building the
  // request.
  const auto selected = selectedColumnItem() ? selectedColumnItem() : columnItems()[size_t(columnIndex)];
  setSortField(selected->sortField());
  setSortDirection(selected->sortDirection());
  refreshStockList(true);
}

void YRKStockPlateListViewController::handleStockListRowSelectedWithRowIndex(int64_t rowIndex) {
  // Tested before the cast, which would turn -1 into a huge unsigned key. A tap on a row not yet
  // loaded ends at the next test.
  if (rowIndex < 0) return;
  auto it = stockListItems().find(uint64_t(rowIndex));
  if (it == stockListItems().end() || !it->second) return;
  YRKQuoteMarketFactory::sharedInstance().goToPlateStocksWithPlateCode(it->second->code(), it->second->name());
}

}  // namespace yrk
