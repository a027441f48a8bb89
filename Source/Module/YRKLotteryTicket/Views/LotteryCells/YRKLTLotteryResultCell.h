#pragma once
// The draw result row of the result history lists, and the result views it holds.
//
// YRKLTLotteryResultCell: a framed card (5, 5, w - 10, 83 or 95) with a header line (issue and
// draw time; styles 0 and 3 also the game's name) over a 1-point line, and below it one result
// view chosen by the game (loadUISubviews, once per cell). Row styles: 0 a full-height row with
// an arrow, 1 the newest draw of a number game (balls with images), 2 its older draws (no
// images), 3 the pools and issue-time detail lists, 4 / 5 the newest / older draws of the
// high-frequency games 204, 205 and 207. Setting a different announcement item redraws it.
//
// Result views (all placed at (0, 30) in the card, tagged with the game):
//   YRKLTShuangSeQiuCellView  2-4, 204  two-digit balls; "01,02|03": red before "|", blue after;
//                                        (length of a part + 1) / 3 balls per part
//   YRKLTPaiLieSanCellView    5-7       one red ball per character
//   YRKLTFuCai3DCellView      1         one orange digit per character before "|", and
//                                        "试机号:%@" of the part after it
//   YRKLTKuaiSanCellView      205       orange dice digits, "和值:%d" and the pattern ("小 单" ...)
//   YRKLTShengFuCaiCellView   101-104   one orange mark per match ("," between marks skipped);
//                                        a new result lays the marks out again
//   YRKLTJingCaiCellView      111, 121, 132   home "VS" away with the scores in boxes
//   YRKLTPoker3CellView       207       three cards ("S,R,P|1,12,13") and the hand's name
// refreshReslut writes a new result's numbers into the labels in order; labels left over (the
// new result has fewer numbers) are cleared, so no number of the previous draw stays on show.
// Likewise a row given a draw without a result (or one that is no hand) shows no cards, and
// Quick3 no sum or pattern.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CMView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

struct YRKLTAnnouncementItem;

class YRKLTDigitalCellView : public CMView {
  FND_CLASS(YRKLTDigitalCellView)

 public:
  static constexpr gfx::Color kRedText = gfx::Color::fromRGB(251, 53, 52);
  static constexpr gfx::Color kBlueText = gfx::Color::fromRGB(26, 132, 208);
  static constexpr gfx::Color kOrangeText = gfx::Color::fromRGB(231, 96, 4);
  static constexpr gfx::Color kGreyText = gfx::Color::fromRGB(140, 140, 140);

  explicit YRKLTDigitalCellView(const gfx::Rect& frame = {});

  // Every character followed by a blank.
  virtual std::string loadResultString(std::string_view result) const;
  // The part before the first "|" split at ","; the part after it (nothing without "|").
  virtual std::vector<std::string> getRedballArray(std::string_view result) const;
  virtual std::vector<std::string> getBlueballArray(std::string_view result) const;

  void loadResult(const std::string& result) { loadResult(result, false, false); }
  void loadResult(const std::string& result, bool isNeedImage) { loadResult(result, isNeedImage, false); }
  void loadResultImage(const std::string& result, bool isDetail = false) { loadResult(result, true, isDetail); }
  // Builds the number labels; nothing in this base view.
  virtual void loadResult(const std::string& result, bool isNeedImage, bool isDetail) {}
  virtual void refreshReslut(const std::string& result);

  const std::vector<std::shared_ptr<ui::Label>>& lableArray() const { return lableArray_; }

 protected:
  std::vector<std::shared_ptr<ui::Label>> lableArray_;
  // The image views behind the labels (balls), in the labels' order.
  std::vector<std::shared_ptr<ui::ImageView>> balls_;
};

class YRKLTShuangSeQiuCellView : public YRKLTDigitalCellView {
  FND_CLASS(YRKLTShuangSeQiuCellView)

