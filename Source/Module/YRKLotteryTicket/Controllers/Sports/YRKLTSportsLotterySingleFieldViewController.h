#pragma once
// YRKLTSportsLotterySingleFieldViewController: the bet page of the Beijing single-match lottery
// ("北京单场", service 201), on the sports match-list base. What it adds to the base:
//   - plays in menu order "胜平负" 111, "比分" 114, "总进球" 113, "上下单双" 112, "半全场" 115, each
//     taking one match or more, at most 15; no single-game entry;
//   - the play shown last, kept under "LastPlayTypeBd" (111 when none), on later launches too;
//   - the list request {"type": play × 1000 + 100} of service 201; its reply becomes days of
//     YRKLTSportsLotteryEntitySingleField (YRKLTSportsSingleFieldLists), so a refreshed list keeps
//     the choices of a match by its match number. A reply of another play than the one asked for
//     (a late answer after a switch) is not taken as this page's list;
//   - the play rules of this game (description type 14).
// The confirmation (single-match figures: 单关 for one match, the bonus × 1.3), the analysis rows
// and payment are the base's. Opened by the lottery redirect handler for game ids 111 to 115.

#include <atomic>

#include "YRKLTSportsLotteryBaseViewController.h"

namespace yrk {

class YRKLTSportsLotterySingleFieldViewController : public YRKLTSportsLotteryBaseViewController {
  FND_CLASS(YRKLTSportsLotterySingleFieldViewController)

 public:
  static constexpr char kLastPlayTypeKey[] = "LastPlayTypeBd";

  std::vector<YRKLTPlayTypePtr> playTypesOfTheSportsLottery() override;
  int64_t rememberedGameTypeId() override;
  int64_t defaultGameTypeId() const override { return 111; }
  void restoreGameTypeId(int64_t gameTypeId) override;
  uint32_t serviceType() const override { return 201; }
  int32_t gameDescriptionType() const override { return 14; }
  void requestNetData() override;
  std::optional<std::vector<YRKLTSportsListPtr>> listsFromReply(const YRKLTSubInterfaceBase& reply) override;

 private:
  // The play of the list request out (read on the reply's thread).
  std::atomic<int64_t> askedGameTypeId_{0};
};

}  // namespace yrk
