/*
 * Runs the Paradox import and verification commands. Both share Interpreta, which takes the
 * command word plus ORIGEM and DESTINO, and allows --substituir only for the import. The import
 * drives a progress bar on stderr through the Progresso callback, then prints one report block per
 * table and fails unless every table came in. The verification prints counts and differences per
 * table and fails if any table has an error or a difference.
 */
#include "uComandoImportarParadox.h"

#include <unistd.h>

#include <QTextStream>
#include <cstdio>
#include <optional>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uImportaParadox.h"

namespace {

struct TPedido {
  QString Origem;
  QString Destino;
  bool Substituir = false;
};

// The bracketed --substituir appears only in the import's usage text.
QString Uso(const QString& comando, bool substituir) {
  return QStringLiteral(
             "Uso: %1 ORIGEM DESTINO%2  (ORIGEM: o diretório que contém Sistemas; DESTINO: "
             "DIRETORIO ou postgresql://USUARIO@SERVIDOR:PORTA/BANCO)")
      .arg(comando, substituir ? QStringLiteral(" [--substituir]") : QString());
}

std::optional<TPedido> Interpreta(const QStringList& argumentos, const QString& comando,
                                  bool aceitaSubstituir, QString& erro) {
  TPedido pedido;
  bool temLocais = false;
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos[i];
    // The command word is taken once, and only when followed by two non-option values. Otherwise
    // it falls to the error branch, which then prints just the usage.
    if (argumento == comando && !temLocais && i + 2 < argumentos.size() &&
        !argumentos[i + 1].startsWith(QLatin1String("--")) &&
        !argumentos[i + 2].startsWith(QLatin1String("--"))) {
      pedido.Origem = argumentos[++i];
      pedido.Destino = argumentos[++i];
      temLocais = true;
    } else if (aceitaSubstituir && argumento == QLatin1String("--substituir") && !pedido.Substituir) {
      pedido.Substituir = true;
    } else {
      erro = argumento == comando
                 ? Uso(comando, aceitaSubstituir)
                 : QStringLiteral("Argumento desconhecido: \"%1\". %2")
                       .arg(TConexaoPostgres::ArgumentoMostravel(argumento), Uso(comando, aceitaSubstituir));
      return std::nullopt;
    }
  }
  if (!temLocais) {
    erro = Uso(comando, aceitaSubstituir);
    return std::nullopt;
  }
  return pedido;
}

// The bar of the table being read, redrawn in place on a terminal; nothing when the output is a file.
class TBarraTerminal {
 public:
  // Drawing happens only when stderr is a terminal, so redirected error output gets no
  // carriage-return redraws.
  TBarraTerminal() : FAtiva(isatty(fileno(stderr)) != 0) {}
  void Mostra(const QString& tabela, std::int64_t lidas, std::int64_t total) {
    if (!FAtiva) return;
    constexpr int Largura = 30;
    // The filled cells follow progress, capped at the width. For example, 250 of 1000 rows gives
    // 250*30/1000 = 7 cells. A zero total fills the bar.
    const int cheias =
        total > 0 ? static_cast<int>(std::min<std::int64_t>(Largura, lidas * Largura / total)) : Largura;
    // The leading \r returns to the start of the line, so each call overwrites the previous bar.
    std::fprintf(stderr, "\r%-14s [%s%s] %9lld/%lld", qPrintable(tabela), QByteArray(cheias, '#').constData(),
                 QByteArray(Largura - cheias, '-').constData(), static_cast<long long>(lidas),
                 static_cast<long long>(total));
    // A finished table ends the line, so the next table's bar starts fresh. With a zero total this
    // happens on the first call.
    if (lidas >= total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
  }

 private:
  bool FAtiva;
};

QString Contagem(std::int64_t n) { return QString::number(static_cast<qlonglong>(n)); }

void RelataTabela(QTextStream& saida, const TTabelaImportada& tabela) {
  saida << QStringLiteral("%1 %2 lidas %3 gravadas")
               .arg(tabela.Nome, -14)
               .arg(Contagem(tabela.Lidas), 9)
               .arg(Contagem(tabela.Gravadas), 9);
  // A table that was not imported gets its reason after the counts: AUSENTE when it was missing,
  // RECUSADA otherwise.
  if (!tabela.Importada())
    saida << (tabela.Ausente ? QStringLiteral("  AUSENTE: ") : QStringLiteral("  RECUSADA: "))
          << tabela.Recusa;
  saida << Qt::endl;
  for (const QString& aviso : tabela.Avisos) saida << QStringLiteral("    ") << aviso << Qt::endl;
  // Each kind of change is listed with its count and, when one was kept, an example value in
  // parentheses.
  for (const auto& [motivo, quantas] : tabela.Alteracoes) {
    saida << QStringLiteral("    %1 valor(es) alterado(s) em %2").arg(Contagem(quantas), motivo);
    if (const auto exemplo = tabela.Exemplos.find(motivo); exemplo != tabela.Exemplos.end())
      saida << QStringLiteral(" (") << exemplo->second << u')';
    saida << Qt::endl;
  }
}

}  // namespace

