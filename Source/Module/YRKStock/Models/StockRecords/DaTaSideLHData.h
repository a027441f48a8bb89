#pragma once
// DaTaSideLHData: one trading-seat row of a data-side detail (the dragon-tiger kind): the
// data-side item it belongs to, the seat's name and its buy and sell amounts as the server sends
// them. Fields are values, kept as they came (a text as a text, a number as a number; absent when
// the server sent none).
//
// rowsOfDetailRecord makes the rows of one record of MRDWebLHDataSideDetailParse's "data" list
// ({"newsid", "mindata": [{"yybmc", "mrje", "mcje"}, ...]}), in the list's order; entries of
// "mindata" that are no objects are skipped, and a record without a list gives none.

#include <memory>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class DaTaSideLHData : public fnd::Object {
  FND_CLASS(DaTaSideLHData)

 public:
  const fnd::Value& newsID() const { return newsID_; }
  void setNewsID(fnd::Value v) { newsID_ = std::move(v); }
  const fnd::Value& mrje() const { return mrje_; }
  void setMrje(fnd::Value v) { mrje_ = std::move(v); }
  const fnd::Value& yybmc() const { return yybmc_; }
  void setYybmc(fnd::Value v) { yybmc_ = std::move(v); }
  const fnd::Value& mcje() const { return mcje_; }
  void setMcje(fnd::Value v) { mcje_ = std::move(v); }

  static std::vector<std::shared_ptr<DaTaSideLHData>> rowsOfDetailRecord(const fnd::Value& record);

 private:
  fnd::Value newsID_;
  fnd::Value mrje_;
  fnd::Value yybmc_;
  fnd::Value mcje_;
};

}  // namespace yrk
