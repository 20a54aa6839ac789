// One application object for the widget tests of the print and help windows.
#include <gtest/gtest.h>

#include "aplikacja.h"

namespace {

class TSrodowisko : public ::testing::Environment {
 public:
  void SetUp() override { sumora::test::ZapewnijAplikacje(); }
};

[[maybe_unused]] const auto* const kSrodowisko = ::testing::AddGlobalTestEnvironment(new TSrodowisko);

}  // namespace
