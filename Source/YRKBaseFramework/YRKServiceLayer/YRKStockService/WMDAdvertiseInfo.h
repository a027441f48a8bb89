#pragma once
// WMDAdvertiseInfo: the lottery advertisement images ("/wap/data/mobile/advImg.json" on the news
// and configuration server). The reply is a list whose first element holds "data" / "yrkcg",
// one object per advertisement; only the advertisements meant for this platform (2 among their
// "plat" values) are kept, as YRKAdvertiseItem entries of `advertiseArray`. Stores the done
// mark.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class WMDAdvertiseInfo : public YRKWebMarketResponseDataBase {
  FND_CLASS(WMDAdvertiseInfo)

 public:
  // The platform number of this application in "plat".
  static constexpr int64_t kPlatform = 2;

  WMDAdvertiseInfo();

  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  const fnd::Value& advertiseArray() const { return advertiseArray_; }
  void setAdvertiseArray(fnd::Value v) { advertiseArray_ = std::move(v); }

 private:
  fnd::Value advertiseArray_;
};

}  // namespace yrk
