#include "serwer_http.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace sumora::test {

namespace {
constexpr int kNajwiecejPolaczen = 64;
}

TSerwerHttp::TSerwerHttp() {
  serwer_.setMaxPendingConnections(kNajwiecejPolaczen);
  if (!serwer_.listen(QHostAddress(QHostAddress::LocalHost), 0)) qFatal("test server cannot listen");
  connect(&serwer_, &QTcpServer::newConnection, this, &TSerwerHttp::Polaczenie);
}

QString TSerwerHttp::Adres() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(serwer_.serverPort());
}

void TSerwerHttp::Ustaw(const QString& cel, TOdpowiedzSerwera odpowiedz) {
  trasy_.insert(cel, std::move(odpowiedz));
}

void TSerwerHttp::Polaczenie() {
  while (QTcpSocket* gniazdo = serwer_.nextPendingConnection()) {
    gniazdo->setParent(this);
    auto naglowek = std::make_shared<QByteArray>();
    connect(gniazdo, &QTcpSocket::readyRead, this, [this, gniazdo, naglowek] {
      if (naglowek->endsWith("\r\n\r\n")) return;
      *naglowek += gniazdo->readAll();
      if (!naglowek->contains("\r\n\r\n")) return;
      const QList<QByteArray> pierwsza = naglowek->left(naglowek->indexOf("\r\n")).split(' ');
      naglowek->append("\r\n\r\n");
      Odpowiedz(gniazdo, pierwsza.size() >= 2 ? QString::fromLatin1(pierwsza[1]) : QString());
    });
    if (++polaczenia_ > kNajwiecejPolaczen) gniazdo->abort();
  }
}

void TSerwerHttp::Odpowiedz(QTcpSocket* gniazdo, const QString& cel) {
  zadania_ << cel;
  TOdpowiedzSerwera odp = trasy_.value(cel, TOdpowiedzSerwera{404, "nie ma"});
  if (odp.zachowanie == TOdpowiedzSerwera::milczy) return;
  QByteArray naglowki = "HTTP/1.1 " + QByteArray::number(odp.status) + " X\r\n" +
                        "Content-Type: text/plain\r\nConnection: close\r\n";
  if (!odp.bez_dlugosci) naglowki += "Content-Length: " + QByteArray::number(odp.cialo.size()) + "\r\n";
  gniazdo->write(naglowki + "\r\n");
  switch (odp.zachowanie) {
    case TOdpowiedzSerwera::zwykle:
      gniazdo->write(odp.cialo);
      gniazdo->disconnectFromHost();
      break;
    case TOdpowiedzSerwera::urywa:
      gniazdo->write(odp.cialo.left(odp.cialo.size() / 2));
      gniazdo->flush();
      QTimer::singleShot(50, gniazdo, [gniazdo] { gniazdo->abort(); });
      break;
    case TOdpowiedzSerwera::powoli: {
      auto reszta = std::make_shared<QByteArray>(odp.cialo);
      auto zegar = new QTimer(gniazdo);
      connect(zegar, &QTimer::timeout, gniazdo, [gniazdo, reszta, zegar] {
        if (gniazdo->state() != QAbstractSocket::ConnectedState) return zegar->stop();
        gniazdo->write(reszta->left(1024));
        reszta->remove(0, 1024);
        if (reszta->isEmpty()) {
          zegar->stop();
          gniazdo->disconnectFromHost();
        }
      });
      zegar->start(odp.przerwa_ms);
      break;
    }
    case TOdpowiedzSerwera::milczy: break;
  }
}

}  // namespace sumora::test
