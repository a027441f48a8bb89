/*
 * Gives the pages of games 5, 6 and 7 their game number, service and starting play, and links each
 * selection page with its confirmation page. A selection page takes its identity first and then
 * fills its play record, because the record is looked up by game and play; the record is filled
 * again when the page loads. Each page creates its counterpart through makeIssuePage or
 * makeSelectionPage, so the two classes of a pair must name the same game. The functions at the
 * end choose a page by game number and register the classes.
 */
#include "YRKLTDigitGamePages.h"

#include "Foundation/Text.h"
#include "YRKLTSharedState.h"

namespace yrk {

template <class T>
std::string YRKLTDigitSelectionHooks<T>::selectionLine() const {
  // The hook is const while the picks are read through a non-const reference, hence the cast. Only
  // the picks of the current play go into the line.
  auto& self = const_cast<YRKLTDigitSelectionHooks<T>&>(*this);
  const int play = this->buyTypeDataValue().buyType;
  return YRKLTDigitGames::lineText(this->digitalTicketsType(), play, self.getSelectResultDataWithBuyType(play));
}

template <class T>
std::string YRKLTDigitSelectionHooks<T>::shownResult(const std::string& result) const {
  // The server writes the digits together; the header sets them apart.
  const std::string sep = this->digitalTicketsType() == 7 ? "," : " ";
  // "123" becomes "1 2 3" for rank three, and "1234567" becomes "1,2,3,4,5,6,7" for seven star. An
  // empty result stays empty.
  std::string out;
  for (char c : result) {
    // One character that is not a digit returns the whole input as it came and drops what was
    // built so far, so a result that already has separators is not split again.
    if (c < '0' || c > '9') return result;
    out += (out.empty() ? "" : sep) + std::string(1, c);
  }
  return out;
}

// The two members above are defined here and not in the header, so this line emits them for the
// pages. Using the hooks over another base needs its own instantiation here, or the link fails.
template class YRKLTDigitSelectionHooks<YRKLTDigitalTicketBaseViewController>;

namespace YRKLTDigitGamePages_detail {

// Fills the play record for the page's play and titles the page.
void fillRecord(YRKLTDigitalTicketBaseViewController& page) {
  // The play is read before the whole record is replaced and written back afterwards, so the
  // page's choice survives whatever play number the new record carries.
  const int play = page.buyTypeData().buyType;
  page.buyTypeData() = YRKLTDigitGames::configOf(page.digitalTicketsType(), play);
  page.buyTypeData().buyType = play;
}

}  // namespace YRKLTDigitGamePages_detail

namespace DGP = YRKLTDigitGamePages_detail;

// ---- rank three ----

void YRKLTRankThreeViewController::initExtendedData() {
  YRKLTDigitalTicketBaseViewController::initExtendedData();
  // Must precede fillRecord, which looks the record up by the page's game.
  setIdentity(5, "排列3", 7, 204);
  DGP::fillRecord(*this);
}

void YRKLTRankThreeViewController::loadUIData() {
  // Filled before the base loads, so the record already matches the current play when the load
  // runs.
  DGP::fillRecord(*this);
  YRKLTDigitalTicketBaseViewController::loadUIData();
}

void YRKLTRankThreeViewController::playMenuChose(int index) {
  // Menu entries 0, 1, 2 are the plays 1, 2, 3; another index keeps the play.
  if (index >= 0 && index <= 2) {
    // Entry 1, for example, gives play 2, the group three play for which the confirm button offers
    // ten notes, and playName then returns that entry's text. The range check also guards the
    // subscript into the menu.
    buyTypeData().buyType = index + 1;
    menuTitle_ = YRKLTDigitGames::playMenu(5)[static_cast<size_t>(index)];
  }
  // Runs for an ignored index too, which only refills the record of the play already chosen.
  DGP::fillRecord(*this);
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTRankThreeViewController::makeIssuePage() const {
  return CMViewController::create<YRKLTRankThreeIssueViewController>();
}

// ---- rank five, seven star ----

void YRKLTRankFiveViewController::initExtendedData() {
  YRKLTDigitalTicketBaseViewController::initExtendedData();
  setIdentity(6, "排列5", 8, 204);
  DGP::fillRecord(*this);
}

void YRKLTRankFiveViewController::loadUIData() {
  DGP::fillRecord(*this);
  YRKLTDigitalTicketBaseViewController::loadUIData();
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTRankFiveViewController::makeIssuePage() const {
  return CMViewController::create<YRKLTRankFiveIssueViewController>();
}

void YRKLTSevenStarTicketsViewConTroller::initExtendedData() {
  YRKLTDigitalTicketBaseViewController::initExtendedData();
  // Game 7 is also the value shownResult tests to put commas between the digits.
  setIdentity(7, "七星彩", 10, 204);
  DGP::fillRecord(*this);
}

void YRKLTSevenStarTicketsViewConTroller::loadUIData() {
  DGP::fillRecord(*this);
  YRKLTDigitalTicketBaseViewController::loadUIData();
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTSevenStarTicketsViewConTroller::makeIssuePage() const {
  return CMViewController::create<YRKLTSevenStarIssueViewController>();
}

// ---- confirmation pages ----

void YRKLTRankThreeIssueViewController::initExtendedData() {
  YRKTLDigitalTicketsIssueBaseVC::initExtendedData();
  // The play for random lines until another is set on the page.
  setBuyType(1);
}

void YRKLTRankThreeIssueViewController::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setServiceType(204);
  // The shared confirmation hooks pass this number to YRKLTDigitGames for random lines, line
  // building and the order's bet texts, so it must be the game whose selection page
  // makeSelectionPage creates.
  setLotterTypeId(5);
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTRankThreeIssueViewController::makeSelectionPage() const {
  return CMViewController::create<YRKLTRankThreeViewController>();
}

void YRKLTRankFiveIssueViewController::initExtendedData() {
  YRKTLDigitalTicketsIssueBaseVC::initExtendedData();
  setBuyType(1);
}

void YRKLTRankFiveIssueViewController::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setServiceType(204);
  setLotterTypeId(6);
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTRankFiveIssueViewController::makeSelectionPage() const {
  return CMViewController::create<YRKLTRankFiveViewController>();
}

void YRKLTSevenStarIssueViewController::initExtendedData() {
  YRKTLDigitalTicketsIssueBaseVC::initExtendedData();
  setBuyType(1);
}

void YRKLTSevenStarIssueViewController::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setServiceType(204);
  setLotterTypeId(7);
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTSevenStarIssueViewController::makeSelectionPage() const {
  return CMViewController::create<YRKLTSevenStarTicketsViewConTroller>();
}

namespace YRKLTDigitGamePages {

// The numbers given here repeat those each class sets in its own loadUIData; keep them equal when
// either changes. Callers must expect null.
ui::ViewControllerPtr savedIssuePage(int game) {
  using Base = YRKTLDigitalTicketsIssueBaseVC;
  switch (game) {
    case 5: return Base::directCreatIssueController<YRKLTRankThreeIssueViewController>(5, 204);
    case 6: return Base::directCreatIssueController<YRKLTRankFiveIssueViewController>(6, 204);
    case 7: return Base::directCreatIssueController<YRKLTSevenStarIssueViewController>(7, 204);
    default: return nullptr;
  }
}

// Each call creates a new page, which starts without the lines saved for the game.
std::shared_ptr<YRKLTDigitalTicketBaseViewController> selectionPage(int game) {
  switch (game) {
    case 5: return CMViewController::create<YRKLTRankThreeViewController>();
    case 6: return CMViewController::create<YRKLTRankFiveViewController>();
    case 7: return CMViewController::create<YRKLTSevenStarTicketsViewConTroller>();
    default: return nullptr;
  }
}

// The parent registered is the plain base page: the hook template that lies between the two in C++
// declares no class of its own to the registry.
void registerDigitGamePageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTRankThreeViewController, YRKLTDigitalTicketBaseViewController>();
  registry.add<YRKLTRankFiveViewController, YRKLTDigitalTicketBaseViewController>();
  registry.add<YRKLTSevenStarTicketsViewConTroller, YRKLTDigitalTicketBaseViewController>();
  registry.add<YRKLTRankThreeIssueViewController, YRKTLDigitalTicketsIssueBaseVC>();
  registry.add<YRKLTRankFiveIssueViewController, YRKTLDigitalTicketsIssueBaseVC>();
  registry.add<YRKLTSevenStarIssueViewController, YRKTLDigitalTicketsIssueBaseVC>();
}

}  // namespace YRKLTDigitGamePages

}  // namespace yrk
