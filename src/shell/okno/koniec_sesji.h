#pragma once
// The end of the program asked from outside: SIGTERM, SIGHUP, the desktop session
// committing its data, or the application quitting by any other way. The signal
// handler only writes a byte into a pipe; the call runs on the event loop, inside a
// modal window's or a download's loop too. One at a time.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace sumora {

class TKoniecSesji : public QObject {
 public:
  explicit TKoniecSesji(std::function<void()> zakoncz);
  // The signals go back to what they did before.
  ~TKoniecSesji() override;
  TKoniecSesji(const TKoniecSesji&) = delete;
  TKoniecSesji& operator=(const TKoniecSesji&) = delete;

 private:
  void Zakoncz();

  std::function<void()> zakoncz_;
  QSocketNotifier* powiadomienie_ = nullptr;
  bool zakonczono_ = false;
};

}  // namespace sumora
