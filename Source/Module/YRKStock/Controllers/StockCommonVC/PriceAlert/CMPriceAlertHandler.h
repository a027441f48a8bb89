#pragma once
// CMPriceAlertHandler: the device's current price alerts kept in "stkPriceAlertData.plist" in
// Documents, so that the list shows them before the server answers and the setting page opens
// with the values of an alert its security already has; and the texts the list shows.
//
// The file is one dictionary of ten parallel arrays (element i of each belongs to alert i):
// "alerIDArr", "codeArr", "nameArr", "priceHighArr", "priceLowArr", "zfArr", "vailidArr", "dfArr",
// "hsArr", "mineArr". Loading reads nothing when the file is missing or damaged or when any array
// is missing or empty (the list stays as it was); otherwise the shortest array bounds the count.
// The per-condition validity bytes and `bit` are not stored. Saving writes atomically.
//
// Display arrays: {titles, condition-line arrays}. Title "name (code)"; lines, each only for a
// value above 0.0000001 and in this order: "日换手率：x%", "股价高于：x", "股价低于：x",
// "日涨幅度：x%", "日跌幅度：x%" (two decimals); no line gives "请设置预警条件".
//
// The server's current list is the source of truth; between two lists pages add and remove
// single records after the server confirmed them. Several handlers may share the file (each
// loads before it looks up or adds; the last write wins). Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "SubTypeHistoryAlertDataItem.h"

namespace yrk {

class MRDCommonInterface3001Subtype307;

class CMPriceAlertHandler : public fnd::Object {
  FND_CLASS(CMPriceAlertHandler)

 public:
  using Record = std::shared_ptr<SubTypeCurrentAlertDataItem>;
  static constexpr const char* kFileName = "stkPriceAlertData.plist";
  static constexpr const char* kNoCondition = "请设置预警条件";

  // Display arrays: titles and, per row, its condition lines.
  struct DisplayArrays {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> lines;
  };

  // Loads the file at `path` (default: Documents/stkPriceAlertData.plist).
  explicit CMPriceAlertHandler(std::string path = {});

  void loadPriceAlertDataFromLocal();
  void savePriceAlertDataToLocal();
  // The stored record of `code` (after loading the file), or null.
  Record loadPriceAlertDataWithCode(const std::string& code);
  // Stores `record`, replacing the first record of its code (after loading the file); saves.
  void addPriceAlertItemData(const Record& record);
  // Removes the record at `index` and saves; nothing for an index outside the list.
  void deletePriceAlertDataWithIndex(int32_t index);
  // The reply's records become the list; answers its display arrays.
  DisplayArrays getPriceAlertListArray(const MRDCommonInterface3001Subtype307& reply);
  DisplayArrays getCurrentPriceAlertListArray() const;
  // The record's id as decimal text, or nullopt outside the list.
  std::optional<std::string> getPriceAlertIDWithIndex(int64_t index) const;
  Record getPriceAlertItemWithIndex(int64_t index) const;

  const std::vector<Record>& listDataArray() const { return listDataArray_; }
  void setListDataArray(std::vector<Record> list) { listDataArray_ = std::move(list); }
  const std::string& path() const { return path_; }

  // The lines of one record.
  static std::vector<std::string> conditionLines(const SubTypeCurrentAlertDataItem& record);

 private:
  std::string path_;
  std::vector<Record> listDataArray_;
};

}  // namespace yrk
