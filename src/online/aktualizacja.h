#pragma once
// The update check: what the update service announces and whether it is newer.

#include <QString>
#include <QStringList>

#include "klient_http.h"

namespace sumora {


// The running program's version, four dotted numbers.
inline const QString kWersjaProgramu = QStringLiteral(SUMORA_WERSJA_PROGRAMU);
inline const QString kSciezkaAktualizacji = QStringLiteral("/usage/komunikacja/mt-online/");
inline constexpr int kDomyslnaLiczbaBlokow = 10000;

struct TOdpowiedzAktualizacji {
  QString wersja;
  QString adres_url;  // trimmed; empty: nothing to download
  QString rozmiar;    // 1024-byte blocks, as sent
  QString podpis;     // base64 Ed25519 signature of the release's statement (TrescWydania)
};

QString AdresZapytaniaAktualizacji(const QString& serwer, const QString& wersja,
                                   const QString& dodatek = {});
// Asks the update service; false when no address is set or the request fails.
bool ZapytajSerwisAktualizacji(TKlientHttp& klient, const QString& serwer, const QString& wersja,
                               QString& odpowiedz, const QString& dodatek = {},
                               const TLimityCzasu& limity = kLimityTekstu);
TOdpowiedzAktualizacji CzytajOdpowiedzAktualizacji(const QString& odpowiedz);

// True when the dotted version in `tekst` is newer than `biezaca`: parts compare as
// numbers from the left, parts missing on either side are skipped, and a part that is
// not a number makes the text not newer.
bool CzyNowszaWersja(const QString& tekst, const QString& biezaca = kWersjaProgramu);
// `rozmiar` as a number of blocks, 10000 when empty or not a positive number.
int LiczbaBlokow(const QString& rozmiar);

}  // namespace sumora
