#pragma once
// Least forms of three stock-page parts the Level-2 page places, until the stock page's own
// module replaces them (same operations, so the page does not change):
//
//   NewTitleViewStandIn          the navigation title: the security's name over its code
//                                (setTitleText), 16 and 11 point in theme colour 203.
//   CMStockPriceInfoViewStandIn  the display-only price strip: the price (40 % of the width, 24
//                                point) and its change and change percent in the price colour,
//                                then 最高, 最低 and 成交量 (setData with a price info model; "--"
//                                for missing values).
//   CMPopTypeMenuStandIn         the pop menu of the stock pages: it keeps its market and stock
//                                type and whether it is shown; chooseEntry(index, title) acts as
//                                a person choosing an entry: the delegate's popMenuItemClick may
//                                take it; otherwise "刷新" asks the delegate to refreshCurrentData
//                                and the other entries are recorded (the real menu opens pages).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKDrawingModels.h"

namespace yrk {

class NewTitleViewStandIn : public ui::View {
  FND_CLASS(NewTitleViewStandIn)

 public:
  NewTitleViewStandIn();
  void setTitleText(const std::string& name, const std::string& code);
  std::string titleText() const { return nameLabel_->text(); }
  std::string codeText() const { return codeLabel_->text(); }

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> codeLabel_;
};

class CMStockPriceInfoViewStandIn : public ui::View {
  FND_CLASS(CMStockPriceInfoViewStandIn)

 public:
  explicit CMStockPriceInfoViewStandIn(const gfx::Rect& frame, bool needAction = false);
  void setData(std::shared_ptr<YRKDrawingStockPriceInfoModel> data);
  const std::shared_ptr<YRKDrawingStockPriceInfoModel>& data() const { return data_; }
  bool needAction() const { return needAction_; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  bool needAction_;
  std::shared_ptr<YRKDrawingStockPriceInfoModel> data_;
};

class CMPopTypeMenuStandInDelegate {
 public:
  virtual ~CMPopTypeMenuStandInDelegate() = default;
  // True: the entry is taken and the menu does nothing more.
  virtual bool popMenuItemClick(int64_t index, const std::string& title) = 0;
  virtual std::string getCodeString() = 0;
  virtual std::string getCodeName() = 0;
  virtual void refreshCurrentData() = 0;
};

class CMPopTypeMenuStandIn : public fnd::Object {
  FND_CLASS(CMPopTypeMenuStandIn)

 public:
  std::shared_ptr<CMPopTypeMenuStandInDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMPopTypeMenuStandInDelegate>& d) { delegate_ = d; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }

  void showPopMenu() { shown_ = true; }
  // Closes a shown menu: whether one was shown.
  bool isExist();
  bool isShown() const { return shown_; }

  void chooseEntry(int64_t index, const std::string& title);
  // Entries the menu acted on itself (other than "刷新"), as "<title> <code>".
  const std::vector<std::string>& ownActions() const { return ownActions_; }

 private:
  std::weak_ptr<CMPopTypeMenuStandInDelegate> delegate_;
  int32_t stockType_ = 0;
  int32_t marketType_ = 0;
  bool shown_ = false;
  std::vector<std::string> ownActions_;
};

}  // namespace yrk
