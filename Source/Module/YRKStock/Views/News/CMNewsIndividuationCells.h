#pragma once
// The personalised news cells (IndividuationDetailNews records, the channels of the push
// service): the pin corner ("顶" in a grey triangle), the corner tag (IndividuationTopView: the
// record's `topName` on the "news_tag" picture filled with `topColor`; a tap opens `topUrl` for
// tag types 1 and 2, or the article of a "json" address for type 0), the related stocks
// (RelateStockView: up to four buttons that open the stock page), and two cells:
//
//   CMNewsCommonTableViewCellIndividuation  the common news cell without picture, with the pin
//       corner, the corner tag (title, summary and date 10 lower when there is one) and a
//       summary of up to four lines standing in for a missing title; row height getFitHeight
//       (75 small / 97 large, + 10 with a tag, + the summary's growth).
//   CMNewsIndividuationTableViewCell  the full cell laid out in proportion to the screen: title,
//       summary, picture on the right, related stocks, a bottom row with source, tag, date and
//       the expert-comment count ("%ld条专家评论").
//
// A tag or title colour that cannot be read is logged ("个性化广告资讯右上角标签颜色设置出错",
// "个性化广告资讯颜色设置出错") and the plain look stays. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CMNewsTableViewCells.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"

namespace yrk {

class IndividuationDetailNews;

namespace NewsIndividuation {
// The scale width D: the screen width, plus 50 on a phone whose longer side is 568 points.
double scaleWidth();
// The pin corner of side `side` ("顶" turned by -45 degrees in the font size `fontSize`).
ui::ViewPtr pinCorner(double side, double fontSize);
}  // namespace NewsIndividuation

class IndividuationTopView : public ui::View {
  FND_CLASS(IndividuationTopView)

 public:
  explicit IndividuationTopView(const gfx::Rect& frame = {});
  void setFrame(const gfx::Rect& frame) override;
  // A record different from the current one replaces it (its name and colour shown).
  void setDetail(const std::shared_ptr<IndividuationDetailNews>& detail);
  const std::shared_ptr<IndividuationDetailNews>& detail() const { return detail_; }
  void setText(const std::string& text);
  void setColor(const std::string& hex);
  void handleTap();
  const std::shared_ptr<ui::ImageView>& imgV() const { return imgV_; }
  const std::shared_ptr<ui::Button>& textL() const { return textL_; }

 private:
  std::shared_ptr<ui::ImageView> imgV_;
  std::shared_ptr<ui::Button> textL_;
  std::shared_ptr<IndividuationDetailNews> detail_;
};

class RelateStockView : public ui::View {
  FND_CLASS(RelateStockView)

 public:
  explicit RelateStockView(const gfx::Rect& frame = {});
  std::shared_ptr<ui::Button> stockBtn(int64_t index);
  // Shows the first four entries ({"stockname", "stockcode"}) as buttons, hides the rest.
  void resetStocks(const fnd::Value& stocks);
  const std::vector<std::shared_ptr<ui::Button>>& stockViews() const { return stockViews_; }

 private:
  std::vector<std::shared_ptr<ui::Button>> stockViews_;
  std::vector<size_t> actions_;
};

class CMNewsCommonTableViewCellIndividuation : public CMNewsCommonTableViewCell {
  FND_CLASS(CMNewsCommonTableViewCellIndividuation)

 public:
  CMNewsCommonTableViewCellIndividuation(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                         std::string reuseIdentifier = {});
  static double getFitHeight(const std::shared_ptr<IndividuationDetailNews>& item);
  void renderCellWithData(const fnd::Value& data) override;
  ui::ViewPtr getLtop() const { return NewsIndividuation::pinCorner(20, 8); }
  const ui::ViewPtr& leftTop() const { return leftTop_; }
  const std::shared_ptr<IndividuationTopView>& rightTop() const { return rightTop_; }

 private:
  ui::ViewPtr leftTop_;
  std::shared_ptr<IndividuationTopView> rightTop_;
  ui::ViewPtr line_;
};

class CMNewsIndividuationTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsIndividuationTableViewCell)

 public:
  CMNewsIndividuationTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                   std::string reuseIdentifier = {});
  static double getFitHeight(const std::shared_ptr<IndividuationDetailNews>& item);
  void renderCellWithData(const fnd::Value& data) override;
  void recoverColor();
  void setAllLableGray();
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& summaryLabel() const { return summaryLabel_; }
  const std::shared_ptr<ui::Label>& commentsLabel() const { return commentsLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<RelateStockView>& relateStockView() const { return relateStockView_; }
  const ui::ViewPtr& leftTop() const { return leftTop_; }
  const std::shared_ptr<IndividuationTopView>& rightTop() const { return rightTop_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_, summaryLabel_, sourceLabel_, dateLabel_, resTypeLabel_, commentsLabel_;
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<RelateStockView> relateStockView_;
  ui::ViewPtr leftTop_;
  std::shared_ptr<IndividuationTopView> rightTop_;
  ui::ViewPtr split_, hLine_;
  std::optional<gfx::Color> titleColor_;
};

}  // namespace yrk
