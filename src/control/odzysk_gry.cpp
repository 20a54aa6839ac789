/*
 * Keeps a per-player copy of the unfinished game on disk. PilnujOdzysku writes ObrazGry when the
 * board's hash changed, or, after a longer wait, when the clock did. UsunOdzysk removes the copy
 * and resets the comparison baseline to the game shown. ZaproponujOdzysk offers a copy back once
 * per player per session. Zapisz updates the in-memory copy, hash and time even when writing
 * fails, and records only the first failure in odzysk_blad.
 */
#include "odzysk_gry.h"

#include <algorithm>

#include "dokument.h"
#include "przebieg_gry.h"
#include "zasady.h"

namespace sumora {

namespace fs = std::filesystem;

const char* const PYTANIE_ODZYSK = "Przywrócić niezakończoną grę?";

namespace {

fs::path Plik(const TSesja& s) { return PlikOdzysku(s.stan.folder_uzytkownika, s.stan.nr_gracza); }

bool GraTrwa(const TSesja& s) {
  return s.stan.tryb_ekranu == ekran_gry && s.stan.stan_gry < GRA_ZAKONCZONA;
}

// Entries and pencil marks of the board, hashed: a frame compares this, not the texts.
std::uint64_t Odcisk(const TPlansza& p) {
  // Each cell's value and marks are mixed in with xor then multiply. The 0x100 after each cell
  // cannot be a byte, so marks of neighbouring cells never run together.
  std::uint64_t h = 1469598103934665603ull;
  const auto dodaj = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (int x = 0; x < ROZMIAR; ++x)
    for (int y = 0; y < ROZMIAR; ++y) {
      dodaj(static_cast<std::uint32_t>(p.wartosci[x][y]));
      for (char c : p.notatki[x][y]) dodaj(static_cast<unsigned char>(c));
      dodaj(0x100);
    }
  return h;
}

void Zapisz(TSesja& s, TOdzysk o) {
  const TStatus w = ZapiszOdzysk(Plik(s), o);
  s.odzysk = std::move(o);
  s.odzysk_odcisk = Odcisk(s.plansza);
  // The time is stamped even on failure, so a failing write waits a full interval before trying
  // again.
  s.odzysk_czas = s.zegar.Teraz();
  if (w.ok()) {
    s.odzysk_na_dysku = true;
    return;
  }
  // Only the first failure is recorded, and none once the program is ending. The text is stored
  // for display elsewhere.
  if (s.odzysk_blad_zgloszony || s.koniec_programu) return;
  s.odzysk_blad_zgloszony = true;
  s.odzysk_blad = "Nie można zapisać kopii niezakończonej gry.\r\n" + w.opis;
}

// Moves a copy that cannot come back aside, so nothing of it is lost.
void Odloz(TSesja& s, const std::string& dlaczego) {
  const fs::path p = Plik(s);
  fs::path gdzie;
  OdlozUszkodzony(p, &gdzie);
  // The message names the place OdlozUszkodzony returns in gdzie.
  s.dialogi.PokazKomunikat(dlaczego + "\r\nJej treść leży w pliku " + gdzie.string() + ".", znaczek_blad);
}

}  // namespace

TOdzysk ObrazGry(const TSesja& s) {
  const TStanGry& st = s.stan;
  TOdzysk o;
  o.nr_gracza = st.nr_gracza;
  o.rodzaj = st.rodz_gry;
  o.nr_planszy = st.nr_planszy_gry;
  o.trudnosc = st.gra_wlasna ? s.wlasna.trudnosc : s.WybranyWiersz().trudnosc;
  o.pomoce = s.pomoc.uzyte;
  o.zapisana = st.gra_zapisana;
  o.czas = st.czas_bazowy + st.sekundy_sesji;
  // The seconds of this session not yet booked, kept apart from the total in czas.
  o.nierozliczone = st.sekundy_sesji - st.sekundy_zaliczone;
  for (int i = 0; i < ROZMIAR; ++i) {
    o.plansza[i] = ZapiszWierszLiczb(s.plansza.wartosci[i]);
    o.notatki[i] = ZapiszWierszNotatek(s.plansza.notatki[i]);
  }
  return o;
}

void ZapiszOdzyskGry(TSesja& s) {
  if (GraTrwa(s)) Zapisz(s, ObrazGry(s));
}

void PilnujOdzysku(TSesja& s) {
  if (s.stan.tryb_ekranu != ekran_gry || s.koniec_programu) return;
  if (!GraTrwa(s)) {
    // A game that ended on the play screen takes its copy off the disk.
    if (s.odzysk_na_dysku) UsunOdzysk(s);
    return;
  }
  // Nothing is written sooner than ODSTEP_ODZYSKU after the last copy; the board is
  // encoded only when it is.
  const double odstep = s.zegar.Teraz() - s.odzysk_czas;
  if (odstep < ODSTEP_ODZYSKU) return;
  const bool ruchy = Odcisk(s.plansza) != s.odzysk_odcisk;
  const bool zegar = s.stan.czas_bazowy + s.stan.sekundy_sesji != s.odzysk.czas;
  if (ruchy || (zegar && odstep >= ODSTEP_ODZYSKU_ZEGARA)) Zapisz(s, ObrazGry(s));
}

void UsunOdzysk(TSesja& s) {
  std::error_code ec;
  fs::remove(Plik(s), ec);
  s.odzysk_na_dysku = false;
  s.gra_odzyskana = false;
  // The baseline becomes the game on screen, so a copy is written again only after a change.
  s.odzysk = s.stan.tryb_ekranu == ekran_gry ? ObrazGry(s) : TOdzysk{};
  s.odzysk_odcisk = s.stan.tryb_ekranu == ekran_gry ? Odcisk(s.plansza) : 0;
  s.odzysk_czas = s.zegar.Teraz();
}

std::string PytanieOdzysku(const TOdzysk& o) {
  // A kind with an empty name is shown as "Własne".
  const std::string rodzina = *NazwaRodzaju(o.rodzaj) ? NazwaRodzaju(o.rodzaj) : "Własne";
  return std::string(PYTANIE_ODZYSK) + "\r\n" + rodzina + ", " + PoziomWZdaniu(o.trudnosc) + ", plansza " +
         std::to_string(o.nr_planszy) + ", " + TekstCzasu(o.czas) + " gry";
}

void ZaproponujOdzysk(TSesja& s) {
  const int gracz = s.stan.nr_gracza;
  if (gracz <= 0 || s.koniec_programu || s.stan.tryb_ekranu != ekran_wyboru) return;
  // The insert fails for a player already asked in this session.
  if (!s.odzysk_zaproponowany.insert(gracz).second) return;
  TOdzysk o;
  const TStatus w = CzytajOdzysk(Plik(s), o);
  if (w.kod == TKodStatusu::brak_pliku) return;
  // Other failures, or a copy of another player, move the file aside instead.
  if (w.kod == TKodStatusu::nieczytelny_plik)  // left as it is for a later start
    return s.dialogi.PokazKomunikat("Nie można odczytać kopii niezakończonej gry.\r\n" + w.opis, znaczek_blad);
  if (!w.ok() || o.nr_gracza != gracz)
    return Odloz(s, "Kopia niezakończonej gry jest uszkodzona i nie zostanie przywrócona.");
  if (!Zapytaj(s, PytanieOdzysku(o))) {
    // A refused copy is deleted unless the program is ending.
    if (!s.koniec_programu) UsunOdzysk(s);
    return;
  }
  if (!PrzywrocGre(s, o)) {
    if (!s.koniec_programu) Odloz(s, "Niezakończonej gry nie można przywrócić.");
    return;
  }
  s.gra_odzyskana = true;
  // The restored game is written at once as the new copy.
  ZapiszOdzyskGry(s);
}

void ZakonczBezPytania(TSesja& s) {
  if (s.koniec_programu) return;
  // Marked first, so a second call does nothing.
  s.koniec_programu = true;
  if (s.stan.tryb_ekranu == ekran_gry) {
    TOdzysk o = ObrazGry(s);
    // The snapshot is taken before booking. If booking succeeds, it keeps 0 unbooked seconds.
    if (RozliczCzasGry(s)) o.nierozliczone = 0;
    if (GraTrwa(s)) Zapisz(s, std::move(o));
  }
  ZapiszGracza(s);
}

}  // namespace sumora
