/*
 * Writes a price list to a file whose ending picks the format. A PDF goes to GravaPdf. For a
 * spreadsheet or CSV, Planilha first turns the list into title lines, typed columns and rows in
 * the order given by OrdemDasLinhas, and the xlsx or CSV writer then writes that sheet.
 */
#include "uExportacaoLista.h"

#include "uETabPrecos.h"
#include "uEscritorCsv.h"
#include "uEscritorXlsx.h"
#include "uImpressaoLista.h"

namespace {

// Brand cell: empty when the line has no brand key, the trimmed code alone when the name is blank,
// otherwise "code - name", such as "12 - Linha A".
QString Marca(const TLinhaLista& linha) {
  if (linha.ChaveMarca().isEmpty()) return {};
  return linha.Marca.trimmed().isEmpty() ? linha.CodigoMarca.trimmed()
                                         : linha.CodigoMarca.trimmed() + " - " + linha.Marca.trimmed();
}

// The family cell follows the same rule as the brand cell.
QString Familia(const TLinhaLista& linha) {
  if (linha.ChaveFamilia().isEmpty()) return {};
  return linha.Familia.trimmed().isEmpty() ? linha.CodigoFamilia.trimmed()
                                           : linha.CodigoFamilia.trimmed() + " - " + linha.Familia.trimmed();
}

}  // namespace

std::optional<TExportacaoLista::TFormato> TExportacaoLista::FormatoDoArquivo(const QString& caminho) {
  // The case of the ending does not matter: "LISTA.PDF" is a PDF.
  if (caminho.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return TFormato::Pdf;
  if (caminho.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) return TFormato::Xlsx;
  if (caminho.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) return TFormato::Csv;
  return std::nullopt;
}

TPlanilha TExportacaoLista::Planilha(const TListaPrecos& lista) {
  TPlanilha planilha;
  planilha.Nome = QStringLiteral("Tabela %1").arg(lista.CodigoTabela);
  planilha.Titulos
      << lista.Empresa.Nome
      << QStringLiteral("Tabela de Preços %1 - %2").arg(lista.CodigoTabela, lista.DescricaoTabela.trimmed());
  // The partner line appears only in a partner's list, so a table's own list has three title lines
  // and a partner's has four.
  if (!lista.Parceiro.isEmpty()) planilha.Titulos << lista.Parceiro;
  // The date text is cut to its first ten characters.
  planilha.Titulos << QStringLiteral("Data: %1").arg(lista.Data.ParaTextoBr().left(10));
  // Price is the only column formatted as a value; all the others, the code included, are text.
  planilha.Colunas = {{QStringLiteral("Código"), TFormatoCelula::Texto, 12},
                      {QStringLiteral("Descrição"), TFormatoCelula::Texto, 0},
                      {QStringLiteral("Unidade"), TFormatoCelula::Texto, 8},
                      {QStringLiteral("Marca"), TFormatoCelula::Texto, 0},
                      {QStringLiteral("Família"), TFormatoCelula::Texto, 0},
                      {QStringLiteral("Preço"), TFormatoCelula::Valor, 16},
                      {QStringLiteral("Promoção"), TFormatoCelula::Texto, 10}};
  planilha.Linhas.reserve(lista.Linhas.size());
  // Rows follow the indices from OrdemDasLinhas into lista.Linhas, not the order in which
  // lista.Linhas is stored.
  for (const int indice : OrdemDasLinhas(lista)) {
    const TLinhaLista& linha = lista.Linhas[static_cast<std::size_t>(indice)];
    planilha.Linhas.push_back({TCelula(linha.Codigo), TCelula(linha.Descricao.trimmed()),
                               TCelula(linha.Unidade.trimmed()), TCelula(Marca(linha)),
                               TCelula(Familia(linha)), TCelula(linha.Preco),
                               TCelula(linha.Promocao ? QStringLiteral("Sim") : QString())});
  }
  return planilha;
}

void TExportacaoLista::Grava(const TListaPrecos& lista, const QString& caminho) {
  const auto formato = FormatoDoArquivo(caminho);
  if (!formato)
    throw ETabPrecos(
        QStringLiteral("O arquivo %1 deve terminar em .pdf, .xlsx ou .csv, conforme o formato desejado.")
            .arg(caminho));
  switch (*formato) {
    case TFormato::Pdf: {
      QString erro;
      // GravaPdf reports its failure through erro, which is raised as an ETabPrecos.
      if (!GravaPdf(lista, caminho, &erro)) throw ETabPrecos(erro);
      return;
    }
    case TFormato::Xlsx:
      // Each branch builds its sheet only once the format is known, so a PDF never builds one.
      TEscritorXlsx::Grava(caminho, Planilha(lista));
      return;
    case TFormato::Csv:
      TEscritorCsv::Grava(caminho, Planilha(lista));
      return;
  }
}
