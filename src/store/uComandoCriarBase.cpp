#include "uComandoCriarBase.h"

#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <optional>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uCriaBase.h"

namespace {

struct TPedido {
  QString Diretorio;
  TOpcoesCriaBase Opcoes;
};

// The request the arguments make, or the reason they make none.
std::optional<TPedido> Interpreta(const QStringList& argumentos, QString& erro) {
  TPedido pedido;
  bool temDiretorio = false;
  bool temItens = false;
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos[i];
    if (argumento == QLatin1String("--criar-base")) {
      // Refuses a second --criar-base, and one whose value is missing or starts with --.
      if (temDiretorio || i + 1 >= argumentos.size() || argumentos[i + 1].startsWith(QLatin1String("--"))) {
        erro = QStringLiteral(
            "Uso: --criar-base DIRETORIO|postgresql://USUARIO@SERVIDOR:PORTA/BANCO [--demo] [--itens N]");
        return std::nullopt;
      }
      pedido.Diretorio = argumentos[++i];
      temDiretorio = true;
    } else if (argumento == QLatin1String("--demo")) {
      pedido.Opcoes.Demo = true;
    } else if (argumento == QLatin1String("--itens") && temItens) {
      erro = QStringLiteral("--itens foi informado mais de uma vez.");
      return std::nullopt;
    } else if (argumento == QLatin1String("--itens")) {
      bool numero = false;
      // toInt sets numero only when the whole text parses, and a missing value leaves it false. So
      // a trailing --itens, "--itens abc" and "--itens 0" all reach the same error, the last
      // because itens is 0.
      const int itens = i + 1 < argumentos.size() ? argumentos[i + 1].toInt(&numero) : 0;
      if (!numero || itens <= 0) {
        erro = QStringLiteral("--itens espera um número inteiro positivo de itens, não \"%1\".")
                   .arg(i + 1 < argumentos.size() ? argumentos[i + 1] : QString());
        return std::nullopt;
      }
      pedido.Opcoes.Itens = itens;
      temItens = true;
      // Skips the consumed count.
      ++i;
    } else {
      erro = QStringLiteral(
                 "Argumento desconhecido: \"%1\". Uso: --criar-base "
                 "DIRETORIO|postgresql://USUARIO@SERVIDOR:PORTA/BANCO [--demo] [--itens N]")
                 .arg(argumento);
      return std::nullopt;
    }
  }
  if (!temDiretorio) {
    erro = QStringLiteral(
        "Uso: --criar-base DIRETORIO|postgresql://USUARIO@SERVIDOR:PORTA/BANCO [--demo] [--itens N]");
    return std::nullopt;
  }
  return pedido;
}

QString Conteudo(const TOpcoesCriaBase& opcoes, const TResumoBase& resumo) {
  // With neither --demo nor --itens the tables are empty, so no totals are looked up.
  if (!opcoes.Demo && opcoes.Itens == 0) return QStringLiteral("tabelas vazias");
  return QStringLiteral(
             "%1 itens de estoque, %2 tabelas de preço com %3 itens, %4 parceiros, %5 representantes")
      .arg(resumo.Total(QStringLiteral("EST_ITENS")))
      .arg(resumo.Total(QStringLiteral("VEN_TBPRCAB")))
      .arg(resumo.Total(QStringLiteral("VEN_TBPRITE")))
      .arg(resumo.Total(QStringLiteral("CAD_DESTINAT")))
      .arg(resumo.Total(QStringLiteral("CAD_REPRESEN")));
}

// "esquema n_cadastro em U@H:P/DB", ... as "U@H:P/DB: esquemas n_cadastro, ...".
QString Esquemas(const QStringList& locais) {
  // Takes the second space-separated word of each entry as the schema and everything from the
  // fourth word on as the server. Only the last entry's server is kept. An empty list gives just
  // ": esquemas ".
  QStringList nomes;
  QString servidor;
  for (const QString& local : locais) {
    nomes << local.section(u' ', 1, 1);
    servidor = local.section(u' ', 3);
  }
  return servidor + QStringLiteral(": esquemas ") + nomes.join(QStringLiteral(", "));
}

}  // namespace

int ExecutaCriarBase(const QStringList& argumentos) {
  QTextStream saida(stdout);
  QTextStream erros(stderr);
  QString erro;
  const std::optional<TPedido> pedido = Interpreta(argumentos, erro);
  if (!pedido) {
    erros << erro << Qt::endl;
    return 1;
  }
  try {
    const TResumoBase resumo = CriaBase(pedido->Diretorio, pedido->Opcoes);
    // The message is chosen by the form of the argument, not by anything in the result.
    if (TConexaoPostgres::EhEnderecoServidor(pedido->Diretorio)) {
      saida << QStringLiteral("Base criada no servidor %1; %2.")
                   .arg(Esquemas(resumo.Arquivos), Conteudo(pedido->Opcoes, resumo))
            << Qt::endl;
      return 0;
    }
    // A relative directory is made absolute and shown with the platform's separators. The file
    // count is the number of entries in resumo.Arquivos.
    saida << QStringLiteral("Base criada em %1: %2 arquivos, %3.")
                 .arg(QDir::toNativeSeparators(
                     QDir(pedido->Diretorio).absoluteFilePath(QStringLiteral("Sistemas"))))
                 .arg(resumo.Arquivos.size())
                 .arg(Conteudo(pedido->Opcoes, resumo))
          << Qt::endl;
    return 0;
  } catch (const EErroBase& e) {
    erros << QStringLiteral("Erro ao criar a base: ") << e.Mensagem() << Qt::endl;
    return 1;
  }
}
