#pragma once
// The news list cells: the base of the family with its reusing factory, the common news cell and
// its layout variant, and the favourites, self-stock news, new-stock, loading-more, menu-edit and
// adviser-advertisement rows.
//
// Shared notions: W the screen width; the device class of YRKAppContext::predictDeviceType
// (0-3 small screens, 4-5 large); the model step Q (1 on the hardware models "iPhone7,1" and
// "iPhone7,2", else 0); the read list of the news requester (read items drawn lighter); the news
// pictures of the shell artwork ("hotNewsPicture" the picture placeholder).
//
// Factory: reusableCellWithIdentifier<T>(identifier, table, style, render) dequeues a cell of the
// identifier and returns it unchanged, or makes a T, binds its background to theme colour 354,
// hands it to `render` once and returns it. renderCellWithData keeps the record (a null record
// changes nothing else).
//
// Common cell (a DetailNewsDataItem), by picture and summary:
//   picture and summary  picture (10, 20, 70, 53); title (90, 8, W-110, 20), 1 line; date
//                        (W-140, 75, 130, 15); summary (90, 32, W-110, 45)
//   picture only         title (90, 20, W-110, 50), 2 lines; date (W-140, 73, 130, 15)
//   summary only         title (10, 8, W-20, 20); date (W-140, 75, ...); summary (10, 32, W-20, 45)
//   neither              title (10, 20, W-20, 20); date (W-140, 73, ...)
// The tag ("resType") sits on the date row, red-bordered; the date text is source + time; a
// picture URL is loaded once per change. Read items: title, date and summary (157, 157, 157).
// The variant (CMNewsCommonTableViewCellEx) lays the same out by screen size, tag under the
// title ("置顶" blue, "专题" red, others grey).
//
// Loading-more row: "更多..." / "正在加载" with the indicator / "全部加载完了!".
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Font.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class AsyncImageView;
class AdvertisementView;
class DetailNewsDataItem;

namespace NewsCellMetrics {
double screenWidth();
// The device class is one of the large screens (4, 5).
bool isLargeScreen();
// 1 on the models "iPhone7,1" / "iPhone7,2", else 0.
int modelStep();
// Whether the news item of that id was read in this run.
bool isRead(const std::string& newsId);
// A news picture of the shell artwork.
gfx::Image newsImage(const std::string& name);
// The text of a record field (a value as the reply gave it).
std::string textOf(const fnd::Value& value);
// The ink of the lists' titles and plain texts: theme colour 12 (dark on the light theme, light
// on the dark one, where the lists' fixed dark inks would not read on the dark background).
gfx::Color textColor();
}  // namespace NewsCellMetrics

class CMNewsTableViewCellBase : public ui::TableViewCell {
  FND_CLASS(CMNewsTableViewCellBase)

 public:
  using Render = std::function<void(ui::TableViewCell& cell)>;

  CMNewsTableViewCellBase(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                          std::string reuseIdentifier = {});

  template <class T>
  static std::shared_ptr<T> reusableCellWithIdentifier(const std::string& identifier, ui::TableView& table,
                                                       ui::TableViewCellStyle style, const Render& render = {}) {
    if (auto cell = std::dynamic_pointer_cast<T>(table.dequeueReusableCellWithIdentifier(identifier))) return cell;
    auto cell = std::make_shared<T>(style, identifier);
    cell->bindBackground();
    if (render) render(*cell);
    return cell;
  }

  virtual void renderCellWithData(const fnd::Value& data) { dataList_ = data; }
  const fnd::Value& dataList() const { return dataList_; }

 protected:
  void bindBackground();

 private:
  fnd::Value dataList_;
};

class CMNewsCommonTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsCommonTableViewCell)

 public:
  static constexpr double kRowHeight = 95;
  static constexpr gfx::Color kReadColor = gfx::Color::fromRGB(157, 157, 157);

  CMNewsCommonTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                            std::string reuseIdentifier = {});

  void renderCellWithData(const fnd::Value& data) override;

  void setTitleLabelFrame(const gfx::Rect& r) { titleLabel_->setFrame(r); }
  void setDateLabelFrame(const gfx::Rect& r) { dateLabel_->setFrame(r); }
  void setResTypeLabelFrame(const gfx::Rect& r) { resTypeLabel_->setFrame(r); }
  void setSummaryLabelFrame(const gfx::Rect& r) { summaryLabel_->setFrame(r); }
  void setTitleText(const std::string& text) { titleLabel_->setText(text); }
  void setDateText(const std::string& text) { dateLabel_->setText(text); }
  void setResTypeLabelText(const std::string& text) { resTypeLabel_->setText(text); }
  void setSummaryText(const std::string& text);
  // (157, 157, 157): a plain right-aligned date; any other colour: bordered and centred.
  void setDateTextColor(gfx::Color color);
  void setResTypeLabelColor(gfx::Color color);
  void recoverColor();
  void setAllLableGray();

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& summaryLabel() const { return summaryLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  const std::shared_ptr<ui::Label>& resTypeLabel() const { return resTypeLabel_; }
  const std::shared_ptr<AsyncImageView>& newsImageView() const { return imageView_; }
  const std::string& currentImgUrl() const { return currentImgUrl_; }
  // Loads of pictures this cell started (a new URL each).
  size_t imageLoads() const { return imageLoads_; }

 protected:
  gfx::Color summaryColor_ = gfx::Color::fromRGB(121, 121, 121);

 private:
  std::shared_ptr<ui::Label> titleLabel_, summaryLabel_, dateLabel_, resTypeLabel_;
  std::shared_ptr<AsyncImageView> imageView_;
  std::string currentImgUrl_;
  double summaryLineSpacing_ = 2;
  size_t imageLoads_ = 0;
};

class CMNewsCommonTableViewCellEx : public CMNewsCommonTableViewCell {
  FND_CLASS(CMNewsCommonTableViewCellEx)

 public:
  // 75 on small screens, 97 on large ones.
  static double rowHeight();
  using CMNewsCommonTableViewCell::CMNewsCommonTableViewCell;
  void renderCellWithData(const fnd::Value& data) override;
};

// A favourite: title (20, 20, W-40, 50) on two lines, store time under it.
class CMNewsCollectionTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsCollectionTableViewCell)

 public:
  static constexpr double kRowHeight = 95;
  CMNewsCollectionTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& data) override;
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_, dateLabel_;
};

// A self-stock news item: the title on two lines, "<stock> ［<type>］ <time>" under it.
class CMNewsSelfStockTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsSelfStockTableViewCell)

 public:
  static constexpr double kRowHeight = 75;
  CMNewsSelfStockTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                               std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& data) override;
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentDate() const { return contentDate_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_, contentDate_;
};

class CMNewsNewStockTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsNewStockTableViewCell)

 public:
  CMNewsNewStockTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                              std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& data) override;
  void setNameStr(const std::string& text) { name_->setText(text); }
  void setsgDateStr(const std::string& text) { sgDate_->setText(text); }
  void setssDateStr(const std::string& text) { ssDate_->setText(text); }

 private:
  std::shared_ptr<ui::Label> name_, sgDate_, ssDate_;
};

class CMLoadingMoreTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMLoadingMoreTableViewCell)

 public:
  static constexpr double kRowHeight = 36;
  static constexpr const char* kMoreText = "更多...";
  static constexpr const char* kLoadingText = "正在加载";
  static constexpr const char* kAllLoadedText = "全部加载完了!";

  CMLoadingMoreTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                             std::string reuseIdentifier = {});
  void beginLoading();
  void stopLoading();
  void endLoading();
  bool isLoading() const { return isLoading_; }
  const std::shared_ptr<ui::Label>& moreDataLabel() const { return moreDataLabel_; }
  const std::shared_ptr<ui::ActivityIndicator>& activityView() const { return activityView_; }

 private:
  std::shared_ptr<ui::Label> moreDataLabel_;
  std::shared_ptr<ui::ActivityIndicator> activityView_;
  bool isLoading_ = false;
};

class CMNewsEditTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsEditTableViewCell)

 public:
  CMNewsEditTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                          std::string reuseIdentifier = {});
  void renderCellWithData(const fnd::Value& data) override;
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }

 private:
  std::shared_ptr<ui::Label> nameLabel_;
};

class CMNewsAdverTouGuTableViewCell : public CMNewsTableViewCellBase {
  FND_CLASS(CMNewsAdverTouGuTableViewCell)

 public:
  using CMNewsTableViewCellBase::CMNewsTableViewCellBase;
  const std::shared_ptr<AdvertisementView>& adverView() const { return adverView_; }
  void setAdverView(std::shared_ptr<AdvertisementView> view) { adverView_ = std::move(view); }

 private:
  std::shared_ptr<AdvertisementView> adverView_;
};

}  // namespace yrk
