/*
 * Parses the --copiar-base arguments into a request, runs TCopiaBase::Executa, and prints a read
 * and written count per table plus a total on stdout. A parse error, an EErroBase from the copy,
 * or a table whose written count differs from its read count each go to stderr with a common
 * prefix and give exit code 1.
 */
#include "uComandoCopiarBase.h"

#include <QTextStream>
#include <cstdio>
#include <optional>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uCopiaBase.h"

namespace {

const QString Uso = QStringLiteral(
    "Uso: --copiar-base ORIGEM DESTINO [--substituir]  (cada um: DIRETORIO ou "
    "postgresql://USUARIO@SERVIDOR:PORTA/BANCO)");

struct TPedido {
  QString Origem;
  QString Destino;
  TOpcoesCopia Opcoes;
};

// Anything starting with -- counts as an option, so a location spelled that way cannot be given as
// ORIGEM or DESTINO.
bool EhOpcao(const QString& argumento) { return argumento.startsWith(QLatin1String("--")); }

// The request the arguments make, or the reason they make none.
std::optional<TPedido> Interpreta(const QStringList& argumentos, QString& erro) {
  TPedido pedido;
  bool temLocais = false;
  bool temSubstituir = false;
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos[i];
    if (argumento == QLatin1String("--copiar-base")) {
      // Refuses a second --copiar-base, and one that is not followed by two non-option values. For
      // example, [--copiar-base, a, --substituir] fails because its third argument is an option.
      if (temLocais || i + 2 >= argumentos.size() || EhOpcao(argumentos[i + 1]) ||
          EhOpcao(argumentos[i + 2])) {
        erro = Uso;
        return std::nullopt;
      }
      // The pre-increments consume both values, so the loop resumes after DESTINO.
      pedido.Origem = argumentos[++i];
      pedido.Destino = argumentos[++i];
      temLocais = true;
    } else if (argumento == QLatin1String("--substituir") && !temSubstituir) {
      pedido.Opcoes.Substituir = true;
      temSubstituir = true;
    } else if (argumento == QLatin1String("--substituir")) {
      erro = QStringLiteral("--substituir foi informado mais de uma vez.");
      return std::nullopt;
    } else {
      erro = QStringLiteral("Argumento desconhecido: \"%1\". %2")
                 .arg(TConexaoPostgres::ArgumentoMostravel(argumento), Uso);
      return std::nullopt;
    }
  }
  if (!temLocais) {
    erro = Uso;
    return std::nullopt;
  }
  return pedido;
}

// A negative field width left-aligns the name in 14 columns, and each count is right-aligned in 9,
// so the table rows and the Total line line up.
QString Linha(const QString& nome, std::int64_t lidas, std::int64_t gravadas) {
  return QStringLiteral("%1 %2 lidas %3 gravadas")
      .arg(nome, -14)
      .arg(static_cast<qlonglong>(lidas), 9)
      .arg(static_cast<qlonglong>(gravadas), 9);
}

void Relata(QTextStream& saida, const TResumoCopia& resumo) {
  // The creation line is printed only for a confirmed copy, because an unconfirmed one is
  // abandoned.
  if (resumo.DestinoCriado && resumo.Confirmada)
    saida << QStringLiteral("Base criada em %1.").arg(resumo.Destino) << Qt::endl;
  saida << QStringLiteral("Cópia de %1 para %2:").arg(resumo.Origem, resumo.Destino) << Qt::endl;
  for (const TTabelaCopiada& tabela : resumo.Tabelas)
    saida << Linha(tabela.Nome, tabela.Lidas, tabela.Gravadas) << Qt::endl;
  saida << Linha(QStringLiteral("Total"), resumo.TotalLidas(), resumo.TotalGravadas()) << Qt::endl;
}

}  // namespace

int ExecutaCopiarBase(const QStringList& argumentos) {
  QTextStream saida(stdout);
  QTextStream erros(stderr);
  const QString prefixo = QStringLiteral("Erro ao copiar a base: ");
  QString erro;
  const std::optional<TPedido> pedido = Interpreta(argumentos, erro);
  if (!pedido) {
    erros << prefixo << erro << Qt::endl;
    return 1;
  }
  try {
    const TResumoCopia resumo = TCopiaBase::Executa(pedido->Origem, pedido->Destino, pedido->Opcoes);
    Relata(saida, resumo);
    // Every table is printed before this check, including the mismatched one. In that case the
    // copy was never confirmed, since TCopiaBase confirms only when Divergente finds nothing.
    if (const TTabelaCopiada* divergente = resumo.Divergente()) {
      erros << prefixo
            << QStringLiteral("a tabela %1 tem %2 linhas gravadas para %3 lidas. Nada foi gravado em %4.")
                   .arg(divergente->Nome)
                   .arg(static_cast<qlonglong>(divergente->Gravadas))
                   .arg(static_cast<qlonglong>(divergente->Lidas))
                   .arg(resumo.Destino)
            << Qt::endl;
      return 1;
    }
    saida << QStringLiteral("Base copiada.") << Qt::endl;
    return 0;
  } catch (const EErroBase& e) {
    erros << prefixo << e.Mensagem() << Qt::endl;
    return 1;
  }
}
