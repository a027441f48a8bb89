// The Level-2 studies merged into the held K-lines and minutes.
#include "YRKDrawingItemModel+Creation.h"

#include "BSPointItem.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2933.h"
#include "NumberFormat.h"
#include "YRKModelCreationSupport.h"

#include <algorithm>
#include <cmath>

namespace yrk {

namespace level2_model_creation_detail {

// The K-line walk of a study: which of the three alignments applies, from which date.
template <class Model>
std::shared_ptr<Model> klineStudy(const MRDNormalDataResult1* data, const YRKDrawingItemList& klines,
                                  YRKDrawingLevel2ModelCreation::Fill fill) {
  // Filling works through the K-line pointers, so values land in the caller's own K-line items.
  // The model gets the list before the early returns, so even a study with no usable points gives
  // back a model that carries the K-lines.
  auto model = std::make_shared<Model>();
  model->setItems(klines);
  // Every study reply is decoded by the same pointsOf; a null reply becomes an empty list and
  // takes the same exit as an empty one.
  const Level2IndexItem::List points = data ? MRDPackageData2922::pointsOf(data->resultData()) : Level2IndexItem::List{};
  if (points.empty() || klines.empty()) return model;
  // The first and last entries stand for the date range, so both lists have to be in ascending
  // date order. The check above must come first, as front() and back() need a non-empty list.
  const int32_t studyFirst = points.front()->date(), studyLast = points.back()->date();
  const int32_t klineFirst = klines.front()->date(), klineLast = klines.back()->date();
  // A study that reaches past the K-lines at both ends fills nothing: with K-lines dated 3 to 8
  // and points dated 1 to 10, the K-lines come back as they were.
  if (studyFirst < klineFirst && klineLast < studyLast) return model;
  if (studyFirst < klineFirst && klineFirst <= studyLast)
    YRKDrawingLevel2ModelCreation::travelIntersectionLevel2DatasKlineDatasDate(points, klines, klineFirst, fill);
  else if (int64_t{studyFirst} - klineFirst > int64_t{klineLast} - studyLast)
    YRKDrawingLevel2ModelCreation::reverseTravelLevel2DatasKlineDatasDate(points, klines, studyLast, fill);
  else
    YRKDrawingLevel2ModelCreation::travelLevel2DatasKlineDatasDate(points, klines, studyFirst, fill);
  return model;
}

// The product is worked in double and narrowed once at the end: 1234 becomes 1.234.
float thousandths(int32_t v) { return static_cast<float>(v * 0.001); }

void fillDDX(const Level2IndexItem& p, YRKDrawingItemModel& k) { k.setDDX(thousandths(p.val1())); }
void fillDDY(const Level2IndexItem& p, YRKDrawingItemModel& k) { k.setDDY(thousandths(p.val1())); }
// The only K-line fill that uses both values of a point: the first is scaled to thousandths, the
// second is taken unscaled as the width.
void fillDDZ(const Level2IndexItem& p, YRKDrawingItemModel& k) {
  k.setDDZ(thousandths(p.val1()));
  k.setDDZWidth(static_cast<float>(p.val2()));
}
// Shifts the value before scaling to hundredths, so -5000 gives 0, 0 gives 50 and 5000 gives 100.
// Widening to 64 bits first keeps the addition from overflowing near the top of the 32-bit range.
void fillSUPL(const Level2IndexItem& p, YRKDrawingItemModel& k) {
  k.setSUPL(static_cast<float>((int64_t{p.val1()} + 5000) * 0.01));
}

// The minute walk: study value i into minute i + max(a - b, 0).
template <class Model, class Fill>
std::shared_ptr<Model> minuteStudy(const MRDNormalDataResult1* data, const YRKDrawingItemList& minutes, Fill fill) {
  // No minutes gives null here, whereas klineStudy returns a model for an empty list; callers have
  // to allow for both.
  if (minutes.empty()) return nullptr;
  auto model = std::make_shared<Model>();
  model->setItems(minutes);
  const Level2IndexItem::List points = data ? MRDPackageData2922::pointsOf(data->resultData()) : Level2IndexItem::List{};
  const size_t a = minutes.size(), b = points.size();
  // A shorter study is aligned to the end of the minutes: with 240 minutes and 200 points the
  // offset is 40, so point 0 goes to minute 40 and point 199 to minute 239. A longer study starts
  // at minute 0 and its surplus points at the end are dropped. With no points the offset equals
  // the minute count and the fill gets a count of 0.
  const size_t offset = a > b ? a - b : 0;
  fill(points, minutes, offset, std::min(a, b));
  return model;
}

}  // namespace level2_model_creation_detail

// --- The walks

void YRKDrawingLevel2ModelCreation::travelLevel2DatasKlineDatasDate(const Level2IndexItem::List& points,
                                                                    const YRKDrawingItemList& klines, int32_t date,
                                                                    Fill fill) {
  // Dates are compared only to find the start; from there points and K-lines are paired by
  // position, so both lists must hold the same run of dates from that day on. If the date is not
  // found, k equals the list size and nothing is filled.
  const auto start = std::find_if(klines.begin(), klines.end(), [&](const auto& k) { return k->date() == date; });
  size_t k = size_t(start - klines.begin());
  for (size_t i = 0; i < points.size() && k < klines.size(); ++i, ++k) fill(*points[i], *klines[k]);
}

void YRKDrawingLevel2ModelCreation::reverseTravelLevel2DatasKlineDatasDate(const Level2IndexItem::List& points,
                                                                           const YRKDrawingItemList& klines,
                                                                           int32_t date, Fill fill) {
  // Signed indexes let both loops run down past 0. The date passed in is that of the last point,
  // which is paired with the K-line found here, and earlier points follow by position. A date that
  // no K-line has leaves k at -1 and fills nothing.
  ptrdiff_t k = ptrdiff_t(klines.size()) - 1;
  while (k >= 0 && klines[size_t(k)]->date() != date) --k;
  for (ptrdiff_t i = ptrdiff_t(points.size()) - 1; i >= 0 && k >= 0; --i, --k) fill(*points[size_t(i)], *klines[size_t(k)]);
}

void YRKDrawingLevel2ModelCreation::travelIntersectionLevel2DatasKlineDatasDate(const Level2IndexItem::List& points,
                                                                                const YRKDrawingItemList& klines,
                                                                                int32_t date, Fill fill) {
  size_t k = 0;
  while (k < klines.size() && klines[k]->date() != date) ++k;
  if (k == klines.size()) return;
  size_t i = 0;
  while (i < points.size() && points[i]->date() != date) ++i;
  // If no point carries the starting date, i is already at the end and nothing is filled.
  for (; i < points.size(); ++i) {
    const int32_t pointDate = points[i]->date();
    // While the dates run in step, both indexes advance and no search is needed.
    if (k < klines.size() && klines[k]->date() == pointDate) {
      fill(*points[i], *klines[k]);
      ++k;
      continue;
    }
    // The search goes forward from k only, which relies on ascending dates in both lists.
    size_t f = k;
    while (f < klines.size() && klines[f]->date() != pointDate) ++f;
    if (f == klines.size()) return;
    fill(*points[i], *klines[f]);
    // k stays on the K-line just filled, so the next point misses the direct match and searches on
    // from here. A second point with the same date would overwrite this K-line.
    k = f;
  }
}

// --- K-line studies

std::shared_ptr<YRKDrawingLevel2KLineDDXModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2918* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  // The overloads are told apart by the type of the reply pointer alone, so a missing reply has to
  // be passed as a typed null; a bare nullptr would be ambiguous. The static and dynamic replies
  // are not used by these studies.
  return klineStudy<YRKDrawingLevel2KLineDDXModel>(data, klineArray, &fillDDX);
}

