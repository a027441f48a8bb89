#pragma once
// YRKLevel2BSItem: a BS-point signal with its tag bits decoded into three flags, and the signal
// description shown beside the chart.

#include "BSPointItem.h"

#include <string>

namespace yrk {

class YRKLevel2BSItem : public BSPointItem {
 public:
  // Long-term state is "buy" (tag bit 0).
  bool p1() const { return p1_; }
  void setP1(bool v) { p1_ = v; }
  // Short-term trend is up (tag bit 1).
  bool s1() const { return s1_; }
  void setS1(bool v) { s1_ = v; }
  // A B or S point occurred that day (tag bit 2).
  bool bs() const { return bs_; }
  void setBs(bool v) { bs_ = v; }

  // Sets p1, s1 and bs from bits 0, 1 and 2 of tag.
  void parseTag();
  // The signal description for a chart tip, prices shown with `dig` decimals:
  // "日 期: <date> \nBS点: <state>, <long-term line> \n短 线: <trend>, <short-term line> \n能量级别: <level> 级".
  std::string getBSString(int32_t dig, const std::string& dateStr) const;

  bool operator==(const YRKLevel2BSItem&) const = default;

 private:
  bool p1_ = false;
  bool s1_ = false;
  bool bs_ = false;
};

}  // namespace yrk
