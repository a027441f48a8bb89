/*
 * Supplies the rows that describe the eleven plays and the list of football plays. Each
 * constructor hands one Row to YRKLTSportsLotteryPlayTypeTabled, whose overrides answer the page's
 * questions from it, so a play has no logic of its own. Two answers are more than a plain read:
 * the analysis class can fall back to the base's, and the header captions get a leading column.
 */
#include "YRKLTSportsLotteryPlayType.h"

namespace yrk {

namespace YRKLTSportsLotteryPlayType_detail {

// These lists are built during static initialisation and copied into a row by the constructors
// below. A play must therefore not be constructed by another file's static initialiser, which may
// run before them.
const std::vector<std::string> kWinDrawLoss = {"胜", "平", "负"};
const std::vector<std::string> kTeams = {"主队", "客队"};
constexpr int64_t kMost = 15;

}  // namespace YRKLTSportsLotteryPlayType_detail

namespace LTPT = YRKLTSportsLotteryPlayType_detail;

// An empty text, tested by its first character, selects the base's class. The pointer itself must
// not be null; the rows below pass string literals, which also outlive any play object.
std::string YRKLTSportsLotteryPlayTypeTabled::sportsLotteryAnalysisCellClass() const {
  return *row_.analysis ? row_.analysis : YRKLTSportsLotteryPlayTypeBase::sportsLotteryAnalysisCellClass();
}

// The row holds only the play's own captions. For 128 the result is "赛事", "胜", "平", "负".
std::vector<std::string> YRKLTSportsLotteryPlayTypeTabled::topHeaderCaptions() const {
  std::vector<std::string> out = {"赛事"};
  out.insert(out.end(), row_.captions.begin(), row_.captions.end());
  return out;
}

// Row values are given by position: name, game id, cell, panel, analysis row, popup, taller,
// least, most, captions. Neighbours of the same type, such as the two flags or the two limits, can
// be swapped without a compile error.
YRKLTSportsLotteryPlayTypeNormal::YRKLTSportsLotteryPlayTypeNormal()
    : YRKLTSportsLotteryPlayTypeTabled({"胜平负", 128, "YRKLTSportsLotteryNormalCell", "",
                                        "YRKLTSportsLotteryAnalysisNormalCell", false, false, 2, LTPT::kMost,
                                        LTPT::kWinDrawLoss}) {}

YRKLTSportsLotteryPlayTypeConcede::YRKLTSportsLotteryPlayTypeConcede()
    : YRKLTSportsLotteryPlayTypeTabled({"让球胜平负", 121, "YRKLTSportsLotteryConcedeCell", "",
                                        "YRKLTSportsLotteryAnalysisConcedeCell", false, false, 2, LTPT::kMost,
                                        LTPT::kWinDrawLoss}) {}

// A single match is enough here, unlike the other football plays. The empty analysis text gives
// this play the base's analysis row.
YRKLTSportsLotteryPlayTypeScore::YRKLTSportsLotteryPlayTypeScore()
    : YRKLTSportsLotteryPlayTypeTabled({"比分", 122, "YRKLTSportsLotteryScoreCell", "YRKLTSportsLotteryPlayViewScore",
                                        "", true, false, 1, LTPT::kMost, LTPT::kTeams}) {}

YRKLTSportsLotteryPlayTypeTotalGoal::YRKLTSportsLotteryPlayTypeTotalGoal()
    : YRKLTSportsLotteryPlayTypeTabled({"总进球", 123, "YRKLTSportsLotteryTotalGoalCell",
                                        "YRKLTSportsLotteryPlayViewTotalGoal", "", true, false, 2, LTPT::kMost,
                                        LTPT::kTeams}) {}

YRKLTSportsLotteryPlayTypeHalfAndWhole::YRKLTSportsLotteryPlayTypeHalfAndWhole()
    : YRKLTSportsLotteryPlayTypeTabled({"半全场", 124, "YRKLTSportsLotteryHalfAndWholeCell",
                                        "YRKLTSportsLotteryPlayViewHalfAndWhole", "", true, false, 2, LTPT::kMost,
                                        LTPT::kTeams}) {}

// The one row that sets the taller flag, so only this play reports that its cell height changes.
// Its captions begin with "让球", giving five header columns once "赛事" is put in front.
YRKLTSportsLotteryPlayTypeCombine::YRKLTSportsLotteryPlayTypeCombine()
    : YRKLTSportsLotteryPlayTypeTabled({"竞彩混投", 127, "YRKLTSportsLotteryCombineCell",
                                        "YRKLTSportsLotteryPlayViewCombine", "YRKLTSportsLotteryAnalysisCombineCell",
                                        true, true, 2, LTPT::kMost, {"让球", "胜", "平", "负"}}) {}

// Shares its name, captions and analysis row with game 128 but has another id, cell and minimum.
// Tell plays apart by game id, since names repeat.
YRKLTSportsLotteryBDPlayTypeNormal::YRKLTSportsLotteryBDPlayTypeNormal()
    : YRKLTSportsLotteryPlayTypeTabled({"胜平负", 111, "YRKLTSportsLotteryBDNormalCell", "",
                                        "YRKLTSportsLotteryAnalysisNormalCell", false, false, 1, LTPT::kMost,
                                        LTPT::kWinDrawLoss}) {}

YRKLTSportsLotteryBDPlayTypeScore::YRKLTSportsLotteryBDPlayTypeScore()
    : YRKLTSportsLotteryPlayTypeTabled({"比分", 114, "YRKLTSportsLotteryBDScoreCell",
                                        "YRKLTSportsLotteryPlayViewBDScore", "", true, false, 1, LTPT::kMost,
                                        LTPT::kTeams}) {}

YRKLTSportsLotteryBDPlayTypeTotalGoal::YRKLTSportsLotteryBDPlayTypeTotalGoal()
    : YRKLTSportsLotteryPlayTypeTabled({"总进球", 113, "YRKLTSportsLotteryBDTotalGoalCell",
                                        "YRKLTSportsLotteryPlayViewBDTotalGoal", "", true, false, 1, LTPT::kMost,
                                        LTPT::kTeams}) {}

// Four outcomes instead of three, hence a caption list of its own; options are picked without the
// popup page.
YRKLTSportsLotteryBDPlayTypeOddEven::YRKLTSportsLotteryBDPlayTypeOddEven()
    : YRKLTSportsLotteryPlayTypeTabled({"上下单双", 112, "YRKLTSportsLotteryBDOddEvenCell", "", "", false, false, 1,
                                        LTPT::kMost, {"上单", "上双", "下单", "下双"}}) {}

YRKLTSportsLotteryBDPlayTypeHalfAndWhole::YRKLTSportsLotteryBDPlayTypeHalfAndWhole()
    : YRKLTSportsLotteryPlayTypeTabled({"半全场", 115, "YRKLTSportsLotteryBDHalfAndWholeCell",
                                        "YRKLTSportsLotteryPlayViewBDHalfAndWhole", "", true, false, 1, LTPT::kMost,
                                        LTPT::kTeams}) {}

// Every call makes new play objects with empty betsData. The caller has to keep the returned list
// for as long as the choices stored under each play should last; calling again does not bring them
// back.
std::vector<YRKLTPlayTypePtr> footballPlayTypes() {
  using B = YRKLTSportsLotteryPlayTypeBase;
  return {B::playType<YRKLTSportsLotteryPlayTypeCombine>(),   B::playType<YRKLTSportsLotteryPlayTypeNormal>(),
          B::playType<YRKLTSportsLotteryPlayTypeConcede>(),   B::playType<YRKLTSportsLotteryPlayTypeScore>(),
          B::playType<YRKLTSportsLotteryPlayTypeTotalGoal>(), B::playType<YRKLTSportsLotteryPlayTypeHalfAndWhole>()};
}

}  // namespace yrk
