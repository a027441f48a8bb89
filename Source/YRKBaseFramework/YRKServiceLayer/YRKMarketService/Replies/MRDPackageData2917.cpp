#include "MRDPackageData2917.h"

#include <algorithm>

namespace yrk {

namespace mrd_package_data_2917_detail {

// Reads a 16-bit count and the whole 32-bit volumes of that many the body holds.
void readVolumes(detail::MarketRowReader& in, const fnd::Bytes& data, int32_t pos, std::vector<int32_t>& out) {
  const int16_t count = in.shortNum();
  if (count <= 0) return;
  const size_t left = data.size() > static_cast<size_t>(pos) + 2 ? data.size() - static_cast<size_t>(pos) - 2 : 0;
  out.reserve(std::min<size_t>(static_cast<size_t>(count), left / 4));
  for (int16_t i = 0; i < count; ++i) {
    const int32_t volume = in.intNum();
    if (!in.ok()) return;
    out.push_back(volume);
  }
}

}  // namespace mrd_package_data_2917_detail

uint32_t MRDPackageData2917::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  wtqueryid_ = wttype1_sell_ = wttype2_sell_ = wtprice_sell_ = wtbuysells_sell_ = 0;
  wttype1_buy_ = wttype2_buy_ = wtprice_buy_ = wtbuysells_buy_ = 0;
  sellList_.clear();
  buyList_.reset();

  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t queryId = in.intNum();
  const int32_t queues = in.byteNum();
  const int32_t firstSide = in.byteNum();
  const int32_t firstPrice = in.intNum();
  const int32_t firstTotal = in.intNum();
  std::vector<int32_t> first;
  mrd_package_data_2917_detail::readVolumes(in, data, pos, first);

  int32_t secondSide = 0, secondPrice = 0, secondTotal = 0;
  std::optional<std::vector<int32_t>> second;
  if (queues == 2) {
    secondSide = in.byteNum();
    secondPrice = in.intNum();
    secondTotal = in.intNum();
    second.emplace();
    mrd_package_data_2917_detail::readVolumes(in, data, pos, *second);
  }

  wtqueryid_ = queryId;
  wttype1_sell_ = queues;
  wttype2_sell_ = firstSide;
  wtprice_sell_ = firstPrice;
  wtbuysells_sell_ = firstTotal;
  sellList_ = std::move(first);
  wttype1_buy_ = secondSide;
  wtprice_buy_ = secondPrice;
  wtbuysells_buy_ = secondTotal;
  buyList_ = std::move(second);
  return 1;
}

std::optional<MRDPackageData2917::Queue> MRDPackageData2917::queue(bool ask) const {
  const Queue first{wtprice_sell_, wtbuysells_sell_, &sellList_};
  if (wttype1_sell_ == 1) {
    if ((wttype2_sell_ != 0) == ask) return first;
    return std::nullopt;
  }
  if (wttype1_sell_ != 2 || !buyList_) return std::nullopt;
  const Queue second{wtprice_buy_, wtbuysells_buy_, &*buyList_};
  const bool secondIsAsk = wttype1_buy_ != 0;
  return secondIsAsk == ask ? second : first;
}

std::optional<MRDPackageData2917::Queue> MRDPackageData2917::askQueue() const { return queue(true); }

std::optional<MRDPackageData2917::Queue> MRDPackageData2917::bidQueue() const { return queue(false); }

}  // namespace yrk
