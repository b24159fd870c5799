// Input: the bytes of a file a salesperson brings back, read both as a CSV and, through a file on
// disk, as an XLSX. The same bytes cut at NUL bytes are also packed, whole, as the parts of an XLSX
// (worksheet, shared strings, styles, and the workbook when there is a fourth piece), so the XML
// readers see what a damaged zip would stop short of.
// Properties: neither reader crashes or hangs; the XLSX reader ends in rows or in EPlanilha with a
// message, the same both times it reads the file, within its cell limit; the CSV's rows written by
// the CSV writer and read again are the same rows (a row of one empty field reads as an empty row).
#include <zip.h>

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
  static const QString xlsx = base + QStringLiteral("xlsx"), csv = base + QStringLiteral("csv"),
                       partes = base + QStringLiteral("partes.xlsx");
  const QByteArray qual(extensao);
  return qual == "xlsx" ? xlsx : qual == "csv" ? csv : partes;
}

struct TLeitura {
  std::vector<std::vector<TCelula>> Linhas;
  QString Erro;
};

TLeitura LeXlsx(const QString& caminho) {
  TLeitura leitura;
  try {
    leitura.Linhas = TLeitorXlsx(caminho).Linhas();
  } catch (const EPlanilha& erro) {
    if (erro.Mensagem().isEmpty()) std::abort();
    leitura.Erro = erro.Mensagem();
  }
  std::int64_t celulas = 0;
  for (const auto& linha : leitura.Linhas) celulas += 1 + static_cast<std::int64_t>(linha.size());
  if (celulas > 2 * TLeitorXlsx::CelulasMaximas) std::abort();
  return leitura;
}

void ConfereXlsx(const QString& caminho) {
  const TLeitura primeira = LeXlsx(caminho);
  const TLeitura segunda = LeXlsx(caminho);
  if (primeira.Erro != segunda.Erro || primeira.Linhas != segunda.Linhas) std::abort();
}

void GravaPartes(const QString& caminho, const QByteArray& dados) {
  const QList<QByteArray> pedacos = dados.split('\0');
  const QByteArray livro = pedacos.size() > 3 ? pedacos[3]
                                              : QByteArray(
                                                    "<workbook><sheets><sheet name=\"A\" r:id=\"r1\"/>"
                                                    "</sheets></workbook>");
  const std::pair<const char*, QByteArray> partes[] = {
      {"xl/workbook.xml", livro},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships><Relationship Id=\"r1\" Target=\"worksheets/a.xml\"/></Relationships>"},
      {"xl/worksheets/a.xml", pedacos.value(0)},
      {"xl/sharedStrings.xml", pedacos.value(1)},
      {"xl/styles.xml", pedacos.value(2)}};
  zipFile zip = zipOpen64(QFile::encodeName(caminho).constData(), APPEND_STATUS_CREATE);
  if (!zip) std::abort();
  for (const auto& [nome, conteudo] : partes) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, nome, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);  // stored
    zipWriteInFileInZip(zip, conteudo.constData(), static_cast<unsigned>(conteudo.size()));
    zipCloseFileInZip(zip);
  }
  zipClose(zip, nullptr);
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
  ConfereXlsx(Caminho("xlsx"));
  QFile::remove(Caminho("partes"));
  GravaPartes(Caminho("partes"), bytes);
  ConfereXlsx(Caminho("partes"));
  ConfereCsv(bytes);
  return 0;
}
