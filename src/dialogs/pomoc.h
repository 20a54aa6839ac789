#pragma once
// The help window TFPomoc: 800 x 600, borderless, in the skin's pictures and colours: a
// title strip with a close mark, the menu of the nine help pages and a credits entry
// beside the pages themselves. Escape closes it.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

#include "rysunki.h"
#include "strona_pomocy.h"

class QTextBrowser;

namespace sumora {

struct TWpisPomocy {
  const char* obraz;   // picture of the menu entry, after "pomoc" and the skin
  const char* napis;   // its text when the picture is missing
  const char* strona;  // page under Pomoc/
  int y;               // top of the entry in the menu
};
const std::vector<TWpisPomocy>& WpisyPomocy();

class TFPomoc : public QDialog {
 public:
  // parametr: the program's first command-line parameter ("" when none).
  TFPomoc(const TFRys& rysunki, int skorka, const std::filesystem::path& folder_programu, const QString& parametr,
          QWidget* rodzic = nullptr);

  // The credits entry: runs this and closes help.
  std::function<void()> pokaz_autorow;

  QTextBrowser* wbHelp() const { return wb_help_; }
  QWidget* Wpis(int i) const { return wpisy_[i]; }
  QWidget* Autorzy() const { return autorzy_; }
  QWidget* Zamknij() const { return zamknij_; }
  void OtworzStrone(const QString& strona);
  // The menu entry of the page shown, -1 when it is no entry's page.
  int BiezacyWpis() const { return biezacy_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::filesystem::path folder_;
  QTextBrowser* wb_help_;
  std::vector<QWidget*> wpisy_;
  QWidget *autorzy_, *zamknij_;
  QWidget* znacznik_;  // frames the entry of the page shown
  int biezacy_ = -1;
  void ZaznaczWpis(const QUrl& strona);
};

// The credits picture over the whole of a window until it is clicked.
void PokazAutorow(const TFRys& rysunki, QWidget* okno);

}  // namespace sumora
