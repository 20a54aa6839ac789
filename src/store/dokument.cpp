#include "dokument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace sumora {

namespace fs = std::filesystem;

TDokument::TDokument() : dok_(std::make_unique<pugi::xml_document>()) {}

void TDokument::Nowy() { dok_ = std::make_unique<pugi::xml_document>(); }

TWynikOtwarcia TDokument::Otworz(const fs::path& plik) {
  Nowy();
  std::error_code ec;
  if (!fs::is_regular_file(plik, ec)) return plik_brak;
  if (!dok_->load_file(plik.c_str())) {
    Nowy();
    return plik_uszkodzony;
  }
  return plik_otwarty;
}

TWynikOtwarcia TDokument::OtworzTekst(std::string_view tekst) {
  Nowy();
  if (!dok_->load_buffer(tekst.data(), tekst.size())) {
    Nowy();
    return plik_uszkodzony;
  }
  return plik_otwarty;
}

namespace {

struct TPiszDoTekstu : pugi::xml_writer {
  std::string tekst;
  void write(const void* dane, size_t ile) override {
    tekst.append(static_cast<const char*>(dane), ile);
  }
};

TStatus BladZapisu(const fs::path& plik, const char* co) {
  return {TKodStatusu::blad_zapisu, plik.string() + ": " + co + ": " + std::strerror(errno)};
}

}  // namespace

TStatus TDokument::Zapisz(const fs::path& plik) const {
  if (!Korzen()) return {TKodStatusu::blad_zapisu, plik.string() + ": dokument bez elementu głównego"};
  TPiszDoTekstu out;
  dok_->save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return ZapiszPlikAtomowo(plik, out.tekst);
}

