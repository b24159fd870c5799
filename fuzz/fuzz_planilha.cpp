// Input: the bytes of a file a salesperson brings back, read both as a CSV and, through a file on
// disk, as an XLSX.
// Properties: neither reader crashes or hangs; the XLSX reader ends in rows or in EPlanilha with a
// message, the same both times it reads the file, within its cell limit; the CSV's rows written by
// the CSV writer and read again are the same rows (a row of one empty field reads as an empty row).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "uCelula.h"
#include "uEPlanilha.h"
#include "uEscritorCsv.h"
#include "uLeitorCsv.h"
#include "uLeitorXlsx.h"

namespace {

const QString& Caminho(const char* extensao) {
  static const QString base =
      QDir::tempPath() + QStringLiteral("/fuzz_planilha_%1.").arg(QCoreApplication::applicationPid());
  static const QString xlsx = base + QStringLiteral("xlsx"), csv = base + QStringLiteral("csv");
  return QByteArray(extensao) == "xlsx" ? xlsx : csv;
}

struct TLeitura {
  std::vector<std::vector<TCelula>> Linhas;
  QString Erro;
};

TLeitura LeXlsx() {
  TLeitura leitura;
  try {
    leitura.Linhas = TLeitorXlsx(Caminho("xlsx")).Linhas();
  } catch (const EPlanilha& erro) {
    if (erro.Mensagem().isEmpty()) std::abort();
    leitura.Erro = erro.Mensagem();
  }
  std::int64_t celulas = 0;
  for (const auto& linha : leitura.Linhas) celulas += 1 + static_cast<std::int64_t>(linha.size());
  if (celulas > 2 * TLeitorXlsx::CelulasMaximas) std::abort();
  return leitura;
}

std::vector<QStringList> SemCampoVazioSozinho(std::vector<QStringList> linhas) {
  for (auto& linha : linhas)
    if (linha == QStringList{QString()}) linha.clear();
  return linhas;
}

void ConfereCsv(const QByteArray& dados) {
  const auto linhas = SemCampoVazioSozinho(TLeitorCsv(dados).Linhas());
  TEscritorCsv escritor(Caminho("csv"));
  for (const QStringList& linha : linhas) {
    std::vector<TCelula> celulas;
    for (const QString& texto : linha) celulas.emplace_back(texto);
    escritor.EscreveLinha(celulas);
  }
  escritor.Conclui();
  if (SemCampoVazioSozinho(TLeitorCsv::DoArquivo(Caminho("csv")).Linhas()) != linhas) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
  {
    QFile arquivo(Caminho("xlsx"));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    arquivo.write(bytes);
  }
  const TLeitura primeira = LeXlsx();
  const TLeitura segunda = LeXlsx();
  if (primeira.Erro != segunda.Erro || primeira.Linhas != segunda.Linhas) std::abort();
  ConfereCsv(bytes);
  return 0;
}
