#pragma once
// A small HTTP/1.1 server on 127.0.0.1 inside the test process. It answers from a table
// of request targets and records every target asked for.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <memory>

namespace sumora::test {

struct TOdpowiedzSerwera {
  enum TZachowanie {
    zwykle,  // the whole reply at once
    milczy,  // accepts the connection and never answers
    urywa,   // announces the whole body, sends half and hangs up
    powoli   // sends the body in 1024-byte pieces, one every `przerwa_ms`
  };
  int status = 200;
  QByteArray cialo;
  TZachowanie zachowanie = zwykle;
  int przerwa_ms = 50;
  bool bez_dlugosci = false;  // no Content-Length header, the body ends with the connection
};

// A self-signed certificate for 127.0.0.1 with its key, made when the tests run.
struct TCertyfikatTestowy {
  QSslCertificate certyfikat;
  QSslKey klucz;
};
TCertyfikatTestowy ZrobCertyfikat();

class TSerwerHttp : public QObject {
 public:
  TSerwerHttp();
  // HTTPS with this certificate.
  explicit TSerwerHttp(const TCertyfikatTestowy& tls);
  QString Adres() const;  // "http://127.0.0.1:<port>" (https with a certificate)
  // `cel` is the path with its query, exactly as the client must ask for it.
  void Ustaw(const QString& cel, TOdpowiedzSerwera odpowiedz);
  void Ustaw(const QString& cel, const QByteArray& cialo) { Ustaw(cel, TOdpowiedzSerwera{200, cialo}); }
  const QStringList& Zadania() const { return zadania_; }
  int Ile(const QString& cel) const { return static_cast<int>(zadania_.count(cel)); }

 private:
  void Polaczenie();
  void Odpowiedz(class QTcpSocket* gniazdo, const QString& cel);

  void Nasluchuj();
  std::unique_ptr<QTcpServer> serwer_;
  bool tls_ = false;
  QHash<QString, TOdpowiedzSerwera> trasy_;
  QStringList zadania_;
  int polaczenia_ = 0;
};

}  // namespace sumora::test
