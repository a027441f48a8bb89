/*
 * Checks the helpers that turn chosen options and matches into the texts and JSON of a lottery
 * order. Two small builders make bet options and matches, and the tests climb through the layers:
 * option codes and tags, option texts with their odds, pass-mode names, then whole order records
 * whose descriptions are parsed back from JSON and compared field by field. The last tests cover
 * request headers and the gzip and Base64 packing of parameters. The header test swaps the
 * application's version for a while through a scoped guard.
 */
#include "YRKLTSportsLotteryUtil.h"

#include <gtest/gtest.h>

#include <tuple>

#include "Base64.h"
#include "DLCommonFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/Json.h"
#include "YRKAppContext.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace YRKLTSportsLotteryUtil_test {

namespace U = YRKLTSportsLotteryUtil;

// The outcome is picked by tag, not by option code: for play 128, tag 100 ends up as "3&128" and
// tag 101 as "1&128" in the tests below. The factory takes the odds before the play, the reverse
// of the order here.
YRKLTCathecticItemPtr option(int32_t play, int64_t tag, float odds) {
  auto item = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(odds, play);
  item->tag = tag;
  return item;
}

// `number` goes into `matches` and `gameMatchId` stays separate, so a test can tell which of the
// two an order uses. The name is built from the game id ("87" gives "day 87"), so a check of the
// name also shows which id it came from.
YRKLTSportsEntityPtr match(const std::string& gameId, const std::string& gameMatchId, const std::string& number,
                           std::initializer_list<YRKLTCathecticItemPtr> chosen, bool banker = false) {
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameId = gameId;
  m->gameName = "day " + gameId;
  m->gameMatchId = gameMatchId;
  m->matches = number;
  m->mark = banker;
  for (const auto& c : chosen) m->cathectic->addCathecticItem(c);
  return m;
}

// Within a play the tag is a fixed base plus the index: play 128 has base 100, so code 0 at index
// 2 has tag 102, and play 122 has base 200, so code 25 at index 30 has tag 230. A code the play
// lacks gives kNotFound from both lookups, while games 125 and 131 give 0 from both.
TEST(SportsLotteryUtil, OptionCodesAsTagsAndIndexesBothWays) {
  struct Case {
    uint64_t code;
    int64_t game, tag, index;
  } cases[] = {
      {0, 128, 102, 2},   {3, 121, 110, 0},     {25, 122, 230, 30},  {90, 114, 200, 0},
      {24, 114, 224, 24}, {0, 124, 408, 8},     {7, 113, 307, 7},    {3, 112, 123, 3},
      {50, 114, U::kNotFound, U::kNotFound},    {2, 128, U::kNotFound, U::kNotFound},
      {3, 125, 0, 0},     {1, 131, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U::tagFromConstantKey(c.code, c.game), c.tag) << c.code << " of " << c.game;
    EXPECT_EQ(U::indexFromConstantKey(c.code, c.game), c.index) << c.code << " of " << c.game;
  }
  // The item's code is the inverse of the tag lookup over every option of every play.
  for (const int64_t play : {111, 112, 113, 114, 115, 121, 122, 123, 124, 128}) {
    const auto* codes = YRKLTSportsLotteryOptions::optionCodesOfPlay(play);
    // A missing table has to end the test here, since the loop dereferences the pointer.
    ASSERT_TRUE(codes);
    for (const uint32_t code : *codes) {
      const auto item = option(static_cast<int32_t>(play), U::tagFromConstantKey(code, play), 1);
      EXPECT_EQ(item->betOption(), code) << play;
    }
  }
}