std::shared_ptr<YRKDrawingLevel2KLineDDYModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2919* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  return klineStudy<YRKDrawingLevel2KLineDDYModel>(data, klineArray, &fillDDY);
}

std::shared_ptr<YRKDrawingLevel2KLineDDZModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2920* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  return klineStudy<YRKDrawingLevel2KLineDDZModel>(data, klineArray, &fillDDZ);
}

std::shared_ptr<YRKDrawingLevel2KLineSUPLModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2928* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  return klineStudy<YRKDrawingLevel2KLineSUPLModel>(data, klineArray, &fillSUPL);
}

// --- Minute studies

std::shared_ptr<YRKDrawingLevel2DDXModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2922* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  return minuteStudy<YRKDrawingLevel2DDXModel>(
      data, klineArray, [](const Level2IndexItem::List& points, const YRKDrawingItemList& minutes, size_t offset, size_t n) {
        // The series is cumulative: each minute's DDX is its step from the minute before.
        float running = offset >= 1 ? minutes[offset - 1]->DDXSum() : 0.0f;
        // When earlier minutes have no point, the first step is measured from the sum held by the
        // minute just before the offset, otherwise from 0. Values 500, 800, 600 at offset 0 give
        // sums 0.5, 0.8, 0.6 and steps of about 0.5, 0.3, -0.2.
        for (size_t i = 0; i < n; ++i) {
          YRKDrawingItemModel& minute = *minutes[i + offset];
          minute.setDDXSum(thousandths(points[i]->val1()));
          minute.setDDX(minute.DDXSum() - running);
          running = minute.DDXSum();
        }
      });
}

