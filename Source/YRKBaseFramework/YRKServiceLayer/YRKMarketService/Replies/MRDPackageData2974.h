#pragma once
// MRDPackageData2974: the financial summary of one security: 51 figures of the latest report.
//
// Body: 51 consecutive 32-bit values (204 bytes), one per figure in the order of the accessors
// below (figure n at offset 4 x (n - 1)). The values are the server's scaled integers and dates
// as the server sends them (YYYYMMDD); nothing is converted. Bytes after the 204th are ignored.
//
// Figures missing at the end of a body shorter than 204 bytes read as 0, and the reply is
// still taken.

#include "YRKMarketResponseDataBase.h"

#include <array>

namespace yrk {

class MRDPackageData2974 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2974)
 public:
  static constexpr size_t kFigureCount = 51;

  // Report dates.
  int32_t publishDate() const { return figures_[0]; }
  int32_t financeDate() const { return figures_[1]; }
  int32_t listingDate() const { return figures_[2]; }
  // Per-share figures and ratios.
  int32_t EPS() const { return figures_[3]; }
  int32_t BVPS() const { return figures_[4]; }
  int32_t ROE() const { return figures_[5]; }
  int32_t cashPerShare() const { return figures_[6]; }
  int32_t shareFund() const { return figures_[7]; }
  int32_t profitPerShare() const { return figures_[8]; }
  int32_t equityRatio() const { return figures_[9]; }
  int32_t netProfit() const { return figures_[10]; }
  int32_t mainBusinessRevenue() const { return figures_[11]; }
  int32_t salesMargin() const { return figures_[12]; }
  int32_t adjustedBVPS() const { return figures_[13]; }
  // Balance sheet.
  int32_t totalAssets() const { return figures_[14]; }
  int32_t circulatingAssets() const { return figures_[15]; }
  int32_t fixedAssets() const { return figures_[16]; }
  int32_t intangibleAssets() const { return figures_[17]; }
  int32_t currentLiability() const { return figures_[18]; }
  int32_t longTermLiability() const { return figures_[19]; }
  int32_t grossLiabilities() const { return figures_[20]; }
  int32_t shareholderEquity() const { return figures_[21]; }
  int32_t capitalFund() const { return figures_[22]; }
  // Cash flow.
  int32_t operatingCashFlow() const { return figures_[23]; }
  int32_t CFROI() const { return figures_[24]; }
  int32_t financingCashFlow() const { return figures_[25]; }
  int32_t increaseAmountCcash() const { return figures_[26]; }
  // Income.
  int32_t mainBusinessIncome() const { return figures_[27]; }
  int32_t mainProfit() const { return figures_[28]; }
  int32_t operatingProfit() const { return figures_[29]; }
  int32_t equityEarnings() const { return figures_[30]; }
  int32_t operatingIncome() const { return figures_[31]; }
  int32_t totalProfit() const { return figures_[32]; }
  int32_t netIncome() const { return figures_[33]; }
  int32_t undistributedProfit() const { return figures_[34]; }
  // Share structure.
  int32_t generalCapital() const { return figures_[35]; }
  int32_t unlimitedSale() const { return figures_[36]; }
  int32_t AShares() const { return figures_[37]; }
  int32_t BShares() const { return figures_[38]; }
  int32_t foreignShares() const { return figures_[39]; }
  int32_t otherCirculationShares() const { return figures_[40]; }
  int32_t limitShares() const { return figures_[41]; }
  int32_t stateOwnership() const { return figures_[42]; }
  int32_t stateOwnedLegalPersonShares() const { return figures_[43]; }
  int32_t domesticLegalPersonShares() const { return figures_[44]; }
  int32_t domesticNaturePerson() const { return figures_[45]; }
  int32_t otherPromotersShares() const { return figures_[46]; }
  int32_t raiseCorporateShares() const { return figures_[47]; }
  int32_t foreignLegalPersonShares() const { return figures_[48]; }
  int32_t foreignNaturalPersionShares() const { return figures_[49]; }
  int32_t preferredStock() const { return figures_[50]; }

  // All figures in body order.
  const std::array<int32_t, kFigureCount>& figures() const { return figures_; }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::array<int32_t, kFigureCount> figures_{};
};

}  // namespace yrk
