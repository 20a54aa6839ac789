// The installer's own message box: an icon, a text and up to four buttons on a strip.
#pragma once
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace instalator {

inline const QColor KOLOR_TLA_KOMUNIKATOW(0xF7, 0xF7, 0xF7);
inline const QColor KOLOR_BELKI_KOMUNIKATOW(0xD7, 0xD7, 0xD7);
inline const QColor KOLOR_TLA_IKON(0xFD, 0xF3, 0xF2);
inline constexpr int LICZBA_IKON = 10;

// Linear mix: `udzial` 0 gives `tlo`, 1 gives `kolor`.
QColor MieszajKolory(const QColor& kolor, const QColor& tlo, double udzial);
// One of the ten icons, blended onto `tlo` through its own coverage.
QImage IkonaKomunikatu(int typ, const QColor& tlo);

class TfrmKomunikat : public QDialog {
  Q_OBJECT
 public:
  TfrmKomunikat(QWidget* rodzic, int typ, const QString& tytul, const QString& tekst, const QColor& kolor_belki,
                const QColor& kolor_tla, int anuluj, const std::array<QString, 4>& przyciski);
  // 1..4: the button pressed; the cancel button's number when the box is closed otherwise.
  int Wynik() const { return wynik_; }
  QPushButton* Przycisk(int nr) const { return przyciski_[nr - 1]; }
  QLabel* Label1() const { return label1_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void Rozmiesc(const QString& tekst);

  std::array<QPushButton*, 4> przyciski_{};
  QLabel* label1_ = nullptr;
  QLabel* ikona_ = nullptr;
  QColor kolor_belki_, kolor_tla_;
  int anuluj_ = 1;
  int wynik_ = 1;
  int wysokosc_belki_ = 41;
};

int PokazKomunikatNew(QWidget* rodzic, int typ, const QString& tytul, const QString& tekst, const QColor& kolor_belki,
                      const QColor& kolor_tla, int anuluj, const std::array<QString, 4>& przyciski);
void KomunikatOK(QWidget* rodzic, const QString& tekst);
// True when the first button was pressed.
bool PytanieDwaPrzyciski(QWidget* rodzic, const QString& tekst, const QString& przycisk1, const QString& przycisk2);

}  // namespace instalator
