/*
 * A frameless 500x200 window that runs one update and acts as its progress sink. The constructor
 * starts a 500 ms single-shot timer. Its handler calls Aktualizuj synchronously with the public
 * file fields, which must be set by then. Akcja and Pozycja pump the event loop so the window
 * keeps painting. While the run lasts, the close button and reject only set the cancel flag, and
 * only when MoznaAnulowac allowed it. Afterwards the window accepts on an installed update and
 * rejects otherwise.
 */
#include "frm_aktualizacja.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace sumora {

TfrmAktualizacja::TfrmAktualizacja(TKlientHttp& klient, TMiejsceProgramu miejsce,
                                   QString klucz_publiczny, QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::FramelessWindowHint),
      klient_(klient),
      miejsce_(std::move(miejsce)),
      klucz_publiczny_(std::move(klucz_publiczny)) {
  setFixedSize(500, 200);
  setFont(QFont(QStringLiteral("Tahoma")));
  setWindowTitle(QStringLiteral("Sprytne SUMORA - aktualizacja"));
  // Centred on the primary screen when there is one.
  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    move(ekran->geometry().center() - rect().center());

  lblAkcja = new QLabel(QStringLiteral("sprawdzam wersję..."), this);
  lblAkcja->setGeometry(22, 180, 458, 20);
  QFont czcionka(QStringLiteral("Arial"));
  czcionka.setPixelSize(13);
  czcionka.setBold(true);
  lblAkcja->setFont(czcionka);
  lblAkcja->setStyleSheet(QStringLiteral("color: #F1CF0E; background: transparent;"));

  prgPostep = new QProgressBar(this);
  prgPostep->setGeometry(21, 154, 459, 26);
  prgPostep->setTextVisible(false);
  prgPostep->setRange(0, 100);
  prgPostep->setValue(0);
  prgPostep->setStyleSheet(QStringLiteral(
      "QProgressBar { border: 1px solid #7a4a00; background: #2b1a05; }"
      "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
      " stop:0 #F3BB26, stop:1 #F27800); }"));

  imgZamknij = new QPushButton(QStringLiteral("\u00d7"), this);
  imgZamknij->setGeometry(463, 15, 17, 17);
  imgZamknij->setCursor(Qt::PointingHandCursor);
  imgZamknij->setFlat(true);
  imgZamknij->setFocusPolicy(Qt::NoFocus);
  imgZamknij->setStyleSheet(QStringLiteral("color: #F1CF0E; font-weight: bold; border: none;"));
  connect(imgZamknij, &QPushButton::clicked, this, &TfrmAktualizacja::imgZamknijClick);

  // The update starts from this timer, so it runs only once an event loop is going, such as the
  // one exec starts.
  tmrPostep.setInterval(500);
  tmrPostep.setSingleShot(true);
  connect(&tmrPostep, &QTimer::timeout, this, &TfrmAktualizacja::tmrPostepTimer);
  tmrPostep.start();
}

void TfrmAktualizacja::tmrPostepTimer() {
  tmrPostep.stop();
  // While pracuje_ is set, reject and the close button cannot close the window mid-update.
  pracuje_ = true;
  wynik_ = Aktualizuj(klient_, {AdresPliku, RozmiarPliku, WersjaPliku, PodpisPliku}, miejsce_,
                      klucz_publiczny_, *this, ZakonczGre, Przenies, Dostep);
  pracuje_ = false;
  // Only an installed update accepts; any other result, including a postponed or cancelled one,
  // rejects.
  if (wynik_.stan == TWynikAktualizacji::zainstalowano)
    accept();
  else
    QDialog::reject();
}

void TfrmAktualizacja::imgZamknijClick() {
  if (pracuje_) {
    // Cancellation is only recorded; Aktualizuj sees it through Anulowano and stops on its own.
    if (mozna_anulowac_) anulowano_ = true;
    return;
  }
  reject();
}

void TfrmAktualizacja::reject() {
  if (pracuje_) {
    if (mozna_anulowac_) anulowano_ = true;
    return;
  }
  // Closing before the timer fires stops it, so the update never starts.
  tmrPostep.stop();
  QDialog::reject();
}

void TfrmAktualizacja::Akcja(const QString& tekst) {
  lblAkcja->setText(tekst);
  // Processes all pending events, user input included, so the label repaints at once and clicks
  // reach the close button.
  QApplication::processEvents();
}

void TfrmAktualizacja::Zakres(int maksimum) {
  // A maximum under 1 becomes 1, so Zakres(0) gives a 0..1 bar.
  prgPostep->setRange(0, std::max(maksimum, 1));
  prgPostep->setValue(0);
}

void TfrmAktualizacja::Pozycja(int wartosc) {
  // Values past the maximum are clamped: with 10000 blocks, 12000 shows as 10000. User input stays
  // queued here, unlike in Akcja.
  prgPostep->setValue(std::min(wartosc, prgPostep->maximum()));
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmAktualizacja::MoznaAnulowac(bool mozna) {
  mozna_anulowac_ = mozna;
  // The button is enabled only while cancelling is allowed.
  imgZamknij->setEnabled(mozna);
}

void TfrmAktualizacja::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient tlo(0, 0, 0, height());
  tlo.setColorAt(0, QColor(0x5a, 0x2e, 0x0c));
  tlo.setColorAt(1, QColor(0x1e, 0x10, 0x04));
  p.fillRect(rect(), tlo);
  p.setPen(QColor(0xF3, 0xBB, 0x26));
  // Shrunk by one pixel so the right and bottom edges of the border stay inside the window.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QFont tytul(QStringLiteral("Arial"));
  tytul.setPixelSize(24);
  tytul.setBold(true);
  p.setFont(tytul);
  p.drawText(QRect(22, 40, 456, 40), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Sprytne SUMORA"));
  QFont podtytul(QStringLiteral("Arial"));
  podtytul.setPixelSize(14);
  p.setFont(podtytul);
  p.setPen(QColor(0xF1, 0xCF, 0x0E));
  const QString wersja = WersjaPliku.isEmpty() ? QString() : QStringLiteral(" ") + WersjaPliku;
  p.drawText(QRect(22, 84, 456, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Aktualizacja do wersji") + wersja);
}

}  // namespace sumora
