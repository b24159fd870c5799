/*
 * Writes one TPlanilha as a single worksheet through libxlsxwriter into a randomly named temporary
 * file beside the target, then renames that file over the target. Grava owns the workbook. A
 * private TEscritorXlsx holds the four cell formats and the worksheet, and Escreve writes top to
 * bottom: column settings, title lines, the heading, the frozen panes, then the data rows. Every
 * libxlsxwriter return code goes through Confere, which throws EPlanilha with a Portuguese reason
 * from MotivoLxw and the library's own message. Whatever fails, Grava closes the workbook and
 * deletes the temporary file before the exception leaves.
 */
#include "uEscritorXlsx.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "uDataExcel.h"
#include "uEPlanilha.h"

namespace {

// Turns the library's error codes into reasons a user can read; any code not listed here is
// reported as the disk refusing the write.
QString MotivoLxw(lxw_error erro) {
  switch (erro) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      return QStringLiteral("faltou memória");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
      return QStringLiteral("um texto passa do tamanho que uma célula comporta (32.767 letras)");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
      return QStringLiteral("a lista passa do número de linhas ou colunas que uma planilha comporta");
    case LXW_ERROR_CREATING_XLSX_FILE:
      return QStringLiteral("a pasta não existe ou não permite o acesso");
    default:
      return QStringLiteral("o disco recusou a gravação (pode estar cheio)");
  }
}

// A name of its own beside the target, so the finished file can take the target's place at once.
QString NomeTemporario(const QString& caminho) {
  // The random 32-bit value is written as eight zero-padded hex digits, e.g. "lista.xlsx" with
  // 0x3a7f becomes "lista.xlsx.00003a7f.tmp"; being in the same folder keeps the later rename
  // inside one file system.
  return QStringLiteral("%1.%2.tmp")
      .arg(caminho)
      .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

std::filesystem::path Caminho(const QString& caminho) {
  // Going through UTF-16 keeps non-ASCII characters of the path intact in std::filesystem.
  return std::filesystem::path(caminho.toStdU16String());
}

// Characters shown by a number's integer digits, with a thousands dot every three.
int LarguraDigitos(std::uint64_t valor, bool milhares) {
  int digitos = 1;
  for (; valor >= 10; valor /= 10) ++digitos;
  // Worked example: 1234567 has 7 digits, and with thousands dots 7 + (7 - 1) / 3 = 9 characters,
  // as in "1.234.567".
  return milhares ? digitos + (digitos - 1) / 3 : digitos;
}

int LarguraTexto(const QString& texto) {
  int maior = 0;
  // A multi-line text is as wide as its longest line, not its total length.
  for (const auto parte : QStringView(texto).split(u'\n')) maior = std::max(maior, int(parte.size()));
  return maior;
}

int LarguraCelula(const TCelula& celula) {
  switch (celula.Tipo()) {
    case TTipoCelula::Texto:
      return LarguraTexto(celula.Texto());
    case TTipoCelula::Valor: {  // "-R$ 1.234,56"
      const std::int64_t bruto = celula.Valor().Bruto();
      // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
      const std::uint64_t unidades =
          (bruto < 0 ? 0 - std::uint64_t(bruto) : std::uint64_t(bruto)) / TMoeda::Escala;
      // Sign, "R$ ", the grouped integer digits, then ",dd": for -1234,56 that is 1 + 3 + 5 + 3 =
      // 12, the length of "-R$ 1.234,56".
      return (bruto < 0) + 3 + LarguraDigitos(unidades, true) + 3;
    }
    case TTipoCelula::Inteiro: {
      const std::int64_t v = celula.Inteiro();
      return (v < 0) + LarguraDigitos(v < 0 ? 0 - std::uint64_t(v) : std::uint64_t(v), false);
    }
    case TTipoCelula::Data:
      // Dates are written as dd/mm/yyyy, always ten characters.
      return 10;
    default:
      return 0;
  }
}

}  // namespace

