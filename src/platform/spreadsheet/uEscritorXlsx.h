#pragma once
#include <QString>
#include <cstddef>

#include "uCelula.h"
#include "uPlanilha.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// Writes one worksheet to an XLSX file: title lines and the heading in bold, the panes frozen below
// the heading, each cell in its kind (amounts as numbers shown as Brazilian currency, dates as real
// spreadsheet dates, whole numbers, texts). The file is made beside the target under another name
// and takes the target's name only when whole, so a failure leaves no half file.
class TEscritorXlsx {
 public:
  static constexpr double LarguraMinima = 6;
  static constexpr double LarguraMaxima = 60;
  // The number formats, in the file's own notation; a spreadsheet program shows them in its
  // language's separators ("R$ 1.234,56").
  static constexpr const char* PadraoValor = "\"R$ \"#,##0.00";
  static constexpr const char* PadraoInteiro = "0";
  static constexpr const char* PadraoData = "dd/mm/yyyy";

  // EPlanilha when the file cannot be written.
  static void Grava(const QString& caminho, const TPlanilha& planilha);

  // A column's width when the caller leaves it to the content: its longest value or its heading,
  // between LarguraMinima and LarguraMaxima.
  static double LarguraCalculada(const TPlanilha& planilha, std::size_t coluna);
  // The worksheet's name as spreadsheets take it: at most 31 characters, none of []:*?/\ .
  static QString NomeAba(const QString& nome);

 private:
  TEscritorXlsx(const QString& caminho, lxw_workbook* livro);
  void Escreve(const TPlanilha& planilha);
  void EscreveColunas(const TPlanilha& planilha);
  void EscreveCelula(int linha, int coluna, const TCelula& celula);
  lxw_format* FormatoDe(TFormatoCelula formato) const;
  void Confere(int erro) const;

  QString FCaminho;
  lxw_workbook* FLivro;
  lxw_worksheet* FAba = nullptr;
  lxw_format* FNegrito;
  lxw_format* FValor;
  lxw_format* FInteiro;
  lxw_format* FData;
};
