/*
 * Moves the alert list between three shapes: shared records in memory, ten parallel arrays in a
 * property list, and display texts. Construction reads the file, and a lookup or an add reads it
 * again before searching, so a change another handler has saved is seen. An add and a delete write
 * the whole list back, while taking over a server reply changes memory alone until
 * savePriceAlertDataToLocal is called. Loading, saving and the texts share the key table and the
 * threshold below.
 */
#include "CMPriceAlertHandler.h"

#include <algorithm>

#include "CommonFileFunc.h"
#include "Foundation/PropertyList.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "NumberFormat.h"

namespace yrk {

namespace CMPriceAlertHandler_detail {

// Position is the contract here: load and save both index their arrays by it, so arrays[3] is
// "priceHighArr" in both. A key put in the middle shifts every later index in the two methods, and
// a respelled key makes files already stored load nothing.
constexpr const char* kKeys[] = {"alerIDArr", "codeArr", "nameArr", "priceHighArr", "priceLowArr",
                                 "zfArr",     "vailidArr", "dfArr", "hsArr",        "mineArr"};
// Separates a set condition from an unset one: both 0 and -1 fall below it and give no line.
constexpr float kSetAbove = 0.0000001f;

std::string two(float v) { return NumberFormat::format_stringNoZeroWithFloatValuePrecision(v, 2); }

}  // namespace CMPriceAlertHandler_detail

namespace PAH = CMPriceAlertHandler_detail;

CMPriceAlertHandler::CMPriceAlertHandler(std::string path)
    : path_(path.empty() ? CommonFileFunc::getDocumentFilePath(kFileName) : std::move(path)) {
  loadPriceAlertDataFromLocal();
}

void CMPriceAlertHandler::loadPriceAlertDataFromLocal() {
  const fnd::Value file = fnd::plist::readFile(path_);
  if (!file.isDictionary()) return;
  std::vector<fnd::Value> arrays;
  size_t count = SIZE_MAX;
  for (const char* key : PAH::kKeys) {
    fnd::Value a = file[key];
    if (!a.isArray() || a.count() == 0) return;
    // Starting from SIZE_MAX lets the first array set the bound; counts of 3, 3 and 2 end at 2, so
    // no row reads past a shorter array.
    count = std::min(count, a.count());
    arrays.push_back(a);
  }
  listDataArray_.clear();
  for (size_t i = 0; i < count; ++i) {
    auto r = std::make_shared<SubTypeCurrentAlertDataItem>();
    r->setAlertID(int32_t(arrays[0][i].intValue()));
    r->setStockCode(arrays[1][i].stringValue());
    r->setStockName(arrays[2][i].stringValue());
    r->setFHighPrice(float(arrays[3][i].doubleValue()));
    r->setFLowPrice(float(arrays[4][i].doubleValue()));
    r->setRZF(float(arrays[5][i].doubleValue()));
    r->setVailidPeriod(int8_t(arrays[6][i].intValue()));
    r->setRDF(float(arrays[7][i].doubleValue()));
    r->setRHS(float(arrays[8][i].doubleValue()));
    r->setShowMine(int8_t(arrays[9][i].intValue()));
    listDataArray_.push_back(std::move(r));
  }
}

void CMPriceAlertHandler::savePriceAlertDataToLocal() {
  std::vector<fnd::Value> arrays(std::size(PAH::kKeys));
  // Even an empty list writes ten arrays this way.
  for (auto& a : arrays) a = fnd::Value::array();
  for (const auto& r : listDataArray_) {
    // A null record is skipped in all ten arrays at once, which keeps element i of each on the
    // same alert.
    if (!r) continue;
    arrays[0].append(int64_t(r->alertID()));
    arrays[1].append(r->stockCode());
    arrays[2].append(r->stockName());
    arrays[3].append(r->fHighPrice());
    arrays[4].append(r->fLowPrice());
    arrays[5].append(r->RZF());
    arrays[6].append(int64_t(r->vailidPeriod()));
    arrays[7].append(r->RDF());
    arrays[8].append(r->RHS());
    arrays[9].append(int64_t(r->showMine()));
  }
  fnd::Value file = fnd::Value::dictionary();
  for (size_t k = 0; k < arrays.size(); ++k) file.set(PAH::kKeys[k], arrays[k]);
  fnd::plist::writeFile(path_, file);
}

CMPriceAlertHandler::Record CMPriceAlertHandler::loadPriceAlertDataWithCode(const std::string& code) {
  loadPriceAlertDataFromLocal();
  // The answer is shared with the list and not a copy: changing it changes the list's record until
  // the next load builds new ones.
  for (const auto& r : listDataArray_)
    if (r && r->stockCode() == code) return r;
  return nullptr;
}

void CMPriceAlertHandler::addPriceAlertItemData(const Record& record) {
  if (!record) return;
  loadPriceAlertDataFromLocal();
  // Matching by code keeps one alert per security here, and replacing in place keeps its position
  // in the list.
  auto it = std::find_if(listDataArray_.begin(), listDataArray_.end(),
                         [&](const Record& r) { return r && r->stockCode() == record->stockCode(); });
  if (it != listDataArray_.end())
    *it = record;
  else
    listDataArray_.push_back(record);
  savePriceAlertDataToLocal();
}

void CMPriceAlertHandler::deletePriceAlertDataWithIndex(int32_t index) {
  // The index counts in the list as it stands in memory, so there is no load first as in an add;
  // reading the file here could move the rows under the caller's index.
  if (index < 0 || size_t(index) >= listDataArray_.size()) return;
  listDataArray_.erase(listDataArray_.begin() + index);
  savePriceAlertDataToLocal();
}

std::vector<std::string> CMPriceAlertHandler::conditionLines(const SubTypeCurrentAlertDataItem& r) {
  std::vector<std::string> lines;
  if (r.RHS() > PAH::kSetAbove) lines.push_back("日换手率：" + PAH::two(r.RHS()) + "%");
  if (r.fHighPrice() > PAH::kSetAbove) lines.push_back("股价高于：" + PAH::two(r.fHighPrice()));
  if (r.fLowPrice() > PAH::kSetAbove) lines.push_back("股价低于：" + PAH::two(r.fLowPrice()));
  if (r.RZF() > PAH::kSetAbove) lines.push_back("日涨幅度：" + PAH::two(r.RZF()) + "%");
  if (r.RDF() > PAH::kSetAbove) lines.push_back("日跌幅度：" + PAH::two(r.RDF()) + "%");
  if (lines.empty()) lines.push_back(kNoCondition);
  return lines;
}

CMPriceAlertHandler::DisplayArrays CMPriceAlertHandler::getPriceAlertListArray(
    const MRDCommonInterface3001Subtype307& reply) {
  listDataArray_.assign(reply.recordItems().begin(), reply.recordItems().end());
  return getCurrentPriceAlertListArray();
}

CMPriceAlertHandler::DisplayArrays CMPriceAlertHandler::getCurrentPriceAlertListArray() const {
  DisplayArrays out;
  for (const auto& r : listDataArray_) {
    if (!r) continue;
    out.titles.push_back(r->stockName() + " (" + r->stockCode() + ")");
    out.lines.push_back(conditionLines(*r));
  }
  return out;
}

std::optional<std::string> CMPriceAlertHandler::getPriceAlertIDWithIndex(int64_t index) const {
  // The negative test comes first because the cast would turn -1 into a huge size.
  if (index < 0 || size_t(index) >= listDataArray_.size() || !listDataArray_[size_t(index)]) return std::nullopt;
  return std::to_string(listDataArray_[size_t(index)]->alertID());
}

CMPriceAlertHandler::Record CMPriceAlertHandler::getPriceAlertItemWithIndex(int64_t index) const {
  if (index < 0 || size_t(index) >= listDataArray_.size()) return nullptr;
  return listDataArray_[size_t(index)];
}

}  // namespace yrk
