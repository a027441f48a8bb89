// A project's ticket pages read from 3004 bodies: every game's type parses as its family's class,
// the totals and the next page of the header, match items with their options and odds, pools
// tickets with texts for numbers, and what damaged members leave.
#include "YRKLTTicketReplies.h"

#include <gtest/gtest.h>

#include <string>

#include "YRKLTReplyTestSupport.h"

namespace yrk {
namespace YRKLTTicketReplies_test {

// Sends one reply through the whole lottery parser and hands back its object as T. Null stands
// both for a list without exactly one element and for a reply of another class, so a caller can't
// tell the two apart.
template <class T>
std::shared_ptr<T> one(int service, int type, const std::string& data, const std::string& more = "") {
  // `more` is pasted right behind the type number inside the header, so it has to begin with its
  // own comma, as the nextPage text below does.
  const fnd::Value list = test::parseLotteryReplies(R"([{"header":{"service":)" + std::to_string(service) +
                                                    R"(,"error":"0","type":)" + std::to_string(type) + more +
                                                    R"(},"data":)" + data + "}]");
  return list.count() == 1 ? list[int64_t{0}].objectAs<T>() : nullptr;
}

TEST(LotteryTicketReplies, EveryGameTypeParsesAsItsFamily) {
  for (int type : {121104, 122104, 123104, 124104, 127104, 128104})
    EXPECT_TRUE(one<YRKLTInterface200SubType121104>(200, type, R"({"total":1})")) << type;
  for (int type : {131104, 132104, 133104, 134104, 135104})
    EXPECT_TRUE(one<YRKLTInterface200SubType121104>(202, type, R"({"total":1})")) << type;
  for (int type : {101104, 102104, 103104, 104104})
    EXPECT_TRUE(one<YRKLTInterface203SubType101104>(203, type, R"({"total":1})")) << type;
  EXPECT_FALSE(one<YRKLTInterface200SubType121104>(200, 125104, R"({"total":1})")) << "the champion has no tickets";
}

TEST(LotteryTicketReplies, BettingTicketsWithTheirMatchesAndTheHeadersNextPage) {
  // The order number 20260101001 is larger than 32 bits can hold, so turning a number into text
  // must not go through a 32-bit integer. The other members mix texts and numbers on purpose.
  auto r = one<YRKLTInterface200SubType121104>(
      200, 127104, R"({"total":45,"list":[
        {"Pass":"2串1","Quantity":"4","Multiple":3,"Bonus":"35.20","Matchs":[
          {"OrderNumber":20260101001,"OrderNumberName":"周四001","GameType":"胜平负","BetOptions":["3",1],"Sps":["1.85",3.2]},
          7,
          {"OrderNumber":"20260101002","OrderNumberName":"周四002","GameType":"比分","BetOptions":"10","Sps":null}]},
        "no ticket",
        {"Pass":"单关","Multiple":-2}]})",
      R"(,"nextPage":3)");
  ASSERT_TRUE(r && r->ticketList);
  EXPECT_EQ(r->total, 45u);
  EXPECT_EQ(r->nextPage(), 3u);
  ASSERT_EQ(r->ticketList->size(), 2u) << "elements that are no object are passed over";
  const auto& t = *r->ticketList->front();
  EXPECT_EQ(t.pass, "2串1");
  EXPECT_EQ(t.quantity, 4u) << "a number sent as text";
  EXPECT_EQ(t.multiple, 3u);
  EXPECT_EQ(t.bonus, "35.20");
  ASSERT_TRUE(t.matchList);
  // Three elements were sent; the bare 7 is dropped, which makes front() and back() the two match
  // objects.
  ASSERT_EQ(t.matchList->size(), 2u);
  const auto& m = *t.matchList->front();
  EXPECT_EQ(m.orderNumber, "20260101001");
  EXPECT_EQ(m.orderNumberName, "周四001");
  EXPECT_EQ(m.gameType, "胜平负");
  EXPECT_EQ(m.betOptions, (std::vector<std::string>{"3", "1"}));
  // The odds 3.2 come as a JSON number and must be written back as short as they were sent,
  // without digits from the binary fraction.
  EXPECT_EQ(m.sps, (std::vector<std::string>{"1.85", "3.2"}));
  EXPECT_TRUE(t.matchList->back()->betOptions.empty()) << "options that are no list give none";
  const auto& bare = *r->ticketList->back();
  EXPECT_FALSE(bare.matchList) << "a ticket without matches";
  // Wrapped into 32 unsigned bits, -2 would show as 4294967294 tickets' worth of multiple.
  EXPECT_EQ(bare.multiple, 0u) << "a negative multiple is no count";
}

TEST(LotteryTicketReplies, PoolsTicketsAndDamagedPages) {
  auto r = one<YRKLTInterface203SubType101104>(
      203, 101104, R"({"total":"2","list":[{"Content":"31,0,310","Multiple":"3","IsSingle":0},
                                             {"Content":3103,"Multiple":1,"IsSingle":1},{"IsSingle":true}]})");
  ASSERT_TRUE(r && r->list);
  EXPECT_EQ(r->total, 2u);
  ASSERT_EQ(r->list->size(), 3u);
  EXPECT_EQ((*r->list)[0]->content, "31,0,310");
  EXPECT_EQ((*r->list)[0]->multiple, 3u);
  EXPECT_FALSE((*r->list)[0]->isSingle);
  EXPECT_EQ((*r->list)[1]->content, "3103");
  EXPECT_TRUE((*r->list)[1]->isSingle);
  EXPECT_TRUE((*r->list)[2]->isSingle);
  struct Damaged {
    const char* data;
    // Three kinds of damage: data that is no object leaves nothing; an object in place of the list
    // gives no list, and 4294967296, one more than the largest 32-bit count, reads as 0; an empty
    // list gives no list but leaves the total of 9 alone.
    uint32_t total;
  } damaged[] = {{R"([1,2])", 0}, {R"({"list":{"Content":"3"},"total":4294967296})", 0}, {R"({"list":[],"total":9})", 9}};
  for (const auto& d : damaged) {
    auto pools = one<YRKLTInterface203SubType101104>(203, 102104, d.data);
    // Damaged data still yields a reply object of the right class; what goes missing is its list.
    ASSERT_TRUE(pools) << d.data;
    EXPECT_FALSE(pools->list) << d.data;
    EXPECT_EQ(pools->total, d.total) << d.data;
    auto betting = one<YRKLTInterface200SubType121104>(202, 131104, d.data);
    ASSERT_TRUE(betting) << d.data;
    EXPECT_FALSE(betting->ticketList) << d.data;
  }
}

}  // namespace YRKLTTicketReplies_test
}  // namespace yrk