TStatus ZapiszPlikAtomowo(const fs::path& plik, std::string_view tekst) {
  const fs::path folder = plik.parent_path();
  std::string tymczasowy = (folder / ("." + plik.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(tymczasowy.data());
  if (fd < 0) return BladZapisu(plik, "plik tymczasowy");
  auto porzuc = [&](const char* co) {
    TStatus s = BladZapisu(plik, co);
    ::close(fd);
    ::unlink(tymczasowy.c_str());
    return s;
  };
  for (std::size_t zapisane = 0; zapisane < tekst.size();) {
    const ssize_t n = ::write(fd, tekst.data() + zapisane, tekst.size() - zapisane);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return porzuc("zapis");
    zapisane += static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) return porzuc("zapis na dysk");
  if (::close(fd) != 0) {
    TStatus s = BladZapisu(plik, "zamknięcie");
    ::unlink(tymczasowy.c_str());
    return s;
  }
  if (::rename(tymczasowy.c_str(), plik.c_str()) != 0) {
    TStatus s = BladZapisu(plik, "zamiana pliku");
    ::unlink(tymczasowy.c_str());
    return s;
  }
  const int fd_folderu = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd_folderu >= 0) {
    ::fsync(fd_folderu);
    ::close(fd_folderu);
  }
  return TStatus::Ok();
}

TStatus OdlozUszkodzony(const fs::path& plik) {
  std::error_code ec;
  if (!fs::exists(plik, ec)) return TStatus::Ok();
  fs::path odlozony = plik;
  odlozony += ".damaged";
  fs::rename(plik, odlozony, ec);
  if (ec) return {TKodStatusu::blad_zapisu, plik.string() + ": nie można odłożyć: " + ec.message()};
  return TStatus::Ok();
}

TWezly TDokument::Wybierz(const std::string& selekcja) const {
  TWezly wynik;
  try {
    pugi::xpath_node_set zbior = dok_->select_nodes(selekcja.c_str());
    zbior.sort();
    wynik.reserve(zbior.size());
    for (const pugi::xpath_node& w : zbior)
      if (w.node()) wynik.push_back(w.node());
  } catch (const pugi::xpath_exception&) {
    wynik.clear();
  }
  return wynik;
}

namespace {

bool CzyElement(pugi::xml_node n, const char* nazwa) {
  return n.type() == pugi::node_element && std::strcmp(n.name(), nazwa) == 0;
}

// The node after n in document order inside the subtree of korzen, or null.
pugi::xml_node Nastepny(pugi::xml_node n, pugi::xml_node korzen) {
  if (n.first_child()) return n.first_child();
  while (n != korzen && !n.next_sibling()) n = n.parent();
  return n == korzen ? pugi::xml_node() : n.next_sibling();
}

}  // namespace

pugi::xml_node Element(pugi::xml_node wezel, const char* nazwa) {
  if (!wezel) return {};
  return wezel.find_node([nazwa](pugi::xml_node n) { return CzyElement(n, nazwa); });
}

TWezly Elementy(pugi::xml_node wezel, const char* nazwa) {
  TWezly wynik;
  if (!wezel) return wynik;
  for (pugi::xml_node n = wezel.first_child(); n; n = Nastepny(n, wezel))
    if (CzyElement(n, nazwa)) wynik.push_back(n);
  return wynik;
}

TWezly Dzieci(pugi::xml_node wezel) {
  TWezly wynik;
  for (pugi::xml_node n : wezel.children())
    if (n.type() == pugi::node_element) wynik.push_back(n);
  return wynik;
}

TWezly RekordyGraczy(pugi::xml_node plansza) {
  TWezly wynik;
  if (!plansza.first_child()) return wynik;
  for (pugi::xml_node n = plansza.first_child().next_sibling(); n; n = n.next_sibling())
    if (CzyElement(n, "GRACZ")) wynik.push_back(n);
  return wynik;
}

std::string TekstElementu(pugi::xml_node e) {
  pugi::xml_node pierwszy = e.first_child();
  const auto czy_tekst = [](pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
  };
  if (pierwszy && czy_tekst(pierwszy) && !pierwszy.next_sibling()) return pierwszy.value();
  std::string tekst;
  for (pugi::xml_node n = pierwszy; n; n = Nastepny(n, e))
    if (czy_tekst(n)) tekst += n.value();
  return tekst;
}

void UstawTekst(pugi::xml_node e, std::string_view tekst) {
  pugi::xml_node pierwszy = e.first_child();
  if (pierwszy && pierwszy.type() == pugi::node_pcdata && !pierwszy.next_sibling() && !tekst.empty()) {
    pierwszy.set_value(std::string(tekst).c_str());
    return;
  }
  e.remove_children();
  if (!tekst.empty()) e.append_child(pugi::node_pcdata).set_value(std::string(tekst).c_str());
}

std::optional<std::int32_t> CzytajLiczbeZTekstu(std::string_view tekst) {
  constexpr std::string_view biale = " \t\r\n";
  const auto od = tekst.find_first_not_of(biale);
  if (od == std::string_view::npos) return 0;
  tekst = tekst.substr(od, tekst.find_last_not_of(biale) - od + 1);
  return CzytajPoleLiczby(tekst);
}

std::string CzytajTekst(pugi::xml_node wezel, const char* nazwa) {
  return TekstElementu(Element(wezel, nazwa));
}

std::optional<std::int32_t> CzytajLiczbe(pugi::xml_node wezel, const char* nazwa) {
  return CzytajLiczbeZTekstu(CzytajTekst(wezel, nazwa));
}

std::optional<bool> CzytajLogiczna(pugi::xml_node wezel, const char* nazwa) {
  const auto v = CzytajLiczbe(wezel, nazwa);
  if (!v) return std::nullopt;
  return *v != 0;
}

pugi::xml_node ZapiszTekst(pugi::xml_node wezel, const char* nazwa, std::string_view tekst) {
  pugi::xml_node e = Element(wezel, nazwa);
  if (!e) e = wezel.append_child(nazwa);
  UstawTekst(e, tekst);
  return e;
}

pugi::xml_node ZapiszLiczbe(pugi::xml_node wezel, const char* nazwa, std::int32_t liczba) {
  return ZapiszTekst(wezel, nazwa, std::to_string(liczba));
}

pugi::xml_node ZapiszLogiczna(pugi::xml_node wezel, const char* nazwa, bool flaga) {
  return ZapiszTekst(wezel, nazwa, flaga ? "1" : "0");
}

namespace {
std::string NazwaWiersza(int i) { return "X_" + std::to_string(i); }
}  // namespace

std::string CzytajWiersz(pugi::xml_node wiersze, int i) {
  return CzytajTekst(wiersze, NazwaWiersza(i).c_str());
}

void ZapiszWiersz(pugi::xml_node wiersze, int i, std::string_view tekst) {
  ZapiszTekst(wiersze, NazwaWiersza(i).c_str(), tekst);
}

TWiersze CzytajWiersze(pugi::xml_node wiersze) {
  TWiersze w;
  for (int i = 0; i < ROZMIAR; ++i) w[i] = CzytajWiersz(wiersze, i);
  return w;
}

void TOdczyt::Zle(const char* nazwa, std::string opis) {
  if (!blad_) blad_ = TStatus{TKodStatusu::bledne_dane, std::string(nazwa) + ": " + std::move(opis)};
  pola_.emplace_back(nazwa);
}

std::int32_t TOdczyt::Liczba(pugi::xml_node wezel, const char* nazwa, std::int32_t od, std::int32_t do_) {
  const auto v = CzytajLiczbe(wezel, nazwa);
  if (!v) {
    Zle(nazwa, "\"" + CzytajTekst(wezel, nazwa) + "\" nie jest liczbą");
    return 0;
  }
  if (*v < od || *v > do_) {
    Zle(nazwa, std::to_string(*v) + " poza zakresem " + std::to_string(od) + ".." + std::to_string(do_));
    return 0;
  }
  return *v;
}

std::int32_t TOdczyt::Licznik(pugi::xml_node wezel, const char* nazwa) {
  return Liczba(wezel, nazwa, 0, INT32_MAX);
}

bool TOdczyt::Logiczna(pugi::xml_node wezel, const char* nazwa) {
  return Liczba(wezel, nazwa, INT32_MIN, INT32_MAX) != 0;
}

}  // namespace sumora
