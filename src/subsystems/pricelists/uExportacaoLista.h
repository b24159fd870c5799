#pragma once
#include <QString>
#include <optional>

#include "uListaPrecos.h"
#include "uPlanilha.h"

// A price list written to a file whose kind its name says: a PDF of the printed pages, a
// spreadsheet (XLSX) or a CSV, the rows in the order the list goes out.
class TExportacaoLista {
 public:
  enum class TFormato { Pdf, Xlsx, Csv };

  // By the name's ending, case aside; nothing for any other.
  static std::optional<TFormato> FormatoDoArquivo(const QString& caminho);
  // The list as one worksheet: the company, table, partner and date as title lines, then the
  // heading "Código", "Descrição", "Unidade", "Marca", "Família", "Preço", "Promoção" and the rows.
  static TPlanilha Planilha(const TListaPrecos& lista);
  // Raises ETabPrecos with a message for a person when the name has no known ending or the file
  // cannot be written (the file on disk then stays as it was).
  static void Grava(const TListaPrecos& lista, const QString& caminho);
};
