/*
 * Turns a board into a one-line text code and back. KodPlanszy checks the board and uses
 * TPisarzBitow to write the version, the size, a 2-bit kind per cell and then each clue's sums as
 * offsets. ZlozKod appends the payload's CRC-32 and encodes everything in the URL-safe base64
 * alphabet after the prefix. CzytajKod finds the prefix in pasted text, strips quoting and blanks,
 * and hands the characters to CzytajLadunek. CzytajLadunek reverses each step with TCzytnikBitow
 * and refuses any code that is short, damaged or not exactly what the encoder writes. Both
 * directions share Rodzaj, DlugoscRunu and BityRunu, so cells and sums are read in the order they
 * were written.
 */
#include "kod_planszy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace sumora {

namespace {

// The 2-bit cell kinds stored in the code; their values are part of the format, so renumbering
// them changes every code.
enum TRodzajKomorki : int { k_poza = 0, k_gra = 1, k_suma = 2, k_blok = 3 };

// URL-safe base64 alphabet: index i is the character for the 6-bit value i, and ZBase64Url decodes
// by character ranges in this same order.
constexpr char ALFABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Bits that hold the sums of a run of n cells: 0 for n = 9, whose only sum is 45.
int BityRunu(int n) {
  // Number of possible sums; e.g. n = 2 gives 17 - 3 + 1 = 15, so the loop stops at b = 4 because
  // 16 >= 15.
  const int ile = NajwiekszaSuma(n) - NajmniejszaSuma(n) + 1;
  int b = 0;
  while ((1 << b) < ile) ++b;
  return b;
}

// Appends values most significant bit first and opens a zero byte whenever the count reaches a
// byte boundary, so the last byte is zero-padded on the right.
class TPisarzBitow {
 public:
  void Pisz(unsigned wartosc, int bity) {
    for (int i = bity - 1; i >= 0; --i) {
      if (n_ % 8 == 0) bajty.push_back(0);
      // Bit n_ of the stream lands at position 7 - n_ % 8 of its byte; e.g. the third bit written
      // sets 0x20.
      if ((wartosc >> i) & 1u) bajty.back() |= static_cast<std::uint8_t>(0x80u >> (n_ % 8));
      ++n_;
    }
  }
  std::vector<std::uint8_t> bajty;

 private:
  std::size_t n_ = 0;
};

// Reads bits in the order TPisarzBitow wrote them, from a buffer it does not own, so dane must
// outlive the reader.
class TCzytnikBitow {
 public:
  TCzytnikBitow(const std::uint8_t* dane, std::size_t ile) : dane_(dane), ile_bitow_(ile * 8) {}
  // False when the bits ran out.
  bool Czytaj(int bity, unsigned& wartosc) {
    wartosc = 0;
    for (int i = 0; i < bity; ++i) {
      // On running out, wartosc holds only the bits read before the end and the position stays at
      // the end.
      if (n_ >= ile_bitow_) return false;
      wartosc = (wartosc << 1) | ((dane_[n_ / 8] >> (7 - n_ % 8)) & 1u);
      ++n_;
    }
    return true;
  }
  // Bits consumed so far; the reader uses this to work out how many payload bytes the cells and
  // sums needed.
  std::size_t Przeczytane() const { return n_; }

