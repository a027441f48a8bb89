/*
 * Lists the members of one plate by capital flow, with the plate's own row kept above them. The
 * opener hands in the plate item and, if it likes, a period; loadUIData turns that period into
 * sort field, figures and column title before requests are built from them. refreshStockList sends
 * the member request and, with plateReq_ set, a separate one for the plate row. Their replies are
 * independent, so each of them puts the plate row in place and redraws by itself.
 */
#include "YRKSingleSVPlateViewController.h"

#include "MRDPackageData2955.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace L = YRKMarketDataInterfaceList;

void YRKSingleSVPlateViewController::initExtendedData() {
  YRKPlateListPageBase::initExtendedData();
  setFieldType(kCapitalFieldType);
  setHasDropDownView(true);
  setDropDownViewTitles(capitalPeriodTitles());
  // This is the starting sort field; loadUIData replaces it when titleIndex_ names a period, and
  // an index outside the titles leaves it in force.
  setSortField(17);
  setupListStyleWithFieldType(kCapitalFieldType);
}

void YRKSingleSVPlateViewController::loadUIData() {
  YRKPlateListPageBase::loadUIData();
  const auto& titles = capitalPeriodTitles();
  if (titleIndex_ >= 0 && titleIndex_ < int64_t(titles.size())) {
    // The opener's period: its sort field, figures and title (the appearance fetches).
    setSortField(sortFieldForPeriod(titleIndex_));
    if (auto style = list8Style()) style->setJeDayType(jeDayTypeForPeriod(titleIndex_));
    if (auto first = firstColumn()) first->setColumnTitle(titles[size_t(titleIndex_)]);
  }
}

void YRKSingleSVPlateViewController::viewWillAppear(bool animated) {
  YRKPlateListPageBase::viewWillAppear(animated);
  // Set again on each appearance, after the base has run, so the drop-down is hidden whenever the
  // page comes back.
  setDropDownViewHidden(true);
}

// Without a plate item the map is left alone, so no empty entry is made under key 0.
void YRKSingleSVPlateViewController::putPlateRow() {
  if (plateItem_) mutableStockListItems()[0] = plateItem_;
}

void YRKSingleSVPlateViewController::refreshStockList(bool reload) {
  if (!plateItem_) return;
  // One copy of the code serves both requests, so they name the same plate although a reply may
  // replace plateItem_.
  const std::string code = plateItem_->code();
  const int64_t pos = requestPos(reload);
  const int64_t count = requestCount(reload);
  const uint16_t mask = uint16_t(fieldType() & 0xFFFF);
  const int8_t field = int8_t(sortField() & 0xFF);
  const int8_t direction = int8_t(sortDirection());
  auto weak = weakPage<YRKSingleSVPlateViewController>();
  realService()->requestMarketCommonRequestWithReqData(
      L::makeRequestStockListInfo(L::kListPlateMembers, mask, field, direction,
                                  int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX)), int16_t(count), {code}, 1, 0, true),
      [weak, reload, pos](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        // Ends the animation before the error test, so a failed reload does not leave it running.
        self->endRefreshAnimation();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        self->fileListRows(reply->rows(), reply->total(), reload, pos, 1, 1);
        // Must follow fileListRows, so that key 0 holds the plate row whatever the filing did to
        // the map.
        self->putPlateRow();
        self->refreshListIfNeed();
      });
  if (!plateReq_) return;
  realService()->requestMarketCommonRequestWithReqData(
      L::makeRequestStockListInfo(L::kListSelfStocks, mask, field, direction, 0, 1, {code}, 1, 0, true),
      [weak](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        if (!self) return;
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (error || !reply) return;
        const auto rows = reply->rows();
        if (rows.empty() || !rows.front()) return;
        // The new item also supplies the code for the next refresh. An empty reply or a null first
        // row has returned above, which keeps the item the page already had.
        self->plateItem_ = rows.front();
        self->putPlateRow();
        self->refreshListIfNeed();
      });
}

void YRKSingleSVPlateViewController::handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) {
  choosePeriod(index, text, titleIndex_);
}

void YRKSingleSVPlateViewController::handleStockListHeaderPressedWithColumnIndex(int64_t columnIndex) {
  capitalHeaderPressed(columnIndex, titleIndex_);
}

void YRKSingleSVPlateViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  renderPlateMemberCell(table, cell, plateItem_);
}

}  // namespace yrk
