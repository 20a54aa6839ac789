/*
 * A borderless print-options dialog laid over a background picture, with every control at a fixed
 * position. The notes box is enabled only while the filled-board choice is on: it starts checked
 * but disabled, because the empty board is the default. Clicking print, or pressing Return or
 * Enter while the print button is visible, fills the TDrukujPlansze page from the board, the
 * header and both choices. It then runs `drukowanie` and accepts the dialog. The board and
 * `rysunki` are held by reference, so both must outlive the dialog.
 */
#include "drukuj_opcje.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace sumora {

namespace {

// The dialog's fixed size, also used for the width of the drag strip along its top.
constexpr int SZER = 416, WYS = 178;

// A radio button or a check box in the dialog's font and the skin's text colour.
template <class TPrzelacznik>
TPrzelacznik* Wybor(QWidget* rodzic, const QString& napis, const QRect& miejsce, int skorka, int piksele) {
  auto* rb = new TPrzelacznik(napis, rodzic);
  rb->setGeometry(miejsce);
  QFont f;
  f.setFamilies({"Arial", "Liberation Sans", "DejaVu Sans"});
  f.setPixelSize(piksele);
  rb->setFont(f);
  rb->setCursor(Qt::PointingHandCursor);
  // Dark text on the light skin, white on the green and the chestnut one; a choice that
  // does not apply is dimmer and still readable.
  const char* kolor = skorka == 0 ? "#312920" : "#FFFFFF";
  // The class name is the style sheet's selector, so the rules apply only to this widget's type.
  // Radio buttons get a round indicator (radius 8) and check boxes a slightly rounded square
  // (radius 2).
  const QString klasa = TPrzelacznik::staticMetaObject.className();
  rb->setStyleSheet(QString("%1 { color:%2; background:transparent; spacing:8px; }"
                            "%1::indicator { width:12px; height:12px; border:2px solid %2; border-radius:%3px; }"
                            "%1::indicator:checked { background:%2; }"
                            "%1:disabled { color:%4; } %1::indicator:disabled { border-color:%4; }"
                            "%1::indicator:checked:disabled { background:%4; }")
                        .arg(klasa, kolor, klasa == "QCheckBox" ? "2" : "8", skorka == 0 ? "#5A4E44" : "#C8C8C8"));
  return rb;
}

// A button picture is a strip of its normal and its lit look; the button shows the first.
QPixmap Przycisk(const QPixmap& pasek, int szer) {
  // For example, a 354-wide strip with `szer` 177 gives its left 177 pixels; a picture narrower
  // than two widths is used whole.
  return pasek.width() >= 2 * szer ? pasek.copy(0, 0, szer, pasek.height()) : pasek;
}

}  // namespace

TFrmDrukujOpcje::TFrmDrukujOpcje(const TFRys& rysunki, int skorka, int rodzaj, const TPlansza& plansza,
                                 TNaglowekWydruku naglowek, QWidget* rodzic)
    : QDialog(rodzic), plansza_(plansza), naglowek_(std::move(naglowek)) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(SZER, WYS);
  setWindowTitle(QString::fromUtf8("Drukowanie planszy"));
  // The image provider holds `rysunki` by reference and looks pictures up only when the page is
  // painted.
  FDrukujPlansze = std::make_unique<TDrukujPlansze>([&rysunki](const QString& nazwa) {
    return rysunki.Obraz(nazwa).toImage();
  });
  // The default sends the page through the system print dialog with this dialog as parent; callers
  // may replace it.
  drukowanie = [this](TDrukujPlansze& d) { d.Drukuj(this); };

  Obrazek(this, rect(), rysunki.Obraz(TFRys::Nazwa("Druk", skorka, "1")), QColor(0xE8E0D0));
  auto* pasek = new TPasekPrzeciagania(this);
  pasek->setGeometry(0, 0, SZER, 25);
  rb_pusta_ = Wybor<QRadioButton>(this, QString::fromUtf8("Oryginalna plansza"), {111, 43, 194, 23}, skorka, 19);
  rb_wypelniona_ = Wybor<QRadioButton>(this, QString::fromUtf8("Wypełniona plansza"), {112, 78, 193, 24}, skorka, 19);
  cb_notatki_ = Wybor<QCheckBox>(this, QString::fromUtf8("z notatkami ołówkiem"), {134, 104, 200, 21}, skorka, 15);
  cb_notatki_->setChecked(true);
  connect(rb_wypelniona_, &QRadioButton::toggled, cb_notatki_, &QWidget::setEnabled);
  rb_pusta_->setChecked(true);
  // Checking the empty board emits no `toggled` from the still-unchecked filled choice, so the
  // notes box is disabled here by hand.
  cb_notatki_->setEnabled(false);
  auto* drukuj = new TPrzyciskObrazkowy(this, {21, 130, 177, 31}, [this] { pnlDrukujClick(); });
  drukuj->UstawObraz(Przycisk(rysunki.Obraz(TFRys::Nazwa("Druk", skorka, "2")), 177), "Drukuj");
  // With any other `rodzaj` the print button is hidden, and Return or Enter then does nothing.
  drukuj->setVisible(rodzaj == 1);
  pnl_drukuj_ = drukuj;
  auto* wyjdz = new TPrzyciskObrazkowy(this, {219, 130, 177, 31}, [this] { reject(); });
  wyjdz->UstawObraz(Przycisk(rysunki.Obraz(TFRys::Nazwa("Druk", skorka, "4")), 177), "Zamknij");
  btn_wyjdz_ = wyjdz;
}

TFrmDrukujOpcje::~TFrmDrukujOpcje() = default;

void TFrmDrukujOpcje::pnlDrukujClick() {
  // When the empty board is chosen, the notes flag is passed while still checked, but RysujPlansze
  // leaves notes out of an empty board anyway.
  FDrukujPlansze->PrzygotujSumora(plansza_, naglowek_, rb_pusta_->isChecked(), cb_notatki_->isChecked());
  // With `drukowanie` empty nothing is printed, yet the dialog still closes as accepted.
  if (drukowanie) drukowanie(*FDrukujPlansze);
  accept();
}

void TFrmDrukujOpcje::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
    // The A key closes the dialog just as Escape does.
    case Qt::Key_A: reject(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!pnl_drukuj_->isHidden()) pnlDrukujClick();
      return;
    default: QDialog::keyPressEvent(e);
  }
}

void TFrmDrukujOpcje::showEvent(QShowEvent* e) {
  // The dialog is centred on the main window before it appears.
  WysrodkujNaGlownym(*this);
  QDialog::showEvent(e);
}

}  // namespace sumora
