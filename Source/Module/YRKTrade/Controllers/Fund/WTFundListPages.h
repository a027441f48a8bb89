#pragma once
// The open-fund list pages, their records in the trade grid (pages of 15):
//
//   WTFundListController      1200 "基金代码" "11917" funds (11916: "", available "0", type "0")
//                             1201 "基金撤单" "11909" today's cancellable orders (11908: today,
//                                  today, "1")
//                             1204 "基金份额" "11907" fund shares (11906: "")
//                             1205 "基金账号" "11927" fund accounts (11926: "", "")
//   WTFundListDateController  1202 "委托查询" "11909" orders of the range (11908, cancellable "")
//                             1203 "成交查询" "11913" deals of the range (11912)
//
// Openers set the list type before the page shows (a page jump's "listType"); another type gives
// no title, no columns and no request. Today is the trade server's date when it gave one.
// WTFundListController is its grid's delegate only while it shows (from viewWillAppear to
// viewWillDisappear): a page covered by another asks for no page and takes no row tap.
// Requests show the progress display; a list answer fills the grid, a failure shows its text.
// A tapped record shows its fields ("title:value" lines); on 1201 in "详细信息" with "取消" and
// "撤单": "撤单" sends 11902 once (the record's 1090, "", 1042, 1038, 1800), its message shows in
// "提示信息" and closing it asks for the first page again. A cancellation whose answer was lost
// says the outcome is unknown.
//
// The same two pages serve the OTC and collection-plan lists (TypedListFamily; ProductListPages.h).
//
// FundCompanyTable ("基金公司"): the fund companies (11924, the first 100) on every appearance, a
// row per company name (1089); a tap stores the company's record as fundCompanyInfo and opens
// FundOpenForm.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "TradeFundModel.h"
#include "WTDateBaseController.h"
#include "WTListBaseController.h"
#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

namespace WTFundListPages {
struct ListKind {
  const char* title;
  const char* headerKey;
  bool dated;
};
std::optional<ListKind> kindOf(int32_t listType);
// The request of a list type (nil for none); `today` and the range as "yyyyMMdd".
fnd::Value requestOf(int32_t listType, int32_t position, int32_t count, const std::string& today,
                     const std::string& beginDate, const std::string& endDate);
// The cancellation of an order record (11902).
fnd::Value cancellationOf(const fnd::Value& record);
}  // namespace WTFundListPages

// A family of typed lists the two list pages serve: titles, header keys and requests by list
// type, the type whose rows can be cancelled, and how many days back the date page begins.
struct TypedListFamily {
  std::optional<WTFundListPages::ListKind> (*kindOf)(int32_t listType);
  fnd::Value (*requestOf)(int32_t listType, int32_t position, int32_t count, const std::string& today,
                          const std::string& beginDate, const std::string& endDate);
  int32_t cancellableType;
  fnd::Value (*cancellationOf)(const fnd::Value& record);
  int32_t beginDaysBack;
  static const TypedListFamily& funds();
};

class WTFundListController : public WTListBaseController {
  FND_CLASS(WTFundListController)

 public:
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void processStockWithdrawals() override;

  const std::string& headerKey() const { return headerKey_; }
  const TradeFundModel& fundModel() const { return *fundModel_; }

 protected:
  // The lists of the page (the OTC and collection-plan list pages give theirs).
  virtual const TypedListFamily& family() const { return TypedListFamily::funds(); }

 private:
  std::shared_ptr<TradeFundModel> fundModel_;
  std::string headerKey_;
};

class WTFundListDateController : public WTDateBaseController {
  FND_CLASS(WTFundListDateController)

 public:
  void init() override;
  void loadUIData() override;
  void queryData() override;
  fnd::Value getRequestParam(int32_t position, int32_t count) const;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

  const std::string& headerKey() const { return headerKey_; }
  const TradeFundModel& fundModel() const { return *fundModel_; }

 protected:
  virtual const TypedListFamily& family() const { return TypedListFamily::funds(); }

 private:
  std::shared_ptr<TradeFundModel> fundModel_;
  std::string headerKey_;
};

class FundCompanyTable : public WTSubMenuController {
  FND_CLASS(FundCompanyTable)

 public:
  static constexpr int32_t kCompanyCount = 100;

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void didClickMenuAtRow(int32_t row) override;
  void CompanyMenuEnter(int32_t row);
  const fnd::Value& ListData() const { return listData_; }

 private:
  std::shared_ptr<TradeFundModel> fundModel_;
  fnd::Value listData_ = fnd::Value::array();
};

void registerFundListPages(fnd::ClassRegistry& registry);

}  // namespace yrk
