#pragma once
// The offline book's two files, stated once: which record field goes under which key, in which
// order, and the text of each file. Both are XML property lists:
//   "offlineData.plist"          an array of account dictionaries
//   "offlineDataMneuBook.plist"  the manual book's dictionary (the same keys, without
//                                "neSetShowInMine")
// An account: securityName, accountName, currentProfit, currentProfitPer, date, totalAssert,
// totalMarketPrice, totalProfit, avaliblePrice, offlineType, dealDate, dealDValue,
// totalAssertDValue, totalMarketPriceDValue (texts), positionStatus (integer), showInMine,
// calculatePofit, neSetShowInMine (bools), stocklist (array of holdings). A holding: name, code,
// position, costPrice, currentPrice, alivePosition, profit, profitPercentage, lastClosePrice,
// profitDValue, dealDate, marketPrice (texts), dealListArray (array of deals). A deal:
// businessFlag (bool), dealAmount, dealPrice (texts).
//
// The text is written from the records and read into them directly, without a generic value in
// between (a book of 5,000 holdings is 3.5 MB of XML), in the layout fnd::plist writes, byte for
// byte. A file whose text this reader does not take as that layout (another key or kind, markup
// it does not write, a damaged file) answers nothing: the book then reads it as a property list
// of any layout, and a record it cannot write (a text XML cannot hold) is written that way too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OfflineDataUtil.h"

namespace yrk::OfflineBookFile {

template <class Record>
struct TextKey {
  const char* key;
  std::string Record::*field;
};

inline constexpr TextKey<OfflineDataItem> kAccountTexts[] = {
    {"securityName", &OfflineDataItem::securityName},
    {"accountName", &OfflineDataItem::accountName},
    {"currentProfit", &OfflineDataItem::currentProfit},
    {"currentProfitPer", &OfflineDataItem::currentProfitPer},
    {"date", &OfflineDataItem::date},
    {"totalAssert", &OfflineDataItem::totalAssert},
    {"totalMarketPrice", &OfflineDataItem::totalMarketPrice},
    {"totalProfit", &OfflineDataItem::totalProfit},
    {"avaliblePrice", &OfflineDataItem::avaliblePrice},
    {"offlineType", &OfflineDataItem::offlineType},
    {"dealDate", &OfflineDataItem::dealDate},
    {"dealDValue", &OfflineDataItem::dealDValue},
    {"totalAssertDValue", &OfflineDataItem::totalAssertDValue},
    {"totalMarketPriceDValue", &OfflineDataItem::totalMarketPriceDValue},
};

inline constexpr TextKey<OfflineDataItemElement> kHoldingTexts[] = {
    {"name", &OfflineDataItemElement::name},
    {"code", &OfflineDataItemElement::code},
    {"position", &OfflineDataItemElement::position},
    {"costPrice", &OfflineDataItemElement::costPrice},
    {"currentPrice", &OfflineDataItemElement::currentPrice},
    {"alivePosition", &OfflineDataItemElement::alivePosition},
    {"profit", &OfflineDataItemElement::profit},
    {"profitPercentage", &OfflineDataItemElement::profitPercentage},
    {"lastClosePrice", &OfflineDataItemElement::lastClosePrice},
    {"profitDValue", &OfflineDataItemElement::profitDValue},
    {"dealDate", &OfflineDataItemElement::dealDate},
    {"marketPrice", &OfflineDataItemElement::marketPrice},
};

inline constexpr TextKey<OfflineDataItemElementDeal> kDealTexts[] = {
    {"dealAmount", &OfflineDataItemElementDeal::dealAmount},
    {"dealPrice", &OfflineDataItemElementDeal::dealPrice},
};

// The file's text; nothing when a record holds a text a property list cannot (no NUL, no control
// characters but tab, line feed and carriage return, valid UTF-8).
std::optional<std::string> accountsText(const std::vector<OfflineItemPtr>& accounts);
std::optional<std::string> manualText(const OfflineDataItem& manual);

// The records of a file's text; nothing when the text is not in the layout above.
std::optional<std::vector<OfflineItemPtr>> readAccounts(std::string_view text);
// The manual book's file: its record, or null for an empty dictionary (no manual book).
std::optional<OfflineItemPtr> readManual(std::string_view text);

}  // namespace yrk::OfflineBookFile
