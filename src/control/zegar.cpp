/*
 * Supplies the real clock: seconds from the monotonic steady clock, and the local hour, minute and
 * second through localtime_r.
 */
#include "zegar.h"

#include <chrono>
#include <ctime>

namespace sumora {

double TZegarSystemowy::Teraz() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TCzasDnia TZegarSystemowy::CzasDnia() const {
  const std::time_t t = std::time(nullptr);
  std::tm lok{};
  localtime_r(&t, &lok);
  return {lok.tm_hour, lok.tm_min, lok.tm_sec};
}

}  // namespace sumora
