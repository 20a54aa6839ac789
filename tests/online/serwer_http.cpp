#include "serwer_http.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace sumora::test {

namespace {
// Used both as the listen queue limit and as the cap on connections counted by Polaczenie; past 64
// accepted connections each new one is aborted at once.
constexpr int kNajwiecejPolaczen = 64;
}

TCertyfikatTestowy ZrobCertyfikat() {
  EVP_PKEY* klucz = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* x = X509_new();
  if (!klucz || !x) qFatal("no test certificate");
  // OpenSSL counts versions from zero, so 2 is an X.509 v3 certificate, the version that can hold
  // the extensions added below.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
  X509_set_pubkey(x, klucz);
  X509_NAME* nazwa = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(nazwa, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(x, nazwa);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject, which is what a self-signed
  // certificate's extensions are built against.
  X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
  for (const char* rozszerzenie : {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
    const QByteArray t(rozszerzenie);
    const int i = t.indexOf('=');
    X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, t.left(i).constData(), t.mid(i + 1).constData());
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
  }
  // Signing comes after the extensions so that the signature covers them.
  X509_sign(x, klucz, EVP_sha256());
  // Writes one OpenSSL object as PEM into a memory BIO and copies the bytes out before freeing it,
  // because BIO_get_mem_data only points into the BIO's own buffer.
  const auto Pem = [](const std::function<int(BIO*)>& pisz) {
    BIO* b = BIO_new(BIO_s_mem());
    pisz(b);
    char* dane = nullptr;
    const long n = BIO_get_mem_data(b, &dane);
    QByteArray w(dane, static_cast<qsizetype>(n));
    BIO_free(b);
    return w;
  };
  TCertyfikatTestowy c;
  c.certyfikat = QSslCertificate(Pem([x](BIO* b) { return PEM_write_bio_X509(b, x); }), QSsl::Pem);
  c.klucz = QSslKey(Pem([klucz](BIO* b) { return PEM_write_bio_PrivateKey(b, klucz, nullptr, nullptr, 0, nullptr, nullptr); }),
                    QSsl::Ec, QSsl::Pem);
  // Freed only after the Qt objects were built from the PEM bytes, which no longer depend on them.
  X509_free(x);
  EVP_PKEY_free(klucz);
  return c;
}

TSerwerHttp::TSerwerHttp() : serwer_(std::make_unique<QTcpServer>()) { Nasluchuj(); }

// tls_ only changes the scheme that Adres() reports; the certificate and key reach the QSslServer
// through its SSL configuration.
TSerwerHttp::TSerwerHttp(const TCertyfikatTestowy& tls) : tls_(true) {
  auto serwer = std::make_unique<QSslServer>();
  QSslConfiguration konfiguracja = QSslConfiguration::defaultConfiguration();
  konfiguracja.setLocalCertificate(tls.certyfikat);
  konfiguracja.setPrivateKey(tls.klucz);
  serwer->setSslConfiguration(konfiguracja);
  serwer_ = std::move(serwer);
  Nasluchuj();
}

void TSerwerHttp::Nasluchuj() {
  serwer_->setMaxPendingConnections(kNajwiecejPolaczen);
  // Port 0 lets the system choose a free port, which Adres() reads back. A server that cannot
  // listen ends the test program.
  if (!serwer_->listen(QHostAddress(QHostAddress::LocalHost), 0)) qFatal("test server cannot listen");
  connect(serwer_.get(), &QTcpServer::pendingConnectionAvailable, this, &TSerwerHttp::Polaczenie);
}

QString TSerwerHttp::Adres() const {
  return QStringLiteral("%1://127.0.0.1:%2").arg(tls_ ? "https" : "http").arg(serwer_->serverPort());
}

void TSerwerHttp::Ustaw(const QString& cel, TOdpowiedzSerwera odpowiedz) {
  // A second Ustaw for the same target replaces the first.
  trasy_.insert(cel, std::move(odpowiedz));
}

void TSerwerHttp::Polaczenie() {
  // Takes every waiting connection in one call; nextPendingConnection returns null once none is
  // left.
  while (QTcpSocket* gniazdo = serwer_->nextPendingConnection()) {
    gniazdo->setParent(this);
    // Shared with the lambda, so a request head that arrives over several readyRead signals piles
    // up in one buffer per connection.
    auto naglowek = std::make_shared<QByteArray>();
    connect(gniazdo, &QTcpSocket::readyRead, this, [this, gniazdo, naglowek] {
      if (naglowek->endsWith("\r\n\r\n")) return;
      *naglowek += gniazdo->readAll();
      if (!naglowek->contains("\r\n\r\n")) return;
      // "GET /mt1/a?b=c HTTP/1.1" gives the target "/mt1/a?b=c". A request line with no space
      // gives an empty target, which gets the 404 reply unless a route was set for "".
      const QList<QByteArray> pierwsza = naglowek->left(naglowek->indexOf("\r\n")).split(' ');
      naglowek->append("\r\n\r\n");
      Odpowiedz(gniazdo, pierwsza.size() >= 2 ? QString::fromLatin1(pierwsza[1]) : QString());
    });
    // Counts every connection accepted so far, not the ones still open.
    if (++polaczenia_ > kNajwiecejPolaczen) gniazdo->abort();
  }
}

void TSerwerHttp::Odpowiedz(QTcpSocket* gniazdo, const QString& cel) {
  // Recorded before any reply, so a target with a silent reply still shows in Zadania() and Ile().
  zadania_ << cel;
  // A target with no route gets status 404 with the body "nie ma".
  TOdpowiedzSerwera odp = trasy_.value(cel, TOdpowiedzSerwera{404, "nie ma"});
  if (odp.zachowanie == TOdpowiedzSerwera::milczy) return;
  // One request per connection: "Connection: close" is always sent, and the reason phrase is
  // always "X".
  QByteArray naglowki = "HTTP/1.1 " + QByteArray::number(odp.status) + " X\r\n" +
                        "Content-Type: text/plain\r\nConnection: close\r\n";
  // Without Content-Length the client can only find the end of the body when the connection
  // closes.
  if (!odp.bez_dlugosci) naglowki += "Content-Length: " + QByteArray::number(odp.cialo.size()) + "\r\n";
  gniazdo->write(naglowki + "\r\n");
  switch (odp.zachowanie) {
    case TOdpowiedzSerwera::zwykle:
      gniazdo->write(odp.cialo);
      gniazdo->disconnectFromHost();
      break;
    case TOdpowiedzSerwera::urywa:
      // With a 1000-byte body the header announces 1000 bytes, 500 are sent and flushed, and after
      // 50 ms the socket is aborted rather than closed in order.
      gniazdo->write(odp.cialo.left(odp.cialo.size() / 2));
      gniazdo->flush();
      QTimer::singleShot(50, gniazdo, [gniazdo] { gniazdo->abort(); });
      break;
    case TOdpowiedzSerwera::powoli: {
      // E.g. a 2500-byte body goes out as 1024, 1024 and 452 bytes on three ticks, and the
      // connection is closed after the last one.
      auto reszta = std::make_shared<QByteArray>(odp.cialo);
      // A child of the socket, so the timer is deleted along with it.
      auto zegar = new QTimer(gniazdo);
      connect(zegar, &QTimer::timeout, gniazdo, [gniazdo, reszta, zegar] {
        // If the client has already gone, the timer stops and nothing more is written.
        if (gniazdo->state() != QAbstractSocket::ConnectedState) return zegar->stop();
        gniazdo->write(reszta->left(1024));
        reszta->remove(0, 1024);
        if (reszta->isEmpty()) {
          zegar->stop();
          gniazdo->disconnectFromHost();
        }
      });
      // The first piece goes out only after one interval, not straight after the headers.
      zegar->start(odp.przerwa_ms);
      break;
    }
    case TOdpowiedzSerwera::milczy: break;
  }
}

}  // namespace sumora::test
