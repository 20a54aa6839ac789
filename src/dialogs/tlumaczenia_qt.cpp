/*
 * Installs Qt's Polish qtbase translation from the first folder that loads it, using a translator
 * whose parent is the application.
 */
#include "tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sumora {

QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aplikacja) {
  return ZaladujTlumaczeniaQt(aplikacja, {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                          QCoreApplication::applicationDirPath() + "/Dane"});
}

QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aplikacja, const QStringList& foldery) {
  auto* tlumacz = new QTranslator(&aplikacja);
  for (const QString& folder : foldery)
    if (tlumacz->load("qtbase_pl", folder) && QCoreApplication::installTranslator(tlumacz)) return tlumacz;
  delete tlumacz;
  return nullptr;
}

}  // namespace sumora
