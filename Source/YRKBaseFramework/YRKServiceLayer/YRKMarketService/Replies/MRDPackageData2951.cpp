/*
 * Reads the pool list into locals after resetting every field, then stores it in one go; items()
 * returns the rows typed. The head says whether rows carry a series, so it must be read before
 * them.
 */
#include "MRDPackageData2951.h"

namespace yrk {

std::vector<std::shared_ptr<SPoolPoolInfoItem>> MRDPackageData2951::items() const {
  std::vector<std::shared_ptr<SPoolPoolInfoItem>> out;
  for (const fnd::Value& row : resultData().items())
    if (auto item = row.objectAs<SPoolPoolInfoItem>()) out.push_back(std::move(item));
  return out;
}

uint32_t MRDPackageData2951::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  poolId_ = totalNum_ = num_ = 0;
  date_ = minuteorkline_ = 0;
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t poolId = in.shortNum();
  const int16_t totalNum = in.shortNum();
  const int16_t num = in.shortNum();
  const int32_t date = in.intNum();
  const int32_t series = in.byteNum() == 1 ? 1 : 0;
  fnd::Value rows = fnd::Value::array();
  for (int16_t i = 0; i < num; ++i) {
    // The flag sets how far each row reaches; with a wrong one, the next row would start at the
    // wrong byte.
    auto row = SPoolPoolInfoItem::readRow(data, pos, series == 1);
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  poolId_ = poolId;
  totalNum_ = totalNum;
  // The announced number, not the count of rows kept.
  num_ = num;
  date_ = date;
  minuteorkline_ = series;
  resultData_ = std::move(rows);
  return 1;
}

}  // namespace yrk