 private:
  const std::uint8_t* dane_;
  std::size_t ile_bitow_;
  std::size_t n_ = 0;
};

// Negative kwadrat means blocked and zero means outside; any other cell is a clue or a play cell
// by stale.
int Rodzaj(const TPlansza& p, int x, int y) {
  if (p.kwadrat[x][y] < 0) return k_blok;
  if (p.kwadrat[x][y] == 0) return k_poza;
  return p.stale[x][y] ? k_suma : k_gra;
}

// Play cells after (x, y) in the direction (dx, dy), inside w x h.
int DlugoscRunu(const TPlansza& p, int x, int y, int dx, int dy, int w, int h) {
  int n = 0;
  // Stops at the first non-play cell or at the w x h edge; only forward directions are passed in,
  // so no lower bound is checked.
  for (int i = x + dx, j = y + dy; i < w && j < h && CzyPoleGry(p, i, j); i += dx, j += dy) ++n;
  return n;
}

// One-based coordinates for the player's messages, e.g. (0, 2) gives "(1, 3)".
std::string Pole(int x, int y) { return "(" + std::to_string(x + 1) + ", " + std::to_string(y + 1) + ")"; }

// Every play cell begins or continues a run headed by a clue with a sum in both directions.
std::string BladNaglowkow(const TPlansza& p, int w, int h) {
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (!CzyPoleGry(p, x, y)) continue;
      // A cell continues a run when the cell before it is a play cell, or is headed by it when
      // that cell is a clue with a positive sum in this direction; column 0 and row 0 can do
      // neither.
      const bool poziom = x > 0 && (CzyPoleGry(p, x - 1, y) ||
                                    (CzyPoleSumy(p, x - 1, y) && SumaPoziom(p.wartosci[x - 1][y]) > 0));
      const bool pion =
          y > 0 && (CzyPoleGry(p, x, y - 1) || (CzyPoleSumy(p, x, y - 1) && SumaPion(p.wartosci[x][y - 1]) > 0));
      // The first failing cell decides the message; when both directions fail, it names the across
      // one.
      if (!poziom || !pion) return "Pole gry " + Pole(x, y) + " nie ma sumy " + (poziom ? "w pionie." : "w poziomie.");
    }
  return "";
}

// An error result: ok stays false and the board is left default.
TOdczytKodu Blad(std::string tekst) {
  TOdczytKodu o;
  o.blad = std::move(tekst);
  return o;
}

const char* const KOD_USZKODZONY = "Kod planszy jest uszkodzony: suma kontrolna się nie zgadza.";
const char* const KOD_NIEPELNY = "Kod planszy jest niepełny: brakuje jego końca.";

}  // namespace

// Table-driven CRC-32; the function-local static table is built once, on the first call.
std::uint32_t Crc32(const std::uint8_t* dane, std::size_t ile) {
  static const std::array<std::uint32_t, 256> tablica = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // The register starts at all ones and is inverted at the end, so an empty input gives 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < ile; ++i) c = tablica[(c ^ dane[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Emits one character per 6 bits collected. bufor keeps shifting, but each index is masked to 6
// bits, so only the pending low bits matter. No '=' padding is written.
std::string Base64Url(const std::vector<std::uint8_t>& dane) {
  std::string t;
  std::uint32_t bufor = 0;
  int bity = 0;
  for (const std::uint8_t b : dane) {
    bufor = (bufor << 8) | b;
    bity += 8;
    while (bity >= 6) {
      bity -= 6;
      t += ALFABET[(bufor >> bity) & 0x3F];
    }
  }
  // The 2 or 4 leftover bits are zero-filled on the right; e.g. 7 bytes are 56 bits, giving 9 full
  // characters and a tenth from the last 2 bits.
  if (bity > 0) t += ALFABET[(bufor << (6 - bity)) & 0x3F];
  return t;
}

// The inverse of Base64Url: each character adds 6 bits to bufor, and a byte is emitted whenever 8
// are pending.
std::optional<std::vector<std::uint8_t>> ZBase64Url(std::string_view tekst) {
  std::vector<std::uint8_t> dane;
  std::uint32_t bufor = 0;
  int bity = 0;
  for (const char c : tekst) {
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '-') v = 62;
    else if (c == '_') v = 63;
    if (v < 0) return std::nullopt;
    bufor = (bufor << 6) | static_cast<std::uint32_t>(v);
    bity += 6;
    if (bity >= 8) {
      bity -= 8;
      dane.push_back(static_cast<std::uint8_t>((bufor >> bity) & 0xFF));
    }
  }
  return dane;  // bits left over pad the last character (or are a shortened code's rest)
}

// The least sum of n distinct digits is 1 + ... + n, e.g. 3 for n = 2.
int NajmniejszaSuma(int n) { return n * (n + 1) / 2; }
// 45 less the smallest 9 - n digits, e.g. n = 2 gives 45 - 28 = 17, which is 8 + 9.
int NajwiekszaSuma(int n) { return 45 - (9 - n) * (10 - n) / 2; }

