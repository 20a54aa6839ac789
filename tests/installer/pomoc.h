// Helpers of the installer tests: a temporary home and small ZIP archives.
#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace instalator::test {

using TWpisy = std::vector<std::pair<QString, QByteArray>>;

// Writes a ZIP archive with the given entries (a name ending in "/" is a folder).
void ZapiszZip(const QString& plik, const TWpisy& wpisy, bool bez_kompresji = false);
// The files of a ZIP archive with their contents (folders left out).
TWpisy CzytajZip(const QString& plik);
QByteArray Czytaj(const QString& plik);
void Zapisz(const QString& plik, const QByteArray& tresc);

// A players file of one player, so the game goes straight to the board choice.
extern const QByteArray GRACZ_ALA;
// Waits until the started game has reached its board choice, which derives the family's
// games file (Gra/gra*.xml) in the user folder; those files, none when the game ended first
// or took longer than 20 s.
QStringList CzekajNaWyborPlanszy(QProcess& gra, const QString& uzytkownik);

// A temporary folder that HOME and the XDG folders point into for the life of the object.
class TDomTestowy {
 public:
  TDomTestowy();
  QString Sciezka(const QString& wzgledna = {}) const;
  QString Pulpit() const { return Sciezka("Pulpit"); }
  QString Aplikacje() const { return Sciezka(".local/share/applications"); }

 private:
  QTemporaryDir dom_;
};

}  // namespace instalator::test
