#pragma once
// The K-line bars of reply 2944 and the ticks of reply 2941 as plain values.
//
// The replies that hold bar records (2944, and 2941 through the shared record header) are read
// in YRKMarketBarValues.cpp, which includes no chart header; the creation routines take the
// values from here and so stay apart from the market layer's record classes.

#include <cstdint>
#include <vector>

namespace yrk {

class MRDPackageData2941;
class MRDPackageData2944;

struct YRKKLineBarValues {
  int32_t time = 0;
  int32_t open = 0, high = 0, low = 0, close = 0;
  int64_t vol = 0;
  int32_t amount = 0;
  int32_t holdVol = 0;
};

struct YRKTickValues {
  int32_t time = 0;
  int32_t dealPrice = 0;
  int32_t dealVol = 0;
  bool isOuterPan = false;
};

struct YRKMarketBarValues {
  // The reply's bars in reply order (none for null).
  static std::vector<YRKKLineBarValues> klineBarsOf(const MRDPackageData2944* reply);
  // The reply's ticks in reply order (none for null).
  static std::vector<YRKTickValues> ticksOf(const MRDPackageData2941* reply);
};

}  // namespace yrk
