/*
 * Fetches a URL with a GET through Qt Network, running a local event loop until the reply
 * finishes, and passes the body on piece by piece. A whole-request timer and a silence timer both
 * abort the reply; the silence timer first waits for the headers, then for each next piece. The
 * first reason to stop is kept and reported instead of Qt's own error text. PobierzTekst collects
 * a short reply into lines, and AdresUslugi joins a server setting with a path.
 */
#include "klient_http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace sumora {

namespace {

constexpr qint64 kNajwiekszyTekst = 64 * 1024;

void UstawBlad(QString* blad, const QString& tekst) {
  if (blad) *blad = tekst;
}

}  // namespace

// The proxy setting is static in Qt, so it holds for every request in the process once the first
// client is built.
TKlientQt::TKlientQt() { QNetworkProxyFactory::setUseSystemConfiguration(true); }

bool TKlientQt::Pobierz(const QString& adres, const TLimityCzasu& limity,
                        const std::function<void(qint64)>& naglowki, const TOdbiorca& odbierz,
                        QString* blad) {
  // StrictMode rejects malformed addresses outright. An address with no host, or with any scheme
  // but http or https, is refused as kOdmowaAdresu, which callers tell apart from a network
  // failure.
  const QUrl url(adres, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != "http" && url.scheme() != "https")) {
    UstawBlad(blad, kOdmowaAdresu);
    return false;
  }
  QNetworkAccessManager siec;
  QNetworkRequest zadanie(url);
  zadanie.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("SprytneSUMORA/" SUMORA_WERSJA_PROGRAMU));
  // A redirect from https to http fails with InsecureRedirectError and a sixth redirect with
  // TooManyRedirectsError; both become kOdmowaPrzekierowania below.
  zadanie.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  zadanie.setMaximumRedirectsAllowed(5);
  // Bodies come as sent, so their length can be checked against Content-Length.
  zadanie.setRawHeader("Accept-Encoding", "identity");
  zadanie.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       QNetworkRequest::AlwaysNetwork);

  QNetworkReply* odpowiedz = siec.get(zadanie);
  QEventLoop petla;
  QTimer calosc, cisza;
  calosc.setSingleShot(true);
  cisza.setSingleShot(true);
  QString powod;
  bool naglowki_przyszly = false;
  qint64 zapowiedziane = -1, odebrane = 0;

  // Only the first reason is kept, so a timeout firing after a refused piece does not replace it.
  // Abort makes the reply finish, which quits the loop.
  auto przerwij = [&](const QString& dlaczego) {
    if (powod.isEmpty()) powod = dlaczego;
    odpowiedz->abort();
  };
  // Runs once: on the first piece, or after the loop for a reply that brought no readyRead. It
  // switches the silence timer from the header wait to the idle limit and rejects any status
  // outside 200–299. It reports Content-Length (-1 when absent) before any piece is delivered.
  auto sprawdz_naglowki = [&]() {
    if (naglowki_przyszly) return true;
    naglowki_przyszly = true;
    cisza.start(limity.bezczynnosc_ms);
    const int status = odpowiedz->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) {
      przerwij(QStringLiteral("odpowiedź HTTP %1").arg(status));
      return false;
    }
    const QVariant dlugosc = odpowiedz->header(QNetworkRequest::ContentLengthHeader);
    zapowiedziane = dlugosc.isValid() ? dlugosc.toLongLong() : -1;
    if (naglowki) naglowki(zapowiedziane);
    return true;
  };
  QObject::connect(&calosc, &QTimer::timeout, &petla, [&] { przerwij("przekroczony czas"); });
  QObject::connect(&cisza, &QTimer::timeout, &petla, [&] { przerwij("przekroczony czas"); });
  QObject::connect(odpowiedz, &QNetworkReply::readyRead, &petla, [&] {
    // After an abort, pieces that still arrive are dropped, so the receiver never sees data past a
    // refusal.
    if (!sprawdz_naglowki() || !powod.isEmpty()) return;
    cisza.start(limity.bezczynnosc_ms);
    const QByteArray kawalek = odpowiedz->readAll();
    odebrane += kawalek.size();
    if (!kawalek.isEmpty() && !odbierz(kawalek)) przerwij("przerwano odbiór");
  });
  QObject::connect(odpowiedz, &QNetworkReply::finished, &petla, &QEventLoop::quit);

  calosc.start(limity.calosc_ms);
  cisza.start(limity.odpowiedz_ms);
  if (!odpowiedz->isFinished()) petla.exec();
  // The loop ended without the reply: the program is ending (every loop was told to
  // end), so the transfer is abandoned.
  if (!odpowiedz->isFinished()) przerwij(QStringLiteral("przerwano"));

  // Data still buffered when the reply finished is delivered here.
  if (powod.isEmpty() && odpowiedz->error() == QNetworkReply::NoError) {
    if (sprawdz_naglowki() && powod.isEmpty()) {
      const QByteArray reszta = odpowiedz->readAll();
      odebrane += reszta.size();
      if (!reszta.isEmpty() && !odbierz(reszta)) powod = "przerwano odbiór";
    }
  }
  // A connection closed early can look like a finished reply.
  if (powod.isEmpty() && zapowiedziane >= 0 && odebrane != zapowiedziane)
    powod = QStringLiteral("niepełna odpowiedź");
  // A reason set earlier wins over the reply's error: an abort reports OperationCanceledError,
  // which must not hide the timeout, status or refusal that caused it.
  if (powod.isEmpty() && (odpowiedz->error() == QNetworkReply::InsecureRedirectError ||
                          odpowiedz->error() == QNetworkReply::TooManyRedirectsError))
    powod = kOdmowaPrzekierowania;
  if (powod.isEmpty() && odpowiedz->error() != QNetworkReply::NoError)
    powod = odpowiedz->errorString();
  delete odpowiedz;
  UstawBlad(blad, powod);
  return powod.isEmpty();
}

bool PobierzTekst(TKlientHttp& klient, const QString& adres, QStringList& linie,
                  const TLimityCzasu& limity) {
  if (adres.trimmed().isEmpty()) return false;
  QByteArray cialo;
  const bool ok = klient.Pobierz(
      adres, limity, {}, [&](const QByteArray& kawalek) {
        cialo += kawalek;
        // Returning false once the body passes 64 KiB aborts the transfer, so an oversized reply
        // fails as a whole instead of being cut short.
        return cialo.size() <= kNajwiekszyTekst;
      },
      nullptr);
  if (!ok) return false;
  // \r\n is tried first, so a CRLF pair counts as one break, not two.
  static const QRegularExpression koniec_linii(QStringLiteral("\r\n|\n|\r"));
  linie = QString::fromUtf8(cialo).split(koniec_linii);
  // A final line end leaves one empty last element, which is dropped; "a\nb\n" gives two lines.
  if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
  return true;
}

QString AdresUslugi(const QString& serwer, const QString& sciezka) {
  QString baza = serwer.trimmed();
  if (baza.isEmpty()) return {};
  while (baza.endsWith('/')) baza.chop(1);
  return baza + sciezka;
}

}  // namespace sumora
