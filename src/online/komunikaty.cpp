/*
 * Reads the messages service's short reply. Any prefix ending in "^#^" is dropped, and the rest is
 * split at '^' into parts whose numbers follow an '='. The second and third parts give the notice
 * number and whether it shows at start; the fourth and fifth give the news window size. A notice
 * counts as unread only while the settings hold no mark for its number.
 */
#include "komunikaty.h"

#include "klient_http.h"
#include "ustawienia.h"

namespace sumora {

namespace {

QString WartoscCzesci(const QString& czesc) {
  const int rowna_sie = czesc.indexOf('=');
  // Everything after the first '='; a part without one gives an empty string, which Liczba then
  // rejects.
  return rowna_sie < 0 ? QString() : czesc.mid(rowna_sie + 1);
}

bool Liczba(const QString& czesc, int& wynik) {
  bool ok = false;
  wynik = WartoscCzesci(czesc).trimmed().toInt(&ok);
  return ok;
}

}  // namespace

QStringList PodzielTekst(const QString& tekst, QChar separator) {
  QStringList czesci;
  QString biezaca;
  bool w_cudzyslowie = false;
  for (qsizetype i = 0; i < tekst.size(); ++i) {
    const QChar z = tekst[i];
    if (w_cudzyslowie) {
      // Inside quotes a doubled quote stands for one: a^"b^c"^"""" splits into a, b^c and a single
      // quote character.
      if (z == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"') {
        biezaca += '"';
        ++i;
      } else if (z == '"') {
        w_cudzyslowie = false;
      } else {
        biezaca += z;
      }
    } else if (z == '"') {
      w_cudzyslowie = true;
    } else if (z == separator) {
      czesci << biezaca;
      biezaca.clear();
    } else {
      biezaca += z;
    }
  }
  czesci << biezaca;
  return czesci;
}

TTrescKomunikatu CzytajOdpowiedzKomunikatow(const QStringList& linie) {
  QString tekst = linie.join(QStringLiteral("\r\n")).trimmed();
  static const QString znacznik = QStringLiteral("^#^");
  if (const qsizetype p = tekst.indexOf(znacznik); p >= 0) tekst = tekst.mid(p + znacznik.size());
  TTrescKomunikatu tresc;
  if (tekst.isEmpty()) return tresc;
  const QStringList czesci = PodzielTekst(tekst, '^');
  // Part 0 is never read. Example: x^nr=12^s=1^w=640^h=480 gives notice 12, shown at start, and a
  // 640x480 window. A bad number, or a size not above zero, empties the whole result.
  if (czesci.size() >= 3) {
    if (!Liczba(czesci[1], tresc.numer)) return {};
    tresc.na_start = WartoscCzesci(czesci[2]) == QStringLiteral("1");
    tresc.jest_komunikat = true;
  }
  if (czesci.size() >= 5) {
    if (!Liczba(czesci[3], tresc.szer) || !Liczba(czesci[4], tresc.wys) || tresc.szer <= 0 ||
        tresc.wys <= 0)
      return {};
    tresc.jest_rozmiar = true;
  }
  return tresc;
}

void SprawdzKomunikaty(TKlientHttp& klient, const TUstawienia& ustawienia,
                       TStanKomunikatow& stan, const TLimityCzasu& limity) {
  // Cleared first, so a failed fetch leaves no stale unread mark. The window size keeps its
  // earlier values unless the reply carries one.
  stan.nieprzeczytany_komunikat = false;
  const QString adres = AdresUslugi(ustawienia.Adres(TSerwer::komunikaty), kSciezkaKomunikatow);
  QStringList linie;
  if (adres.isEmpty() || !PobierzTekst(klient, adres, linie, limity)) return;
  const TTrescKomunikatu tresc = CzytajOdpowiedzKomunikatow(linie);
  if (tresc.jest_komunikat) ZapamietajKomunikat(ustawienia, stan, tresc.numer, tresc.na_start);
  if (tresc.jest_rozmiar) {
    stan.szer_wiadomosci = tresc.szer;
    stan.wys_wiadomosci = tresc.wys;
  }
}

void ZapamietajKomunikat(const TUstawienia& ustawienia, TStanKomunikatow& stan, int numer,
                         bool na_start) {
  if (ustawienia.Komunikat(numer) != 0) return;
  stan.nieprzeczytany_komunikat = true;
  stan.nr_komunikatu = numer;
  stan.komunikat_na_start = na_start;
}

void OznaczPrzeczytany(TUstawienia& ustawienia, TStanKomunikatow& stan) {
  ustawienia.OznaczKomunikat(stan.nr_komunikatu);
  stan.nieprzeczytany_komunikat = false;
}

}  // namespace sumora
