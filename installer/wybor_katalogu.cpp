/*
 * A modal folder picker: a tree of directories from the filesystem root under an edit line. Moving
 * the tree's current item writes that folder joined with nazwa_katalogu_ into the edit line, which
 * the user may still change. Wynik returns the edit line, not the tree selection. WybierzKatalog
 * runs the dialog and gives std::nullopt on Cancel.
 */
#include "wybor_katalogu.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>

#include "instaluj.h"
#include "wyglad.h"

namespace instalator {

// cleanPath first drops trailing and doubled slashes: "/home/a/" gives "/home", "/home" gives "/",
// and a path with no slash at all also gives "/".
QString KatalogNadrzedny(const QString& sciezka) {
  QString s = QDir::cleanPath(sciezka);
  if (s == "/" || s.isEmpty()) return "/";
  const qsizetype ostatni = s.lastIndexOf('/');
  return ostatni <= 0 ? QString("/") : s.left(ostatni);
}

TfrmWyborKatalogu::TfrmWyborKatalogu(QWidget* rodzic, const QString& sciezka, const QString& tytul,
                                     const QString& nazwa_katalogu)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), nazwa_katalogu_(nazwa_katalogu) {
  setObjectName("TfrmWyborKatalogu");
  setWindowTitle(tytul);
  setFixedSize(464, 317);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, KOLOR);
  setPalette(pal);
  setFont(Czcionka(12));

  edDirectory = new QLineEdit(this);
  edDirectory->setObjectName("edDirectory");
  edDirectory->setGeometry(8, 8, 449, 21);
  model_ = new QFileSystemModel(this);
  // Only directories and drives are listed, without the . and .. entries.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath("/");
  ShellTreeView1 = new QTreeView(this);
  ShellTreeView1->setObjectName("ShellTreeView1");
  ShellTreeView1->setGeometry(1, 37, 462, 239);
  ShellTreeView1->setModel(model_);
  ShellTreeView1->setHeaderHidden(true);
  for (int k = 1; k < model_->columnCount(); ++k) ShellTreeView1->hideColumn(k);
  auto* anuluj = new QPushButton("Anuluj", this);
  anuluj->setObjectName("btnAnuluj");
  anuluj->setGeometry(111, 276 + 8, 81, 25);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("btnOk");
  ok->setGeometry(271, 276 + 8, 81, 25);
  ok->setDefault(true);
  for (QPushButton* b : {anuluj, ok}) b->setStyleSheet(StylPrzycisku());
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            if (i.isValid()) edDirectory->setText(ZbijSeparatory(model_->filePath(i) + "/" + nazwa_katalogu_));
          });

  // The tree opens on the nearest folder that exists.
  QString start = sciezka.isEmpty() ? QString("/") : sciezka;
  while (!QFileInfo(start).isDir() && start != "/") start = KatalogNadrzedny(start);
  // The loop above walks up to the nearest existing folder: for "/opt/x/y" with only /opt present,
  // /opt is selected. Selecting it fires currentChanged, which fills the edit line with that
  // folder plus the product name; the next line puts back the given path, so the dialog opens
  // showing sciezka as passed.
  Wybierz(start);
  edDirectory->setText(sciezka);
}

void TfrmWyborKatalogu::Wybierz(const QString& folder) {
  const QModelIndex i = model_->index(folder);
  // A path the model cannot index leaves the tree without a selection.
  if (!i.isValid()) return;
  ShellTreeView1->setCurrentIndex(i);
  ShellTreeView1->expand(i);
  ShellTreeView1->scrollTo(i);
}

// Centres the dialog each time it is shown.
void TfrmWyborKatalogu::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  WysrodkujNaEkranie(this);
}

QString TfrmWyborKatalogu::Wynik() const { return edDirectory->text(); }

QString TfrmWyborKatalogu::WybranyFolder() const { return model_->filePath(ShellTreeView1->currentIndex()); }

std::optional<QString> WybierzKatalog(QWidget* rodzic, const QString& sciezka, const QString& tytul,
                                      const QString& nazwa_katalogu) {
  TfrmWyborKatalogu okno(rodzic, sciezka, tytul, nazwa_katalogu);
  if (okno.exec() != QDialog::Accepted) return std::nullopt;
  return okno.Wynik();
}

}  // namespace instalator