std::string ZlozKod(const std::vector<std::uint8_t>& ladunek) {
  std::vector<std::uint8_t> dane = ladunek;
  const std::uint32_t crc = Crc32(ladunek.data(), ladunek.size());
  // The CRC covers the payload alone and is appended most significant byte first.
  for (int i = 3; i >= 0; --i) dane.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
  return PRZEDROSTEK_KODU + Base64Url(dane);
}

TWynikKodu KodPlanszy(const TPlansza& p) {
  const TPunkt r = RozmiarPlanszy(p);
  const int w = r.x, h = r.y;
  // A zero width is refused as an empty board before anything is written.
  if (w == 0) return {"", "Plansza jest pusta."};
  if (std::string b = BladNaglowkow(p, w, h); !b.empty()) return {"", b};
  TPisarzBitow bity;
  // Header bytes: version, width and height, 8 bits each.
  bity.Pisz(WERSJA_KODU, 8);
  bity.Pisz(static_cast<unsigned>(w), 8);
  bity.Pisz(static_cast<unsigned>(h), 8);
  // Play cells after each clue cell, across and down; a clue with none goes as blocked.
  auto runy = [&](int x, int y) {
    return std::array<int, 2>{DlugoscRunu(p, x, y, 1, 0, w, h), DlugoscRunu(p, x, y, 0, 1, w, h)};
  };
  // A clue cell is coded as one only when it heads at least one play cell; otherwise it is written
  // as blocked, so the reader, which reads sums only for clues with a run, meets the same sums.
  auto naglowek = [&](int x, int y) { return Rodzaj(p, x, y) == k_suma && runy(x, y) != std::array<int, 2>{}; };
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const int rodzaj = Rodzaj(p, x, y);
      bity.Pisz(static_cast<unsigned>(rodzaj == k_suma && !naglowek(x, y) ? k_blok : rodzaj), 2);
    }
  // A second pass in the same column-major order, which the reader repeats to match each sum to
  // its clue.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (!naglowek(x, y)) continue;
      const std::array<int, 2> n = runy(x, y);
      const int sumy[2] = {SumaPoziom(p.wartosci[x][y]), SumaPion(p.wartosci[x][y])};
      for (int kier = 0; kier < 2; ++kier) {
        if (n[kier] == 0) continue;
        const char* jak = kier == 0 ? " (poziom)." : " (pion).";
        // A run longer than nine cannot hold distinct digits, and the least/greatest sum formulas
        // hold only up to 9.
        if (n[kier] > 9) return {"", "Pole " + Pole(x, y) + ": ciąg ma więcej niż 9 pól" + jak};
        const int od = NajmniejszaSuma(n[kier]), doo = NajwiekszaSuma(n[kier]);
        if (sumy[kier] < od || sumy[kier] > doo)
          return {"", "Pole " + Pole(x, y) + ": nie da się ułożyć " + std::to_string(sumy[kier]) + " na " +
                          std::to_string(n[kier]) + " polach" + jak};
        // Stores the offset from the least sum, e.g. sum 10 over 2 cells writes 7 in 4 bits; a
        // 9-cell run writes no bits at all.
        bity.Pisz(static_cast<unsigned>(sumy[kier] - od), BityRunu(n[kier]));
      }
    }
  return {ZlozKod(bity.bajty), ""};
}