TEST(SportsLotteryUtil, OptionTextsSingleAndMixed) {
  // The width of the text depends on the play: code 1 is "01" for play 122 but "1" for play 123.
  // The mixed form appends "&" and the play, because one list then holds options of several plays.
  struct Case {
    uint64_t code;
    int64_t play;
    const char* single;
    const char* mixed;
  } cases[] = {
      {1, 122, "01", "01&122"}, {10, 122, "10", "10&122"}, {1, 123, "1", "1&123"},
      {3, 128, "3", "3&128"},   {0, 124, "00", "00&124"},  {3, 114, "03", "03&114"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U::optionText(c.code, c.play), c.single);
    EXPECT_EQ(U::optionTextForCombine(c.code, c.play), c.mixed);
  }
  // Added in the order 122, 128, 123, so that the fixed play order 128, 122, 123 of the result
  // can't come from insertion order.
  YRKLTSportsLotteryCathectic chosen;
  chosen.addCathecticItem(option(122, 219, 8.5f));   // 0 : 1
  chosen.addCathecticItem(option(128, 100, 1.456f)); // win
  chosen.addCathecticItem(option(123, 302, 3.2f));   // 2 goals
  const auto mixed = U::betOptionsAndSpListForCombine(chosen);
  EXPECT_EQ(mixed.betOptions, (std::vector<std::string>{"3&128", "01&122", "2&123"})) << "plays in fixed order";
  // The odds run parallel to betOptions and are rounded to two decimals: 1.456 becomes "1.46" and
  // 8.5 becomes "8.50".
  EXPECT_EQ(mixed.spList, (std::vector<std::string>{"1.46", "8.50", "3.20"}));
  // Takes just the options of play 122 and leaves out the "&122" suffix, which a list of one play
  // doesn't need.
  const auto single = U::betOptionsAndSpListForNotCombine(chosen, 122);
  EXPECT_EQ(single.betOptions, (std::vector<std::string>{"01"}));
}

TEST(SportsLotteryUtil, ServicesAndBetTypes) {
  // Service and bet type go together: 201 with "BdFushi", 200 with "JczqFushi". The other games
  // listed, such as 116 and 125, get 0 and an empty text.
  struct Case {
    int64_t game;
    uint32_t service;
    const char* type;
  } cases[] = {{111, 201, "BdFushi"}, {115, 201, "BdFushi"}, {121, 200, "JczqFushi"}, {127, 200, "JczqFushi"},
               {128, 200, "JczqFushi"}, {125, 0, ""},        {116, 0, ""},            {131, 0, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(U::serviceIdForGameTypeId(c.game), c.service) << c.game;
    EXPECT_EQ(U::betTypeOfGameTypeId(c.game), c.type) << c.game;
  }
}

TEST(SportsLotteryUtil, PassModeNamesAndProjectTypes) {
  const std::vector<LotteryPassModePtr> modes = {LotteryPassMode::passMode(0x02010202),
                                                 LotteryPassMode::passMode(0x03010303)};
  EXPECT_EQ(U::stringForPassModes(modes), "2-1,3-1");
  // The ordinary name needs exactly one pass mode whose first number equals the number of matches:
  // "3-4" over 3 matches has it, "2-1" over 3 doesn't. Several modes, or none, give the combined
  // name.
  struct Case {
    std::vector<std::string> modes;
    size_t matches;
    const char* name;
  } cases[] = {{{"3-1"}, 3, "普通过关"}, {{"3-4"}, 3, "普通过关"}, {{"2-1"}, 3, "组合过关"},
               {{"2-1", "3-1"}, 3, "组合过关"}, {{}, 3, "组合过关"}};
  for (const auto& c : cases) EXPECT_EQ(U::projectBetTypeNameFromPassModes(c.modes, c.matches), c.name);
}

TEST(SportsLotteryUtil, FootballOrderRecordAndItsDescription) {
  // The first match has the larger game id, 87, so an order that simply took the first match's
  // game would fail the checks for "85".
  const std::vector<YRKLTSportsEntityPtr> games = {
      match("87", "201", "周三001", {option(128, 100, 1.5f), option(121, 112, 2.25f)}),
      match("85", "202", "周三002", {option(122, 201, 6.5f)}, true),
      match("85", "203", "周三003", {option(124, 404, 4.1f)})};
  // The last three numbers come back as Galls [1], quantity 7 and multiple 3; the quantity is
  // taken as given by the caller.
  const auto order = U::orderDataForGameTypeId(127, "token", "u1", games,
                                               {LotteryPassMode::passMode(0x02010202), LotteryPassMode::passMode(0x03010303)},
                                               1, 7, 3);
  ASSERT_TRUE(order);
  // The game id times 1000 plus 102: 127 × 1000 + 102 = 127102.
  EXPECT_EQ(order->type, 127102u);
  EXPECT_EQ(order->gameTypeId, "127");
  EXPECT_EQ(order->gameId, "85");
  EXPECT_EQ(order->gameName, "day 85") << "the first of the matches with the smallest id";
  EXPECT_EQ(order->ggtype, "2-1,3-1");
  EXPECT_EQ(order->passTypeDescription, "2串1,3串1");
  EXPECT_EQ(order->projectBetTypeName, "组合过关");
  EXPECT_EQ(order->quantity, 7u);
  EXPECT_EQ(order->multiple, 3u);
  // Each bet counts 2: 7 bets × 3 multiples × 2 = 42. firstBuyAmmount holds the same sum as text.
  EXPECT_EQ(order->totalAmount, 42u);
  EXPECT_EQ(order->firstBuyAmmount, "42");
  EXPECT_EQ(order->buyMethodId, 54);
  EXPECT_EQ(order->isWinedStop, "true");
  // Commas stand at both ends too, so the first and last numbers are delimited like the ones
  // between.
  EXPECT_EQ(order->betOrderNumbers, ",201,202,203,");

  const fnd::Value description = fnd::json::parse(order->betDescription.value_or(""));
  EXPECT_EQ(description["__type"].str(), "JczqFushi");
  EXPECT_EQ(description["GgType"], fnd::Value::array({"2-1", "3-1"}));
  EXPECT_EQ(description["Galls"], fnd::Value::array({1}));
  EXPECT_FALSE(description["IsSingle"].boolValue());
  // Asserted before the checks below index into the array.
  ASSERT_EQ(description["Bet"].count(), 3u);
  EXPECT_EQ(description["Bet"][0]["OrderNumber"].str(), "201");
  // Tag 112 of play 121 is index 2 and carries code 0, hence "0&121"; SpList keeps the same order
  // as BetOption.
  EXPECT_EQ(description["Bet"][0]["BetOption"], fnd::Value::array({"3&128", "0&121"}));
  EXPECT_EQ(description["Bet"][0]["SpList"], fnd::Value::array({"1.50", "2.25"}));
  EXPECT_EQ(description["Bet"][1]["BetOption"], fnd::Value::array({"10&122"}));
  EXPECT_TRUE(description["Bet"][1]["IsDan"].boolValue());
  EXPECT_EQ(description["Bet"][2]["BetOption"], fnd::Value::array({"11&124"}));

  // The order text carries the description as one JSON string, whatever the texts hold.
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value_or(""));
  ASSERT_TRUE(sent.isDictionary());
  EXPECT_EQ(fnd::json::parse(sent["betDescription"].str()), description);
}

