/*
 * Turns SIGTERM, SIGHUP, the session manager's commitDataRequest and aboutToQuit into one call of
 * the given function, made at most once, on the event loop. The handler only writes the signal
 * number into a non-blocking pipe, and a QSocketNotifier on its read end calls Zakoncz. The pipe
 * and saved handlers are file-wide, so only the instance that opened the pipe installs and later
 * restores them.
 */
#include "koniec_sesji.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace sumora {

namespace {

constexpr int SYGNALY[] = {SIGTERM, SIGHUP};
int rura[2] = {-1, -1};
struct sigaction poprzednie[std::size(SYGNALY)];

extern "C" void ObsluzSygnal(int sygnal) {
  // write may change errno, and the handler can interrupt code that is about to read it.
  const int blad = errno;
  const char bajt = static_cast<char>(sygnal);
  [[maybe_unused]] const ssize_t n = ::write(rura[1], &bajt, 1);
  errno = blad;
}

}  // namespace

TKoniecSesji::TKoniecSesji(std::function<void()> zakoncz) : zakoncz_(std::move(zakoncz)) {
  if (rura[0] < 0 && ::pipe2(rura, O_NONBLOCK | O_CLOEXEC) == 0) {
    powiadomienie_ = new QSocketNotifier(rura[0], QSocketNotifier::Read, this);
    connect(powiadomienie_, &QSocketNotifier::activated, this, [this] {
      char bufor[16];
      // Read until the empty non-blocking pipe fails, so a burst of signals gives one call.
      while (::read(rura[0], bufor, sizeof bufor) > 0) {
      }
      Zakoncz();
    });
    struct sigaction a {};
    a.sa_handler = ObsluzSygnal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(SYGNALY); ++i) sigaction(SYGNALY[i], &a, &poprzednie[i]);
  }
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { Zakoncz(); });
  if (QCoreApplication* app = QCoreApplication::instance())
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { Zakoncz(); });
}

TKoniecSesji::~TKoniecSesji() {
  if (!powiadomienie_) return;
  for (std::size_t i = 0; i < std::size(SYGNALY); ++i) sigaction(SYGNALY[i], &poprzednie[i], nullptr);
  delete powiadomienie_;
  ::close(rura[0]);
  ::close(rura[1]);
  rura[0] = rura[1] = -1;
}

void TKoniecSesji::Zakoncz() {
  if (zakonczono_) return;
  zakonczono_ = true;
  if (zakoncz_) zakoncz_();
}

}  // namespace sumora
