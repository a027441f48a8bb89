/*
 * Fills a class registry with the lottery replies and then adds the names that share a class. The
 * parsing classes are registered group by group, after which the header-only names become aliases
 * of the common base class. Last, the alias table is walked from top to bottom, and each row
 * points the names of a game family at one parsing class. The order matters because a row is
 * skipped when its target isn't registered yet, and some targets are aliases made by earlier rows.
 * Names in both alias steps come from the same helper, so the tables hold only service and type
 * numbers.
 */
#include "YRKLTReplyClasses.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "YRKLTAccountReplies.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTFilterReplies.h"
#include "YRKLTHallReplies.h"
#include "YRKLTInformationReplies.h"
#include "YRKLTLiveScoreReplies.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKLTTicketReplies.h"
#include "YRKLTSubInterfaceBase.h"
#include "YRKLTWebReplies.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {

namespace YRKLTReplyClasses_detail {

// (service, type) of the replies that carry only their header.
constexpr std::pair<uint32_t, uint32_t> kHeaderOnly[] = {
    {207, 110}, {207, 111}, {207, 123}, {207, 124}, {207, 125}, {207, 126}, {207, 136}, {208, 143}, {208, 146},
};

// Each alias carries its own service because a family can cross services: 200/121118 also parses
// 202/131118.
struct AliasRow {
  uint32_t service;
  uint32_t type;  // the parsing (or intermediate) class
  std::vector<std::pair<uint32_t, uint32_t>> aliases;
};

// (service, game × 1000 + operation) of the sports games other than 121: 200/122-124, 127, 128;
// 201/111-115; 202/131-135; 203/101-104.
std::vector<std::pair<uint32_t, uint32_t>> sportsGameAliases(uint32_t operation) {
  // Builds 19 pairs, five games each for services 200, 201 and 202 and four for 203. Game 121 is
  // left out because its own type is the target of the rows that use this list; an alias must not
  // point at itself.
  std::vector<std::pair<uint32_t, uint32_t>> out;
  const std::pair<uint32_t, std::vector<uint32_t>> games[] = {
      {200, {122, 123, 124, 127, 128}}, {201, {111, 112, 113, 114, 115}},
      {202, {131, 132, 133, 134, 135}}, {203, {101, 102, 103, 104}}};
  // For operation 106, game 122 gives 122 * 1000 + 106 = 122106, paired with service 200.
  for (const auto& [service, ids] : games)
    for (uint32_t game : ids) out.emplace_back(service, game * 1000 + operation);
  return out;
}

// Families whose parsing class is registered by this module (in registration order: a row's
// target must be registered before the row).
const std::vector<AliasRow>& aliasRows() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. Keep a row below the one that creates its target: 205/3118 points at 205/2118, which
  // exists only once the 204/1118 row has made it an alias.
  static const std::vector<AliasRow> rows = {
      {200, 121100, {{200, 122100}, {200, 123100}, {200, 124100}, {200, 127100}, {200, 128100}, {201, 111100},
                     {201, 112100}, {201, 113100}, {201, 114100}, {201, 115100}}},
      {202, 131100, {{202, 132100}, {202, 133100}, {202, 134100}, {202, 135100}}},
      {203, 101100, {{203, 102100}, {203, 103100}, {203, 104100}}},
      {200, 121118, {{200, 122118}, {200, 123118}, {200, 124118}, {200, 127118}, {200, 128118}, {202, 131118},
                     {202, 132118}, {202, 133118}, {202, 134118}, {202, 135118}}},
      {201, 111118, {{201, 112118}, {201, 113118}, {201, 114118}, {201, 115118}}},
      {203, 101118, {{203, 102118}, {203, 103118}, {203, 104118}}},
      {203, 101119, {{203, 102119}, {203, 103119}, {203, 104119}}},
      {204, 1118, {{204, 5118}, {204, 6118}, {204, 7118}, {205, 2118}, {206, 204118}}},
      // Two families alias an alias.
      {205, 2118, {{205, 3118}, {205, 4118}}},
      {206, 204118, {{206, 205118}, {206, 207118}}},
      {204, 1119, {{204, 5119}}},
      {205, 2119, {{205, 3119}}},
      {204, 1100, {{204, 5100}, {204, 6100}, {204, 7100}, {205, 2100}, {205, 3100}, {205, 4100}, {206, 204100}, {206, 205100}}},
      {204, 1109, {{204, 5109}, {204, 6109}, {204, 7109}}},
      {206, 204135, {{206, 205135}}},
      {200, 121101, {{200, 122101}, {200, 123101}, {200, 124101}, {200, 127101}, {200, 128101}, {200, 1127101},
                     {201, 111101}, {201, 112101}, {201, 113101}, {201, 114101}, {201, 115101}, {203, 101101},
                     {203, 102101}, {203, 103101}, {203, 104101}}},
      {202, 131101, {{202, 132101}, {202, 133101}, {202, 134101}, {202, 135101}}},
      // The records, odds, change log, trade analysis and statistics of every sports game.
      {200, 121106, sportsGameAliases(106)},
      {200, 121107, sportsGameAliases(107)},
      {200, 121108, sportsGameAliases(108)},
      {200, 121116, sportsGameAliases(116)},
      {200, 121117, sportsGameAliases(117)},
      // The live scores: a match's live detail, the score and event lists and the match days.
      {200, 121105, sportsGameAliases(105)},
      {200, 121137, {{201, 111137}, {203, 101137}}},
      {200, 121138, {{201, 111138}, {203, 101138}}},
      {201, 111140, {{201, 112140}, {201, 113140}, {201, 114140}, {201, 115140}, {203, 101140}, {203, 102140},
                     {203, 103140}, {203, 104140}}},
  };
  return rows;
}

}  // namespace YRKLTReplyClasses_detail