TEST(SportsLotteryUtil, OptimisedOrderCarriesItsLinesAndTheUnoptimisedBets) {
  // These ids need more than 32 bits, so a narrowing on the way into the description would show in
  // the OrderNumber check below.
  const std::vector<YRKLTSportsEntityPtr> games = {
      match("87", "20261230001", "周三001", {option(128, 100, 1.5f), option(128, 101, 3.2f)}),
      match("85", "20261230002", "周三002", {option(121, 112, 2.25f)})};
  // The order function receives these bets ready-made and has to pass them on unchanged as
  // OrgBets.
  const fnd::Value orgBets = U::orgBetsWithSelectedGames(games, 127);
  // Builds one optimised line: a pass mode, its own multiple (`note`) and, per match, a single
  // option with its odds already written as text.
  const auto line = [](const char* pass, int64_t note, std::vector<std::tuple<const char*, const char*, const char*, const char*>> ms) {
    auto l = std::make_shared<YRKLTSportsLotteryOptimizeEntity>();
    l->passModeName = pass;
    l->note = note;
    for (const auto& [number, name, option, sp] : ms) {
      auto m = std::make_shared<YRKLTCapitalOptimizationMatchItem>();
      m->orderNumber = number;
      m->orderNumberName = name;
      m->betOptions = {option};
      m->sps = {sp};
      l->originMatchs.push_back(m);
    }
    return l;
  };
  // The notes 3 and 2 add up to the quantity 5 passed below. The quotes inside the last match name
  // test the escaping, since the description is later nested as a string in another JSON text.
  const std::vector<YRKLTOptimizeEntityPtr> lines = {
      line("2串1", 3, {{"20261230001", "周三001", "3&128", "1.50"}, {"20261230002", "周三002", "0&121", "2.25"}}),
      line("2串1", 2, {{"20261230001", "周三001", "1&128", "3.20"}, {"20261230002", "周\"三\"002", "0&121", "2.25"}})};
  const auto order = U::optimizeOrderDataForGameTypeId(127, std::nullopt, "u1", games, orgBets, lines,
                                                       {LotteryPassMode::passMode(0x02010202)}, 5, 2);
  ASSERT_TRUE(order);
  EXPECT_EQ(order->type, 127102u);
  EXPECT_EQ(order->projectBetTypeName, "优化投注");
  EXPECT_EQ(order->ggtype, "2-1");
  EXPECT_EQ(order->passTypeDescription, "2串1");
  EXPECT_EQ(order->quantity, 5u);
  EXPECT_EQ(order->multiple, 2u);
  // 5 bets × 2 multiples × 2 = 20. The lines' notes come back as BeiShu and don't multiply the
  // total again.
  EXPECT_EQ(order->totalAmount, 20u);
  EXPECT_EQ(order->gameId, "85");
  EXPECT_EQ(order->betOrderNumbers, ",20261230001,20261230002,") << "game match ids, whatever the play's service";

  const fnd::Value d = fnd::json::parse(order->betDescription.value_or(""));
  EXPECT_EQ(d["__type"].str(), "JczqJjyh");
  EXPECT_EQ(d["OrgBets"], orgBets);
  ASSERT_EQ(d["JcJjyhBetModels"].count(), 2u);
  const fnd::Value first = d["JcJjyhBetModels"][0];
  EXPECT_EQ(first["GgType"].str(), "2串1");
  EXPECT_EQ(first["BeiShu"], fnd::Value(3));
  ASSERT_EQ(first["Bet"].count(), 2u);
  // A JSON number here, whereas the plain football order writes OrderNumber as text.
  EXPECT_EQ(first["Bet"][0]["OrderNumber"], fnd::Value(int64_t{20261230001}));
  EXPECT_EQ(first["Bet"][0]["BetOption"], fnd::Value::array({"3&128"}));
  EXPECT_EQ(first["Bet"][0]["SpList"], fnd::Value::array({"1.50"}));
  EXPECT_FALSE(first["Bet"][0]["IsDan"].boolValue());
  EXPECT_TRUE(first["Bet"][0]["Odds"].isNull());
  EXPECT_EQ(d["JcJjyhBetModels"][1]["Bet"][1]["OrderNumberName"].str(), "周\"三\"002");
  EXPECT_EQ(d["JcJjyhBetModels"][1]["BeiShu"], fnd::Value(2));

  // The order text still carries the description as one JSON string.
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value_or(""));
  ASSERT_TRUE(sent.isDictionary());
  EXPECT_EQ(fnd::json::parse(sent["betDescription"].str()), d);
}

