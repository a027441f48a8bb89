#pragma once
// What the lottery peer's football and basketball books do alike with a parsed ticket: the
// prize of its combinations and its printed tickets. A book gives its own pieces: its ticket
// (legs with an id and their plays' chosen codes), how it walks the combinations its modes make
// (`each`: false when there are too many), its fixtures and scores by match id, the codes a play
// offers (in the order of its odds) and, for the prize, the code a play won with.

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LotteryServer.h"

namespace quillon::peers::lottery_sports_tickets {

// The odds of `code` among what `play` offers at the fixture.
template <class Fixture, class Offered, class Code>
double oddsOf(const Fixture& fixture, int play, const Offered& offered, const Code& code) {
  const size_t position = static_cast<size_t>(std::find(offered.begin(), offered.end(), code) - offered.begin());
  return fixture.odds.at(play).at(position);
}

// The sum of the odds products of the winning combinations, times the stake of 2; none when a
// match has no fixture or no score yet.
template <class Ticket, class FixtureOf, class ScoreOf, class Each, class CodesOf, class Winning>
std::optional<double> prize(const Ticket& ticket, FixtureOf fixtureOf, ScoreOf scoreOf, Each each, CodesOf codesOf,
                            Winning winning) {
  using Fixture = typename decltype(fixtureOf(std::string()))::value_type;
  using Score = typename decltype(scoreOf(std::string()))::value_type;
  std::map<std::string, std::pair<Fixture, Score>> results;
  for (const auto& leg : ticket.legs) {
    const auto fixture = fixtureOf(leg.id);
    const auto score = scoreOf(leg.id);
    if (!fixture || !score) return std::nullopt;
    results[leg.id] = {*fixture, *score};
  }
  double odds = 0;
  // A ticket the book took was counted within the bound.
  (void)each(ticket, [&](const auto& combination) {
    double product = 1;
    for (const auto& [leg, play] : combination) {
      const auto& [fixture, score] = results.at(leg->id);
      const auto won = winning(play, fixture, score);
      const auto& codes = leg->plays.at(play);
      if (std::find(codes.begin(), codes.end(), won) == codes.end()) return;
      product *= oddsOf(fixture, play, codesOf(play), won);
    }
    odds += product;
  });
  return odds * 2;
}

// A printed ticket a combination: each match with the codes chosen on its play (as `codeText`
// writes them) and their odds; none when a match has no fixture or there are more than `most`.
template <class Ticket, class FixtureOf, class Each, class CodesOf, class CodeText>
std::optional<std::vector<std::vector<LotteryServer::TicketLeg>>> ticketLegs(const Ticket& ticket, FixtureOf fixtureOf,
                                                                             Each each, CodesOf codesOf,
                                                                             CodeText codeText, size_t most) {
  using Fixture = typename decltype(fixtureOf(std::string()))::value_type;
  std::map<std::string, Fixture> fixtures;
  for (const auto& leg : ticket.legs) {
    const auto fixture = fixtureOf(leg.id);
    if (!fixture) return std::nullopt;
    fixtures[leg.id] = *fixture;
  }
  std::vector<std::vector<LotteryServer::TicketLeg>> out;
  bool over = false;
  const bool counted = each(ticket, [&](const auto& combination) {
    if (over || out.size() >= most) {
      over = true;
      return;
    }
    std::vector<LotteryServer::TicketLeg> legs;
    for (const auto& [leg, play] : combination) {
      LotteryServer::TicketLeg l{leg->id, play, {}, {}};
      for (const auto& code : leg->plays.at(play)) {
        l.codes.push_back(codeText(play, code));
        l.odds.push_back(oddsOf(fixtures.at(leg->id), play, codesOf(play), code));
      }
      legs.push_back(std::move(l));
    }
    out.push_back(std::move(legs));
  });
  if (!counted || over) return std::nullopt;
  return out;
}

}  // namespace quillon::peers::lottery_sports_tickets