namespace {

const char* const ZNAKI_SPOZA_KODU =
    "Kod planszy zawiera znaki, których nie ma w żadnym kodzie (dozwolone: litery, cyfry, „-” i „_”).";

// Accepts exactly the characters of ALFABET.
bool ZnakKodu(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The payload's characters as a mail or chat program may have left them: blanks and
// line breaks inside it and ">" quote marks at line starts are skipped; the first
// other character ends it (*obcy then tells that one was there).
std::string ZnakiKodu(std::string_view t, bool* obcy) {
  std::string z;
  bool poczatek_wiersza = false;
  *obcy = false;
  for (const char c : t) {
    if (c == '\n' || c == '\r') {
      poczatek_wiersza = true;
    } else if (c == ' ' || c == '\t' || (poczatek_wiersza && c == '>')) {
    } else if (ZnakKodu(c)) {
      poczatek_wiersza = false;
      z += c;
    } else {
      *obcy = true;
      break;
    }
  }
  return z;
}

TOdczytKodu CzytajLadunek(std::string_view tekst);

}  // namespace

// Occurrences of "SUM" not followed by digits and a dash are passed over; when none qualifies, the
// loop leaves od at npos.
TOdczytKodu CzytajKod(std::string_view kod) {
  // "SUM" + version + "-", wherever it starts: another version is named as such.
  std::size_t od = 0, i = std::string_view::npos;
  for (; (od = kod.find("SUM", od)) != std::string_view::npos; ++od) {
    i = od + 3;
    while (i < kod.size() && kod[i] >= '0' && kod[i] <= '9') ++i;
    // Stops at the first "SUM<digits>-"; i then indexes the dash.
    if (i > od + 3 && i < kod.size() && kod[i] == '-') break;
  }
  if (od == std::string_view::npos) return Blad("To nie jest kod planszy: kod zaczyna się od „SUM1-”.");
  // Compares the whole prefix up to the dash, so e.g. "SUM12-" is reported as another version
  // named "SUM12".
  if (kod.substr(od, i + 1 - od) != PRZEDROSTEK_KODU)
    return Blad("Ten kod planszy pochodzi z innej wersji gry (" + std::string(kod.substr(od, i - od)) +
                "); ta wersja czyta kody SUM1.");
  bool obcy = false;
  const std::string znaki = ZnakiKodu(kod.substr(i + 1), &obcy);
  TOdczytKodu o = CzytajLadunek(znaki);
  // Text after the code: the shortest start that makes a whole code with its checksum.
  for (std::size_t n = 8; !o.ok && n < znaki.size(); ++n)
    if (TOdczytKodu krotszy = CzytajLadunek(std::string_view(znaki).substr(0, n)); krotszy.ok) return krotszy;
  // A foreign character is given as the reason only when no code could be read.
  if (!o.ok && obcy) return Blad(ZNAKI_SPOZA_KODU);
  return o;
}

namespace {

// Checks run so the most telling reason wins: data size, version, dimensions, cell bits, sum bits,
// then checksum and exact length, then the meaning of the sums.
TOdczytKodu CzytajLadunek(std::string_view tekst) {
  const auto dane = ZBase64Url(tekst);
  if (!dane) return Blad(ZNAKI_SPOZA_KODU);
  // At least three header bytes and four checksum bytes.
  if (dane->size() < 4 + 3) return Blad(KOD_NIEPELNY);
  const std::size_t ile = dane->size() - 4;
  const std::uint8_t* d = dane->data();
  // The version is checked before the checksum, so a code of another version is named even though
  // this version cannot parse it.
  if (d[0] != WERSJA_KODU)
    return Blad("Ten kod planszy pochodzi z innej wersji gry (wersja danych " + std::to_string(d[0]) +
                "); ta wersja czyta wersję 1.");
  auto crc_zgodny = [&] {
    const std::uint32_t zapisany =
        std::uint32_t(d[ile]) << 24 | std::uint32_t(d[ile + 1]) << 16 | std::uint32_t(d[ile + 2]) << 8 | d[ile + 3];
    return Crc32(d, ile) == zapisany;
  };
  const int w = d[1], h = d[2];
  // For a size out of range, the checksum decides between reporting damage and reporting a truly
  // oversized board.
  if (w < 1 || w > ROZMIAR || h < 1 || h > ROZMIAR) {
    if (!crc_zgodny()) return Blad(KOD_USZKODZONY);
    return Blad("Kod planszy opisuje planszę " + std::to_string(w) + " x " + std::to_string(h) +
                "; plansza ma od 1 do 21 pól w każdą stronę.");
  }

  // First the length the cells ask for, then the checksum, then the sums.
  TOdczytKodu o;
  o.szer = w;
  o.wys = h;
  TPlansza& p = o.plansza;
  // Bits start after the header and end before the checksum.
  TCzytnikBitow c(d + 3, ile - 3);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      unsigned r = 0;
      if (!c.Czytaj(2, r)) return Blad(KOD_NIEPELNY);
      // Kinds 1 and 2 both become kwadrat 1; stale tells them apart.
      p.kwadrat[x][y] = r == k_poza ? 0 : r == k_blok ? -1 : 1;
      p.stale[x][y] = r == k_suma ? 1 : 0;
    }
  // Sums are only collected here and checked after the checksum, so a damaged code is not reported
  // as a bad sum.
  struct TSuma {
    int x, y, kier, n;
    unsigned wartosc;
  };
  std::vector<TSuma> sumy;
  bool za_krotki = false;
  for (int x = 0; x < w && !za_krotki; ++x)
    for (int y = 0; y < h && !za_krotki; ++y) {
      if (!CzyPoleSumy(p, x, y)) continue;
      const int n[2] = {DlugoscRunu(p, x, y, 1, 0, w, h), DlugoscRunu(p, x, y, 0, 1, w, h)};
      for (int kier = 0; kier < 2 && !za_krotki; ++kier) {
        if (n[kier] == 0) continue;
        unsigned v = 0;
        // A run over nine reads no bits, as the encoder writes none; the record is kept so the
        // later check reports it.
        if (n[kier] <= 9 && !c.Czytaj(BityRunu(n[kier]), v)) za_krotki = true;
        sumy.push_back({x, y, kier, n[kier], v});
      }
    }
  // Bytes the header and the bits actually used need, e.g. 13 bits read need 3 + 2 = 5 bytes
  // before the checksum.
  const std::size_t potrzebne = 3 + (c.Przeczytane() + 7) / 8;
  // Running out is reported as incomplete before the checksum is tried, since a cut-off code would
  // also fail the checksum.
  if (za_krotki || ile < potrzebne) return Blad(KOD_NIEPELNY);
  // The bits that pad the last character are zero as well: no character may differ.
  if (!crc_zgodny() || ile != potrzebne || Base64Url(*dane) != tekst) return Blad(KOD_USZKODZONY);
  if (RozmiarPlanszy(p).x == 0) return Blad("Kod planszy opisuje pustą planszę: żadne pole nie należy do planszy.");

