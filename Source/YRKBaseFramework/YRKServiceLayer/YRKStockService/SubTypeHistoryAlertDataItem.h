#pragma once
// The list records of the price-alert replies of interface 3001:
// - SubTypeHistoryAlertDataItem: one triggered alert message (subtype 302);
// - SubTypeCheckCurrentAlertDataItem: which thresholds of one alert are active (subtype 303);
// - SubTypeCurrentAlertDataItem: one alert as the user set it (subtype 307); archivable.
// Plain value holders, filled by the reply readers in wire order.

#include "YRKStockModel.h"

namespace yrk {

class SubTypeHistoryAlertDataItem : public fnd::Object {
  FND_CLASS(SubTypeHistoryAlertDataItem)
  YRK_RECORD_PROPERTY(int32_t, alertType, setAlertType)
  YRK_RECORD_PROPERTY(std::string, stockCode, setStockCode)
  YRK_RECORD_PROPERTY(std::string, stockName, setStockName)
  YRK_RECORD_PROPERTY(std::string, tipInfo, setTipInfo)
};

class SubTypeCheckCurrentAlertDataItem : public fnd::Object {
  FND_CLASS(SubTypeCheckCurrentAlertDataItem)
  YRK_RECORD_PROPERTY(int32_t, alertID, setAlertID)
  YRK_RECORD_PROPERTY(int8_t, priceHighValid, setPriceHighValid)
  YRK_RECORD_PROPERTY(int8_t, priceLowValid, setPriceLowValid)
  YRK_RECORD_PROPERTY(int8_t, RZFValid, setRZFValid)
  YRK_RECORD_PROPERTY(int8_t, RDFValid, setRDFValid)
  YRK_RECORD_PROPERTY(int8_t, RHSValid, setRHSValid)
  YRK_RECORD_PROPERTY(int8_t, showMine, setShowMine)
};

class SubTypeCurrentAlertDataItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(SubTypeCurrentAlertDataItem)
  YRK_RECORD_PROPERTY(int32_t, alertID, setAlertID)
  YRK_RECORD_PROPERTY(std::string, stockCode, setStockCode)
  YRK_RECORD_PROPERTY(std::string, stockName, setStockName)
  YRK_RECORD_PROPERTY(float, fHighPrice, setFHighPrice)
  YRK_RECORD_PROPERTY(float, fLowPrice, setFLowPrice)
  YRK_RECORD_PROPERTY(float, RZF, setRZF)
  YRK_RECORD_PROPERTY(float, RDF, setRDF)
  YRK_RECORD_PROPERTY(float, RHS, setRHS)
  YRK_RECORD_PROPERTY(int8_t, RZFValid, setRZFValid)
  YRK_RECORD_PROPERTY(int8_t, RDFValid, setRDFValid)
  YRK_RECORD_PROPERTY(int8_t, RHSValid, setRHSValid)
  YRK_RECORD_PROPERTY(int8_t, vailidPeriod, setVailidPeriod)
  YRK_RECORD_PROPERTY(int8_t, showMine, setShowMine)
  YRK_RECORD_PROPERTY(int8_t, bit, setBit)

 public:
  // Every field under its property name (floats as doubles, bytes as integers).
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
