// The wizard's windows answered from a script; every call is recorded.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <tuple>

#include "glowna.h"

namespace instalator::test {

struct TDialogiSkrypt : TDialogiInstalatora {
  QStringList komunikaty, pytania, otwarte, adresy, katalogi_pytane;
  std::deque<bool> odpowiedzi;  // true: the first button
  std::deque<QString> katalogi;  // an empty one cancels the dialog
  std::vector<std::tuple<QString, QStringList, QString>> uruchomione;
  std::optional<qint64> wolne;

  void KomunikatOK(QWidget*, const QString& tekst) override { komunikaty.push_back(tekst); }
  // Answers are consumed in order; an unplanned question records a test failure and picks the
  // first button.
  bool PytanieDwaPrzyciski(QWidget*, const QString& tekst, const QString&, const QString&) override {
    pytania.push_back(tekst);
    if (odpowiedzi.empty()) {
      ADD_FAILURE() << "unexpected question: " << tekst.toStdString();
      return true;
    }
    const bool o = odpowiedzi.front();
    odpowiedzi.pop_front();
    return o;
  }
  // Every requested start path is recorded; an exhausted queue also cancels.
  std::optional<QString> WybierzKatalog(QWidget*, const QString& sciezka, const QString&, const QString&) override {
    katalogi_pytane.push_back(sciezka);
    if (katalogi.empty()) return std::nullopt;
    const QString k = katalogi.front();
    katalogi.pop_front();
    if (k.isEmpty()) return std::nullopt;
    return k;
  }
  void OtworzPlik(const QString& plik) override { otwarte.push_back(plik); }
  void OtworzAdres(const QString& adres) override { adresy.push_back(adres); }
  // Records the launch and reports success without starting anything.
  bool Uruchom(const QString& program, const QStringList& argumenty, const QString& folder) override {
    uruchomione.emplace_back(program, argumenty, folder);
    return true;
  }
  // When wolne is set it fakes the free space; otherwise the base implementation measures the
  // path.
  qint64 WolneMiejsce(const QString& sciezka) override {
    return wolne ? *wolne : TDialogiInstalatora::WolneMiejsce(sciezka);
  }
};

}  // namespace instalator::test