  for (const TSuma& s : sumy) {
    const char* jak = s.kier == 0 ? " (poziom)." : " (pion).";
    if (s.n > 9)
      return Blad("Kod planszy zawiera ciąg dłuższy niż 9 pól w polu " + Pole(s.x, s.y) + jak);
    // Adds the least sum back, e.g. a 2-cell run storing 7 gives 3 + 7 = 10; 4 bits can hold up to
    // 15, so sums above 17 are refused next.
    const int suma = NajmniejszaSuma(s.n) + static_cast<int>(s.wartosc);
    if (suma > NajwiekszaSuma(s.n))
      return Blad("Kod planszy zawiera sumę spoza zakresu: " + std::to_string(suma) + " na " + std::to_string(s.n) +
                  " polach w polu " + Pole(s.x, s.y) + jak);
    int& kod = p.wartosci[s.x][s.y];
    // Across comes before down for each cell, so the down sum is combined with the across sum
    // already stored.
    kod = s.kier == 0 ? KodSumy(suma, SumaPion(kod)) : KodSumy(SumaPoziom(kod), suma);
  }
  // A clue cell still coded 0 received no sum, because it had no run in either direction.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (CzyPoleSumy(p, x, y) && p.wartosci[x][y] == 0)
        return Blad("Kod planszy zawiera pole sumy " + Pole(x, y) + " bez pól gry.");
  // The encoder's header rule is applied again, so an accepted board passes it too.
  if (std::string b = BladNaglowkow(p, w, h); !b.empty()) return Blad("Kod planszy jest błędny: " + b);
  o.ok = true;
  return o;
}

}  // namespace

}  // namespace sumora