namespace LTRC = YRKLTReplyClasses_detail;

// Plain decimal without padding, so (200, 121118) gives "YRKLTInterface200SubType121118". It only
// builds the text and doesn't check that such a class is registered.
std::string YRKLTReplyClasses::className(uint32_t service, uint32_t type) {
  return "YRKLTInterface" + std::to_string(service) + "SubType" + std::to_string(type);
}

void registerLotteryReplyClasses(fnd::ClassRegistry& registry) {
  // All groups of parsing classes come before the two alias loops, since the loops look up what is
  // already in the registry. A new group belongs here, above them, or its families get no aliases.
  registerWebMarketJsonClasses(registry);
  registerAnnouncementReplyClasses(registry);
  registerMatchListReplyClasses(registry);
  registerDigitalReplyClasses(registry);
  registerHallReplyClasses(registry);
  registerInformationReplyClasses(registry);
  registerAccountReplyClasses(registry);
  registerStarPlanReplyClasses(registry);
  registerPlanReplyClasses(registry);
  registerMatchAnalysisReplyClasses(registry);
  registerOptimizationReplyClasses(registry);
  registerLiveScoreReplyClasses(registry);
  registerFilterReplyClasses(registry);
  registerWebReplyClasses(registry);
  registerTicketReplyClasses(registry);
  // Header-only replies need no parsing of their own, so their names alias the base class
  // directly.
  const std::string base(YRKLTSubInterfaceBase::staticClassName());
  for (const auto& [service, type] : LTRC::kHeaderOnly) {
    const std::string name = YRKLTReplyClasses::className(service, type);
    // A name that one of the groups above has already registered keeps its own class; the alias
    // only fills a gap.
    if (!registry.contains(name)) registry.addAlias(name, base);
  }
  for (const auto& row : LTRC::aliasRows()) {
    const std::string target = YRKLTReplyClasses::className(row.service, row.type);
    // A missing target drops its whole row without an error, and this carries on down the table.
    // Without 204/1118 the alias 205/2118 isn't made, so the row that targets 205/2118 finds
    // nothing either, unless that name was registered in another way.
    if (!registry.contains(target)) continue;
    for (const auto& [service, type] : row.aliases) registry.addAlias(YRKLTReplyClasses::className(service, type), target);
  }
}

}  // namespace yrk
