#pragma once
// How a sports ticket combines its matches.
//
// A pass-mode code holds four bytes: need m (bits 24-31, matches chosen each time), generate n
// (16-23, combinations per choice), the largest (8-15) and the smallest (0-7) combination size;
// n = Σ C(m, k) over the sizes. 0x01010101 is "单关", 0x02010202 2串1, 0x03040302 3串4. The
// system knows 64 codes (MathPassMode::table(), in their fixed order): the 15 with n = 1 are the
// free passes, the other 49 the combined passes.
//
// LotteryPassMode: one mode. Name "单关" or "%lu串%lu" (need, generate), description "%lu-%lu";
// type 0 free (generate 1), 1 combined; display type 1 marks a mode not usable with the
// ticket's bankers. Equal by code and display type.
//
// LotteryPassModeTable: the free and combined codes one play offers (football 121-124, 128;
// single-match 111-115; basketball 131-134). The mixed plays (127, 135) have no table: they use
// the intersection of their matches' plays (passModesMergeWithCount). A play's shared table is
// built once (safe when threads ask at the same moment) and only read afterwards, so every
// operation here may run on any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

class LotteryPassMode : public fnd::Object {
  FND_CLASS(LotteryPassMode)

 public:
  static constexpr uint32_t kSingle = 0x01010101;

  explicit LotteryPassMode(uint64_t code = 0) { initWithPassMode(code); }
  static std::shared_ptr<LotteryPassMode> passMode(uint64_t code) { return std::make_shared<LotteryPassMode>(code); }

  static uint64_t getPassModeNeedMatchCount(uint64_t code) { return (code >> 24) & 0xff; }
  static uint64_t getPassModeGenerateCount(uint64_t code) { return (code >> 16) & 0xff; }
  static uint64_t getPassModeRangeMax(uint64_t code) { return (code >> 8) & 0xff; }
  static uint64_t getPassModeRangeMin(uint64_t code) { return code & 0xff; }
  // The first known code of that need and generate; 0 when there is none.
  static uint64_t getPassModeWithNeed(uint64_t need, uint64_t generate);
  static uint64_t minSelectedCountWithType(int64_t type);
  static uint64_t maxDanCountWithType(int64_t type);
  static uint64_t minSelectedCountWithTypes(const std::vector<int64_t>& types);
  static uint64_t maxDanCountWithTypes(const std::vector<int64_t>& types);

  struct Modes {
    std::vector<std::shared_ptr<LotteryPassMode>> freedom, combine;  // "Freedom", "Combine"
  };
  // The modes of a play's table usable with `count` matches and `danCount` bankers.
  static Modes passModesWithCount(uint64_t count, uint64_t danCount, int64_t type);
  // The same over the intersection of the tables of every listed play (all 64 codes for none).
  static Modes passModesMergeWithCount(uint64_t count, uint64_t danCount, const std::vector<int64_t>& types);

  void initWithPassMode(uint64_t code);
  // True when bankers ≤ need ≤ matches.
  bool enableWithCount(uint64_t count, uint64_t danCount) const;
  bool isEqual(const fnd::Object& other) const;

  uint64_t passModeTag() const { return passModeTag_; }
  const std::string& name() const { return name_; }
  const std::string& desc() const { return desc_; }
  int32_t passModeType() const { return passModeType_; }
  int32_t displayType() const { return displayType_; }
  void setDisplayType(int32_t t) { displayType_ = t; }
  uint64_t needCount() const { return needCount_; }
  uint64_t genCount() const { return genCount_; }
  uint64_t maxPass() const { return maxPass_; }
  uint64_t minPass() const { return minPass_; }

 private:
  uint64_t passModeTag_ = 0;
  std::string name_, desc_;
  int32_t passModeType_ = 0, displayType_ = 0;
  uint64_t needCount_ = 0, genCount_ = 0, maxPass_ = 0, minPass_ = 0;
};

using LotteryPassModePtr = std::shared_ptr<LotteryPassMode>;

class LotteryPassModeTable : public fnd::Object {
  FND_CLASS(LotteryPassModeTable)

 public:
  // The play's shared table; none for a play without one.
  static std::shared_ptr<const LotteryPassModeTable> sharedInstance(int64_t type);
  explicit LotteryPassModeTable(int64_t gameTypeId = 0) { initWithGameTypeId(gameTypeId); }
  void initWithGameTypeId(int64_t gameTypeId);
  // Looked up among the free codes when the generate byte is 1, else among the combined ones.
  bool containsPassMode(uint64_t code) const;

  const std::vector<uint32_t>& freedomPassModes() const { return freedom_; }
  size_t freedomLength() const { return freedom_.size(); }
  const std::vector<uint32_t>& combinePassModes() const { return combine_; }
  size_t combineLength() const { return combine_.size(); }

 private:
  std::vector<uint32_t> freedom_, combine_;
};

}  // namespace yrk
