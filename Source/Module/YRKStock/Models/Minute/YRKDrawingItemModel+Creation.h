#pragma once
// Creation of the chart kit's records from parsed market replies, and the merges of refreshed
// K-lines and minutes into the lists a chart page already holds. One helper class per record
// class (`<Record>Creation`); every routine is static and keeps no state: its inputs come in as
// arguments and its result is a new record or list, or the caller's own list changed in place.
// Main thread only (the pages call these from their reply handlers).
//
// Replies are taken by pointer; a null reply reads as zeros in every field (a missing 2206 or 2994
// gives zeros in the index or graded-fund fields). Item lists are oldest first.
//
// Prices. Every price integer p becomes the float p x s with s = 0.1f ^ decimal (single
// precision), `decimal` being the static data's. The decimal is clamped to 0...kMaxPriceDecimal
// first, and the clamped value is also the precision the records carry: a damaged static reply
// (a negative decimal, or 100) would otherwise scale prices by 10^100 or give the formatters a
// negative count of decimals. Volumes and counts pass unscaled.
//
// Dates: YYYYMMDD for day, week and month K-lines; packed minute (bits 0-5), hour (6-10) and day
// of month (11-15) for minute-period K-lines; HHMM for time-share minutes; HHMMSS for ticks.
//
// K-line merge (YRKDrawingItemModelCreation::modelWithDataStaticDataKlineArrayKlineTypes), N the
// refreshed bars and H the held list:
//   - H empty: N. N empty: H unchanged.
//   - N ends before H begins (an older page): N then H.
//   - N starts inside H: the held bar dated like N's first and the ones after it take the new
//     prices and volume (date, turnover and open interest stay); bars past H's end are appended.
//     No held bar of that date: H unchanged.
//   - N starts before H and reaches into it: no list (the page fetches a full page again).
//   - N starts after H's last bar: each bar of N in turn, against the list's last bar as it then
//     stands. Dated the same, or in the same period by the new-bar rule (_isNewKline): the last
//     bar takes its date, prices and volume (a week or month going on). Otherwise it is appended.
//     Nothing held is dropped and no new bar is lost, whatever the period; the 1-minute period
//     compares whole minutes (a later minute is a new bar).

#include "YRKDrawingItemModel.h"
#include "YRKDrawingModels.h"
#include "YRKLevel2Queue.h"

#include "Level2IndexItem.h"
#include "YRKBuySellInfoItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace yrk {

// The replies are only pointed to here; their headers stay out of the readers of this one.
class BSPointItem;
class MRDPackageData2204;
class MRDPackageData2206;
class MRDPackageData2311;
class MRDPackageData2316;
class MRDPackageData2915;
class MRDPackageData2917;
class MRDPackageData2918;
class MRDPackageData2919;
class MRDPackageData2920;
class MRDPackageData2922;
class MRDPackageData2923;
class MRDPackageData2924;
class MRDPackageData2928;
class MRDPackageData2933;
class MRDPackageData2939;
class MRDPackageData2940;
class MRDPackageData2941;
class MRDPackageData2942;
class MRDPackageData2944;
class MRDPackageData2958;
class MRDPackageData2965;
class MRDPackageData2994;
class ProductListItem;
class YRKBasicDataBuySellItem;

using YRKDrawingItemList = std::vector<YRKDrawingItemModelPtr>;

// K-line period codes (the K-line page's cycle type).
enum YRKKLinePeriod : int {
  kYRKKLinePeriodMinute1 = 1,
  kYRKKLinePeriodMinute5 = 2,
  kYRKKLinePeriodMinute15 = 3,
  kYRKKLinePeriodMinute30 = 4,
  kYRKKLinePeriodMinute60 = 5,
  kYRKKLinePeriodDay = 7,
  kYRKKLinePeriodWeek = 8,
  kYRKKLinePeriodMonth = 9,
};

// The price scale of a security's decimal.
struct YRKPriceScale {
  static constexpr int kMaxPriceDecimal = 9;
  // `decimal` clamped to 0...kMaxPriceDecimal.
  static int precision(int decimal);
  // 0.1f raised to the clamped decimal.
  static float scale(int decimal);
};