 public:
  using YRKLTDigitalCellView::YRKLTDigitalCellView;
  using YRKLTDigitalCellView::loadResult;
  std::string loadResultString(std::string_view result) const override;
  void loadResult(const std::string& result, bool isNeedImage, bool isDetail) override;
  // The balls of one part: (its length + 1) / 3.
  static size_t ballCount(std::string_view part) { return (part.size() + 1) / 3; }
};

class YRKLTPaiLieSanCellView : public YRKLTDigitalCellView {
  FND_CLASS(YRKLTPaiLieSanCellView)

 public:
  using YRKLTDigitalCellView::YRKLTDigitalCellView;
  using YRKLTDigitalCellView::loadResult;
  std::vector<std::string> getRedballArray(std::string_view result) const override;
  void loadResult(const std::string& result, bool isNeedImage, bool isDetail) override;
};

class YRKLTFuCai3DCellView : public YRKLTDigitalCellView {
  FND_CLASS(YRKLTFuCai3DCellView)

 public:
  explicit YRKLTFuCai3DCellView(const gfx::Rect& frame = {});
  using YRKLTDigitalCellView::loadResult;
  std::vector<std::string> getRedballArray(std::string_view result) const override;
  std::vector<std::string> getBlueballArray(std::string_view) const override { return {}; }
  void loadResult(const std::string& result, bool isNeedImage, bool isDetail) override;
  void refreshReslut(const std::string& result) override;
  void updateData(const std::string& result);
  const std::shared_ptr<ui::Label>& tryNumberLabel() const { return tryNumberLabel_; }

 private:
  std::shared_ptr<ui::Label> tryNumberLabel_;
};

class YRKLTKuaiSanCellView : public YRKLTDigitalCellView {
  FND_CLASS(YRKLTKuaiSanCellView)

 public:
  explicit YRKLTKuaiSanCellView(const gfx::Rect& frame = {});
  using YRKLTDigitalCellView::loadResult;
  std::vector<std::string> getRedballArray(std::string_view result) const override;
  void loadResult(const std::string& result, bool isNeedImage, bool isDetail) override;
  // The sum of the digits (other characters count 0) and its pattern.
  static int AndValues(std::string_view result);
  static std::string kuaiSanPattern(int sum);
  void refreshReslut(const std::string& result) override;
  void updateData(const std::string& result);
  void adjustRightY();
  const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
  const std::shared_ptr<ui::Label>& patternLabel() const { return patternLabel_; }

 private:
  std::shared_ptr<ui::Label> valueLabel_, patternLabel_;
};

class YRKLTShengFuCaiCellView : public YRKLTDigitalCellView {
  FND_CLASS(YRKLTShengFuCaiCellView)

 public:
  using YRKLTDigitalCellView::YRKLTDigitalCellView;
  using YRKLTDigitalCellView::loadResult;
  void loadResult(const std::string& result, bool isNeedImage, bool isDetail) override;
  // Lays the marks out again: a reused row shows the new draw's marks, not the old ones.
  void refreshReslut(const std::string& result) override;
  // The marks shown (not in lableArray).
  const std::vector<std::shared_ptr<ui::Label>>& markLabels() const { return marks_; }

 private:
  std::vector<std::shared_ptr<ui::Label>> marks_;
  bool withImages_ = false;
};

class YRKLTJingCaiCellView : public CMView {
  FND_CLASS(YRKLTJingCaiCellView)

 public:
  static constexpr gfx::Color kScoreGrey = gfx::Color::fromRGB(110, 110, 110);
  explicit YRKLTJingCaiCellView(const gfx::Rect& frame = {});
  const std::shared_ptr<ui::Label>& homeTeamLabel() const { return homeTeamLabel_; }
  const std::shared_ptr<ui::Label>& awayTeamLabel() const { return awayTeamLabel_; }
  const std::shared_ptr<ui::Label>& homeScoreLabel() const { return homeScoreLabel_; }
  const std::shared_ptr<ui::Label>& awayScoreLabel() const { return awayScoreLabel_; }

