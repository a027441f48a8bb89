#pragma once
// The tour's steps of the market decision tools: the decision page from the left menu's
// configured entry (a page jump, function 126) with its tiles and its web page of further tools,
// and the rankings it launches: the stage statistics list and the profit forecast list, each once
// from its own configured menu entry (functions 2 and 40) and once from its tile on the decision
// page (the quote list router); and the capital rankings of stocks and of plates from their
// tiles.

#include "YRKTour.h"

namespace yrk {

void registerDecisionTourSteps(YRKTour& tour);

}  // namespace yrk
