/*
 * Shows one plate's quote and its member stocks in a single row map, filled by two requests that
 * travel as one group. refreshStockList numbers the group, and the two item completions file their
 * rows and tick off a shared Done record. The group's closing completion reads that record and
 * either redraws or hands over to groupFailed, which books a resend. The resend checks
 * groupNumber_ and onScreen_ when it fires, so a newer refresh or a hidden page makes it lapse.
 */
#include "YRKSinglePlateListViewController.h"

#include "Foundation/Dispatch.h"
#include "MRDPackageData2955.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockListItem+Tools.h"

namespace yrk {

namespace L = YRKMarketDataInterfaceList;

// The base call comes first because the setters after it replace the base's values. Clearing the
// head row together with the map keeps a plate row from an earlier set-up out of key 0.
void YRKSinglePlateListViewController::initExtendedData() {
  YRKPlateListPageBase::initExtendedData();
  setSortField(1);
  setSortDirection(0);
  setCurrentListType(L::kListBoard);
  setHasDropDownView(false);
  setupListStyleWithFieldType(kFieldType);
  headPlateData_.reset();
  mutableStockListItems().clear();
}

void YRKSinglePlateListViewController::viewWillAppear(bool animated) {
  onScreen_ = true;
  YRKPlateListPageBase::viewWillAppear(animated);
  // Without a custom title the first column gets its name later, from the plate row's completion
  // in refreshStockList.
  if (!customTitle().empty())
    if (auto first = firstColumn()) first->setColumnTitle(customTitle());
}

void YRKSinglePlateListViewController::viewWillDisappear(bool animated) {
  // A resend already booked is not cancelled here; it finds the flag false when it fires and ends.
  onScreen_ = false;
  YRKPlateListPageBase::viewWillDisappear(animated);
}

void YRKSinglePlateListViewController::refreshStockList(bool reload) {
  if (plateCode_.empty()) return;
  // Counted after the empty-code test, so a call that sends nothing does not make a booked resend
  // stale.
  const uint64_t group = ++groupNumber_;
  // Which items of this group came back whole; shared by its three completions.
  struct Done {
    bool plate = false;
    bool members = false;
  };
  auto done = std::make_shared<Done>();
  auto weak = weakPage<YRKSinglePlateListViewController>();
  const uint16_t mask = uint16_t(fieldType() & 0xFFFF);
  const int64_t pos = requestPos(reload);
  const int64_t count = requestCount(reload);
  auto& module = *realService();
  module.addVirudRequestItem(
      L::makeRequestPlateStockInfo(kPlateRowListType, mask, {plateCode_}, 1, kPlateRowTag, true),
      [weak, done](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (!self || error || !reply) return;
        // Marked before the rows are looked at: an empty answer counts as answered and causes no
        // resend, and the old plate row stays.
        done->plate = true;
        const auto rows = reply->rows();
        if (rows.empty() || !rows.front()) return;
        const std::shared_ptr<YRKStockListItem>& plate = rows.front();
        if (self->customTitle().empty()) {
          self->setTitle(plate->name());
          if (auto first = self->firstColumn()) first->setColumnTitle(plate->name());
        }
        self->headPlateData_ = plate;
        self->mutableStockListItems()[0] = plate;
      });
  module.addVirudRequestItem(
      L::makeRequestStockListInfo(L::kListPlateMembers, mask, int8_t(sortField() & 0xFF), int8_t(sortDirection()),
                                  int16_t(std::clamp<int64_t>(pos, 0, INT16_MAX)), int16_t(count), {plateCode_}, 1,
                                  0, true),
      [weak, done, reload, pos](const fnd::Value& data, const DLErrorPtr& error) {
        auto self = weak.lock();
        const auto reply = data.objectAs<MRDPackageData2955>();
        if (!self || error || !reply) return;
        done->members = true;
        self->fileListRows(reply->rows(), reply->total(), reload, pos, 1, 1);
        // The two answers may come in either order, so the plate row is put back under key 0 after
        // the members are filed.
        if (self->headPlateData_) self->mutableStockListItems()[0] = self->headPlateData_;
      });
  module.sendVirudRequestWithCompetition([weak, done, reload, group](const fnd::Value&, const DLErrorPtr&) {
    auto self = weak.lock();
    if (!self) return;
    if (done->plate && done->members) {
      self->resendCount_ = 0;
      self->_refreshIfNeed(reload);
      return;
    }
    self->groupFailed(reload, group);
  });
}

void YRKSinglePlateListViewController::groupFailed(bool reload, uint64_t group) {
  endRefreshAnimation();
  // resendCount_ rises when a resend is booked, even if that resend later lapses. The fifth
  // failure in a row waits 16 seconds and leaves the count at 5; a sixth stops here.
  if (resendCount_ >= kMaxResends) return;
  const double delay = resendDelay(resendCount_++);
  auto weak = weakPage<YRKSinglePlateListViewController>();
  fnd::DispatchQueue::mainQueue().after(delay, [weak, reload, group] {
    auto self = weak.lock();
    // Another group went out meanwhile (a tick, a scroll, a sort), or nobody looks at the page.
    if (!self || self->groupNumber_ != group || !self->onScreen_) return;
    self->refreshStockList(reload);
  });
}

void YRKSinglePlateListViewController::_refreshIfNeed(bool) {
  refreshListIfNeed();
  endRefreshAnimation();
}

void YRKSinglePlateListViewController::matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  renderPlateMemberCell(table, cell, headPlateData_);
}

}  // namespace yrk
