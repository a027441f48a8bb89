#pragma once
// YRKStockModel: the record by which pages, lists and caches name a security: full code (two-letter
// market prefix and exchange code, e.g. SH600000), the code without its prefix, name, security
// kind, previous close and latest price as scaled integers, the lending flag, and the market
// number derived from the prefix whenever the code is set.
//
// Records are plain value holders: no equality and no copy of their own (two records are the
// same only when they are the same object). Prices are scaled integers (price / 10^decimals);
// YRKMarketCommonUtil turns them into text. Keyed archiving keeps name, code, type, last close,
// new price and lending; reading derives the brief code and market number again.
//
// Also here, for the market records of this folder:
// - YRK_RECORD_PROPERTY, the accessor pair of a plain record field;
// - detail::MarketRowReader, the bounds-checked field reader the record readers use;
// - registerStockRecordClasses, which registers every record class with a class registry.

#include "Foundation/ClassRegistry.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Declares the private field `name_` with `name()` and `setter(v)`.
#define YRK_RECORD_PROPERTY(Type, name, setter)     \
 public:                                           \
  const Type& name() const { return name##_; }     \
  void setter(Type v) { name##_ = std::move(v); }  \
                                                   \
 private:                                          \
  Type name##_{};

namespace yrk {

class YRKStockModel : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKStockModel)
 public:
  YRKStockModel() = default;

  const std::string& code() const { return code_; }
  // Stores the code. With three characters or more it also sets briefCode (the code from its
  // third character) and marketType (from the two-letter prefix; 0 for an unknown prefix). A
  // shorter code leaves both as they were.
  void setCode(std::string code);
  const std::string& briefCode() const { return briefCode_; }
  void setBriefCode(std::string v) { briefCode_ = std::move(v); }

  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(int32_t, lastclose, setLastclose)
  YRK_RECORD_PROPERTY(int32_t, newprice, setNewprice)
  YRK_RECORD_PROPERTY(int8_t, type, setType)
  YRK_RECORD_PROPERTY(int8_t, lending, setLending)

 public:
  // The market number of a two-letter prefix: SH 1, SZ 2, HK 3, IX 4, CK 5, FE and IB 6, OF 7,
  // BI 8, SF 9, SC 10, ZC 11, DC 12, SG 13, SO 14, ZH 15, HH 17, NS and NY 18; anything else 0.
  static int32_t marketTypeForPrefix(std::string_view prefix);

  // ---- classification ----
  int32_t stockType() const { return type_; }
  int32_t marketType() const { return marketType_; }
  virtual bool isXGMBond() const { return false; }
  virtual bool isHasNote() const { return false; }
  // Shanghai or Shenzhen and a kind of 1, 2, 10, 11, 16, 27, 28 or 29.
  bool isHomeStock() const;
  // Shanghai or Shenzhen and a kind of 1 or 16.
  bool isStock() const;
  // Kind 1 in Shanghai or Shenzhen.
  bool isSHAStock() const;
  // Futures: kind 7, 8 or 17 (read unsigned) in any market.
  bool isQH() const;

  // ---- keyed coding ----
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string code_;
  std::string briefCode_;
  int32_t marketType_ = 0;
};

// Registers the stock model, list item, quote, order-book, product, power and usage record
// classes. Archives of these records can only be read back through a registry that knows them.
// Safe to call more than once.
void registerStockRecordClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

namespace detail {

// Reads the fields of one record in wire order through the codec (little-endian; texts with a
// 16-bit length). The first read that finds its bytes missing marks the reader failed; from then
// on no read consumes anything and every read answers 0 or the empty text, so a reader can fill
// a record straight through and check ok() once at the end.
class MarketRowReader {
 public:
  MarketRowReader(const fnd::Bytes& data, int32_t& pos) : data_(data), pos_(pos) {}

  int8_t byteNum();
  int16_t shortNum();
  int32_t intNum();
  // The unsigned expandable integer of the codec (mantissa shifted by 4 x the scale code).
  int64_t expandInt();
  std::string text();
  bool ok() const { return ok_; }

 private:
  bool has(int64_t count);

  const fnd::Bytes& data_;
  int32_t& pos_;
  bool ok_ = true;
};

}  // namespace detail
}  // namespace yrk