 private:
  std::shared_ptr<ui::Label> homeTeamLabel_, awayTeamLabel_, homeScoreLabel_, awayScoreLabel_;
};

class YRKLTPoker3CellView : public CMView {
  FND_CLASS(YRKLTPoker3CellView)

 public:
  YRKLTPoker3CellView(const gfx::Rect& frame, bool isWithPokerBG, bool isDetail);
  // "S,R,P|1,12,13"; a text of another shape changes nothing (false).
  bool loadPoker3Result(const std::string& result);
  // No cards, ranks or hand on show.
  void clearResult();
  static gfx::Image getImageWithSuit(const std::string& suit);
  static gfx::Color getTextColorWithSuit(const std::string& suit);
  static std::string getTextWithNumber(int number);

  bool isWithPokerBG() const { return isWithPokerBG_; }
  const std::shared_ptr<ui::ImageView>& suitImageView(int i) const { return suits_[i]; }
  const std::shared_ptr<ui::Label>& resultLabel(int i) const { return results_[i]; }
  const std::shared_ptr<ui::Label>& typeLabel() const { return typeLabel_; }

 private:
  bool isWithPokerBG_ = false;
  std::shared_ptr<ui::ImageView> suits_[3];
  std::shared_ptr<ui::Label> results_[3];
  std::shared_ptr<ui::Label> typeLabel_;
};

class YRKLTLotteryResultCell : public ui::TableViewCell {
  FND_CLASS(YRKLTLotteryResultCell)

 public:
  static constexpr gfx::Color kSelectedColour = gfx::Color::fromRGB(54, 54, 54);
  static constexpr gfx::Color kCardBorder = gfx::Color::fromRGB(232, 214, 186);
  static constexpr gfx::Color kCardLine = gfx::Color::fromRGB(232, 220, 200);

  YRKLTLotteryResultCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier, int32_t cellType);

  // The result view of the game, loaded with `result` (images by the row style).
  void loadUISubviews(int64_t gameTypeId, const std::string& result);
  void setAnnouncementItem(const std::shared_ptr<YRKLTAnnouncementItem>& item);
  const std::shared_ptr<YRKLTAnnouncementItem>& announcementItem() const { return announcementItem_; }
  void refreshItem();

  int32_t cellType() const { return cellType_; }
  const std::string& gameId() const { return gameId_; }
  void setGameId(const std::string& id) { gameId_ = id; }
  // The view tagged with the game it was built for; none for a game without one.
  ui::ViewPtr resultView() const;

  const std::shared_ptr<ui::ImageView>& bgImageView() const { return bgImageView_; }
  const std::shared_ptr<ui::Label>& lotteryNameLabel() const { return lotteryNameLabel_; }
  const std::shared_ptr<ui::Label>& scheduledLabel() const { return scheduledLabel_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  // Made and held in the card; no row style gives it a frame or a picture.
  const std::shared_ptr<ui::ImageView>& verticalLineImageV() const { return verticalLineImageV_; }
  const std::shared_ptr<ui::ImageView>& horzLineImageV() const { return horzLineImageV_; }
  const std::shared_ptr<ui::ImageView>& rightArrowImageV() const { return rightArrowImageV_; }
  const std::shared_ptr<ui::Button>& buyButton() const { return buyButton_; }

 private:
  int32_t cellType_ = 0;
  int64_t resultTag_ = -1;
  std::string gameId_;
  std::shared_ptr<YRKLTAnnouncementItem> announcementItem_;
  std::shared_ptr<ui::ImageView> bgImageView_, verticalLineImageV_, horzLineImageV_, rightArrowImageV_;
  std::shared_ptr<ui::Label> lotteryNameLabel_, scheduledLabel_, timeLabel_;
  std::shared_ptr<ui::Button> buyButton_;
};

}  // namespace yrk
