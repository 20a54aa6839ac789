#pragma once
// The messages feed: one short notice fetched at start-up; a message number not seen
// yet marks unread news (and may ask for the news window at start).

#include <QString>
#include <QStringList>

#include "klient_http.h"

namespace sumora {

class TUstawienia;

struct TStanKomunikatow {
  bool nieprzeczytany_komunikat = false;
  int nr_komunikatu = 0;
  bool komunikat_na_start = false;
  int szer_wiadomosci = 800;  // news window client size
  int wys_wiadomosci = 500;
};

// What one reply says. A part that should be a number and is not makes the whole
// reply count as empty.
struct TTrescKomunikatu {
  bool jest_komunikat = false;  // at least three parts
  int numer = 0;
  bool na_start = false;
  bool jest_rozmiar = false;    // at least five parts
  int szer = 0;
  int wys = 0;
};

inline const QString kSciezkaKomunikatow =
    QStringLiteral("/usage/komunikacja/mt1/?rodz=su_free&typ=none&dla=all");
inline const QString kSciezkaWiadomosci = QStringLiteral("/komunikaty/clean/?prog=su_free");
inline const QString kSciezkaInnychProgramow = QStringLiteral("?rodz=su_free&typ=none&dla=all");

// Splits at every separator; empty parts stay; double quotes group text.
QStringList PodzielTekst(const QString& tekst, QChar separator);
TTrescKomunikatu CzytajOdpowiedzKomunikatow(const QStringList& linie);

// Clears the unread mark, asks the messages service (when its address is set) and
// takes in the notice. Silent on any failure.
void SprawdzKomunikaty(TKlientHttp& klient, const TUstawienia& ustawienia,
                       TStanKomunikatow& stan, const TLimityCzasu& limity = kLimityTekstu);
void ZapamietajKomunikat(const TUstawienia& ustawienia, TStanKomunikatow& stan, int numer,
                         bool na_start);
// The news window was shown: message nr_komunikatu is seen from now on.
void OznaczPrzeczytany(TUstawienia& ustawienia, TStanKomunikatow& stan);

}  // namespace sumora
