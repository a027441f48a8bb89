#pragma once
// MathPassMode: the sports pass modes (N串G). A code holds four byte fields: bits 24-31 the
// matches per ticket N, 16-23 the sub-bets per ticket G, 8-15 the largest and 0-7 the smallest
// sub-combination size (3串4 is 0x03040302: three pairs and one triple). The table holds the 64
// codes, sorted by N and then by G.
//
// A record names one mode ("%d串%d"), with its code and G. Stateless class operations; the
// records are immutable. Any thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

class MathPassMode : public fnd::Object {
  FND_CLASS(MathPassMode)

 public:
  MathPassMode(std::string name, uint64_t passMode, uint64_t gen)
      : name_(std::move(name)), passMode_(passMode), gen_(gen) {}
  static std::shared_ptr<MathPassMode> passModeWithName(std::string name, uint64_t passMode, uint64_t gen) {
    return std::make_shared<MathPassMode>(std::move(name), passMode, gen);
  }

  static const std::array<uint32_t, 64>& table();
  static uint32_t getPassModeNeedMatchCount(uint64_t code) { return static_cast<uint32_t>((code >> 24) & 0xFF); }
  static uint32_t getPassModeGenerateCount(uint64_t code) { return static_cast<uint32_t>((code >> 16) & 0xFF); }
  static uint32_t getPassModeRangeMax(uint64_t code) { return static_cast<uint32_t>((code >> 8) & 0xFF); }
  static uint32_t getPassModeRangeMin(uint64_t code) { return static_cast<uint32_t>(code & 0xFF); }
  // The first code of the table with this N and G; 0 when none.
  static uint64_t getPassModeWithNeed(uint32_t need, uint32_t generate);
  // The modes of N in table order; empty for an N the table lacks.
  static std::vector<std::shared_ptr<MathPassMode>> passModesWithNeed(uint32_t need);

  const std::string& name() const { return name_; }
  uint64_t passMode() const { return passMode_; }
  uint64_t gen() const { return gen_; }

 private:
  std::string name_;
  uint64_t passMode_;
  uint64_t gen_;
};

}  // namespace yrk