struct YRKDrawingItemModelCreation {
  // One item per bar, in reply order: date = time, the four prices scaled, volume, turnover =
  // amount, holdVolume = holdVol. Empty when the reply holds no bar.
  static YRKDrawingItemList modelWithDataStaticData(const MRDPackageData2944* data, const MRDPackageData2939* staticData);
  // Merges the refreshed bars of `data` into `klineArray` (see the header comment); afterwards
  // `klineArray` is the list to hold. False when the result is no list (`klineArray` then empty):
  // an empty reply over an empty list, or a block that starts before the held list.
  static bool modelWithDataStaticDataKlineArrayKlineTypes(const MRDPackageData2944* data,
                                                         const MRDPackageData2939* staticData,
                                                         YRKDrawingItemList& klineArray, int klineTypes);
  // The same merge of bars already built (`fresh`, oldest first).
  static bool mergeKlinesKlineArrayKlineTypes(YRKDrawingItemList fresh, YRKDrawingItemList& klineArray,
                                              int klineTypes);
  // Whether a refreshed bar dated curDate opens a new bar of period `klineTypes` after the held
  // last bar dated oldLastDate (prevDate: the held bar the day, week and month periods compare
  // with). Minute periods: another day, or another bucket of the period after taking one minute
  // off (a bar is labelled with the closing minute of its bucket). 1 minute: another minute. Day,
  // week, month: another calendar day, Monday-started week, month. Any other code: no.
  static bool _isNewKline(int klineTypes, int32_t prevDate, int32_t oldLastDate, int32_t curDate);
  // Writes the rise/fall ratio values into the newest minutes when there are fewer values than
  // minutes, into the first minutes otherwise.
  static void modelWithZDRatioDataMinuteDatas(const MRDPackageData2965* data, const YRKDrawingItemList& minuteDatas);
};

struct YRKDrawingComplexModelCreation {
  static std::shared_ptr<YRKDrawingComplexModel> modelWithData(const YRKDrawingItemList& items);
  // Open-fund curve: close = value, average = lastValue, scaled by `decimal`.
  static std::shared_ptr<YRKDrawingComplexModel> modelWithOpenFundDataDecimal(const MRDPackageData2311* data, int decimal);
  // Money-fund curve: close = lastValue, scaled by `decimal`.
  static std::shared_ptr<YRKDrawingComplexModel> modelWithMonetaryOpenFundDataDecimal(const MRDPackageData2316* data,
                                                                                     int decimal);
};

struct YRKDrawingMinuteModelCreation {
  // New minute items; `lastModel` is the held minute before the first new one (may be null).
  // A price or average of 0 repeats the previous minute's (the previous close without one); a
  // cumulative volume of 0 keeps the previous total and gives the minute volume 0. Empty when the
  // reply holds no minute.
  static YRKDrawingItemList modelWithDataStaticDataLastModel(const MRDPackageData2942* data,
                                                             const MRDPackageData2939* staticData,
                                                             const YRKDrawingItemModel* lastModel);
  // Merges the reply into the held minutes in place: appended when it starts after the last held
  // minute, else laid over the held minutes from the one of its first time (nothing changes when
  // that minute is not held); new items with no held one are appended.
  static void modelWithDataStaticDataOldDatas(const MRDPackageData2942* data, const MRDPackageData2939* staticData,
                                              YRKDrawingItemList& oldDatas);
  // Copies open, close, high, low, volume and totalVolume; date and average stay.
  static void updateModelNewModel(YRKDrawingItemModel& model, const YRKDrawingItemModel& newModel);
  // The minute chart's model: previous close, the day's high and low, the precision and the merge
  // of the reply into `oldDatas` (null: a fresh list).
  static std::shared_ptr<YRKDrawingMinuteModel> modelWithDataStaticDataDynamicDataOldDatas(
      const MRDPackageData2942* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      YRKDrawingItemList* oldDatas);
};

struct YRKDrawingLevel2ModelCreation {
  // --- K-line studies: the values go into the held K-lines (aligned by date); the model wraps them.
  static std::shared_ptr<YRKDrawingLevel2KLineDDXModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2918* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);
  static std::shared_ptr<YRKDrawingLevel2KLineDDYModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2919* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);
  static std::shared_ptr<YRKDrawingLevel2KLineDDZModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2920* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);
  static std::shared_ptr<YRKDrawingLevel2KLineSUPLModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2928* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);

  // --- Minute studies: values aligned with the newest minutes; null without minutes.
  static std::shared_ptr<YRKDrawingLevel2DDXModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2922* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);
  static std::shared_ptr<YRKDrawingLevel2DifferModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2923* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);
  static std::shared_ptr<YRKDrawingLevel2TotalVolModel> modelWithDataStaticDataDynamicDataKlineArray(
      const MRDPackageData2924* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray);

  // --- B/S points: no dates; the last point goes to the K-line before the end-date K-line (the
  // last K-line for an end date of 0), the ones before it backwards. Null without K-lines or when
  // the end-date K-line is not held.
  static std::shared_ptr<YRKDrawingLevel2KLineBSModel> modelWithDataStaticDataDynamicDataKlineArrayEndDate(
      const MRDPackageData2933* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData,
      const YRKDrawingItemList& klineArray, int32_t endDate);
  static void fillLevel2DataIntoKLineDataDecimal(const BSPointItem& data, YRKDrawingItemModel& kline, float decimal);

  // --- The three alignment walks of the K-line studies; `fill` writes one study point into one
  // K-line.
  using Fill = void (*)(const Level2IndexItem& point, YRKDrawingItemModel& kline);
  // From the first K-line dated `date`: points 0, 1, 2 ... into it and the K-lines after it.
  static void travelLevel2DatasKlineDatasDate(const Level2IndexItem::List& points, const YRKDrawingItemList& klines,
                                              int32_t date, Fill fill);
  // From the last K-line dated `date`: the last point into it, the one before into the K-line
  // before, and so on.
  static void reverseTravelLevel2DatasKlineDatasDate(const Level2IndexItem::List& points,
                                                     const YRKDrawingItemList& klines, int32_t date, Fill fill);
  // From the first K-line and the first point dated `date`: each point into the K-line of its date.
  static void travelIntersectionLevel2DatasKlineDatasDate(const Level2IndexItem::List& points,
                                                          const YRKDrawingItemList& klines, int32_t date, Fill fill);
};

