/*
 * Exercises the vote model with hand-made motion lists, without pages or a trade counter. Most
 * cases build records with motion(), let the model change the list in place, and then read the
 * record keys back or compare the alert text. The chain cases play the counter: they ask next()
 * for a row and answer it with taken, refused or lost before asking again. The closing text is
 * then read from the same chain object, which carries the outcomes.
 */
#include "TradeVoteModel.h"

#include <gtest/gtest.h>

namespace yrk {
namespace TradeVoteModel_test {

// The defaults give an ordinary motion not yet voted at the counter. "2531" and "1462" are set for
// non-null arguments alone, so an ordinary motion or a candidate lacks these keys entirely, as
// opposed to holding empty ones.
fnd::Value motion(const char* number, const char* type = "2", const char* counter = "0", const char* name = "议案",
                  const char* persons = nullptr, const char* votes = nullptr) {
  fnd::Value r = fnd::Value::dictionary({{"6076", number}, {"6077", type}, {"1946", counter}, {"2529", name},
                                         {"6075", "M1"}, {"1019", "A1"}, {"1021", "3"}, {"1036", "600100"}});
  if (persons) r.set("2531", fnd::Value(persons));
  if (votes) r.set("1462", fnd::Value(votes));
  return r;
}

// A record without "votetype" reads as an empty string here, which lets the cases tell "left
// alone" ("") from "cancelled" ("0").
std::string vote(const fnd::Value& list, size_t i) { return list[i]["votetype"].stringValue(); }

TEST(TradeVoteModel, GroupsFollowTheCutNumber) {
  struct Case {
    const char* number;
    bool head;
    int64_t group;
  };
  // Worked: "12.999" becomes 12999, which is no multiple of 1000, and 12999 / 1000 is 12 in whole
  // numbers. An empty number counts as 0, so it is the head of group 0.
  for (const Case& c : {Case{"1.00", true, 1}, Case{"1", true, 1}, Case{"1.01", false, 1}, Case{"4.02", false, 4},
                        Case{"12.00", true, 12}, Case{"12.999", false, 12}, Case{"", true, 0}})
    EXPECT_TRUE(TradeVoteModel::isGroupHead(c.number) == c.head && TradeVoteModel::groupOf(c.number) == c.group)
        << c.number;
  fnd::Value ordinary = fnd::Value::array(), cumulative = fnd::Value::array();
  // Type "9" belongs to neither list, so four records come out as two ordinary and one cumulative.
  TradeVoteModel::split(fnd::Value::array({motion("1.00"), motion("2.00", "1"), motion("3.00", "9"), motion("4.00")}),
                        ordinary, cumulative);
  EXPECT_EQ(ordinary.count(), 2u);
  EXPECT_EQ(cumulative.count(), 1u);
}

TEST(TradeVoteModel, AHeadVotesItsGroupAndMembersSetTheHeadsState) {
  fnd::Value list = fnd::Value::array({motion("1.00"), motion("1.01"), motion("1.02", "2", "1"), motion("2.00")});
  // Row 0 is the head itself: the caller already knows which button was pressed, so there is no
  // other button to report and the answer is empty.
  EXPECT_FALSE(TradeVoteModel::choose(list, 0, 1));
  EXPECT_EQ(vote(list, 0), "1");
  EXPECT_EQ(vote(list, 1), "1");
  EXPECT_EQ(vote(list, 2), "");  // voted at the counter: left alone
  EXPECT_EQ(vote(list, 3), "");
  // A member voting differently: the head turns 4 ("已表决").
  fnd::Value all = fnd::Value::array({motion("1.00"), motion("1.01"), motion("1.02")});
  // Starts the group in agreement at "1". Row 2 then takes 2 while row 1 keeps 1, and that
  // difference is what gives the head its 4.
  TradeVoteModel::choose(all, 0, 1);
  auto shown = TradeVoteModel::choose(all, 2, 2);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->row, 0u);
  EXPECT_EQ(shown->title, "已表决");
  EXPECT_EQ(vote(all, 0), "4");
  // Members agreeing again: the head shows the vote and keeps its record's 4.
  shown = TradeVoteModel::choose(all, 1, 2);
  // Rows 1 and 2 both hold "2" now. The title follows the choice T = 2, so it differs from what
  // the head's stored "4" would show.
  EXPECT_EQ(shown->title, "反对");
  EXPECT_EQ(vote(all, 0), "4");
  // A member voted while another motion of the group has none: the head gets 0.
  fnd::Value fresh = fnd::Value::array({motion("1.00"), motion("1.01"), motion("1.02")});
  // Row 2 still has no vote, and that outweighs any comparison of the members: the state is 0, not
  // 4.
  shown = TradeVoteModel::choose(fresh, 1, 3);
  EXPECT_EQ(shown->title, "未表决");
  EXPECT_EQ(vote(fresh, 0), "0");
  // The "0" just written to the head counts as no vote, so the check stops at the head, the first
  // motion of the list.
  EXPECT_EQ(*TradeVoteModel::ordinaryProblem(fresh), "议案1.00未进行投票");
}

TEST(TradeVoteModel, OrdinarySubmissionChecks) {
  EXPECT_EQ(*TradeVoteModel::ordinaryProblem(fnd::Value::array()), "无可投票协议");
  // A list whose motions were all voted at the counter gets its own text, distinct from that of an
  // empty list.
  EXPECT_EQ(*TradeVoteModel::ordinaryProblem(fnd::Value::array({motion("1.00", "2", "1"), motion("2.00", "2", "1")})),
            "全部已投票");
  fnd::Value list = fnd::Value::array({motion("1.00"), motion("2.00", "2", "1"), motion("3.00")});
  TradeVoteModel::chooseAll(list, "3");
  EXPECT_FALSE(TradeVoteModel::ordinaryProblem(list));
  // The cancel writes "0" and does not remove the key, so the check has to treat "0" like a
  // missing vote.
  TradeVoteModel::chooseAll(list, "0");
  EXPECT_EQ(*TradeVoteModel::ordinaryProblem(list), "议案1.00未进行投票");
}

TEST(TradeVoteModel, CumulativeLimitsPerElection) {
  // Builds election 5.00 with 2 persons to elect and 100 votes, followed by three candidates. A
  // null leaves that candidate without "votenumber"; counterC set to "1" marks the third as voted
  // at the counter.
  auto election = [](const char* a, const char* b, const char* c, const char* counterC = "0") {
    fnd::Value list = fnd::Value::array({motion("5.00", "1", "0", "董事", "2", "100"), motion("5.01", "1", "0", "王"),
                                         motion("5.02", "1", "0", "李"), motion("5.03", "1", counterC, "张")});
    const char* typed[] = {a, b, c};
    // Row 0 is the election head, hence the shift by one.
    for (size_t i = 0; i < 3; ++i)
      if (typed[i]) list[i + 1].set("votenumber", fnd::Value(typed[i]));
    return TradeVoteModel::cumulativeCheck(list);
  };
  struct Case {
    const char *a, *b, *c, *counter, *problem;
  };
  // Votes up to the limit pass: 60 + 40 = 100. With 60, 40 and 1 both limits are broken (3
  // persons, 101 votes) and the persons are reported, so that check comes first. "abc" and "0"
  // both count as no votes.
  for (const Case& c :
       {Case{"60", "40", nullptr, "0", nullptr}, Case{"100", nullptr, nullptr, "0", nullptr},
        Case{"60", "40", "1", "0", "议案5.00应选人数为2人，投票人数不能超过此人数"},
        Case{"60", "50", nullptr, "0", "议案5.00累计投票数为100，投票数量不能超过此票数。"},
        Case{"60", "41", nullptr, "0", "议案5.00累计投票数为100，投票数量不能超过此票数。"},
        Case{"60", "40", nullptr, "1", "议案5.00应选人数为2人，投票人数不能超过此人数"},  // counter votes count
        Case{nullptr, nullptr, nullptr, "0", "议案5.00未进行投票"}, Case{"abc", "0", nullptr, "0", "议案5.00未进行投票"},
        Case{"60.9", nullptr, nullptr, "0", nullptr}}) {
    const auto check = election(c.a, c.b, c.c, c.counter);
    if (c.problem) EXPECT_EQ(check.problem.value_or("-"), c.problem) << (c.a ? c.a : "") << " " << (c.b ? c.b : "");
    else EXPECT_FALSE(check.problem) << *check.problem;
  }
  // The third candidate has no votes and therefore gets no line in the confirmation.
  EXPECT_EQ(election("60", "40", nullptr).confirmation, "董事\n王:60\n李:40\n是否投票？");
  // The last election of the list is checked too.
  fnd::Value two = fnd::Value::array({motion("5.00", "1", "0", "董事", "1", "100"), motion("5.01", "1", "0", "王"),
                                      motion("6.00", "1", "0", "监事", "1", "100"), motion("6.01", "1", "0", "赵")});
  // Election 5.00 passes with 100 of 100, so the alert has to come from 6.00, which no later head
  // follows.
  two[1].set("votenumber", fnd::Value("100"));
  EXPECT_EQ(TradeVoteModel::cumulativeCheck(two).problem.value_or("-"), "议案6.00未进行投票");
  EXPECT_EQ(TradeVoteModel::cumulativeCheck(fnd::Value::array()).problem.value_or("-"), "无可投票协议");
}

TEST(TradeVoteModel, TheChainSkipsCounterVotesAndReportsEachMotionsOutcome) {
  fnd::Value list = fnd::Value::array({motion("1.00"), motion("2.00", "2", "1"), motion("3.00", "2", "1"),
                                       motion("4.00"), motion("5.00", "2", "1")});
  // This marks the counter-voted motions "1" as well. Their absence from the chain below thus
  // comes from key 1946 and not from a missing vote.
  TradeVoteModel::chooseAll(list, "1");
  TradeVoteModel::Chain chain(list, false);
  std::vector<size_t> sent;
  while (auto i = chain.next()) {
    sent.push_back(*i);
    if (*i == 3) chain.refused(*i, "该议案不接受网络投票");
    else chain.taken(*i);
  }
  // Rows 1 and 2 are skipped in one step, and row 4 at the end leaves nothing to send, so next()
  // answers none. The refusal of row 3 does not stop the chain.
  EXPECT_EQ(sent, (std::vector<size_t>{0, 3}));
  EXPECT_TRUE(chain.finished());
  EXPECT_EQ(chain.closingText(), "以下议案投票未成功：\n议案4.00：该议案不接受网络投票");
  // Each request carries the vote type or the vote number, never both.
  const fnd::Bytes raw = chain.request(0)["ReqNSData"].bytes();
  const std::string body(raw.begin(), raw.end());
  // The literal is split after \x01 because a hex escape takes in every hex digit that follows;
  // unsplit, the digits of 1040 would become part of it.
  EXPECT_NE(body.find("1026=1\x01" "1040=\x01"), std::string::npos);

  TradeVoteModel::Chain clean(list, false);
  while (auto i = clean.next()) clean.taken(*i);
  EXPECT_EQ(clean.closingText(), TradeVoteModel::kAllSubmittedText);
  // A lost answer stops the chain and names the motion in doubt.
  TradeVoteModel::Chain lost(list, false);
  // The chain stops at row 0 although row 3 could still be sent, so the next call answers none.
  lost.lost(*lost.next(), "请求超时");
  EXPECT_FALSE(lost.next());
  EXPECT_NE(lost.closingText().find("议案1.00的投票结果未知"), std::string::npos);
  // A cumulative chain sends the candidates with votes only.
  fnd::Value election = fnd::Value::array({motion("5.00", "1", "0", "董事", "2", "100"), motion("5.01", "1"),
                                           motion("5.02", "1"), motion("5.03", "1")});
  election[1].set("votenumber", fnd::Value("60"));
  election[3].set("votenumber", fnd::Value("40"));
  TradeVoteModel::Chain votes(election, true);
  std::vector<size_t> candidates;
  while (auto i = votes.next()) candidates.push_back(*i);
  EXPECT_EQ(candidates, (std::vector<size_t>{1, 3}));
  const fnd::Bytes numbers = votes.request(3)["ReqNSData"].bytes();
  // The cumulative form of the request: the vote type stays empty and the typed number goes out.
  EXPECT_NE(std::string(numbers.begin(), numbers.end()).find("1026=\x01" "1040=40\x01"), std::string::npos);

  TradeVoteModel::Chain stopped(list, false);
  // Row 0 was handed out but got no answer before the stop. The closing text then reports the
  // abort and names no motion.
  stopped.next();
  stopped.stop();
  EXPECT_EQ(stopped.closingText(), "投票已中止，其后的议案未提交。");
}

}  // namespace TradeVoteModel_test
}  // namespace yrk
