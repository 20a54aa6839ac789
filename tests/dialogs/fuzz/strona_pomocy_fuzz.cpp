// Fuzz program over help page names from the command line, against a help folder with
// a subfolder and links leading out of it: the page opened is the start page or a file
// inside the folder.

#include <QString>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "strona_pomocy.h"
#include "wspolne_fuzz.h"

namespace {

namespace fs = std::filesystem;

using sumora::fuzz::Wymagaj;

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path wzor = sumora::fuzz::NowyFolder("sumora-fuzz-pomoc");
    const fs::path f = wzor / "Pomoc";
    fs::create_directories(f / "obrazki");
    for (const char* strona : {"wstep.html", "zasady_gry.html", "obrazki/plansza.png"})
      std::ofstream(f / strona) << "<html></html>";
    std::ofstream(wzor / "poza.html") << "poza";
    fs::create_symlink("../poza.html", f / "do_poza.html");
    fs::create_directory_symlink("..", f / "wyzej");
    fs::create_symlink("/etc/passwd", f / "hasla.html");
    return fs::canonical(f);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const QString nazwa = QString::fromUtf8(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
  const QString strona = sumora::StronaPomocy(Folder(), nazwa);
  const fs::path start = Folder() / sumora::STRONA_STARTOWA;
  Wymagaj(!strona.isEmpty());
  const fs::path p(strona.toStdString());
  if (p == start) return 0;
  std::error_code ec;
  const fs::path prawdziwa = fs::canonical(p, ec);
  Wymagaj(!ec && prawdziwa == p && fs::is_regular_file(p, ec));
  Wymagaj(p.string().rfind(Folder().string() + "/", 0) == 0);
  return 0;
}
