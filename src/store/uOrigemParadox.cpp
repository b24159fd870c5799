/*
 * Reads one suite table from a Paradox file under Sistemas/<module>, matching each store column to
 * a source field by name regardless of case. The file is located by ArquivoDaTabela, and the
 * constructor builds the column-to-field map, the warnings and the key columns. Proxima then fills
 * one converted value per store column for each record. Chave turns any row laid out in
 * store-column order into a key text, so rows read from the store can be matched too.
 */
#include "uOrigemParadox.h"

#include <QDir>
#include <QFileInfo>

#include "uArquivoSqlite.h"
#include "uEParadox.h"
#include "uEntradaSemCaixa.h"
#include "uEsquemaBase.h"
#include "uTabelaParadox.h"

namespace {

QString Nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

// Each level (Sistemas, the module, the .DB file) is resolved with EntradaSemCaixa. An empty
// result, or a directory level that is not a directory, raises an error naming the level.
QString ArquivoDaTabela(const QString& raiz, const TTabelaBase& tabela) {
  const QString sistemas = EntradaSemCaixa(raiz, QStringLiteral("Sistemas"));
  if (sistemas.isEmpty() || !QFileInfo(sistemas).isDir())
    throw EErroBase(QStringLiteral("O diretório Sistemas não existe em %1.").arg(Nativo(raiz)));
  const QString modulo = EntradaSemCaixa(sistemas, QString::fromLatin1(tabela.Modulo));
  if (modulo.isEmpty() || !QFileInfo(modulo).isDir())
    throw EErroBase(QStringLiteral("O diretório do módulo %1 não existe em %2.")
                        .arg(QString::fromLatin1(tabela.Modulo), Nativo(sistemas)));
  const QString arquivo =
      EntradaSemCaixa(modulo, QString::fromLatin1(tabela.NomeBase) + QStringLiteral(".DB"));
  if (arquivo.isEmpty())
    throw EErroBase(QStringLiteral("O arquivo %1.DB não existe em %2.")
                        .arg(QString::fromLatin1(tabela.NomeBase), Nativo(modulo)));
  return arquivo;
}

}  // namespace

TOrigemParadox::TOrigemParadox(const QString& raiz, const TTabelaBase& tabela, const QStringList& senhas)
    : FTabela(tabela) {
  const QString arquivo = ArquivoDaTabela(raiz, tabela);
  // The file is kept relative to the root, for messages.
  FArquivo = QDir(raiz).relativeFilePath(arquivo);
  try {
    // Paradox errors are turned into EErroBase, which callers catch as a refusal.
    FParadox = std::make_unique<TTabelaParadox>(arquivo, senhas);
  } catch (const EParadox& e) {
    throw EErroBase(QString::fromUtf8(e.what()));
  }
  const std::vector<TCampoParadox>& campos = FParadox->Campos();
  std::vector<bool> usados(campos.size(), false);
  QStringList ausentes;
  for (const TColunaBase& coluna : tabela.Colunas) {
    int achado = -1;
    // Each store column takes the first source field with the same name ignoring case, or -1 when
    // none matches; a column with -1 stays NULL in every row.
    for (int i = 0; i < static_cast<int>(campos.size()) && achado < 0; ++i)
      if (campos[static_cast<std::size_t>(i)].Nome.compare(QString::fromUtf8(coluna.Nome),
                                                           Qt::CaseInsensitive) == 0)
        achado = i;
    FCampos.push_back(achado);
    if (achado >= 0)
      usados[static_cast<std::size_t>(achado)] = true;
    else
      ausentes << QStringLiteral("\"%1\"").arg(QString::fromUtf8(coluna.Nome));
  }
  QStringList sobrando;
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (!usados[i]) sobrando << QStringLiteral("\"%1\"").arg(campos[i].Nome);
  if (!ausentes.isEmpty())
    FAvisos << QStringLiteral("colunas que a origem não tem, deixadas nulas: %1")
                   .arg(ausentes.join(QStringLiteral(", ")));
  if (!sobrando.isEmpty())
    FAvisos << QStringLiteral("campos da origem que a base não tem, ignorados: %1")
                   .arg(sobrando.join(QStringLiteral(", ")));
  // Key positions follow the order of tabela.Chave. If no key name matches a column, every column
  // becomes part of the key.
  for (const char* chave : tabela.Chave)
    for (std::size_t c = 0; c < tabela.Colunas.size(); ++c)
      if (qstrcmp(tabela.Colunas[c].Nome, chave) == 0) FChave.push_back(static_cast<int>(c));
  if (FChave.empty())
    for (std::size_t c = 0; c < tabela.Colunas.size(); ++c) FChave.push_back(static_cast<int>(c));
}

TOrigemParadox::~TOrigemParadox() = default;

// Returns the message for a missing file or directory, or empty when the file is found; the file
// itself is not opened.
QString TOrigemParadox::Ausencia(const QString& raiz, const TTabelaBase& tabela) {
  try {
    ArquivoDaTabela(raiz, tabela);
    return {};
  } catch (const EErroBase& e) {
    return e.Mensagem();
  }
}

std::int64_t TOrigemParadox::Registros() const { return FParadox->Registros(); }

// FLidos is reused as the record buffer. FNumero counts the records returned, starting from 1, and
// is used for row numbers in messages.
bool TOrigemParadox::Proxima(std::vector<TValorConvertido>& linha) {
  try {
    if (!FParadox->Proximo(FLidos)) return false;
  } catch (const EParadox& e) {
    throw EErroBase(QString::fromUtf8(e.what()));
  }
  ++FNumero;
  linha.resize(FTabela.Colunas.size());
  for (std::size_t c = 0; c < FTabela.Colunas.size(); ++c) {
    const int campo = FCampos[c];
    linha[c] = campo < 0 ? TValorConvertido{}
                         : TConversorParadox::Converte(FLidos[static_cast<std::size_t>(campo)],
                                                       FParadox->Campos()[static_cast<std::size_t>(campo)],
                                                       FTabela.Colunas[c]);
  }
  return true;
}

QString TOrigemParadox::Chave(const std::vector<TValorConvertido>& linha) const {
  QStringList partes;
  // Key values are joined with ", " and NULL is written as "(nulo)". For example, key values "12"
  // and NULL give "12, (nulo)".
  for (int c : FChave) partes << linha[static_cast<std::size_t>(c)].Valor.value_or(QStringLiteral("(nulo)"));
  return partes.join(QStringLiteral(", "));
}
