#pragma once
// The commands of sumora-boards, writing to strings so they can run in tests.

#include <string>
#include <vector>

#include "plansza.h"

namespace sumora::plansze {

// Runs the command line without the program name; returns the exit code.
int Uruchom(const std::vector<std::string>& argumenty, std::string& wyjscie, std::string& bledy);

// The walk of `explain` over one board from empty: a line per step of the next-step
// helper, then "solved" or "stuck".
std::string WyjasnijPlansze(const TPlansza& p);

}  // namespace sumora::plansze
