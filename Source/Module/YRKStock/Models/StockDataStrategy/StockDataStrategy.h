#pragma once
// StockDataStrategy: what a quote list shows, by menu type (the kind of list page: 1001 the
// ranking page whose tabs are the configuration list "zdph", 1021 / 1030 / 1044 fund lists,
// 1022 money funds, 1043 products, 1063 options, 1036 plates) and list type (the market or
// category shown: 0 "沪深A股" ...). All operations are class operations.
//
// Remembered state: the last menu type and list type, process-wide. columnTitleListHeader and
// buildListHeader store both, getTitleNameStr stores the list type; the header loaders and
// getTitleNameStr read them (the fund header's name column, the ranking header's sort fields,
// the titles of 101 and 105). A caller that builds a header relies on no other call storing in
// between.
//
// Header rule (columnTitleListHeader, buildListHeader): menu 1021, 1030, 1044 fund header; 1022
// money-fund header; 1043 product header; 1063 option header; 1001 ranking header; any other
// menu by list type: 0-9, 14, 15, 16, 24, 25 the ranking header, 200 the product header, every
// other list type (negative ones too) the normal header.
// Row rule (fillRow): no item: none; menu 1021 / 1030 / 1044 fund rows, 1022 money-fund rows,
// 1036 plate rows, 1063 option rows, 1001 ranking rows; any other menu (1043 too) ranking rows
// for the ranking list types above, normal rows for the rest.
//
// Column descriptors (FIELD): every colour opaque white; the name column left-aligned, the others
// right-aligned; widths in units u = the 16-point system font's size (16); sort field -1 for a
// column that cannot be sorted. The ranking header leaves width 0 and right alignment to the
// list that shows it; for list types 101 and 102 none of its columns sorts. The normal header
// does not sort for the lists 30 (港股指数), 102 (全球指数) and 104 (全球外汇), whose servers
// keep their own order.
//
// Row cells (ITEM): one per column of the filler, text and colour (and for names of funds and the
// leading stock of a plate a sub-title) from the formatting operations of the list items. A
// filler answers none for an item of a class whose figures it cannot read (the ranking and plate
// fillers need a stock list item, the fund fillers an open-fund item, the option filler an
// option item).
//
// The list configuration: a property-list dictionary of lists (name -> array of tab entries
// {"name": tab name, "type": list type}), read afresh on every call from the application's
// "StockListConfig.plist" (setConfigPath replaces it; tests). A missing or unreadable file, or a
// missing or empty list, gives each lookup's fallback.
//
// Main thread for the remembered state's meaning; the operations themselves are safe anywhere.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "MarketDataUtiles.h"

namespace yrk {

class StockDataStrategy {
 public:
  using Fields = std::vector<std::shared_ptr<FIELD>>;
  using Items = std::vector<std::shared_ptr<ITEM>>;

  // Menu types with their own headers and rows.
  static constexpr int32_t kRankingMenu = 1001;
  static constexpr int32_t kMoneyFundMenu = 1022;
  static constexpr int32_t kPlateMenu = 1036;
  static constexpr int32_t kProductMenu = 1043;
  static constexpr int32_t kOptionMenu = 1063;
  static constexpr int32_t kProductListType = 200;
  // Name-column width of the product header: int(u * 6.5 + 5).
  static constexpr int32_t kUnit = 16;

  // --- Headers
  static std::vector<std::string> columnTitleListHeader(int32_t menuType, int32_t listType);
  static std::vector<std::string> columnTitleZDPHListHeader();
  static std::vector<std::string> columnTitleProductListHeader();
  static std::vector<std::string> columnTitleFundListHeader();
  static std::vector<std::string> columnTitleMoneyFundListHeader();
  static std::vector<std::string> columnTitleOptionListHeader();
  static std::vector<std::string> columnTitleNormalListHeader();
  // None for the option header (options have no descriptor header).
  static std::optional<Fields> buildListHeader(int32_t menuType, int32_t listType);
  static Fields loadZDPHListHeader();
  static Fields loadProductListHeader();
  static Fields loadFundListHeader();
  static Fields loadMoneyFundListHeader();
  static Fields loadNormalListHeader();
  static std::optional<Fields> loadOptionListHeader() { return std::nullopt; }
  // How many of the flags are not 0.
  static int32_t getDspFieldCount(const std::vector<int32_t>& flags);

  // --- Rows (none: no item, or an item of a class the filler cannot read)
  static std::optional<Items> fillRow(const std::shared_ptr<fnd::Object>& item, int32_t menuType, int32_t listType);
  static std::optional<Items> fillZDPHList(const fnd::Object& item);
  static std::optional<Items> fillNormalList(const fnd::Object& item);
  static std::optional<Items> fillFundList(const fnd::Object& item);
  static std::optional<Items> fillMoneyFundList(const fnd::Object& item);
  static std::optional<Items> fillOptionList(const fnd::Object& item);
  static std::optional<Items> fillBKJC2List(const fnd::Object& item);

  // --- Titles and configuration
  static std::string getTitleNameStr(int32_t listType);
  static std::vector<std::string> loadToolBarArray(const std::string& listName);
  static int32_t getIndexFromStockListConfigListname(int32_t listType, const std::string& listName);
  static int32_t getListTypeByIndexFromStockListConfig(int64_t index, const std::string& listName);
  static std::optional<std::vector<fnd::Value>> getMarketDataArrayFromStockListConfig(const std::string& listName);
  static std::optional<std::vector<fnd::Value>> getMarketNameArrayFromStockListConfig(const std::string& tabName);
  static int32_t getIndexFromStockListConfigMenuType(int64_t index, int32_t menuType);
  static int32_t get5minZDFListTypeByIndex(int64_t index);
  static int32_t getZJLXListTypeByIndex(int64_t index);
  static int32_t getNFieldByMenuType(int32_t menuType);

  // --- Remembered state and configuration file
  static int32_t lastMenuType();
  static int32_t lastListType();
  // An empty path restores the application's file.
  static void setConfigPath(std::string path);
  static std::string configPath();
};

}  // namespace yrk
