#pragma once

namespace yrk {

class YRKTour;

// The sports ticket's tour step: "lottery-football-ticket" (two matches of the football list
// confirmed, the ticket with its default pass mode and figures) and "lottery-football-optimise"
// (that ticket's "优化投注": the server's plan of single bets).
void registerSportsTicketTourSteps(YRKTour& tour);

}  // namespace yrk
