#include "czytnik_plansz.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace sumora::plansze {

namespace {

constexpr std::size_t POJEMNOSC = 64 * 1024;  // bytes read ahead
constexpr std::size_t NA_PLANSZE = 32 * 1024;  // a board longer than this is left to the general reader
constexpr std::size_t ZAPAS = 64;              // room past the end marker for comparisons

constexpr std::string_view NUMERY[ROZMIAR] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                                              "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

bool Bialy(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The file in a window of the buffer; a 0 byte marks the end of what was read, and
// no accepted text holds one.
class TCzytnik {
 public:
  explicit TCzytnik(std::FILE* f) : f_(f), bufor_(std::make_unique_for_overwrite<char[]>(POJEMNOSC + ZAPAS)) {
    p_ = koniec_ = bufor_.get();
    std::memset(koniec_, 0, ZAPAS);
  }

  // At least `ile` bytes ahead unless the file ends first; false on a read error.
  bool Zapewnij(std::size_t ile) {
    if (static_cast<std::size_t>(koniec_ - p_) >= ile || koniec_pliku_) return true;
    const std::size_t zostalo = static_cast<std::size_t>(koniec_ - p_);
    std::memmove(bufor_.get(), p_, zostalo);
    p_ = bufor_.get();
    koniec_ = p_ + zostalo;
    while (!koniec_pliku_ && koniec_ < bufor_.get() + POJEMNOSC) {
      const std::size_t n = std::fread(koniec_, 1, static_cast<std::size_t>(bufor_.get() + POJEMNOSC - koniec_), f_);
      if (n == 0) {
        if (std::ferror(f_)) return false;
        koniec_pliku_ = true;
      }
      koniec_ += n;
    }
    std::memset(koniec_, 0, ZAPAS);
    return true;
  }

  // Only blanks up to the end of the file.
  bool NaKoncu() {
    for (;;) {
      while (p_ < koniec_ && Bialy(*p_)) ++p_;
      if (p_ < koniec_) return false;
      if (koniec_pliku_) return true;
      if (!Zapewnij(POJEMNOSC)) return false;
    }
  }

  // Blanks, then exactly `z`.
  bool Znacznik(std::string_view z) {
    while (Bialy(*p_)) ++p_;
    return Dokladnie(z);
  }
  bool Dokladnie(std::string_view z) {
    for (std::size_t i = 0; i < z.size(); ++i)
      if (p_[i] != z[i]) return false;
    p_ += z.size();
    return true;
  }
  bool Otwarcie(std::string_view nazwa) { return Znacznik("<") && Dokladnie(nazwa) && Dokladnie(">"); }
  bool Zamkniecie(std::string_view nazwa) { return Dokladnie("</") && Dokladnie(nazwa) && Dokladnie(">"); }
  bool Wiersza(bool zamkniecie, int x) {
    return Dokladnie(zamkniecie ? "</X_" : "<X_") && Dokladnie(NUMERY[x]) && Dokladnie(">");
  }

  // A number field as CzytajPoleLiczby reads it, up to 9 digits; `cyfry` counts them.
  bool Pole(std::int32_t& v, int& cyfry) {
    const bool minus = *p_ == '-';
    if (minus) ++p_;
    const char* od = p_;
    std::uint32_t n = 0;  // wraps harmlessly past 9 digits, which are refused
    for (; static_cast<unsigned char>(*p_ - '0') < 10; ++p_) n = n * 10 + static_cast<std::uint32_t>(*p_ - '0');
    cyfry = static_cast<int>(p_ - od);
    if (cyfry > 9 || (minus && cyfry == 0)) return false;
    v = minus ? -static_cast<std::int32_t>(n) : static_cast<std::int32_t>(n);
    return true;
  }

  // A row text as RozbijWiersz splits it: with fewer than 20 separators the last field
  // is field 20 and the ones between are empty.
  bool Wiersz(std::array<std::int32_t, ROZMIAR>& w) {
    int d = 0, cyfry = 0;
    for (;;) {
      if (*p_ == '.' && d < ROZMIAR - 1) {  // an empty field, the common case
        w[d++] = 0;
        ++p_;
        continue;
      }
      if (!Pole(w[d], cyfry)) return false;
      if (*p_ == '<') break;
      if (*p_ != '.' || d == ROZMIAR - 1) return false;
      ++p_;
      ++d;
    }
    if (d < ROZMIAR - 1) {
      w[ROZMIAR - 1] = w[d];
      for (int y = d; y < ROZMIAR - 1; ++y) w[y] = 0;
    }
    return true;
  }

  // Element text that is not blank only, without markup, entities or carriage returns.
  bool Tekst(std::string& t) {
    const char* od = p_;
    bool pusty = true;
    for (; *p_ != '<'; ++p_) {
      if (*p_ == '&' || *p_ == '\0' || *p_ == '\r') return false;
      pusty &= Bialy(*p_);
    }
    if (pusty) return false;
    t.assign(od, static_cast<std::size_t>(p_ - od));
    return true;
  }

  bool Wiersze(const char* nazwa, Siatka<std::int32_t>& g) {
    if (!Otwarcie(nazwa)) return false;
    for (int x = 0; x < ROZMIAR; ++x) {
      while (Bialy(*p_)) ++p_;
      if (!Wiersza(false, x) || !Wiersz(g[x]) || !Wiersza(true, x)) return false;
    }
    return Znacznik("</") && Dokladnie(nazwa) && Dokladnie(">");
  }

  // The rest of a board after <SUDOKU>.
  bool Plansza(TPlanszaPliku& b) {
    int cyfry = 0;
    if (!Otwarcie("DANE") || !Otwarcie("NR_PLANSZY") || !Pole(b.nr, cyfry) || cyfry == 0 ||
        !Zamkniecie("NR_PLANSZY"))
      return false;
    if (!Otwarcie("TRUDNOSC") || *p_ < '0' || *p_ > '2') return false;
    b.trudnosc = *p_++ - '0';
    if (!Zamkniecie("TRUDNOSC") || !Otwarcie("AUTOR") || !Tekst(b.autor) || !Zamkniecie("AUTOR") ||
        !Otwarcie("OPIS") || !Tekst(b.opis) || !Zamkniecie("OPIS") || !Znacznik("</DANE>"))
      return false;
    TPlansza& p = b.plansza;
    if (!Wiersze("PLANSZA", p.wartosci) || !Wiersze("KWADRAT", p.kwadrat)) return false;
    bool zle = false;
    for (int x = 0; x < ROZMIAR; ++x)
      for (int y = 0; y < ROZMIAR; ++y) {
        const std::int32_t kod = p.wartosci[x][y];
        // Sums of 0..45 both ways: codes up to 4599 whose last two digits are at most 45.
        if (kod != 0) zle |= static_cast<std::uint32_t>(kod) > 4599u || SumaPion(kod) > 45;
        p.stale[x][y] = kod != 0 ? 1 : 0;
      }
    return !zle && Znacznik("</SUDOKU>");
  }

 private:
  std::FILE* f_;
  std::unique_ptr<char[]> bufor_;
  char* p_;
  char* koniec_;
  bool koniec_pliku_ = false;
};

struct TZamknij {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool CzytajPlanszeSzybko(const std::filesystem::path& plik, const std::function<void(TPlanszaPliku&)>& f) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(plik, ec)) return false;
  const std::unique_ptr<std::FILE, TZamknij> plik_c(std::fopen(plik.string().c_str(), "rb"));
  if (!plik_c) return false;
  std::setvbuf(plik_c.get(), nullptr, _IONBF, 0);
  return CzytajPlanszeSzybko(plik_c.get(), f);
}

bool CzytajPlanszeSzybko(std::FILE* plik, const std::function<void(TPlanszaPliku&)>& f) {
  TCzytnik c(plik);
  if (!c.Zapewnij(NA_PLANSZE) || !c.Dokladnie("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") ||
      !c.Otwarcie("PLANSZE"))
    return false;
  auto b = std::make_unique<TPlanszaPliku>();
  for (;;) {
    if (!c.Zapewnij(NA_PLANSZE)) return false;
    if (c.Znacznik("</PLANSZE>")) return c.NaKoncu();
    if (!c.Dokladnie("<SUDOKU>") || !c.Plansza(*b)) return false;
    f(*b);
  }
}

}  // namespace sumora::plansze