int ExecutaImportarParadox(const QStringList& argumentos, const QStringList& senhas) {
  QTextStream saida(stdout);
  QTextStream erros(stderr);
  const QString prefixo = QStringLiteral("Erro ao importar: ");
  QString erro;
  const auto pedido = Interpreta(argumentos, QStringLiteral("--importar-paradox"), true, erro);
  if (!pedido) {
    erros << prefixo << erro << Qt::endl;
    return 1;
  }
  TBarraTerminal barra;
  TOpcoesImportacao opcoes;
  opcoes.Senhas = senhas;
  opcoes.Substituir = pedido->Substituir;
  // The callback holds barra by reference, and barra outlives Executa because both live until this
  // function returns.
  opcoes.Progresso = [&barra](const QString& tabela, std::int64_t lidas, std::int64_t total) {
    barra.Mostra(tabela, lidas, total);
  };
  try {
    const TResumoImportacao resumo = TImportaParadox::Executa(pedido->Origem, pedido->Destino, opcoes);
    if (resumo.DestinoCriado) saida << QStringLiteral("Base criada em %1.").arg(resumo.Destino) << Qt::endl;
    saida << QStringLiteral("Importação de %1 para %2:").arg(resumo.Origem, resumo.Destino) << Qt::endl;
    for (const TTabelaImportada& tabela : resumo.Tabelas) RelataTabela(saida, tabela);
    // The whole report is printed before the exit code is decided, so the missing and refused
    // tables are visible above the error.
    if (!resumo.Completa()) {
      erros << prefixo
            << QStringLiteral(
                   "nem todas as tabelas foram importadas; as ausentes e as recusadas estão acima.")
            << Qt::endl;
      return 1;
    }
    saida << QStringLiteral("Importação concluída.") << Qt::endl;
    return 0;
  } catch (const EErroBase& e) {
    erros << prefixo << e.Mensagem() << Qt::endl;
    return 1;
  }
}

int ExecutaVerificarParadox(const QStringList& argumentos, const QStringList& senhas) {
  QTextStream saida(stdout);
  QTextStream erros(stderr);
  const QString prefixo = QStringLiteral("Erro ao verificar: ");
  QString erro;
  const auto pedido = Interpreta(argumentos, QStringLiteral("--verificar-paradox"), false, erro);
  if (!pedido) {
    erros << prefixo << erro << Qt::endl;
    return 1;
  }
  try {
    bool iguais = true;
    for (const TDiferencasTabela& tabela :
         TVerificaParadox::Executa(pedido->Origem, pedido->Destino, senhas)) {
      saida << QStringLiteral("%1 %2 na origem %3 no destino")
                   .arg(tabela.Nome, -14)
                   .arg(Contagem(tabela.LinhasOrigem), 9)
                   .arg(Contagem(tabela.LinhasDestino), 9);
      if (!tabela.Erro.isEmpty()) saida << QStringLiteral("  NÃO VERIFICADA: ") << tabela.Erro;
      saida << Qt::endl;
      for (const QString& diferenca : tabela.Diferencas)
        saida << QStringLiteral("    ") << diferenca << Qt::endl;
      // Every table is printed, but any table left unverified or with differences makes the exit
      // code 1.
      iguais = iguais && tabela.Erro.isEmpty() && tabela.Diferencas.isEmpty();
    }
    return iguais ? 0 : 1;
  } catch (const EErroBase& e) {
    erros << prefixo << e.Mensagem() << Qt::endl;
    return 1;
  }
}
