// A second program on the same store as a test: it opens its own session on the tree, waits for the
// test's start signal (a file), adjusts one price table by a percentage and prints how that ended,
// "aplicado" or "recusado: " and its message lines. The retry policy's pauses are real here.
//   reajuste_alheio RAIZ BANCO_NO_SERVIDOR TABELA PERCENTUAL PRONTO SINAL
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QThread>
#include <iostream>

#include "uBaseDados.h"
#include "uReajusteTabela.h"

namespace {

void Aguarda(const QString& arquivo) {
  for (int ms = 0; ms < 60000 && !QFile::exists(arquivo); ms += 2) QThread::msleep(2);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 7) {
    std::cerr << "uso: reajuste_alheio RAIZ BANCO TABELA PERCENTUAL PRONTO SINAL\n";
    return 2;
  }
  TBaseDados base(TBaseDados::TDeOutro{a[1], a[2]});
  base.Abre();
  base.AoPausar = [](int) { QThread::msleep(1000); };
  TOpcoesReajuste opcoes;
  opcoes.Percentual = TMoeda::DeInteiro(a[4].toInt());
  opcoes.Data = TDataHora::DeQDate(QDate(2026, 3, 1));

  QFile pronto(a[5]);
  if (!pronto.open(QIODevice::WriteOnly)) return 2;
  pronto.close();
  Aguarda(a[6]);
  const bool aplicado = TReajusteTabela(a[3], opcoes).Executa();
  std::cout << (aplicado ? QStringLiteral("aplicado")
                         : QStringLiteral("recusado: ") + base.Mensagens.join(QStringLiteral(" | ")))
                   .toStdString()
            << std::endl;
  return 0;
}
