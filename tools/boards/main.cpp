// sumora-boards: makes, checks, solves and grades the board library.
#include <cstdio>
#include <string>
#include <vector>

#include "polecenia.h"

int main(int argc, char** argv) {
  std::vector<std::string> argumenty(argv + 1, argv + argc);
  std::string wyjscie, bledy;
  const int kod = sumora::plansze::Uruchom(argumenty, wyjscie, bledy);
  std::fwrite(wyjscie.data(), 1, wyjscie.size(), stdout);
  std::fwrite(bledy.data(), 1, bledy.size(), stderr);
  return kod;
}