struct YRKDrawingStockPriceInfoModelCreation {
  static std::shared_ptr<YRKDrawingStockPriceInfoModel> modelWithStaticDataDynamicData(
      const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
};

struct YRKDrawingStockDetailModelCreation {
  // The price is the last price, or the previous close when there is none yet.
  static std::shared_ptr<YRKDrawingStockDetailModel> modelWithStaticDataDynamicData(
      const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
  // Fills every field of the stock detail into `model` (the subclasses start from it).
  static void fillStaticDataDynamicData(YRKDrawingStockDetailModel& model, const MRDPackageData2939* staticData,
                                        const MRDPackageData2940* dynamicData);
};

struct YRKDrawingFuturesModelCreation {
  static std::shared_ptr<YRKDrawingFuturesModel> modelWithStaticDataDynamicData(const MRDPackageData2939* staticData,
                                                                                const MRDPackageData2940* dynamicData);
};

struct YRKDrawingIndexDetailModelCreation {
  // `data` may be null (its fields then read 0); the price has no fallback.
  static std::shared_ptr<YRKDrawingIndexDetailModel> modelWithDataStaticDataDynamicData(
      const MRDPackageData2206* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
};

struct YRKDrawingGradingFundDetailModelCreation {
  // `data` may be null; the price has no fallback (the market values still use it).
  static std::shared_ptr<YRKDrawingGradingFundDetailModel> modelWithDataStaticDataDynamicData(
      const MRDPackageData2994* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
};

struct YRKDrawingPanModelCreation {
  static constexpr size_t kMaxLevelsPerSide = 10;
  // 2k levels: k asks from the farthest to level one, then k bids from level one outward (a null
  // entry is an empty level). Labelled "卖十" ... "卖一", "买一" ... "买十". Only the ten levels
  // nearest the price of each side are kept: the labels go no further.
  static std::vector<std::shared_ptr<YRKDrawingPanModel>> modelWithDataStaticDataDynamicData(
      const YRKBuySellInfoList& data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
  // The pushed levels, alternating ask and bid from level one: asks from the farthest down, then
  // bids from level one up.
  static std::vector<std::shared_ptr<YRKDrawingPanModel>> modelWithPushDataStaticDataDynamicData(
      const YRKBuySellInfoList& pushData, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
  // The twenty levels of the time-share page: asks ten to six of the Level-2 book, the five-level
  // book (five asks and five bids), then bids six to ten of the Level-2 book; empty levels where
  // a reply is missing or short.
  static YRKBuySellInfoList orderBookLevels(const MRDPackageData2204* fiveLevels, const MRDPackageData2915* level2Book);
};

struct YRKDrawingMingModelCreation {
  static std::vector<std::shared_ptr<YRKDrawingMingModel>> modelWithDataStaticDataDynamicData(
      const MRDPackageData2941* data, const MRDPackageData2939* staticData, const MRDPackageData2940* dynamicData);
  // One tick from two successive quote pushes: the volume between them; a buy when the volume at
  // the bid did not change.
  static std::shared_ptr<YRKDrawingMingModel> modelWithProductDataLastDataStaticData(const ProductListItem& data,
                                                                                   const ProductListItem& lastData,
                                                                                   const MRDPackageData2939* staticData);
};

struct YRKDrawingMinuteFloatPanelModelCreation {
  static std::shared_ptr<YRKDrawingMinuteFloatPanelModel> modelWithDataLastClosePrecision(
      const YRKDrawingItemModel& data, float lastClose, int precision);
};

struct YRKDrawingKLineFloatPanelModelCreation {
  static std::shared_ptr<YRKDrawingKLineFloatPanelModel> modelWithDataLastClosePrecisionCirculationDate(
      const YRKDrawingItemModelPtr& data, float lastClose, int precision, int64_t circulation, std::string date);
};

struct YRKEXRightsModelCreation {
  // One event per factor, in reply order, without those dated after `curDate` (0: keep all).
  static std::vector<std::shared_ptr<YRKEXRightsModel>> modelWithDataStaticDataCurDate(
      const MRDPackageData2958* data, const MRDPackageData2939* staticData, int32_t curDate);
};

struct YRKLevel2QueueCreation {
  // `buyInfo` and `sellInfo`: bid and ask level one of the five-level book (may be null).
  static std::shared_ptr<YRKLevel2Queue> modelWithDataBuyInfoSellInfoStaticData(
      const MRDPackageData2917* data, const YRKBasicDataBuySellItem* buyInfo, const YRKBasicDataBuySellItem* sellInfo,
      const MRDPackageData2939* staticData);
};

}  // namespace yrk
