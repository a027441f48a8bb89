#pragma once
// fnd::Date: a moment in time as seconds since 1970-01-01 00:00:00 UTC (a double, so fractions
// of a second and the far past and future fit). The platform counts from its reference date,
// 2001-01-01 00:00:00 UTC; that count is only a conversion here.

#include <compare>
#include <functional>

namespace fnd {

// A span of time in seconds.
using TimeInterval = double;

class Date {
 public:
  // Seconds from 1970 to the platform's reference date 2001-01-01 00:00:00 UTC.
  static constexpr TimeInterval kReferenceDateOffset = 978307200.0;

  constexpr Date() noexcept = default;  // 1970-01-01 00:00:00 UTC
  constexpr explicit Date(TimeInterval secondsSince1970) noexcept : t_(secondsSince1970) {}

  // The current time: the wall time of the installed fnd::Clock (a test's VirtualClock moves it),
  // or the source installed by setNowSource().
  static Date now();
  static constexpr Date fromReferenceDate(TimeInterval secondsSince2001) noexcept {
    return Date(secondsSince2001 + kReferenceDateOffset);
  }
  // The platform's far-away dates: 0001-01-01 and 4001-01-01, both 00:00:00 UTC.
  static constexpr Date distantPast() noexcept { return fromReferenceDate(-63114076800.0); }
  static constexpr Date distantFuture() noexcept { return fromReferenceDate(63113904000.0); }

  constexpr TimeInterval timeIntervalSince1970() const noexcept { return t_; }
  constexpr TimeInterval timeIntervalSinceReferenceDate() const noexcept { return t_ - kReferenceDateOffset; }
  constexpr TimeInterval timeIntervalSince(Date other) const noexcept { return t_ - other.t_; }
  TimeInterval timeIntervalSinceNow() const { return t_ - now().t_; }
  constexpr Date addingTimeInterval(TimeInterval seconds) const noexcept { return Date(t_ + seconds); }

  constexpr Date operator+(TimeInterval seconds) const noexcept { return Date(t_ + seconds); }
  constexpr Date operator-(TimeInterval seconds) const noexcept { return Date(t_ - seconds); }
  constexpr TimeInterval operator-(Date other) const noexcept { return t_ - other.t_; }
  constexpr Date& operator+=(TimeInterval seconds) noexcept { t_ += seconds; return *this; }
  constexpr bool operator==(const Date&) const noexcept = default;
  constexpr auto operator<=>(const Date&) const noexcept = default;

  // Replaces the source of now() for the whole process (tests fix or step the wall clock with
  // it); an empty function restores the system clock. Safe to call while other threads read
  // the time.
  static void setNowSource(std::function<Date()> source);

 private:
  TimeInterval t_ = 0;
};

}  // namespace fnd
