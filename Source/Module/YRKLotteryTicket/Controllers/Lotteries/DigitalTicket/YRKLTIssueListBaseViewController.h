#pragma once
// YRKLTIssueListBaseViewController: what every bet confirmation (issue) list shares, whatever its
// lines are: the number games' YRKTLDigitalTicketsIssueBaseVC (and through it Poker3's page) and
// Quick3's YRKLTBettingListQuick3ViewController derive from it; the sports tickets and plans are
// to follow.
//
// - The game: lottery type id (setting it calls lotterTypeIdChanged), service, issue id and name.
// - The line table: one YRKLTDigitalTicketsBuyCell a line (its texts from fillLineCell), rows
//   lineRowHeight() high; a tap opens the line (openLine), a swipe deletes it (deleteLine: the
//   line goes, the table reloads and the totals follow).
// - The totals: orderMath() of the lines and the multiple and issue fields; getNotsAndMoneyMultiple
//   writes "%d注 %d期 %d倍" and "共%d元" under the list. isLegalBuyData checks them against the
//   system's limits (an alert with the reason when they fail).
// - The order: getRequestOrderStrWith fills the order record from the totals, the game, the
//   stop-after-win setting and the page's bet-type name and bet description; handOrderToPayment
//   checks the lines and gives the order to the base page's payment jump.
// - Leaving: backClick with no lines pops to the buy hall; with lines it asks "清除号码" /
//   "保存号码" / "取消" (leaveGoesToRoot: both answers go to the buy hall, else one page back).
//   Saved lines live in YRKLTUserDataSave under savedLinesKey().
//
// The subclass builds the page's views (loadUIData) into the protected members below, so each
// page keeps its own look. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTBallGameRules.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTDigitalTicketsBuyCell;

class YRKLTIssueListBaseViewController : public YRKLotteryBaseViewController, public ui::TextFieldDelegate {
  FND_CLASS(YRKLTIssueListBaseViewController)

 public:
  void initExtendedData() override;
  void viewWillAppear(bool animated) override;

  // ---- the game ----
  void setLotterTypeId(int game);
  int lotterTypeId() const { return lotterTypeId_; }
  void setServiceType(int service) { serviceType_ = service; }
  int serviceType() const { return serviceType_; }
  void setGameId(const std::string& id) { gameId_ = id; }
  void setGameName(const std::string& name) { gameName_ = name; }
  const std::string& gameId() const { return gameId_; }
  const std::string& gameName() const { return gameName_; }
  bool afterWinStop() const { return afterWinStop_; }

  // ---- the lines ----
  virtual size_t lineCount() const = 0;
  virtual void openLine(size_t row) = 0;
  void deleteLine(size_t row);
  virtual void addRandomSelected() = 0;
  virtual void onBtnClick(int tag) = 0;

  // ---- totals and the order ----
  virtual YRKLTDigitalOrderMath orderMath() const = 0;
  virtual void getNotsAndMoneyMultiple();
  bool isLegalBuyData();
  virtual std::shared_ptr<YRKLTRequestOrderData> getRequestOrderStrWith(const std::string& buyToken);

  // ---- leaving ----
  void backClick();
  void saveLines();
  void clearSavedLines();
  // Whether lines are saved under the game's key.
  static bool hasSavedLines(int game);

  // ---- views ----
  std::shared_ptr<ui::TableView> issueTicketTableView() const { return table_; }
  std::shared_ptr<ui::TextField> addTimesTextField() const { return timesField_; }
  std::shared_ptr<ui::TextField> addIssueTextField() const { return issueField_; }
  std::shared_ptr<ui::TextField> totalNotField() const { return stopField_; }
  std::shared_ptr<ui::Label> numberNots() const { return numberNots_; }
  std::shared_ptr<ui::Label> totalMoney() const { return totalMoney_; }
  std::shared_ptr<ui::Button> buttonWithTag(int tag) const;

 protected:
  YRKLTIssueListBaseViewController(int serviceType, int lotterTypeId)
      : serviceType_(serviceType), lotterTypeId_(lotterTypeId) {}

  // The line's texts in its row.
  virtual void fillLineCell(YRKLTDigitalTicketsBuyCell& cell, size_t row) const = 0;
  virtual double lineRowHeight() const { return 67; }
  // Takes the line out of the list (deleteLine reloads and recounts).
  virtual void eraseLine(size_t row) = 0;
  virtual void lotterTypeIdChanged() {}
  virtual std::optional<std::string> orderBetTypeName() const = 0;
  virtual std::string orderBetDescription() const = 0;
  // The lines as they are saved (not an array: nothing is saved).
  virtual fnd::Value savedLinesValue() const = 0;
  virtual std::string savedLinesKey() const { return std::to_string(lotterTypeId_); }
  virtual bool leaveGoesToRoot() const { return false; }
  // The order to the payment jump (buy type 0 pays, 1 buys jointly) once the lines pass the
  // checks; false when they do not.
  bool handOrderToPayment(const std::string& buyToken, int64_t buyType);

  // The multiple, issue and stop-amount fields' look, and their value (leading digits).
  static std::shared_ptr<ui::TextField> numberField(const gfx::Rect& frame, const std::string& text);
  static int64_t fieldValue(const std::shared_ptr<ui::TextField>& field);

  // The subclass's table takes the line source (data source and delegate).
  void attachLineTable();
  // The bar's "购彩大厅" (back to the buy hall through backClick), wide enough for its title.
  void setBackToHallButton();

  int serviceType_;
  int lotterTypeId_;
  std::string gameId_, gameName_;
  bool afterWinStop_ = false;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::TextField> timesField_, issueField_, stopField_;
  std::shared_ptr<ui::Label> numberNots_, totalMoney_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;

 private:
  class TableSource;
  std::shared_ptr<TableSource> source_;
};

}  // namespace yrk
