#pragma once
// DodEdarLumiTicketView: the coin ticket badge near the top left corner of a room page: one row
// of an optional activity tag (at most 8 characters, in its own colour), the anchor's rank
// ("%d名", "--名" at first) and its coin total ("%ld币", "--币" at first, in "fdf087"), over a
// translucent pill that starts 20 left of the badge (black and a white border, both at 45%).
//
// Every update lays the row out again: the coins 10 right of the rank, the pill, the button and
// the badge as wide as the coins' right edge + 30. Texts measure in the 14-point system font.
//  - resetViewWithNum (coins, address, anchor id[, tag, tag colour]): a negative count changes
//    nothing; empty address, id and tag keep what the badge had (a push without an address keeps
//    the contribution page of the room information); the rank moves 10 right of a new tag.
//  - resetOwnerSortNum (rank): a negative rank changes nothing.
//  - setBGViewHidden hides or shows the pill only.
// A tap (the transparent button over the whole badge) calls the delegate's
// dodedarLumiTicketSelect only when the badge knows both an address and an anchor id.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class DodEdarLumiTicketView;

class DodEdarLumiTDelegate {
 public:
  virtual ~DodEdarLumiTDelegate() = default;
  virtual void dodedarLumiTicketSelect(DodEdarLumiTicketView& badge) = 0;
};

class DodEdarLumiTicketView : public ui::View {
  FND_CLASS(DodEdarLumiTicketView)

 public:
  static constexpr double kFontSize = 14;
  static constexpr size_t kMaxTagLength = 8;

  static std::shared_ptr<DodEdarLumiTicketView> initWithFrame(const gfx::Rect& frame);
  explicit DodEdarLumiTicketView(const gfx::Rect& frame);

  void setDelegate(std::weak_ptr<DodEdarLumiTDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& jumpUrl() const { return jumpUrl_; }
  const std::string& name() const { return name_; }

  void resetViewWithNum(int64_t coins, const std::string& clickUrl, const std::string& uname);
  void resetViewWithNum(int64_t coins, const std::string& clickUrl, const std::string& uname,
                        const std::string& lumiTag, const std::string& lumiTagColor);
  void resetOwnerSortNum(int32_t rank);
  void setBGViewHidden(bool hidden);
  void buttonClick();

  // A text's width in the badge's font.
  static double textWidth(const std::string& text);

  const std::shared_ptr<ui::View>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<ui::Label>& ticketLabel() const { return ticketLabel_; }
  const std::shared_ptr<ui::Label>& coinLabel() const { return coinLabel_; }
  const std::shared_ptr<ui::Label>& lumiTagLabel() const { return lumiTagLabel_; }

 private:
  void build();
  void resizeRow();

  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<ui::Label> ticketLabel_, coinLabel_, lumiTagLabel_;
  std::weak_ptr<DodEdarLumiTDelegate> delegate_;
  std::string jumpUrl_, name_;
};

}  // namespace yrk
