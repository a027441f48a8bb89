#include "DaTaSideLHData.h"

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

std::vector<std::shared_ptr<DaTaSideLHData>> DaTaSideLHData::rowsOfDetailRecord(const fnd::Value& record) {
  using R = YRKWebMarketResponseDataBase;
  std::vector<std::shared_ptr<DaTaSideLHData>> rows;
  const fnd::Value seats = R::listFor(record, "mindata");
  if (!seats.isArray()) return rows;
  const fnd::Value newsID = R::rawFor(record, "newsid");
  for (const fnd::Value& seat : seats.items()) {
    if (!seat.isDictionary()) continue;
    auto row = std::make_shared<DaTaSideLHData>();
    row->setNewsID(newsID);
    row->setYybmc(R::rawFor(seat, "yybmc"));
    row->setMrje(R::rawFor(seat, "mrje"));
    row->setMcje(R::rawFor(seat, "mcje"));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace yrk
