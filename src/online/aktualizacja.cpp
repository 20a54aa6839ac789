/*
 * Builds the update query address, fetches the reply as text, reads its name=value pairs, compares
 * dotted version numbers and turns the announced size into blocks.
 */
#include "aktualizacja.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include "klient_http.h"

namespace sumora {

namespace {

// Dotted numbers, or nothing when some part is not a number.
bool Czesci(const QString& tekst, QList<qulonglong>& czesci) {
  for (const QString& czesc : tekst.trimmed().split('.')) {
    bool ok = false;
    const QString t = czesc.trimmed();
    const qulonglong liczba = t.toULongLong(&ok);
    // Each dot-separated part must be a whole number; an empty part, as in "1..2", or a leading
    // '+' rejects the whole text.
    if (!ok || t.startsWith('+')) return false;
    czesci << liczba;
  }
  return true;
}

}  // namespace

QString AdresZapytaniaAktualizacji(const QString& serwer, const QString& wersja,
                                   const QString& dodatek) {
  QString sciezka = kSciezkaAktualizacji + "?wer=" + wersja + "&" + "rodz=" + "SUMORA_FREE" +
                    "&" + "typ=" + "SUMORA_FREE" + "&" + "task=3";
  if (!dodatek.isEmpty()) sciezka += "&" + dodatek;
  return AdresUslugi(serwer, sciezka);
}

bool ZapytajSerwisAktualizacji(TKlientHttp& klient, const QString& serwer, const QString& wersja,
                               QString& odpowiedz, const QString& dodatek,
                               const TLimityCzasu& limity) {
  const QString adres = AdresZapytaniaAktualizacji(serwer, wersja, dodatek);
  QStringList linie;
  if (adres.isEmpty() || !PobierzTekst(klient, adres, linie, limity)) return false;
  // Lines are rejoined with CRLF and the result trimmed.
  odpowiedz = linie.join(QStringLiteral("\r\n")).trimmed();
  return true;
}

TOdpowiedzAktualizacji CzytajOdpowiedzAktualizacji(const QString& odpowiedz) {
  // Pairs may be separated by line ends or by '&', so "wersja=1.2&adres_url=x" reads as two pairs.
  static const QRegularExpression koniec_linii(QStringLiteral("\r\n|\n|\r|&"));
  QHash<QString, QString> pary;
  for (const QString& linia : odpowiedz.split(koniec_linii)) {
    // A line with no '=', or one starting with '=', is skipped; the value keeps any later '='.
    const qsizetype rowna_sie = linia.indexOf('=');
    // The first line of a name counts, as a name=value list reads it.
    if (rowna_sie > 0 && !pary.contains(linia.left(rowna_sie)))
      pary.insert(linia.left(rowna_sie), linia.mid(rowna_sie + 1));
  }
  // Missing names give empty strings; only the address and the signature are trimmed.
  return {pary.value("wersja"), pary.value("adres_url").trimmed(), pary.value("rozmiar"),
          pary.value("podpis").trimmed()};
}

bool CzyNowszaWersja(const QString& tekst, const QString& biezaca) {
  if (tekst.trimmed().isEmpty()) return false;
  QList<qulonglong> nowa, stara;
  if (!Czesci(tekst, nowa) || !Czesci(biezaca, stara)) return false;
  for (qsizetype i = 0; i < std::min(nowa.size(), stara.size()); ++i)
    if (nowa[i] != stara[i]) return nowa[i] > stara[i];
  return false;
}

int LiczbaBlokow(const QString& rozmiar) {
  bool ok = false;
  const int bloki = rozmiar.trimmed().toInt(&ok);
  // "0", "-3" and "abc" all give 10000.
  return ok && bloki > 0 ? bloki : kDomyslnaLiczbaBlokow;
}

}  // namespace sumora
