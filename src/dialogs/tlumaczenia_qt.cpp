#include "tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sumora {

QTranslator* ZaladujTlumaczeniaQt(QCoreApplication& aplikacja) {
  auto* tlumacz = new QTranslator(&aplikacja);
  if (tlumacz->load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(tlumacz))
    return tlumacz;
  delete tlumacz;
  return nullptr;
}

}  // namespace sumora
