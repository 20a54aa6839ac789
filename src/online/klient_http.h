#pragma once
// The one way online code reaches the network: a plain GET with time limits.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace sumora {

struct TLimityCzasu {
  int odpowiedz_ms;   // until the reply's headers arrive (connecting included)
  int bezczynnosc_ms; // longest silence while the body comes
  int calosc_ms;      // the whole request
};

// Start-up must not wait long on a server that does not answer.
inline constexpr TLimityCzasu kLimityTekstu{3000, 3000, 4000};
inline constexpr TLimityCzasu kLimityPobierania{10000, 20000, 30 * 60 * 1000};

// Reasons a request is refused by rule rather than failed on the way.
inline const QString kOdmowaAdresu = QStringLiteral("niedozwolony adres (tylko http i https)");
inline const QString kOdmowaPrzekierowania =
    QStringLiteral("niedozwolone przekierowanie (na mniej bezpieczny adres lub zbyt wiele razy)");

// Receives one piece of the body; false stops the transfer (and fails it).
using TOdbiorca = std::function<bool(const QByteArray&)>;

class TKlientHttp {
 public:
  virtual ~TKlientHttp() = default;
  // True only when a 2xx reply's whole body arrived within the limits and every piece
  // was accepted. `dlugosc` learns the announced body length (-1 when unknown) before
  // the first piece. On failure `blad` says why.
  virtual bool Pobierz(const QString& adres, const TLimityCzasu& limity,
                       const std::function<void(qint64 dlugosc)>& naglowki,
                       const TOdbiorca& odbierz, QString* blad) = 0;
};

// Qt Network with the system proxy settings; http and https only. Services the
// event queue while it waits.
class TKlientQt : public TKlientHttp {
 public:
  TKlientQt();
  bool Pobierz(const QString& adres, const TLimityCzasu& limity,
               const std::function<void(qint64)>& naglowki, const TOdbiorca& odbierz,
               QString* blad) override;
};

// One GET of a short text reply, split into lines. An empty address makes no request.
bool PobierzTekst(TKlientHttp& klient, const QString& adres, QStringList& linie,
                  const TLimityCzasu& limity = kLimityTekstu);

// The server setting (scheme, host, maybe a port or a folder) joined with a fixed path.
QString AdresUslugi(const QString& serwer, const QString& sciezka);

}  // namespace sumora
