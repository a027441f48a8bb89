#pragma once
// YRKLTLcLotteryTransferViewController: the basketball confirmation page ("篮彩胜负" …
// "篮彩混投"). It lists the chosen matches (whole-list index paths into the play's game model,
// whose match models it changes: bankers, deletions) with their chosen options and odds, and
// under them the agreement line, the pass-mode button, the multiple ("投 … 倍") and the bar with
// "合买", the notes line ("%d注 %d倍 %d元"), the bonus line ("奖金范围: %.2f~%.2f", times 2 ×
// the multiple) and "付款".
//
// Opening picks 单关 for one margin match and 2串1 for two matches of another play. Every change
// of matches or bankers drops the chosen modes the ticket no longer offers. Bankers: at most the
// plays' limit ("最多可设%d个胆"). A row can be swiped away while more than two are listed; it
// clears that match's choices. Multiple: 1 to 100000 ("最大100000倍", "至少一倍"). Ordering asks
// for a mode ("请选择过关方式", and opens the sheet), refuses more than 1,000,000 notes or
// 2,000,000 yuan, then hands the order (service 202) to payment (buy type 0) or joint purchase (1).
// "继续选择比赛" and a row tap go back to the bet page; back asks first and closes the whole flow.
//
// YRKLTLcLotteryTransferCell: one row: the day and number of the match, the teams, "胆", and a
// line per chosen play (two options with their odds, the chosen one red; the margins as text).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"
#include "UIKit/TextLayer.h"
#include "YRKLTLcLotteryModels.h"
#include "YRKLTLcLotteryTicket.h"
#include "YRKLTPassModeView.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTLcLotteryTransferCell;
class YRKLTSportsLotteryCathecticItemView;

class YRKLTLcLotteryTransferCellDelegate {
 public:
  virtual ~YRKLTLcLotteryTransferCellDelegate() = default;
  virtual bool shouldSelectedMark(YRKLTLcLotteryTransferCell&) = 0;
  virtual void didSelectedMark(YRKLTLcLotteryTransferCell&) = 0;
  // Takes the row's match off the ticket (as a swipe delete does).
  virtual void transferCellDeleteAtIndexPath(YRKLTLcLotteryTransferCell&, const ui::IndexPath&) {}
};

class YRKLTLcLotteryTransferCell : public ui::TableViewCell {
  FND_CLASS(YRKLTLcLotteryTransferCell)

 public:
  explicit YRKLTLcLotteryTransferCell(const std::string& reuseIdentifier);
  void setMatchModel(const YRKLTLcLotteryMatchModelPtr& model, int32_t lotteryType);
  const YRKLTLcLotteryMatchModelPtr& matchModel() const { return matchModel_; }
  void setDelegate(const std::shared_ptr<YRKLTLcLotteryTransferCellDelegate>& d) { delegate_ = d; }
  double height() const { return height_; }
  const std::shared_ptr<ui::Button>& markButton() const { return markButton_; }
  // The shown option lines: (title, left odds, left chosen, right odds, right chosen); the text
  // line's content.
  struct Line {
    std::string title, left, right;
    bool leftChosen = false, rightChosen = false;
  };
  std::vector<Line> itemLines() const;
  std::optional<std::string> textLine() const;
  void onMark();

 private:
  struct ItemRow;
  struct TextRow;
  ItemRow& itemRow(size_t i);
  TextRow& textRow(size_t i);
  void showItem(size_t row, double y, const std::string& title, uint64_t left, uint64_t right);
  void showMarkState();

  YRKLTLcLotteryMatchModelPtr matchModel_;
  std::weak_ptr<YRKLTLcLotteryTransferCellDelegate> delegate_;
  std::shared_ptr<ui::ImageView> contentImgView_;
  std::shared_ptr<ui::TextLayer> dateTextLayer_, orderTextLayer_, homeTextLayer_, awayTextLayer_;
  std::shared_ptr<ui::Button> markButton_;
  std::shared_ptr<ui::View> sepVLine_, sepVLineBottom_;
  std::vector<std::shared_ptr<ItemRow>> itemRows_;
  std::vector<std::shared_ptr<TextRow>> textRows_;
  double height_ = 0;
};

class YRKLTLcLotteryTransferViewControllerDelegate {
 public:
  virtual ~YRKLTLcLotteryTransferViewControllerDelegate() = default;
  virtual void backToLottery(const std::optional<YRKLTLcIndexPath>& indexPath, const std::vector<YRKLTLcIndexPath>& selected) = 0;
};