QString TEscritorXlsx::NomeAba(const QString& nome) {
  QString aba = nome.trimmed();
  // Each forbidden character becomes a space, so "Norte/Sul" becomes "Norte Sul".
  for (QChar& c : aba)
    if (QStringView(u"[]:*?/\\").contains(c)) c = u' ';
  // Trimmed again because the cut at 31 characters can leave a trailing space; apostrophes are
  // then stripped from both ends, where spreadsheet programs refuse them.
  aba = aba.left(31).trimmed();
  while (aba.startsWith(u'\'')) aba.remove(0, 1);
  while (aba.endsWith(u'\'')) aba.chop(1);
  // A name left empty by all this, such as one made only of forbidden characters, gets the default
  // name.
  return aba.isEmpty() ? QStringLiteral("Planilha") : aba;
}

double TEscritorXlsx::LarguraCalculada(const TPlanilha& planilha, std::size_t coluna) {
  // The heading counts only when the column is declared, and rows too short to reach the column
  // are skipped.
  int maior = coluna < planilha.Colunas.size() ? LarguraTexto(planilha.Colunas[coluna].Titulo) : 0;
  for (const auto& linha : planilha.Linhas)
    if (coluna < linha.size()) maior = std::max(maior, LarguraCelula(linha[coluna]));
  // a little room beside the text, as a spreadsheet's own fitting leaves
  return std::clamp(maior + 2.0, LarguraMinima, LarguraMaxima);
}

void TEscritorXlsx::Grava(const QString& caminho, const TPlanilha& planilha) {
  const QString temporario = NomeTemporario(caminho);
  // one page's rows at a time in memory (the rows are written in order)
  lxw_workbook_options opcoes{};
  opcoes.constant_memory = LXW_TRUE;
  // encodeName gives the path in the local 8-bit encoding that the C library opens files with.
  lxw_workbook* livro = workbook_new_opt(QFile::encodeName(temporario).constData(), &opcoes);
  // A null workbook is reported as lack of memory, with no library message to add.
  if (!livro) throw EPlanilha::Gravacao(caminho, QStringLiteral("faltou memória"), QString());
  try {
    TEscritorXlsx escritor(caminho, livro);
    escritor.Escreve(planilha);
  } catch (...) {
    workbook_close(livro);
    QFile::remove(temporario);
    throw;
  }
  // Closing is what assembles and writes the zip, so its error is the real write failure.
  const lxw_error erro = workbook_close(livro);
  if (erro != LXW_NO_ERROR) {
    QFile::remove(temporario);
    throw EPlanilha::Gravacao(caminho, MotivoLxw(erro), QString::fromUtf8(lxw_strerror(erro)));
  }
  std::error_code falha;
  // rename replaces an existing target; the error_code overload lets a failure become an EPlanilha
  // instead of a filesystem_error.
  std::filesystem::rename(Caminho(temporario), Caminho(caminho), falha);
  if (falha) {
    QFile::remove(temporario);
    throw EPlanilha::Gravacao(caminho, EPlanilha::Motivo(QFileDevice::RenameError),
                              QString::fromStdString(falha.message()));
  }
}

TEscritorXlsx::TEscritorXlsx(const QString& caminho, lxw_workbook* livro)
    : FCaminho(caminho),
      FLivro(livro),
      FNegrito(workbook_add_format(livro)),
      FValor(workbook_add_format(livro)),
      FInteiro(workbook_add_format(livro)),
      FData(workbook_add_format(livro)) {
  // The formats belong to the workbook and are freed by workbook_close, so the writer never frees
  // them itself.
  if (!FNegrito || !FValor || !FInteiro || !FData) Confere(LXW_ERROR_MEMORY_MALLOC_FAILED);
  format_set_bold(FNegrito);
  format_set_num_format(FValor, PadraoValor);
  format_set_num_format(FInteiro, PadraoInteiro);
  format_set_num_format(FData, PadraoData);
}