TEST(SportsLotteryUtil, OtherGamesUseTheMatchNumberAndSingleBets) {
  // Starts with one comma; the function appends the match number and another comma, which gives
  // the delimited form that betOrderNumbers has.
  std::string numbers = ",";
  const std::vector<YRKLTSportsEntityPtr> games = {match("9", "901", "周四\"1\",}", {option(131, 100, 1.8f)})};
  // Game 131 takes the order number from the `matches` text and not from the match id 901. The 0
  // gives an empty Galls array, not [0].
  const fnd::Value d = U::betDescriptionWithGameTypeId(131, games, {"1-1"}, 0, 1, numbers);
  EXPECT_EQ(d["__type"].str(), "");
  EXPECT_EQ(d["Galls"], fnd::Value::array());
  EXPECT_TRUE(d["IsSingle"].boolValue());
  EXPECT_EQ(d["Bet"][0]["OrderNumber"].str(), "周四\"1\",}");
  EXPECT_EQ(numbers, ",周四\"1\",},");
  const fnd::Value round = fnd::json::parse(fnd::json::write(d));
  EXPECT_EQ(round, d) << "a match text with quotes stays one text";

  // For the single play 128 the option is the bare "1" without "&128", and the id text "2001"
  // becomes a number.
  const fnd::Value bets = U::orgBetsWithSelectedGames(
      {match("1", "2001", "周五001", {option(128, 101, 3.1f)}, true)}, 128);
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[0]["OrderNumber"], fnd::Value(2001));
  EXPECT_EQ(bets[0]["OrderNumberName"].str(), "周五001");
  EXPECT_TRUE(bets[0]["Odds"].isNull());
  EXPECT_EQ(bets[0]["BetOption"], fnd::Value::array({"1"}));
}

