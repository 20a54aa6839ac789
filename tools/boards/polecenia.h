#pragma once
// The commands of sumora-boards, writing to strings so they can run in tests.

#include <string>
#include <vector>

namespace sumora::plansze {

// Runs the command line without the program name; returns the exit code.
int Uruchom(const std::vector<std::string>& argumenty, std::string& wyjscie, std::string& bledy);

}  // namespace sumora::plansze
