#pragma once
// TradeGatewayVoting: shareholder meetings open for network voting, on a mainland session. It
// answers:
//
// - 12880 the meetings (1026 "1", 6083 "1", 2315 "0"), paged by 1206 / 1277 (20 a page on the
//   client) with the total in 1289: 2532 company, 2527 meeting name, 1022 meeting date, 1023 last
//   trading day, 6075 meeting id, 1036 stock code;
// - 12882 with a start position (1206) the motions of the meeting 6075 (the whole list from the
//   start, at most 1277 records): 6075, 6076 motion number ("1.00", "1.01", ...), 6077 "2"
//   ordinary / "1" cumulative, 2529 name, 1946 "1" once the account voted on it, 1019 the
//   account's shareholder account of the stock's market, 1021 its type, 1036, 1958 the stock
//   code, and on election heads 2531 persons to elect and 1462 votes available;
// - 12882 with a shareholder code (1019) one vote: the motion must be of the meeting, 6077 its
//   type, 1019 / 1021 the account's shareholder account of the stock's market; an ordinary motion
//   takes 1026 "1" agree, "2" against, "3" abstain, or on a group head "4" (its members voted
//   separately), and an empty 1040; a candidate takes an empty 1026 and whole votes in 1040,
//   within its election's votes available summed over its candidates and within its persons to
//   elect. The motion kRefusedMotion of the first meeting refuses every vote ("-73"). A booked
//   vote answers 1042 "V<n>" and 1208 "投票成功"; a vote repeated on a motion already voted is
//   answered from its record (the same number), never counted twice.
// The first meeting holds ordinary motions in groups (1.00 with 1.01 and 1.02), one voted
// before (3.00) and two elections; the others a few ordinary motions.
//
// Thread-safe (one lock).

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayVoting {
 public:
  static constexpr char kRefusedMotion[] = "4.00";
  static constexpr char kRefusedText[] = "该议案不接受网络投票";

  struct Motion {
    std::string number, type, name, persons, votes;  // persons and votes: election heads only
    bool votedBefore = false;
  };
  struct Meeting {
    std::string id, company, name, date, lastDay, code;
    std::vector<Motion> motions;
  };
  struct Vote {
    std::string receipt, meeting, motion, type, amount;
  };

  TradeGatewayVoting();
  static bool answers(int function);
  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const GatewayAccount& account);
  const std::vector<Meeting>& meetings() const { return meetings_; }
  std::vector<Vote> votes(const std::string& account) const;

 private:
  Fields answerMeetings(const Fields& params);
  Fields answerMotions(const Fields& params, const GatewayAccount& account);
  Fields answerVote(const Fields& params, const GatewayAccount& account);

  mutable std::mutex mutex_;
  std::vector<Meeting> meetings_;
  int next_ = 0;
  std::map<std::string, std::vector<Vote>> votes_;
};

}  // namespace quillon::tradegateway