// Gives the application another version (none for an absent value) and puts the old one back.
class ScopedVersion {
 public:
  // `kept_` reads the old version in the initialiser list, before the body overwrites it; read
  // later, it would hold the test's own version and the destructor would restore nothing.
  explicit ScopedVersion(const fnd::Value& version) : kept_(fnd::Bundle::main().objectForInfoDictionaryKey(kKey)) {
    fnd::Bundle::main().setInfoValue(kKey, version);
  }
  // Also runs when a failed ASSERT leaves the test early, so later tests see the old version
  // again.
  ~ScopedVersion() { fnd::Bundle::main().setInfoValue(kKey, kept_); }

 private:
  static constexpr const char* kKey = "CFBundleShortVersionString";
  fnd::Value kept_;
};

TEST(SportsLotteryUtil, HeadersCarryTextsAndNullForWhatIsMissing) {
  const std::string channel = YRKAppContext::sharedInstance().channelNo();
  // With an empty channel the comparisons below could pass without showing that the channel
  // reaches the header.
  ASSERT_FALSE(channel.empty());
  {
    ScopedVersion version("9.1.0");
    // Comparing the written text also pins the order of the keys and the form of the numbers,
    // which are sent as quoted texts.
    EXPECT_EQ(fnd::json::write(U::headerDicWithServiceType(208)),
              R"({"service":"208","channelNum":")" + channel +
                  R"(","isSecret":"0","client":"54","clientVersion":"9.1.0","apiVersion":"1.0"})");
  }
  // An omitted version gives "1.0", as above, while an explicit nullopt gives null.
  EXPECT_EQ(U::headerDicWithServiceType(200, "2.0")["apiVersion"].str(), "2.0");
  EXPECT_TRUE(U::headerDicWithServiceType(200, std::nullopt)["apiVersion"].isNull());
  {
    // The braces matter: with parentheses, `noVersion(fnd::Value())` would declare a function and
    // leave the version unchanged.
    ScopedVersion noVersion{fnd::Value()};
    const fnd::Value h = U::headerDicWithServiceType(200);
    EXPECT_TRUE(h["clientVersion"].isNull()) << fnd::json::write(h);
  }
  EXPECT_EQ(fnd::json::write(U::headerDicForCompressWithServiceType(205)),
            R"({"service":"205","channelNum":")" + channel + R"(","isSecret":"0","iszip":"1"})");
}

TEST(SportsLotteryUtil, CompressedParametersAreOneGzippedObject) {
  // The parameters go in without outer braces, yet the unpacked text has to parse as a dictionary,
  // so packing must add them.
  const std::string b64 = U::compressRequestParameters(R"("type":128102,"gameName":"周三\"1\"")");
  EXPECT_EQ(b64.find_first_of("\r\n"), std::string::npos);
  const fnd::Bytes packed = Base64::dataFromBase64String(b64);
  // The size is asserted before indexing; 0x1f 0x8b are the two bytes that open a gzip stream.
  ASSERT_GT(packed.size(), 2u);
  EXPECT_EQ(packed[0], 0x1f);
  EXPECT_EQ(packed[1], 0x8b) << "gzip";
  const auto inflated = DLCommonFunc::uncompressZippedData(packed);
  ASSERT_TRUE(inflated);
  const fnd::Value object = fnd::json::parse(std::string(inflated->begin(), inflated->end()));
  ASSERT_TRUE(object.isDictionary());
  EXPECT_EQ(object["type"].intValue(), 128102);
  EXPECT_EQ(object["gameName"].str(), "周三\"1\"");
}

}  // namespace YRKLTSportsLotteryUtil_test
}  // namespace yrk