std::shared_ptr<YRKDrawingLevel2DifferModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2923* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  return minuteStudy<YRKDrawingLevel2DifferModel>(
      data, klineArray, [](const Level2IndexItem::List& points, const YRKDrawingItemList& minutes, size_t offset, size_t n) {
        for (size_t i = 0; i < n; ++i) minutes[i + offset]->setMinDiffer(thousandths(points[i]->val1()));
      });
}

std::shared_ptr<YRKDrawingLevel2TotalVolModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
    const MRDPackageData2924* data, const MRDPackageData2939*, const MRDPackageData2940*, const YRKDrawingItemList& klineArray) {
  using namespace level2_model_creation_detail;
  return minuteStudy<YRKDrawingLevel2TotalVolModel>(
      data, klineArray, [](const Level2IndexItem::List& points, const YRKDrawingItemList& minutes, size_t offset, size_t n) {
        // Both values are stored as they come, without the scaling to thousandths used by the
        // other minute studies.
        for (size_t i = 0; i < n; ++i) {
          minutes[i + offset]->setTotalBuyVol(points[i]->val1());
          minutes[i + offset]->setTotalSellVol(points[i]->val2());
        }
      });
}

// --- B/S points

std::shared_ptr<YRKDrawingLevel2KLineBSModel> YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArrayEndDate(
    const MRDPackageData2933* data, const MRDPackageData2939* staticData, const MRDPackageData2940*,
    const YRKDrawingItemList& klineArray, int32_t endDate) {
  // Null is returned for an empty list and also for an end date that no K-line has.
  if (klineArray.empty()) return nullptr;
  ptrdiff_t k = ptrdiff_t(klineArray.size()) - 1;
  // An end date of 0 means none, and the last point then belongs to the last K-line.
  if (endDate != 0) {
    while (k >= 0 && klineArray[size_t(k)]->date() != endDate) --k;
    if (k < 0) return nullptr;
    --k;  // the reply ends just before the end date
  }
  const float decimal = static_cast<float>(model_creation_detail::decimalOf(staticData));
  if (data) {
    const auto& points = data->points();
    for (ptrdiff_t i = ptrdiff_t(points.size()) - 1; i >= 0 && k >= 0; --i, --k)
      fillLevel2DataIntoKLineDataDecimal(points[size_t(i)], *klineArray[size_t(k)], decimal);
  }
  auto model = std::make_shared<YRKDrawingLevel2KLineBSModel>();
  // The model gets the whole list, including K-lines from the end date on and those older than the
  // reply.
  model->setItems(klineArray);
  return model;
}

void YRKDrawingLevel2ModelCreation::fillLevel2DataIntoKLineDataDecimal(const BSPointItem& data, YRKDrawingItemModel& kline,
                                                                      float decimal) {
  // The decimal arrives as a float, so it is rounded to an integer and clamped again before it
  // sets both the scale and the number of digits printed.
  const int precision = YRKPriceScale::precision(static_cast<int>(std::lround(decimal)));
  const float s = YRKPriceScale::scale(precision);
  const auto price = [&](int32_t v) {
    return NumberFormat::format_stringWithFloatValuePrecision(model_creation_detail::scaled(v, s), precision);
  };
  // The tag packs three independent flags. Tag 5, for instance, sets bits 1 and 4: holding, on a B
  // point, with the short line down.
  const bool holding = (data.tag() & 1) != 0;
  const bool shortUp = (data.tag() & 2) != 0;
  const bool point = (data.tag() & 4) != 0;
  // Bit 4 chooses between the signal itself and the lasting state: tags 5, 1, 4 and 0 give B点, 持股,
  // S点 and 持币.
  const std::string state = holding ? (point ? "B点" : "持股") : (point ? "S点" : "持币");
  // The line shown is the price that would turn the present state: the sell threshold while
  // holding, the buy threshold otherwise. The short line below follows the same pattern with its
  // own pair of prices.
  const std::string bsLine = holding ? "明收 < " + price(data.udd()) + " , 出现S点" : "明收 > " + price(data.upp()) + ", 出现B点";
  const std::string direction = shortUp ? "向上" : "向下";
  const std::string shortLine = shortUp ? "明收 < " + price(data.ls()) + ", 卖出机会" : "明收 > " + price(data.hs()) + ", 买入机会";
  // The energy level is in hundredths and is printed with two digits whatever the price precision:
  // 123 reads 1.23.
  const std::string energy =
      "能量级别: " + NumberFormat::format_stringWithFloatValuePrecision(static_cast<float>(data.d3() * 0.01), 2) + " 级";
  kline.setBSString("BS点: " + state + "," + bsLine + "\n 短线: " + direction + "," + shortLine + "\n " + energy);
  kline.setP1(holding);
  kline.setS1(shortUp);
  kline.setBS(point);
}

}  // namespace yrk