void TEscritorXlsx::Confere(int erro) const {
  // Takes an int because the worksheet calls return lxw_error; any nonzero code throws, and
  // Grava's catch then cleans up.
  if (erro == LXW_NO_ERROR) return;
  const auto codigo = static_cast<lxw_error>(erro);
  throw EPlanilha::Gravacao(FCaminho, MotivoLxw(codigo), QString::fromUtf8(lxw_strerror(codigo)));
}

lxw_format* TEscritorXlsx::FormatoDe(TFormatoCelula formato) const {
  switch (formato) {
    case TFormatoCelula::Valor:
      return FValor;
    case TFormatoCelula::Inteiro:
      return FInteiro;
    case TFormatoCelula::Data:
      return FData;
    default:
      // Null means no number format: text cells and columns without one keep the default format.
      return nullptr;
  }
}

void TEscritorXlsx::Escreve(const TPlanilha& planilha) {
  FAba = workbook_add_worksheet(FLivro, NomeAba(planilha.Nome).toUtf8().constData());
  if (!FAba) Confere(LXW_ERROR_MEMORY_MALLOC_FAILED);
  EscreveColunas(planilha);
  // Rows are zero-based: with two title lines they take rows 0 and 1, the heading takes row 2, and
  // freeze_panes(3, 0) keeps those three rows in view.
  int linha = 0;
  for (const QString& titulo : planilha.Titulos)
    Confere(worksheet_write_string(FAba, linha++, 0, titulo.toUtf8().constData(), FNegrito));
  for (std::size_t c = 0; c < planilha.Colunas.size(); ++c)
    Confere(
        worksheet_write_string(FAba, linha, c, planilha.Colunas[c].Titulo.toUtf8().constData(), FNegrito));
  worksheet_freeze_panes(FAba, ++linha, 0);
  for (const auto& celulas : planilha.Linhas) {
    // Cells are written in row order, which the constant-memory mode needs.
    for (std::size_t c = 0; c < celulas.size(); ++c) EscreveCelula(linha, int(c), celulas[c]);
    ++linha;
  }
}

// Widths and each column's own format, which also serves what a person types into it later.
void TEscritorXlsx::EscreveColunas(const TPlanilha& planilha) {
  for (std::size_t c = 0; c < planilha.Colunas.size(); ++c) {
    const TColunaPlanilha& coluna = planilha.Colunas[c];
    // A positive width from the caller is used as given; zero or less asks for the calculated
    // width.
    const double largura = coluna.Largura > 0 ? coluna.Largura : LarguraCalculada(planilha, c);
    Confere(worksheet_set_column(FAba, c, c, largura, FormatoDe(coluna.Formato)));
  }
}

void TEscritorXlsx::EscreveCelula(int linha, int coluna, const TCelula& celula) {
  // The cell's own format is chosen here, independent of its column's format.
  lxw_format* formato = FormatoDe(celula.Formato());
  switch (celula.Tipo()) {
    case TTipoCelula::Texto:
      Confere(worksheet_write_string(FAba, linha, coluna, celula.Texto().toUtf8().constData(), nullptr));
      break;
    case TTipoCelula::Valor:  // a spreadsheet's number is a double: the one conversion, at the last step
      Confere(worksheet_write_number(FAba, linha, coluna, celula.Valor().ParaDouble(), formato));
      break;
    case TTipoCelula::Inteiro:
      Confere(worksheet_write_number(FAba, linha, coluna, static_cast<double>(celula.Inteiro()), formato));
      break;
    case TTipoCelula::Data:
      // An empty date leaves the cell unwritten rather than writing serial zero.
      if (!celula.Data().Vazia())
        Confere(worksheet_write_number(FAba, linha, coluna, TDataExcel::Serial(celula.Data()), formato));
      break;
    default:
      break;
  }
}
