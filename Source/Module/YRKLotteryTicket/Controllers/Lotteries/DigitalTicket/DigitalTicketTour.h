#pragma once
// The number games' tour steps (order 1000s, after the lottery hall's): from the buy hall's row,
// the double colour ball's selection page with a compound pick and the current issue
// ("lottery-ssq"), then shaken for one note under the pool banner and the countdown; (1120-1139)
// the confirmation page's lines (added, machine-picked, five random, edited, swiped away), its
// settings bar with presets, big happy's banker play and its append bet, seven happy's five
// random lines, the payment page and a paid order, and the saved lines coming back with their
// toast; (1140-1145) rank three, its draw history and a draw's detail, rank five and seven star
// paid, the lucky numbers' lines bet and rank three paid; (1160-1163) 3D and 11-select-5's plays,
// each paid; (1180-1183) the intelligent chase of an 11-select-5 line, its editor, the 24-issue
// plan and the paid chase.

#include <memory>
#include <string>

#include "YRKTour.h"

namespace yrk {

class YRKLTBuyHallViewController;

void registerDigitalTicketTourSteps(YRKTour& tour);
// The buy hall as a person reaches it (the left menu's "彩票"), once it shows its games; null
// when a finger could not get there.
std::shared_ptr<YRKLTBuyHallViewController> openBuyHall(YRKTourWalker& walker);

// The payment at the end of the number games', Quick3's and Poker3's walks.
namespace digital_ticket_tour_detail {
// "付款" on the page in front, then the payment page paid with the demonstration user's password.
bool payWithPassword(YRKTourWalker& walker);
// Empty once the payment's word that `what` was paid shows.
std::string paidMissing(YRKTourWalker& walker, const std::string& what);
}  // namespace digital_ticket_tour_detail

}  // namespace yrk
