/*
 * Builds the reply body as JSON text by plain concatenation, without a JSON library. The list
 * builder calls the odds builder for each play of a match, with seeds taken from a running match
 * number, so the same arguments give the same bytes on every run.
 */
#pragma once
// Test support: the 3004 body of a football betting list of `days` game days with `perDay`
// matches each, every match with all its odds lists, as the server sends it. Included by tests
// and benchmarks only.

#include <string>

namespace yrk::test {

// Gives a JSON array of n decimals. The whole part stays within 1 to 90 and the fraction is not
// padded: n = 3 with seed 0 gives [1.0,14.1,27.2]. The seed must not be negative, or a minus sign
// could land after the point and break the JSON.
inline std::string footballOdds(int n, int seed) {
  std::string out = "[";
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + std::to_string(1 + (seed * 7 + i * 13) % 90) + "." + std::to_string((seed + i) % 100);
  return out + "]";
}

// n counts matches across all days while m restarts each day, so match ids stay unique: 3 days of
// 100 give 5000 to 5299.
inline std::string footballList(int days, int perDay) {
  std::string body = R"([{"header":{"service":200,"type":121100,"error":"0"},"data":{"matchs":[)";
  int n = 0;
  for (int d = 0; d < days; ++d) {
    body += std::string(d ? "," : "") + R"({"mGameId":"2025010)" + std::to_string(d + 1) + R"(","mGameName":"周五","mGameStatusId":1,"mGameTime":"2025-01-03","mMatchs":[)";
    for (int m = 0; m < perDay; ++m, ++n) {
      body += std::string(m ? "," : "") + R"({"mGameId":"121","mGameMatchId":")" + std::to_string(5000 + n) +
              R"(","mOrderNumberName":"周五)" + std::to_string(100 + m) + R"(","mOrderNumber":")" + std::to_string(m) +
              R"(","mHomeTeamId":"11","mHomeTeamName":"曼联","mHomeRank":"3","mAwayRank":"5","mAwayTeamId":"12",)"
              R"("mAwayTeamName":"切尔西","mIsHot":0,"mMatchStatusId":1,"mSysProcessStepId":2,"mSp":"",)"
              R"("mCompetitionId":"36","mCompetitionName":"英超","mStartTime":"2025-01-03 20:00:00",)"
              R"("mEndTime":"2025-01-03 19:55:00","mResult":"","mMatchId":")" + std::to_string(90000 + n) +
              R"(","mColor":"#3A0B5C","mGameVsible":31,"mRqs":-1,"mPopularity":"55%","mHomeImg":"h.png",)"
              R"("mAwayImg":"a.png","mDescriptions":"","mSinglePassVsible":[121,128],)" +
              R"("game128":)" + footballOdds(3, n) + R"(,"game121":)" + footballOdds(3, n + 1) + R"(,"game122":)" + footballOdds(31, n) +
              R"(,"game123":)" + footballOdds(8, n) + R"(,"game124":)" + footballOdds(9, n) + R"(,"mCurrentSp":)" + footballOdds(3, n + 2) +
              R"(,"mSpfRate":)" + footballOdds(3, n + 3) + R"(,"mRqspfRate":)" + footballOdds(3, n + 4) + "}";
    }
    body += "]}";
  }
  // Closes the games array, the data object, the reply and the outer array, in that order.
  return body + "]}}]";
}

}  // namespace yrk::test
