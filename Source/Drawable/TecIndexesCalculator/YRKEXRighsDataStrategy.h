#pragma once
// YRKEXRighsDataStrategy: ex-rights price adjustment during the pass, and the marks of the
// ex-rights events under the candles.
//
// Each event (YRKEXRightsModel, ascending by date) adjusts a price p to constant + ratio x p.
// Modes (`type`): 0 forward-adjusted, 1 backward-adjusted, 2 unadjusted.
// - resetNearEXIndexWithDate(d) (sent instead of a begin message, with the first item's date in
//   mode 0 and the last item's otherwise): mode 0 the first event dated >= d, else the last dated
//   <= d; -1 without one. Sets beginIndex and rangeStartIndex.
// - Step: the item's enableEXRights goes off; in mode 2 or without a start event the item stays
//   raw. Otherwise the event of EXRightsWithModel adjusts exOpen/exClose/exHigh/exLow and
//   exVolume (volume / ratio, truncated; unchanged for |ratio| < 1e-7) and enableEXRights goes on.
//   Mode 0: an item before the event at beginIndex takes it; otherwise the first later event
//   dated >= the item (beginIndex moves there), none -> unchanged. Mode 1: an item on or after
//   the event at beginIndex takes it; otherwise the nearest earlier event dated <= the item,
//   none -> unchanged.
// - Marks (extend datas): a triangle under each visible item that carries an event (mode 0 also
//   an event strictly between the item and the next visible one), pointing left (forward),
//   right (backward) or up (unadjusted), in colorForExRigths.

#include <memory>
#include <vector>

#include "YRKDrawingModels.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKEXRighsDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  const std::vector<std::shared_ptr<YRKEXRightsModel>>& EXRightsData() const { return EXRightsData_; }
  void setEXRightsData(std::vector<std::shared_ptr<YRKEXRightsModel>> data) {
    EXRightsData_ = std::move(data);
    copyEvents();
  }
  int type() const { return type_; }
  void setType(int type) { type_ = type; }
  int beginIndex() const { return beginIndex_; }
  int rangeStartIndex() const { return rangeStartIndex_; }

  void resetNearEXIndexWithDate(int32_t date);
  // The (ratio, constant) for the item in the given mode.
  struct Adjustment {
    float ratio = 1;
    float constant = 0;
  };
  Adjustment EXRightsWithModel(const YRKDrawingItemModel& model, int type);

  void travelerBeginAtIndex(int64_t) override {}
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  // The steps of a run at once: the adjustments of its items looked up by date (the lookup of
  // an item falling where the one before it did is a comparison), then the adjusted prices of
  // the run in loops over its columns. Reads the run's raw columns, not its bar arrays (which
  // are laid out after this step).
  void travelerWithRun(const YRKTravelRun& run) override;
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  bool carriesEvent(int32_t date, const int32_t* nextDate) const;
  // The events' dates and adjustments as plain arrays, for the run form.
  void copyEvents();
  // EXRightsWithModel by date over the plain arrays.
  Adjustment adjustmentForDate(int32_t date);

  std::vector<int32_t> dates_;
  std::vector<Adjustment> adjustments_;
  // Backward mode: the dates [from, to) that take the adjustment `backward_` (the last lookup
  // before the event at beginIndex), valid while `index` is beginIndex.
  struct BackwardSpan {
    int index = -1;
    int64_t from = 0, to = 0;
    Adjustment adjustment;
  } backward_;

  std::vector<std::shared_ptr<YRKEXRightsModel>> EXRightsData_;
  int type_ = 2;
  int beginIndex_ = -1;
  int rangeStartIndex_ = -1;
  std::vector<std::shared_ptr<YRKDrwaingPolygonItem>> marks_;
};

}  // namespace yrk
