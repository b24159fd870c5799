/*
 * Turns the `--exportar` command line into a price-list request, opens the store the INI names
 * without windows, reads the list and writes it in the format the file's ending picks. Interpreta
 * only parses and checks the arguments; ExecutaExportar then prepares the technical log, opens the
 * session and maps each outcome to an exit code.
 */
#include "uComandoExportar.h"

#include <QDir>
#include <cstdio>
#include <optional>

#include "uETabPrecos.h"
#include "uExportacaoLista.h"
#include "uFonteListaPrecos.h"
#include "uInicializacao.h"
#include "uSessao.h"

namespace {

const QString Uso = QStringLiteral(
    "Uso: --exportar TABELA ARQUIVO.pdf|.xlsx|.csv [--cliente CODIGO | --representante CODIGO]");

std::optional<TPedidoLista> Interpreta(const QStringList& argumentos, QString& arquivo, QString& erro) {
  TPedidoLista pedido;
  const qsizetype i = argumentos.indexOf(QStringLiteral("--exportar"));
  // The table and the file must be the two words right after --exportar, and neither may start
  // with '-': `--exportar T` alone gives i+2 = 2, not below the size 2, so it gets the usage text.
  if (i < 0 || i + 2 >= argumentos.size() || argumentos[i + 1].startsWith(u'-') ||
      argumentos[i + 2].startsWith(u'-')) {
    erro = Uso;
    return std::nullopt;
  }
  pedido.Tabela = argumentos[i + 1];
  arquivo = argumentos[i + 2];
  // Every word outside the three-word --exportar span must be one partner option followed by its
  // value.
  for (qsizetype k = 0; k < argumentos.size(); ++k) {
    if (k >= i && k <= i + 2) continue;
    const QString& argumento = argumentos[k];
    const bool parceiro =
        argumento == QLatin1String("--cliente") || argumento == QLatin1String("--representante");
    // A second partner option fails because Dono is no longer Tabela: `--cliente 5 --representante
    // 7` stops at --representante. A trailing option with no value fails on k+1 reaching the size.
    if (!parceiro || pedido.Dono != TDonoLista::Tabela || k + 1 >= argumentos.size()) {
      erro = QStringLiteral("Argumento inesperado: \"%1\". ").arg(argumento) + Uso;
      return std::nullopt;
    }
    pedido.Dono = argumento == QLatin1String("--cliente") ? TDonoLista::Cliente : TDonoLista::Representante;
    // The pre-increment consumes the value, so it is never tested as an option itself.
    pedido.Parceiro = argumentos[++k];
  }
  if (!TExportacaoLista::FormatoDoArquivo(arquivo)) {
    erro = QStringLiteral("O arquivo %1 deve terminar em .pdf, .xlsx ou .csv. ").arg(arquivo) + Uso;
    return std::nullopt;
  }
  return pedido;
}

void Escreve(std::FILE* saida, const QString& texto) {
  std::fprintf(saida, "%s\n", texto.toLocal8Bit().constData());
}

}  // namespace

int ExecutaExportar(const QStringList& argumentos) {
  QString arquivo, erro;
  const std::optional<TPedidoLista> pedido = Interpreta(argumentos, arquivo, erro);
  if (!pedido) {
    Escreve(stderr, erro);
    return 2;
  }
  // A log that cannot be written is reported but does not stop the export.
  if (const QString problema = TInicializacao::PreparaRegistroTecnico(); !problema.isEmpty())
    Escreve(stderr, problema);
  TInicializacao inicio(TSessao::Padrao(), {});
  if (!inicio.AbreSemJanelas(erro)) {
    Escreve(stderr, erro);
    return 1;
  }
  try {
    const TListaPrecos lista = TFonteListaPrecos::Le(*pedido);
    TExportacaoLista::Grava(lista, arquivo);
    Escreve(stdout, QStringLiteral("Lista de preços da tabela %1 gravada em %2: %3 itens.")
                        .arg(pedido->Tabela, QDir::toNativeSeparators(arquivo))
                        .arg(lista.Linhas.size()));
    return 0;
  } catch (const ETabPrecos& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Exportação da lista de preços"));
    Escreve(stderr, e.Mensagem());
  } catch (const std::exception& e) {
    ETabPrecos::RegistraDetalhe(e, QStringLiteral("Exportação da lista de preços"));
    Escreve(stderr,
            QStringLiteral("Não foi possível exportar a lista de preços da tabela %1.").arg(pedido->Tabela));
  }
  return 1;
}