class YRKLTLcLotteryTransferViewController : public YRKLotteryBaseViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate,
                                             public ui::TextFieldDelegate,
                                             public YRKLTLcLotteryTransferCellDelegate,
                                             public YRKLTPassModeViewDelegate,
                                             public ui::GestureRecognizerDelegate {
  FND_CLASS(YRKLTLcLotteryTransferViewController)

 public:
  static constexpr int64_t kBackAlertTag = 12211;

  void setSelectedIndexs(std::vector<YRKLTLcIndexPath> s) { selectedIndexs_ = std::move(s); }
  const std::vector<YRKLTLcIndexPath>& selectedIndexs() const { return selectedIndexs_; }
  void setLotteryType(int32_t t) { lotteryType_ = t; }
  int32_t lotteryType() const { return lotteryType_; }
  void setGameModel(YRKLTLcLotteryGameModelPtr m) { gameModel_ = std::move(m); }
  const YRKLTLcLotteryGameModelPtr& gameModel() const { return gameModel_; }
  void setDelegate(const std::shared_ptr<YRKLTLcLotteryTransferViewControllerDelegate>& d) { delegate_ = d; }
  void setSelectedPassModes(std::vector<LotteryPassModePtr> m) { selectedPassModes_ = std::move(m); }
  const std::vector<LotteryPassModePtr>& selectedPassModes() const { return selectedPassModes_; }

  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  // ---- figures ----
  uint64_t notes() const { return notes_; }
  uint64_t multiple() const { return multiple_; }
  const LotteryBonusRange& bonus() const { return bonus_; }
  YRKLTLcLotteryTicket::Bet bet() const;
  fnd::Value betDescriptionJson() const;
  std::shared_ptr<YRKLTRequestOrderData> orderData() const;

  // ---- controls ----
  void showPassModeView();
  void dismissPassModeView();
  const std::shared_ptr<YRKLTPassModeView>& passModeView() const { return passModeView_; }
  void deleteMatchAt(size_t row);
  bool canOrder();
  void onPurchase();
  void onVirudBuy();
  void onContinue();
  void onBack();
  void onAgree();
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // ---- delegates ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return selectedIndexs_.size() > 2; }
  ui::TableViewCellEditingStyle editingStyleForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  bool shouldSelectedMark(YRKLTLcLotteryTransferCell& cell) override;
  void didSelectedMark(YRKLTLcLotteryTransferCell& cell) override;
  void passModeViewDidChangePassMode(YRKLTPassModeView& sheet, const std::vector<LotteryPassModePtr>& modes) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  void transferCellDeleteAtIndexPath(YRKLTLcLotteryTransferCell& cell, const ui::IndexPath& ip) override;
  // While the sheet is shown its mode buttons and its scrolling keep their touches.
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) override;
  // A tap on the page: ends the multiple's editing and puts the sheet away.
  void textFiledResignFirstResponse();

  // ---- what a test reads ----
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::TextLayer>& notesTextLayer() const { return notesTextLayer_; }
  const std::shared_ptr<ui::TextLayer>& bonusTextLayer() const { return bonusTextLayer_; }
  const std::shared_ptr<ui::TextField>& multipleField() const { return multipleField_; }
  const std::shared_ptr<ui::Button>& selectPassModeBtn() const { return selectPassModeBtn_; }
  const std::shared_ptr<ui::Button>& purchaseButton() const { return purchaseButton_; }
  const std::shared_ptr<ui::Button>& virudBuyButton() const { return virudBuyButton_; }
  const std::shared_ptr<ui::TapGestureRecognizer>& tapRecognizer() const { return tapRecognizer_; }

 private:
  void reloadNotesAndBonus();
  void calcNotesAndBonus();
  void printNotesAndBonus();

  int32_t lotteryType_ = 0;
  std::vector<YRKLTLcIndexPath> selectedIndexs_;
  YRKLTLcLotteryGameModelPtr gameModel_;
  std::vector<LotteryPassModePtr> selectedPassModes_;
  std::weak_ptr<YRKLTLcLotteryTransferViewControllerDelegate> delegate_;
  uint64_t multiple_ = 1, notes_ = 0;
  LotteryBonusRange bonus_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::TextLayer> notesTextLayer_, bonusTextLayer_;
  std::shared_ptr<ui::TextField> multipleField_;
  std::shared_ptr<ui::Button> selectPassModeBtn_, virudBuyButton_, purchaseButton_, closePassModeBtn_;
  std::shared_ptr<YRKLTPassModeView> passModeView_;
  std::shared_ptr<ui::View> overlay_;
  std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer_;
};

}  // namespace yrk
