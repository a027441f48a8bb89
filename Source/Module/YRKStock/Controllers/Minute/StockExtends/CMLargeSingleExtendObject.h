#pragma once
// CMLargeSingleExtendObject: the large-order block of a stock, fund-like security or security of
// type 10 under its minute chart (first tab). Rows of the page's table (row 0 is the chart):
//   1   the advertisement of slot 146 ("adCell"; height adHeight, 0 until an advertisement shows)
//   2   the order split (CMSingleCell, 279): buy and sell volume by extra-large, large, medium and
//       small orders, order counts, the net inflow of the large orders
//   3   the institutional moves (CMOrganizeAmountCell, 25)
//   4+  the latest large trades, newest first (CMOrganizeAmountListCell, 20; the last row shows
//       its bottom line)
//
// What it requests (loadData, and refreshExtendContent with every refresh of the page's chart):
// one group of its own request object: 2940 (tag 0), 2930 (tag 2) and 2931 from position 0,
// count 30 (tag 3), all parsed. A success of the expected class replaces its record, a failure
// empties it, a reply of another class leaves it; when the group has ended the page reloads once.
//
// adHeight is one value for every block: an advertisement of slot 146 that shows sets it, and its
// hiding posts "Ad146HideNotification", on which every living block shrinks its view and reloads.
//
// Texts (setDataWithTotalBuy... of the order-split cell): with V the 2940 volume, each share p
// (1/10000) of 2931 gives "%.0f" of V x p / 10000, "--" when V or p is 0 or a record is missing;
// the small part is V x (1 - the three shares / 10000); the net inflow "%.2f万" of the large and
// extra-large buy shares less the sell shares times the expanded 2940 amount; the totals "共 %@单
// %.1f手/单" with the order count of a side (FormatVolume) and V over it, "共 -- 单   -- 手/单"
// without 2930 or for a count of 0. Trades: "HH:MM", kind 0 "大笔买入", 1 "大笔卖出", 2 "机构吃货",
// else "机构吐货", volume by FromInteger, colour 324 for kinds 0 and 2, else 325.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "CMextendBaseObject.h"
#include "MRDPackageData2930.h"
#include "MRDPackageData2931.h"
#include "MRDPackageData2940.h"
#include "YRKSocketDataRequest.h"

namespace yrk {

class AdvertisementView;

class CMLargeSingleExtendObject : public CMextendBaseObject, public AdvertisementViewDelegate {
  FND_CLASS(CMLargeSingleExtendObject)

 public:
  static constexpr char kAdHideNotification[] = "Ad146HideNotification";
  static constexpr uint64_t kAdSlot = 146;
  static constexpr int64_t kAdViewTag = 11111;
  static constexpr double kSplitHeight = 279;
  static constexpr int16_t kTradeCount = 30;

  static std::shared_ptr<CMLargeSingleExtendObject> initWithCode(const std::string& code);
  ~CMLargeSingleExtendObject() override;

  // The height of a shown slot-146 advertisement (shared by every block).
  static double adHeight();
  static void setAdHeight(double height);

  // The texts of the order-split row for these records (any may be null).
  struct SplitTexts {
    std::string totalBuy, totalSell;
    std::vector<std::string> buy, sell;
    std::string fundIn;
  };
  static SplitTexts splitTexts(const MRDPackageData2940* dynamic, const MRDPackageData2930* capital,
                               const MRDPackageData2931* orders);
  // "HH:MM" of an HHMM time.
  static std::string tradeTime(int32_t date);
  static std::string tradeName(int32_t tradeType);

  double fixedHeightForSection() override { return 20; }
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void refreshExtendContent() override { loadData(); }
  void loadData() override;
  void clearAllData() override;
  void resetExtendContentWithCode(const std::string& code) override;
  void onMemoryWarning() override;

  void AdvertisementViewWillShow(AdvertisementView& view) override;
  void AdvertisementViewWillHide(AdvertisementView& view) override;
  void ad146WillHide();

  // Shows these records (a host that fetched them itself, such as a gallery page).
  void setRecords(std::shared_ptr<MRDPackageData2940> dynamic, std::shared_ptr<MRDPackageData2930> capital,
                  std::shared_ptr<MRDPackageData2931> orders) {
    dynamicData_ = std::move(dynamic);
    capitalInfoData_ = std::move(capital);
    bigOrderData_ = std::move(orders);
  }
  const std::shared_ptr<MRDPackageData2940>& dynamicData() const { return dynamicData_; }
  const std::shared_ptr<MRDPackageData2930>& capitalInfoData() const { return capitalInfoData_; }
  const std::shared_ptr<MRDPackageData2931>& bigOrderData() const { return bigOrderData_; }
  std::shared_ptr<AdvertisementView> adView() const { return adView_.lock(); }
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }

 private:
  size_t tradeCount() const;

  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<MRDPackageData2940> dynamicData_;
  std::shared_ptr<MRDPackageData2930> capitalInfoData_;
  std::shared_ptr<MRDPackageData2931> bigOrderData_;
  std::weak_ptr<AdvertisementView> adView_;
};

}  // namespace yrk
