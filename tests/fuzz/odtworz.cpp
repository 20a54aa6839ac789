// Replays a fuzz program's inputs without libFuzzer: every file of the folders given
// (seed corpus and regression inputs) goes through LLVMFuzzerTestOneInput once. A fault
// ends the program as it would end the fuzzer; an empty set of inputs is a failure.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> pliki;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    if (!fs::is_directory(argv[i], ec)) continue;
    for (const auto& wpis : fs::recursive_directory_iterator(argv[i]))
      if (wpis.is_regular_file()) pliki.push_back(wpis.path());
  }
  std::sort(pliki.begin(), pliki.end());
  for (const fs::path& plik : pliki) {
    std::ifstream f(plik, std::ios::binary);
    const std::string dane((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::printf("%s\n", plik.string().c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(dane.data()), dane.size());
  }
  std::printf("%zu inputs\n", pliki.size());
  return pliki.empty() ? 1 : 0;
}
