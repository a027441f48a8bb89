#pragma once
// CMExtendContentObject: one kind of stock-page content as a whole, for a page that shows it on
// its own (the stand-alone content page with its comment input). It holds one child block per
// content kind and passes the table's questions and the refresh events on to the child of its
// current kind; towards the children it is their page (reloads and the table go to its own
// delegate).
//
// Kinds: 1 large orders, 2 news, 3 stock bar, 4 stock rise/fall index, 5 five-minute index,
// 6 plate rise/fall index, 7 technology, 8 fundamentals, 9 data side, 10 web page, 11 mixed,
// 12 plate. The extend type given at creation fixes the kind (0 -> 12, 1 -> 1, 2 -> 11, 3 -> 3,
// 4 -> 12, 5 -> 11, any other -> 1) and the child made then:
//   0  the capital overview (plate block of kind 1)     3  the stock bar of the code
//   1  the large orders of the code                     4  the members of the plate `code`
//   2, 5  the mixed block of the code (the news feature's; its stand-in until it plugs in)
// Other slots stay empty (setChild fills one); an empty slot answers 0 / nothing, and a missing
// cell becomes a plain "emptycell".
//
// Rows under a chart keep fixedHeightForSection points: 0 for "SH000001" and "SZ399001", else 55
// for extend types 0, 4 and 5, 0 for type 2 on a fund-like security or one of type 10, else 30.
// `listArray` holds the items of the stock bar's or the news child's last list.
// Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"

namespace yrk {

class CMExtendContentObject : public CMextendBaseObject,
                              public YRKExtendContentDelegate,
                              public ExtendContentDelegate {
  FND_CLASS(CMExtendContentObject)

 public:
  enum Kind : int32_t {
    kLargeSingle = 1,
    kNews = 2,
    kStockBar = 3,
    kStockIndex = 4,
    kFiveMinuteIndex = 5,
    kPlateIndex = 6,
    kTechnology = 7,
    kBasicSide = 8,
    kDataSide = 9,
    kWeb = 10,
    kMixed = 11,
    kPlate = 12,
  };

  static std::shared_ptr<CMExtendContentObject> initWithCodeCodeNameExtendType(const std::string& code,
                                                                               const std::string& codeName,
                                                                               int32_t extendType);
  static std::shared_ptr<CMExtendContentObject> initWithStockItemExtendType(std::shared_ptr<YRKStockModel> item,
                                                                            int32_t extendType);
  // The kind an extend type gives.
  static int32_t kindForExtendType(int32_t extendType);

  int32_t sectionTitleType() const { return sectionTitleType_; }
  int32_t kind() const { return kind_; }
  const std::shared_ptr<CMextendBaseObject>& child(int32_t kind) const;
  // Fills a slot (the holder of a feature that makes its own child); the child gets this object
  // as its page.
  void setChild(int32_t kind, std::shared_ptr<CMextendBaseObject> block);
  const std::vector<fnd::Value>& listArray() const { return listArray_; }
  bool mixedLoaded() const { return mixedLoaded_; }

  // The first id only (later ones are ignored); the stock bar gets it too.
  void setNewsIDOnce(const std::string& id);

  // ---- as the children's page ----
  void reloadExtendContent() override;
  std::shared_ptr<ui::TableView> marketTableView() override;
  fnd::Value getStaticData() override;
  void onReceiveData() override;

  // ---- provider ----
  int64_t numberOfSections() override { return sectionTitleType_ == 0 ? 2 : 1; }
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  double heightForSectionView(int64_t section) override;
  ui::ViewPtr sectionHeaderView(int64_t section) override;
  double fixedHeightForSection() override;
  void resetExtendContentWithCode(const std::string& code) override;
  void setKLineArray(const fnd::Value& kLines, const fnd::Value& staticData, int64_t kLineType) override;
  void clearAllData() override;
  void refreshExtendContent() override;
  void loadData() override;
  void loadMoreData() override;
  void pullRefreshContent() override;
  void refreshFloorListAfterSubmitTopicWithString(const std::string& text) override;
  void onMemoryWarning() override;

 private:
  void init(std::shared_ptr<YRKStockModel> item, int32_t extendType);
  CMextendBaseObject* current() const;
  void takeList();

  int32_t sectionTitleType_ = 0;
  int32_t kind_ = kLargeSingle;
  std::map<int32_t, std::shared_ptr<CMextendBaseObject>> children_;
  std::vector<fnd::Value> listArray_;
  bool mixedLoaded_ = false;
  bool newsIDSet_ = false;
};

}  // namespace yrk
